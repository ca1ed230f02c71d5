#pragma once
// Top bars of foundation main and secondary beams (types 131, 132). These
// inverted beams write their top bars where ordinary beams write bottom bars
// ("XBGJ", read with the bottom-bar parser). Every item becomes a run; with
// "sbpjfs" "3" neighbouring runs join while the joined bar, measured by its own
// script, fits the stock length; each run then takes one rule script.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;

class CPF_JCZLIANG_SBGJAnalyse : public CPF_LIANG_Analyse
{
public:
    class CLIANG_SBGJMatrixCell : public CLIANG_MatrixCell
    {
    public:
        CLIANG_SBGJMatrixCell() = default;

        // Every base field, the not-anchored count and the tag; not measured.
        CLIANG_MatrixCell* Clone() override;
        int IsLongRun(CBizContext_PF_LIANG* context) { return CLIANG_MatrixCell::IsLongRun(context); }

        // Parameters of a run whose script writes a row.
        void BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms);
        // The same without counters, index numbers and row name.
        void BuildLengthParms(CBizContext_PF_LIANG* context, CParms* parms);
        void AddResultNames(CBizContext_PF_LIANG* context, CParms* parms);

        int m_nNotAnchored = -1;  // k of "(-k)"; read by no rule
        CString m_strTag = L"0";  // compared by the merge, set by nothing here
        double m_dLength = 0;     // mm as measured; 0 not measured
        bool m_bUnmeasurable = false; // measuring gave no length: never joined

    private:
        void BuildParms(CBizContext_PF_LIANG* context, CParms* parms, bool withNames);
    };

    class CLIANG_SBGJMatrix : public CLIANG_Matrix
    {
    public:
        explicit CLIANG_SBGJMatrix(CBizContext_PF_LIANG* context = nullptr) : CLIANG_Matrix(context) {}
        ~CLIANG_SBGJMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        // Top level of span a minus that of span b.
        int GetLevelStep(int spanA, int spanB) override;

        void AddCellFromItem(int row, int span, const CString& item);
        void MergeIdenticalCells();
        // A free end never counts as continuing into a bottom bar.
        void MaskEndsAtCantilevers();
        // "sbpjfs" missing or "2".
        int IsSbpjfsMode2();
        // Appends copies of every run to list (the caller owns them).
        void CloneCellsInto(CellArray& list);
        // Deletes every run.
        void DeleteCells();

        CLIANG_SBGJMatrixCell* Cell(INT_PTR i) { return static_cast<CLIANG_SBGJMatrixCell*>(m_Cells[i]); }

        CellArray m_Cells; // owned
    };

    CPF_JCZLIANG_SBGJAnalyse();
    ~CPF_JCZLIANG_SBGJAnalyse() override;

    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    virtual int Calculate131(CBizContext_PF_LIANG* context);
    virtual int Calculate132(CBizContext_PF_LIANG* context);
    // 1 valid; 0 with "第%d跨，下部钢筋格式不正确" and the span counted from 0.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    void CalculateCell131(CBizContext_PF_LIANG* context, CLIANG_SBGJMatrixCell* cell);
    void CalculateCell132(CBizContext_PF_LIANG* context, CLIANG_SBGJMatrixCell* cell);
    // The pile-cap groups of the run's supports; 1 with the script set.
    static int ChoosePileCapScript131(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    static int ChoosePileCapScript132(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script);
    // Whole choice of a written row: pile caps, then the ordinary groups.
    static CString ChooseScript131(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    static CString ChooseScript132(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);
    // The measuring choice: the ordinary groups alone.
    static CString ChooseLengthScript(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell);

    void JoinCellsUpToLength(CellArray* cells, CBizContext_PF_LIANG* context, double stock);
    int JoinPair(CellArray* cells, CBizContext_PF_LIANG* context, int i, int k, double stock);
    // Measures the run with its length script; 1 when it has a usable length.
    // A run that cannot be measured is marked and never measured again.
    int EvaluateCellLength(CBizContext_PF_LIANG* context, CLIANG_SBGJMatrixCell* cell);
    int RunLengthScript(CBizContext_PF_LIANG* context, const CString& script, CParms* parms,
                        CLIANG_SBGJMatrixCell* cell);
    // Length scripts run since construction.
    int GetMeasureCount() const { return m_nMeasureCount; }

private:
    int Calculate(CBizContext_PF_LIANG* context, int type);
    CLIANG_SBGJMatrix* TopMatrix() { return dynamic_cast<CLIANG_SBGJMatrix*>(m_pMatrix); }
    int m_nMeasureCount = 0;
};
