#pragma once
// Additional stirrups where a secondary beam rests on the beam: the items of
// each span's "cljj" (component method) or "cljj2" (graphic method). An item
// of a count alone takes the bar and legs of the span's stirrups. Each cell
// runs the count script with every stirrup piece its legs call for; the
// graphic calculation's answer is the beam's result.
#include "beam/CPF_LIANG_AuxBarAnalyse.h"

class CPF_LIANG_FJGJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_FJGJMatrixCell : public CAuxCell
    {
    public:
        CLIANG_FJGJMatrixCell();

        // The written legs type where it fits the legs (4 or 5 legs: 1-2; 6
        // legs: 1-3), else 0.
        int GetLegsType() const;
        // GetLegsType, or the combined type the rebar settings give for the legs.
        int GetLegsTypeOrCombined(CBizContext_PF_LIANG* context) const;

        // Base fields, legs and the effective legs type; the flags keep their defaults.
        CLIANG_MatrixCell* Clone() override;
        CLIANG_FJGJMatrixCell* CopyFrom(const CLIANG_FJGJMatrixCell& other);

        // Appends one run's parameters: the frame's head (its own "fjgj" row
        // number), the legs, the span's section and the anchorages.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) { CAuxCell::SetResultRow(context, parms); }

        int m_nLegs = 2;
        int m_nLegsType = 0;
        CString m_strCantilever = L"0";     // "1" the span has a free end
        CString m_strVariableHeight = L"0"; // "1" the span's free end has a second height
    };

    class CLIANG_FJGJMatrix : public CAuxMatrix
    {
    public:
        explicit CLIANG_FJGJMatrix(CBizContext_PF_LIANG* context) : CAuxMatrix(context) {}

        // The cell of one item, appended; null for an item of no stirrups
        // (a count of 0) or one that is neither a bar item nor a count.
        CLIANG_FJGJMatrixCell* AddCell(int row, int span, const CString& item);
        CLIANG_FJGJMatrixCell* Cell(int i) { return static_cast<CLIANG_FJGJMatrixCell*>(m_Cells[i]); }

        void SetCantileverFlags();
        void SetVariableHeightFlags();
        // Cells without a bar take the bar and legs of their span's "kj".
        void CompleteFromStirrups();
        // Bar, spacing and legs of a stirrup text; "A", "200", "2" where it gives none.
        static void ParseStirrupText(const CString& text, CString& bar, CString& spacing, CString& legs);
    };

    CPF_LIANG_FJGJAnalyse() = default;
    ~CPF_LIANG_FJGJAnalyse() override = default;

    // The "cljj" items; 0 when the "cljj" check fails, else 1.
    virtual int Calculate(CBizContext_PF_LIANG* context);
    // The same check, then the items of "cljj2"; the beam's result.
    virtual int CalculateGraphic(CBizContext_PF_LIANG* context);
    // "第%d跨，负加箍筋格式不正确" for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    // Runs the pieces of the cell's group: every applying piece is one row.
    void RunCell(CBizContext_PF_LIANG* context, CLIANG_FJGJMatrixCell* cell);

private:
    int Run(CBizContext_PF_LIANG* context, CLIANG_FJGJMatrix& matrix);
    // Names each leg type of the span's items that their legs do not come in.
    static void NameLegTypes(int span, const CString& field, const CStringArray& items);
};
