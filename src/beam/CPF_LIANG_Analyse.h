#pragma once
// Base of every plane-notation beam analysis, with the bar run (one group of
// identical bars of one notation item) and the matrix of one rebar kind's runs.
// Matrices own their runs: a run lives in exactly one array at a time, and an
// operation that moves runs between arrays moves their ownership with them.
#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_Analyse : public CAnalyse
{
public:
    class CLIANG_MatrixCell;
    class CLIANG_Matrix;
    typedef CArray<CLIANG_MatrixCell*, CLIANG_MatrixCell*> CellArray;

    // One bar run. Span numbers are 0-based span indexes of the context.
    class CLIANG_MatrixCell
    {
    public:
        CLIANG_MatrixCell() = default;
        // Virtual so that a kind's run deleted through a base pointer (the
        // operations below remove runs of any kind) is destroyed whole.
        virtual ~CLIANG_MatrixCell() = default;

        // A new run owned by the caller. The base copies the item fields, the
        // end mask, extra flag, run id, result span and both marks; the codes,
        // flags, letters and breaks keep their defaults. Kinds make full copies.
        virtual CLIANG_MatrixCell* Clone();
        // Clone, then every other base member as well: always a full base copy.
        virtual CLIANG_MatrixCell* Duplicate();
        virtual int GetSpan() { return m_nSpan; }
        // Sets span read, first span and last span.
        virtual void SetSpan(int span);
        virtual int GetRow() { return m_nRow; }
        virtual void SetRow(int row) { m_nRow = row; }
        virtual float GetDiameter() { return m_fDiameter; }
        virtual void SetDiameter(float diameter) { m_fDiameter = diameter; }
        virtual CString GetText() { return m_strText; }
        virtual void SetText(const CString& text) { m_strText = text; }
        virtual int GetCount() { return m_nCount; }
        virtual void SetCount(int count) { m_nCount = count; }
        virtual int GetFirstSpan() { return m_nFirstSpan; }
        virtual void SetFirstSpan(int span) { m_nFirstSpan = span; }
        virtual int GetLastSpan() { return m_nLastSpan; }
        virtual void SetLastSpan(int span) { m_nLastSpan = span; }
        virtual double GetStartRatio() { return m_dStartRatio; }
        // Clamped into [0, 1].
        virtual void SetStartRatio(double ratio);
        virtual void SetExtraFlag(const CString& flag) { m_strExtraFlag = flag; }
        virtual CString GetExtraFlag() { return m_strExtraFlag; }
        virtual double GetEndRatio() { return m_dEndRatio; }
        virtual void SetLeftMark(const CString& mark) { m_strLeftMark = mark; }
        virtual void SetRightMark(const CString& mark) { m_strRightMark = mark; }
        virtual CString GetLeftMark() { return m_strLeftMark; }
        virtual CString GetRightMark() { return m_strRightMark; }
        // Clamped into [0, 1].
        virtual void SetEndRatio(double ratio);
        virtual void SetRunId(const CString& id) { m_strRunId = id; }
        virtual CString GetRunId() { return m_strRunId; }
        // Break angle of one end as text: side 1 the left end, any other the
        // right end; a quarter turn is added at the beam's own end.
        virtual CString FormatEndAngle(CBizContext_PF_LIANG* context, int side);
        // 1 this run ends right before other starts, 2 the reverse, 3 other
        // starts inside this run and ends beyond it, 4 the reverse; 0 otherwise
        // and for runs of another row or bar text.
        virtual int GetAdjacency(CLIANG_MatrixCell* other);

        // Copies every base member of another run of any kind; returns this.
        CLIANG_MatrixCell* CopyFrom(const CLIANG_MatrixCell& other);
        // Row text, cantilever code and both end flags equal.
        static int IsSamePosition(CLIANG_MatrixCell* a, CLIANG_MatrixCell* b);
        // Over more than one span, or over the whole beam.
        int IsLongRun(CBizContext_PF_LIANG* context);
        // Left break flag + 2 x right break flag.
        int GetBreakCode() const { return m_nLeftBreak + 2 * m_nRightBreak; }
        // 0 to 3 from the free ends of the run's first and last span.
        int GetCantileverCodeInt(CBizContext_PF_LIANG* context);
        // Diameter from the bar text (0 without a grade letter).
        void ParseDiameter();
        // Grade letter of the bar text, "" without one.
        CString GetGrade();
        // Writes the sixteen result parameters; they must be in the list already.
        void SetResultParms(CParms& parms);
        // "MGZ" when missing, and "A1"/"A4" for parallel beam ends.
        void AddAnchorageParms(CParms& parms, CBizContext_PF_LIANG* context);

        // Members, read and written directly by the kinds.
        int m_nRow = 0;                 // bar row, 1 for the first
        int m_nSpan = 0;                // span the item was read from
        int m_nCount = 0;
        CString m_strText;              // grade letter and diameter, e.g. C25
        float m_fDiameter = 0;
        int m_nFirstSpan = 0;
        int m_nLastSpan = 0;
        double m_dStartRatio = 0;       // inside the first span, 0 = left support
        double m_dEndRatio = 1.0;       // inside the last span, 1 = right support
        unsigned int m_uEndMask = 0;    // bit 1 first end joined, bit 2 last end joined
        CString m_strRowText = L"1";
        CString m_strCantileverCode = L"0";
        CString m_strRightEndFlag = L"2"; // "1" continues into the next span's support bars
        CString m_strLeftEndFlag = L"2";
        CString m_strWidthLetter = L"Z";
        CString m_strHeightLetter = L"Z";
        int m_nLeftBreak = 0;           // a break point at the run's start
        int m_nLeftBreakSide = 0;
        double m_dLeftBreakAngle = 0;
        int m_nRightBreak = 0;
        int m_nRightBreakSide = 0;
        double m_dRightBreakAngle = 0;
        CString m_strExtraFlag = L"0";
        CString m_strRunId = L"0";
        int m_nResultSpan = 0;
        CString m_strLeftMark = L"0";
        CString m_strRightMark = L"0";
    };

    // The runs of one rebar kind of one beam. The kinds add the cell array.
    class CLIANG_Matrix
    {
    public:
        CLIANG_Matrix() = default;
        explicit CLIANG_Matrix(CBizContext_PF_LIANG* context) : m_pContext(context) {}
        // A copy shares the source's context and starts with an empty parameter
        // list; the kinds copy their runs in their own copy constructors.
        CLIANG_Matrix(const CLIANG_Matrix& other) : m_pContext(other.m_pContext) {}
        CLIANG_Matrix& operator=(const CLIANG_Matrix&) = delete;
        virtual ~CLIANG_Matrix();

        // The kind's cell array; null in the base, where every operation below
        // does nothing.
        virtual CellArray* GetCells();
        // Level of span a minus that of span b in mm; 0 in the base.
        virtual int GetLevelStep(int spanA, int spanB);
        // Bars that do not fit into the narrower section at the support after span.
        virtual int GetCutCount(int span);
        // Splits every run with break data at the break points of bent beams.
        virtual void SplitAtBreakPoints(int side);
        virtual void SplitCellAtBreakPoints(CLIANG_MatrixCell* run, int side);

        // ---- one matrix ----
        void StoreSpanMaxCount(CBizContext_PF_LIANG* context, const CString& column);
        void SetCantileverCodes();
        void SetRowTexts();
        void UpdateMaxDia();
        // Sum of the counts of the runs that cover the span.
        int GetSpanCount(int span);
        void SetHeightLetters();
        void SplitAtHeightSteps();
        void SplitRunsPerSpan();
        void SortBySpanRow();
        void SortByDiameter();
        // Exchanges two entries; an index outside raises CInvalidArgException.
        static void SwapCells(CellArray* cells, int a, int b);
        void MergeAdjacentRuns();
        // Joins runs i and j when they continue or overlap each other; 1 when
        // joined. An index outside raises CInvalidArgException.
        int JoinRunPair(CellArray* cells, int i, int j);
        int HasBreakData(CLIANG_MatrixCell* run);
        void ReadBreakData(CLIANG_MatrixCell* run);
        // Rewrites every "pos$a$b" piece into "pos$angle". Pieces with fewer
        // than three parts are left out of the list; returns how many.
        int RewriteBreakAngles(CStringArray& pieces);
        static double NormaliseAngle(double angle);
        // Deletes and removes runs without bars and empty entries.
        void RemoveEmptyCells();

        // ---- between two matrices ----
        // Appends to target a base run per source run, in the span it was read from.
        static void CopyCellsPerSpan(CellArray& target, CLIANG_Matrix* source);
        // This matrix loses the bars the other matrix's runs already cover.
        void SubtractCountsOf(CLIANG_Matrix* other);
        // This matrix of support items loses the bars of the top runs of other;
        // a and b (b may be null) receive the reduced copies, owned by the caller.
        void SubtractRunsFromSupportItems(CLIANG_Matrix* other, CellArray* a, CellArray* b);

        // The analysis that reports notation faults found by the matrix (break
        // texts); may stay null.
        void SetReporter(CAnalyse* analyse) { m_pReporter = analyse; }
        CBizContext_PF_LIANG* GetContext() const { return m_pContext; }
        int GetSpanTotal() const;
        // The beam joins support bars with the runs they continue: "fjpjfs"
        // missing or "1".
        int IsFjpjfsMode1();

        CParms m_Parms;
        CBizContext_PF_LIANG* m_pContext = nullptr; // borrowed

    protected:
        // The run's height-step code at its left ("0" to "3") or right end.
        CString LeftStepCode(CLIANG_MatrixCell* run);
        CString RightStepCode(CLIANG_MatrixCell* run);
        void Sort(bool bySpanRow);
        // Calls fn on every run the array holds now; runs it appends are not visited.
        template <class Fn>
        void ForRunsPresent(Fn fn)
        {
            CellArray* cells = GetCells();
            if (!cells) return;
            for (INT_PTR i = 0, present = cells->GetSize(); i < present; ++i)
                if (CLIANG_MatrixCell* run = cells->GetAt(i)) fn(run);
        }

        CAnalyse* m_pReporter = nullptr;
    };

    CPF_LIANG_Analyse();
    ~CPF_LIANG_Analyse() override;

    // The kind's matrix built from the notation; null in the base.
    virtual CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context);

    // The both-ends cantilever rule shared by several kinds' chains.
    static int MatchBothEndsCantilever(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run, CString& script);

    // Pairs right-support runs with the next span's left-support runs.
    static void PairSupportRuns(CLIANG_Matrix* left, CLIANG_Matrix* right);
    // Joins runs of m and o that share a beam end; restriction 0 both ends,
    // 1 first ends only, 2 last ends only.
    void JoinRunsAcross(CLIANG_Matrix* m, CLIANG_Matrix* o, int restriction);
    // One pass of JoinRunsAcross over o's runs whose end mask equals mask. The
    // beam's last span comes from the analysis's own matrix, else from the
    // matrix of the last JoinRunsAcross.
    void JoinRunPass(CellArray* m, CellArray* o, unsigned int mask, CLIANG_MatrixCell* run, int restriction);
    static void CollectRunsByMask(CellArray* cells, unsigned int mask, CellArray& out);
    // rel (0 to 3) of the two runs' shared ends; out and dst are rel without
    // the bits already joined at b and at r.
    int GetEndRelation(CLIANG_MatrixCell* r, CLIANG_MatrixCell* b, int restriction, unsigned int& out,
                       unsigned int& dst);
    static unsigned int ClearMaskBits(unsigned int a, unsigned int b) { return a & ~b; }
    static unsigned int SetMaskBits(unsigned int a, unsigned int b) { return a | b; }

    CLIANG_Matrix* m_pMatrix = nullptr; // owned

private:
    int m_nSpansHint = 0; // span count of the beam of the last JoinRunsAcross
};
