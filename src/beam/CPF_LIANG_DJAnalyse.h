#pragma once
// Hanger bars of a plane-notation beam: the bar items of each span's "DJ" text
// and, in the graphic method, the drawn hanger-bar components each span lists
// in "dj2". Every item is one cell, one run of "梁\吊筋.js" and one result row.
#include "beam/CPF_LIANG_AuxBarAnalyse.h"

class CPF_LIANG_DJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_DJMatrixCell : public CAuxCell
    {
    public:
        // One bar: the count of a hanger-bar item is set from the item.
        CLIANG_DJMatrixCell();

        // Base fields, width and component id; the graphic values keep their defaults.
        CLIANG_MatrixCell* Clone() override;
        CLIANG_DJMatrixCell* CopyFrom(const CLIANG_DJMatrixCell& other);

        // The frame's head, "clk" and the anchorage parameters.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) { CAuxCell::SetResultRow(context, parms); }

        int m_nWidth = 0;                 // secondary-beam width after "#": "clk"
        int m_nComponentId = 0;           // the drawn component (graphic method)
        int m_nAngle = 45;                // "JD": "a" (graphic method)
        CString m_strTopLength = L"20*d"; // "SBLEN": "djmg" (graphic method)
        CString m_strBottomLength = L"100"; // "XBLEN": "djxscd" (graphic method)
    };

    class CLIANG_DJMatrix : public CAuxMatrix
    {
    public:
        explicit CLIANG_DJMatrix(CBizContext_PF_LIANG* context) : CAuxMatrix(context) {}

        // The cell of one item "2C18" or "2C18#250", appended; null for an empty
        // item, one that does not match, or a count of 0.
        CLIANG_DJMatrixCell* AddCell(int row, int span, const CString& item);
        CLIANG_DJMatrixCell* Cell(int i) { return static_cast<CLIANG_DJMatrixCell*>(m_Cells[i]); }
    };

    CPF_LIANG_DJAnalyse() = default;
    ~CPF_LIANG_DJAnalyse() override = default;

    // The "DJ" items of every span; 1 when every script ran.
    virtual int Calculate(CBizContext_PF_LIANG* context);
    // The drawn components of every span's "dj2"; no notation check.
    virtual int CalculateGraphic(CBizContext_PF_LIANG* context);
    // "第%d跨，吊筋格式不正确" for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    int RunCell(CBizContext_PF_LIANG* context, CLIANG_DJMatrixCell* cell);
    // With the drawn component's "a", "djmg" and "djxscd".
    int RunCellGraphic(CBizContext_PF_LIANG* context, CLIANG_DJMatrixCell* cell);

    static const wchar_t* const kScript;
};
