#pragma once
// Haunch bars of a plane-notation beam: the left and right items of each span's
// "jygj". A right haunch bar of one span and a left haunch bar of the next span
// with the same bar, meeting at a support of equal haunch height, are joined as
// far as their counts go into a connected haunch bar over that support.
#include "beam/CPF_LIANG_AuxBarAnalyse.h"

class CPF_LIANG_JYJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_JYJMatrixCell : public CAuxCell
    {
    public:
        CLIANG_JYJMatrixCell();

        CLIANG_MatrixCell* Clone() override;
        // Base fields and side; returns this.
        CLIANG_JYJMatrixCell* CopyFrom(const CLIANG_JYJMatrixCell& other);

        // The frame's head, the haunch sizes of the side and the anchorage parameters.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) { CAuxCell::SetResultRow(context, parms); }

        // "0" left haunch, "1" right haunch, "2" connected over the support
        // between the span and the next one.
        CString m_strSide = L"0";
    };

    class CLIANG_JYJMatrix : public CAuxMatrix
    {
    public:
        explicit CLIANG_JYJMatrix(CBizContext_PF_LIANG* context) : CAuxMatrix(context) {}

        CLIANG_JYJMatrixCell* Cell(int i) { return static_cast<CLIANG_JYJMatrixCell*>(m_Cells[i]); }
        // The left cell and then the right cell of one item, as far as given.
        void AddCell(int row, int span, const CString& item);
        // Every right cell, those appended meanwhile included, joined with the
        // next span; then the cells left without bars go.
        void JoinConnectedHaunches();
        // Joins right with the first matching left cell of the next span.
        void JoinWithNextSpan(CLIANG_JYJMatrixCell* right);
    };

    CPF_LIANG_JYJAnalyse() = default;
    ~CPF_LIANG_JYJAnalyse() override = default;

    // 0 when the check fails; else the last cell's run result (1 without cells).
    virtual int Calculate(CBizContext_PF_LIANG* context);
    // "第%d跨，加腋筋格式不正确" for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    int RunCell(CBizContext_PF_LIANG* context, CLIANG_JYJMatrixCell* cell);
};
