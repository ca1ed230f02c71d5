#pragma once
// Ties of a plane-notation beam: one tie item per span ("CMLJ"),
// placed once for every row of side structural and torsion bars of the span,
// at its own spacing or, without one, at twice the stirrups' spacing.
#include "beam/CPF_LIANG_AuxBarAnalyse.h"

class CPF_LIANG_LJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_LJMatrixCell : public CAuxCell
    {
    public:
        CLIANG_LJMatrixCell();

        CLIANG_MatrixCell* Clone() override;
        CLIANG_LJMatrixCell* CopyFrom(const CLIANG_LJMatrixCell& other);

        // The frame's head, "jj" and "ps"; no anchorage.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) { CAuxCell::SetResultRow(context, parms); }

        int m_nFirstSpacing = 0;
        int m_nSecondSpacing = 0;
        int m_nRowCount = 0; // rows of side and torsion bars the ties hold
    };

    class CLIANG_LJMatrix : public CAuxMatrix
    {
    public:
        explicit CLIANG_LJMatrix(CBizContext_PF_LIANG* context) : CAuxMatrix(context) {}

        // The cell of one text "A6@200/400", appended; null when it does not match.
        CLIANG_LJMatrixCell* AddCell(int row, int span, const CString& item);
        // Every cell's row count from the side and torsion runs of its span, as
        // built; all stay 0 when either notation fails.
        void CountSideBarRows(CBizContext_PF_LIANG* context);
        // Completes every cell's second spacing: its own, else its first, else
        // twice the non-dense spacing of the span's stirrups.
        void SetDefaultSpacing();
        CLIANG_LJMatrixCell* Cell(int i) { return static_cast<CLIANG_LJMatrixCell*>(m_Cells[i]); }
    };

    CPF_LIANG_LJAnalyse() = default;
    ~CPF_LIANG_LJAnalyse() override = default;

    virtual int Calculate(CBizContext_PF_LIANG* context);
    // "第%d跨，拉筋格式不正确" for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);
    // Runs the tie script of a cell with rows and a spacing.
    int RunCell(CBizContext_PF_LIANG* context, CLIANG_LJMatrixCell* cell);
};
