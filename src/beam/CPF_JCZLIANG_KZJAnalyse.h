#pragma once
// Main bottom bars of foundation main and secondary beams (types 131, 132):
// the mid-span bars of each span ("SBKZGJ") and the bottom through bars of
// "xbtcj". These beams are inverted: their bottom bars play the part the top
// bars play in ordinary beams. Every item becomes a run; the coordinator joins
// the runs with the support bars and derives their section codes, then each
// run takes one rule script chosen by its beam type's chain.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;
class CPF_LIANG_SupportBarRegularExp;

namespace beam {
// The explicit length a support text writes for a run of the given row
// (foundation rows count from the last row written); "" when none.
CString WrittenLength(CPF_LIANG_SupportBarRegularExp& texts, int span, int row);
} // namespace beam

class CPF_JCZLIANG_KZJAnalyse : public CPF_LIANG_Analyse
{
public:
    // One bottom run.
    class CLIANG_KZJMatrixCell : public CLIANG_MatrixCell
    {
    public:
        CLIANG_KZJMatrixCell() = default;

        // A full copy: every base member and both extensions.
        CLIANG_MatrixCell* Clone() override;
        // Over more than one span, or over the whole beam.
        int IsLongRun(CBizContext_PF_LIANG* context) { return CLIANG_MatrixCell::IsLongRun(context); }

        // Row counter, index parameters, result parameters and row name.
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms);
        // Every parameter the run's rule script reads.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        // "jcsrcdz"/"jcsrcdy" (and their copies "srcdz"/"srcdy"): how far the
        // run reaches into the span before and after it.
        void AddExtensionParms(CBizContext_PF_LIANG* context, CParms& parms);

        int m_nLeftExtension = 0;  // mm into the span before the first
        int m_nRightExtension = 0; // mm into the span after the last
    };

    class CLIANG_KZJMatrix : public CLIANG_Matrix
    {
    public:
        explicit CLIANG_KZJMatrix(CBizContext_PF_LIANG* context = nullptr) : CLIANG_Matrix(context) {}
        ~CLIANG_KZJMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        // Bottom level of span a minus that of span b.
        int GetLevelStep(int spanA, int spanB) override;

        // The run of one item read in span as row; an item that does not match
        // the item pattern is dropped.
        void AddCell(int row, int span, const CString& item);
        // Runs of one place, bars and kind become one run with the sum of the counts.
        void MergeDuplicateRuns();
        static int IsSameRunKind(CLIANG_MatrixCell* a, CLIANG_MatrixCell* b);
        // A free end never counts as joined with the top bars.
        void ClearCantileverEndMasks();
        // By first span, the longer run first among equal first spans.
        void SortByFirstSpan();

        // ---- neighbour extensions (how far a run continues into the support
        // bars across its end support); 0 unless that end's flag is "1" ----
        int GetLeftNeighbourExtension(CLIANG_MatrixCell* run);
        int GetRightNeighbourExtension(CLIANG_MatrixCell* run);
        void SetNeighbourExtensions();

        // ---- joins with the support bars ----
        void JoinSupportBarsAtEnds(CLIANG_Matrix* left, CLIANG_Matrix* right);
        // One run: its bars go to copies split by how many continue into the
        // far-side support bars; the run keeps none (removed afterwards).
        void JoinAtRightEnd(CLIANG_MatrixCell* run, CLIANG_Matrix* left);
        void JoinAtLeftEnd(CLIANG_MatrixCell* run, CLIANG_Matrix* right);
        void JoinAtBothEnds(CLIANG_MatrixCell* run, CLIANG_Matrix* left, CLIANG_Matrix* right);

        CLIANG_KZJMatrixCell* Cell(INT_PTR i) { return static_cast<CLIANG_KZJMatrixCell*>(m_Cells[i]); }

        CellArray m_Cells; // owned
    };

    CPF_JCZLIANG_KZJAnalyse();
    ~CPF_JCZLIANG_KZJAnalyse() override;

    // The matrix of the beam's mid-span and through runs; null when the
    // notation check fails.
    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    virtual int Calculate131(CBizContext_PF_LIANG* context);
    virtual int Calculate132(CBizContext_PF_LIANG* context);
    // 1 valid; 0 with "第%d跨，跨中筋格式不正确" and the span counted from 0.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    // The chosen script of one run, run through the context; no row when no
    // rule takes the run.
    void RunCell131(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    void RunCell132(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run);
    // The script the chain of the type picks, "" when no rule takes the run.
    static CString ChooseScript131(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run);
    static CString ChooseScript132(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run);

    // ---- extension lengths of support runs into their span ----
    static int GetLeftSupportExtension(CLIANG_Matrix* matrix, CLIANG_MatrixCell* run);
    // side 0: capped at the run's span; side 1: at the next span when the run
    // continues into it.
    static int GetRightSupportExtension(CLIANG_Matrix* matrix, CLIANG_MatrixCell* run, int side);

    // ---- joins of mid-span runs and support runs ----
    // Left and right support bars of one span that reach each other become a
    // mid-span run there.
    static void MergeCoveringSupportBars(CLIANG_KZJMatrix* mid, CLIANG_Matrix* left, CLIANG_Matrix* right);
    // A run whose end continues across a span of support bars that meet runs on.
    static void ExtendLeftOverSupportBars(CLIANG_KZJMatrix* mid, CLIANG_Matrix* left);
    static void ExtendRightOverSupportBars(CLIANG_KZJMatrix* mid, CLIANG_Matrix* right);
    // Runs two spans apart whose extensions meet across the span between join.
    static void JoinRunsOverSpan(CLIANG_KZJMatrix* mid);
    // Main beams: marks the ends of this analysis's runs and of the support
    // runs that continue into the top bars.
    void JoinWithTopBars(CLIANG_Matrix* left, CLIANG_Matrix* right, CLIANG_Matrix* top);

private:
    int Calculate(CBizContext_PF_LIANG* context, int type);
    void RunCell(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, const CString& script);
    CLIANG_KZJMatrix* MidMatrix() { return static_cast<CLIANG_KZJMatrix*>(m_pMatrix); }
};
