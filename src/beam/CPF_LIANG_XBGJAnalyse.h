#pragma once
// Bottom bars of a plane-notation beam (column "XBGJ"): the runs read from the
// notation, their preparation, the optional joining up to the stock bar length,
// and one rule script per run chosen from the beam type's rule table.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_XBGJAnalyse : public CPF_LIANG_Analyse
{
public:
    class CLIANG_XBGJMatrixCell : public CLIANG_MatrixCell
    {
    public:
        CLIANG_XBGJMatrixCell() = default;
        ~CLIANG_XBGJMatrixCell() override = default;

        // A full copy of the run; its bar length starts at 0.
        CLIANG_MatrixCell* Clone() override { return MakeCopy(); }
        CLIANG_XBGJMatrixCell* MakeCopy();

        // Parameters of a run whose script writes a result row.
        void BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms);
        // Parameters of a run that is only measured: no names, counters or
        // anchorage texts.
        void BuildLengthParms(CBizContext_PF_LIANG* context, CParms* parms);
        // Raises the run's counter and writes index numbers, result parameters
        // and the row name.
        void AddResultNames(CBizContext_PF_LIANG* context, CParms* parms);
        // From the beam's first to its last span, or over more than one span.
        int IsThroughRun(CBizContext_PF_LIANG* context);
        // 1 the run starts at an end support, + 2 it ends at one.
        int GetEndSupportBits(CBizContext_PF_LIANG* context);

        int NotAnchoredCount = -1;       // k of a (-k) mark; -1 for anchored bars
        CString CantileverSpanTag = L"0"; // "1"/"2" cut out of the left/right cantilever span
        double BarLength = 0;            // mm, found by measuring; 0 until then
        bool Unmeasurable = false;       // measuring gave no length: never joined

    private:
        // The steps both parameter lists share; full selects the result-row list.
        void BuildParms(CBizContext_PF_LIANG* context, CParms* parms, bool full);
    };

    class CLIANG_XBGJMatrix : public CLIANG_Matrix
    {
    public:
        explicit CLIANG_XBGJMatrix(CBizContext_PF_LIANG* context);
        // The runs of the main array copied; the not-anchored array stays empty.
        CLIANG_XBGJMatrix(const CLIANG_XBGJMatrix& other);
        ~CLIANG_XBGJMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        // Bottom level of span a minus that of span b, mm.
        int GetLevelStep(int spanA, int spanB) override;

        // Replaces this matrix's runs by copies of the other's main array.
        void CopyFrom(const CLIANG_XBGJMatrix& other);
        // One run (two for 4C25(-2): 2 not anchored, 2 anchored) from an item.
        void AddCellFromItem(int row, int span, const CString& item);
        // Moves the not-anchored runs, last first, into NotAnchoredCells.
        void SeparateNotAnchoredCells();
        void ResetNotAnchoredCounts();
        // "xbpjfs" missing or "2".
        int IsXbpjfsMode2();
        void MergeIdenticalCells();
        static int IsSameBottomBar(CLIANG_MatrixCell* a, CLIANG_MatrixCell* b);
        // Cuts the cantilever spans off runs with free ends and tags them.
        void SplitCantileverCells();

        CellArray m_Cells;           // owned
        CellArray NotAnchoredCells;  // owned: runs whose bars are not anchored

    private:
        void DeleteAll();
    };

    CPF_LIANG_XBGJAnalyse();
    ~CPF_LIANG_XBGJAnalyse() override;

    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int Calculate112(CBizContext_PF_LIANG* context);
    virtual int Calculate113(CBizContext_PF_LIANG* context);
    virtual int Calculate121(CBizContext_PF_LIANG* context);
    // Stands in for the foundation-beam calculation: the notation check only.
    // Foundation tie beams: the kind's steps, then one script per run, the
    // main array first, then the not-anchored array.
    virtual int Calculate144(CBizContext_PF_LIANG* context);
    void CalcCell144(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run);
    // The tie-beam script of a bottom run; "" for a code outside "0" to "3".
    static CString ChooseScript144(CLIANG_MatrixCell* run);
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    // ---- rules ----
    // End kinds (16 fold point, 1 free end, 4 height, 8 width, 32 end support, 0)
    // of the run's ends, each kind only when set in mask.
    static void GetEndKinds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int mask, int& left, int& right);
    static int MatchNotAnchored(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    static int MatchSpanEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    static int MatchCantilever(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    // variant: 0 frame beams, 113, 112.
    static int MatchSectionChange(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script,
                                  int variant = 0);
    static int MatchSecondaryBeam(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    static int MatchSecondarySectionChange(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    static int MatchArcSectionChange(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    // Folded runs: chooses the end scripts and runs them; 1 when it applied.
    static int ChooseFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    // The same choice without running: script list and the two end types.
    static int GetFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script,
                             CString& ztype, CString& ytype);

    // ---- choosers ----
    void CalculateCell(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    void CalculateCell113(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    void CalculateCell112(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    void CalculateCell121(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    void CalculateCellArc(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);

    // ---- joining up to the stock length ----
    void JoinCellsUpToLength(CellArray* cells, CBizContext_PF_LIANG* context, double maxLength);
    int JoinCellPair(CellArray* cells, CBizContext_PF_LIANG* context, int i, int k, double maxLength);
    // The measuring chooser of the beam type; 1 when the run was measured.
    int CalculateCellLength(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    int CalculateCellLength111(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    int CalculateCellLength112(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    int CalculateCellLength113(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    int CalculateCellLength121(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    // Runs the script on the list without writing a row and stores the bar
    // length; 1 when the script ran.
    int EvaluateCellLength(CBizContext_PF_LIANG* context, const CString& script, CParms* parms,
                           CLIANG_MatrixCell* cell);

    // Script runs the measuring pass made (benchmarks, tests).
    int GetMeasureCount() const { return m_nMeasureCount; }

private:
    CLIANG_XBGJMatrix* Matrix() { return static_cast<CLIANG_XBGJMatrix*>(m_pMatrix); }
    // Notation check and an empty matrix: -1 to go on, else the result.
    int BeginCalculate(CBizContext_PF_LIANG* context);
    // The steps of types 112, 113 and 121 before the stock length: the
    // not-anchored runs aside, merges, cantilever and level-step splits.
    void PrepareSeparatedRuns(int type);
    // Joins the main array up to "d_length" when "xbpjfs" is "3".
    void JoinToStockLength(CBizContext_PF_LIANG* context);
    // Chooses and runs the rule chain of a table for every run of both arrays.
    void CalculateAll(CBizContext_PF_LIANG* context, void (CPF_LIANG_XBGJAnalyse::*chooser)(CBizContext_PF_LIANG*,
                                                                                         CLIANG_MatrixCell*));
    int MeasureWithChain(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int chain);
    void CalculateWithChain(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int chain);

    int m_nMeasureCount = 0;
};
