#pragma once
// Top bars of a beam that are not support bars: the mid-span bars of each span
// ("SBKZGJ") and the through bars of the beam ("stcj"). Every item becomes a
// top run; runs are cut at cantilever ends, split at level steps and break
// points, and each run takes one rule script chosen by the beam type's chain.
#include "beam/CPF_LIANG_Analyse.h"
#include "beam/CPF_LIANG_SupportBarAnalyse.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_KZJAnalyse : public CPF_LIANG_Analyse
{
public:
    // One top run.
    class CLIANG_KZJMatrixCell : public CLIANG_MatrixCell
    {
    public:
        CLIANG_KZJMatrixCell() = default;

        // A full copy: every base member and the members below.
        CLIANG_MatrixCell* Clone() override;
        using CLIANG_MatrixCell::CopyFrom;
        // The base members, then the top run's own members.
        CLIANG_KZJMatrixCell* CopyFrom(const CLIANG_KZJMatrixCell& other);
        // "3" first span 0 and last span the beam's last, "1" only the first,
        // "2" only the last, "0" neither.
        CString GetBeamEndCode(CBizContext_PF_LIANG* context);

        // ---- script parameters and result names ----
        void BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms);
        void AddResultNames(CBizContext_PF_LIANG* context, CParms* parms);
        void AddSupportExtensionParms(CBizContext_PF_LIANG* context, CParms* parms);
        void AddExtensionParms(CBizContext_PF_LIANG* context, CParms* parms);
        void AddEndSupportExtensionParms(CBizContext_PF_LIANG* context, CParms* parms);
        void AddFrameExtensionParms(CBizContext_PF_LIANG* context, CParms* parms);

        int m_nShapeNumber = 3;    // end-bar shape at a cantilever end
        bool m_bShapeRead = false; // a rule chose its script by the shape number
        int m_nLeftExtension = 0;  // mm beyond the first span into the span before
        int m_nRightExtension = 0; // mm beyond the last span into the span after
        CString m_strBeamEndCode;  // written on the path of types 121 to 125
        int m_nEndMask = 3;        // bit 1 left end, bit 2 right end at a support of the run's own spans
    };

    class CLIANG_KZJMatrix : public CLIANG_Matrix
    {
    public:
        explicit CLIANG_KZJMatrix(CBizContext_PF_LIANG* context = nullptr);
        // A deep copy: the context, the end-cut settings and every run.
        CLIANG_KZJMatrix(const CLIANG_KZJMatrix& other);
        ~CLIANG_KZJMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        // Top level of span a minus that of span b.
        int GetLevelStep(int spanA, int spanB) override;
        // Stretches a run with a support item at an end into the neighbour span,
        // splits it, and undoes the stretch of a piece no break point reached.
        void SplitCellAtBreakPoints(CLIANG_MatrixCell* run, int side) override;

        // Appends a copy of every run of source and takes its context and
        // end-cut settings; the runs already here stay.
        CLIANG_KZJMatrix* CopyFrom(const CLIANG_KZJMatrix& source);

        // The run of one item read in span, row; nothing when the whole item
        // does not match (an erection-bar item).
        void AddCellFromItem(const CString& item, int span, int row);
        // Joins runs in the same place with the same bars and shape.
        void MergeIdenticalCells();
        void SetBeamEndCodes();
        // Half the first-row bars at each cantilever end get shape 1 when the
        // beam's "xtl" is 2; the runs are sorted by diameter whatever it is.
        void SplitEndRunsByXtl();
        void CutEndRuns(CellArray& runs, int total);

        // mm a run reaches beyond its first (last) span into the support bars
        // it continues into; 0 unless that end's flag is "1".
        int GetLeftExtension(CLIANG_MatrixCell* run);
        int GetRightExtension(CLIANG_MatrixCell* run);
        void ComputeEndExtensions();

        // ---- the top runs against one support's items ----
        // Splits the runs by what the support repeats (A, then B, may be null:
        // copies of the runs that SubtractRunsFromSupportItems left with the
        // bars their support does not repeat). Side 0 left, 1 right. Empties
        // A and B and deletes their copies.
        void MergeSupportItems(CLIANG_Matrix* support, CellArray* a, int side, CellArray* b);
        // Runs lose the bars of the matching copies, which keep their own counts.
        void SubtractUnmatchedCounts(CellArray& runs, CellArray* copies);
        // A new top run from any beam run, owned by the caller, with the
        // shape number of the matrix's first run.
        CLIANG_KZJMatrixCell* MakeCellFrom(CLIANG_MatrixCell* run);

        CLIANG_KZJMatrixCell* Cell(int i) { return static_cast<CLIANG_KZJMatrixCell*>(m_Cells[i]); }

        CellArray m_Cells;            // owned top runs
        int m_nEndCutPending = 1;     // 0 once a cut has split a long run
        double m_dEndCutCount = 0;    // bars the long runs already gave shape 1
        int m_nRememberedShape = 3;  // shape of the runs MakeCellFrom makes
    };

    CPF_LIANG_KZJAnalyse();
    ~CPF_LIANG_KZJAnalyse() override;

    // A new matrix of the beam's top runs; null when the notation check fails.
    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    // Types 111, 115, 116, 134.
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int Calculate113(CBizContext_PF_LIANG* context);
    virtual int Calculate112(CBizContext_PF_LIANG* context);
    // Types 121, 122, 123, 125.
    virtual int Calculate121(CBizContext_PF_LIANG* context);
    // Foundation tie beams (type 144): the kind's steps, then one tie-beam
    // script per run.
    virtual int Calculate144(CBizContext_PF_LIANG* context);
    // 1 valid; 0 with "第%d跨，跨中筋格式不正确" stored for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);
    // Once the runs are calculated: where no rule chose a script by a run's
    // shape number, the shape numbers the texts write are named as unread.
    void NameUnreadShapes(CBizContext_PF_LIANG* context);

    // Left and right end kinds of a run for the folded-beam rules: 8 break
    // point, 2 height change, 4 width change, 1 cantilever end, 16 support, 0.
    static void GetEndKinds(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, int mask, int& left,
                            int& right);

    // ---- choosers: each runs the chosen script of one run ----
    void CalculateCell(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    void CalculateCell121(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    void CalculateCell113(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    void CalculateCell112(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    void CalcCell144(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    // The tie-beam script of a top run; "" when no rule takes it.
    static CString ChooseScript144(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    // Tie beams on pile caps ("ldgz" "10703"): the clear length and the
    // support parts from the caps' widths at the run's ends.
    static void AdjustForPileCaps(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run, CParms& parms);

    // Marked runs: adds the run's "ztype" and "ytype" to the template; always 1.
    static int ChooseMidSpanByFlags(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script);
    // Runs with a break point at an end: runs the folded-end scripts and answers
    // 1; 0 for every other run (nothing run).
    static int ChooseFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script);
    // Chains of roof frame beams.
    static int MatchRoofWholeRun(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script);
    static int MatchRoofRun(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script);
    static int MatchRoofSectionChange(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script);

    // ---- joins of top runs and support bars (before the runs are calculated) ----
    // Left and right support bars of one span that overlap become a top run there.
    static void JoinMeetingSupportBars(CLIANG_KZJMatrix* top, CPF_LIANG_SupportBarAnalyse::CSupportMatrix* left,
                                       CPF_LIANG_SupportBarAnalyse::CSupportMatrix* right);
    // A run reaching the next span's right support bars runs on with them.
    static void JoinRightSupportBars(CLIANG_KZJMatrix* top, CPF_LIANG_SupportBarAnalyse::CSupportMatrix* right);
    // A run reaching the previous span's left support bars starts with them.
    static void JoinLeftSupportBars(CLIANG_KZJMatrix* top, CPF_LIANG_SupportBarAnalyse::CSupportMatrix* left);
    // Runs two spans apart whose extensions meet across the span between join.
    static void JoinRunsAcrossSpan(CLIANG_KZJMatrix* top);

private:
    // The script a chooser picks for a run, "" when no rule takes it. Marked
    // runs change the context's template here.
    static CString ChooseScript(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    static CString ChooseScript121(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    static CString ChooseScript113(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    static CString ChooseScript112(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    // The folded-end script and its "ztype", "ytype", without running it.
    static int ChooseFoldedEndScript(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script,
                                     CString& ztype, CString& ytype);
    // The run's parameters into a fresh list and the script through the context.
    static void RunScript(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, const CString& script);
    // The steps every calculate operation shares before its chooser; 0 when
    // the check fails, 1 and no runs when there is nothing to calculate.
    int PrepareRuns(CBizContext_PF_LIANG* context, int withBeamEndCodes, int withBreakSplit);
    CLIANG_KZJMatrix* TopMatrix() { return static_cast<CLIANG_KZJMatrix*>(m_pMatrix); }
};
