#pragma once
// Erection bars of a plane-notation beam: the parenthesised items of each
// span's top mid-span text, which fill the gap between the left and right
// support bars. A cell writes its row only when the span is long enough for
// the two support-bar extensions.
#include "beam/CPF_LIANG_AuxBarAnalyse.h"

class CPF_LIANG_JLJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_JLJMatrixCell : public CAuxCell
    {
    public:
        // The row field holds the row of the top notation, from 1.
        CLIANG_JLJMatrixCell();

        CLIANG_MatrixCell* Clone() override;
        CLIANG_JLJMatrixCell* CopyFrom(const CLIANG_JLJMatrixCell& other);

        // The frame's head, "Lnq", "Lnx", both extension pairs and the anchorage.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) { CAuxCell::SetResultRow(context, parms); }
        // "srcdz" and "srcdy": the support bars' extensions into the span (frame beams).
        void AddExtensionParms(CBizContext_PF_LIANG* context, CParms& parms);
        // "jcsrcdz" and "jcsrcdy": the same for foundation beams.
        void AddFoundationExtensionParms(CBizContext_PF_LIANG* context, CParms& parms);
        // 1 when a holds "(" or both texts are "0" (an empty text counts as "0").
        static int IsSupportAbsent(const CString& a, const CString& b);
    };

    class CLIANG_JLJMatrix : public CAuxMatrix
    {
    public:
        // Its cells need no context; it stays null.
        CLIANG_JLJMatrix() : CAuxMatrix(nullptr) {}

        // The cell of one item "(2C12)", appended; null for any other item,
        // a shape prefix included.
        CLIANG_JLJMatrixCell* AddCell(int row, int span, const CString& item);
        CLIANG_JLJMatrixCell* Cell(int i) { return static_cast<CLIANG_JLJMatrixCell*>(m_Cells[i]); }
    };

    CPF_LIANG_JLJAnalyse() = default;
    ~CPF_LIANG_JLJAnalyse() override = default;

    virtual int Calculate(CBizContext_PF_LIANG* context);
    // "第%d跨，架立筋格式不正确" for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);
    // Runs the cell's script when the span is longer than its two extensions.
    int RunCell(CBizContext_PF_LIANG* context, CLIANG_JLJMatrixCell* cell);
};
