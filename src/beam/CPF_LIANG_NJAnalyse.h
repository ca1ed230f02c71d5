#pragma once
// Torsion bars of a plane-notation beam: the "N" items of each span's "CMYJ"
// text, and those a special section shape carries. Built as the side
// structural bars are, with equal items of a span summed, and a script chosen
// by where the run lies in the beam and by its break points.
#include "beam/CPF_LIANG_AuxBarAnalyse.h"
#include "beam/CPF_LIANG_GZJAnalyse.h"

class CPF_LIANG_NJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_NJMatrixCell : public CAuxCell
    {
    public:
        CLIANG_NJMatrixCell();

        CLIANG_MatrixCell* Clone() override;
        CLIANG_NJMatrixCell* CopyFrom(const CLIANG_NJMatrixCell& other);

        // 1 the run starts at the beam's start, + 2 it ends at the beam's end.
        // Frame-supporting and roof frame beams also count a cantilever span
        // beside the run as the beam's end.
        int GetPositionCode(CBizContext_PF_LIANG* context);
        // As the side structural bars: frame head, "Lnz", anchorage, break angles.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) { CAuxCell::SetResultRow(context, parms); }
    };

    class CLIANG_NJMatrix : public CAuxMatrix
    {
    public:
        explicit CLIANG_NJMatrix(CBizContext_PF_LIANG* context) : CAuxMatrix(context) {}

        // 1 when the component parameter "yjpjxz" is absent, empty or "1".
        int JoinsAcrossSpans();
        // Sums cells of equal row, spans, text and position into the first of them.
        void MergeDuplicateCells();
        // The cell of one item "N2C14[1-3]", appended; null without the "N" prefix.
        CLIANG_NJMatrixCell* AddCell(int row, int span, const CString& item);
        CLIANG_NJMatrixCell* Cell(int i) { return static_cast<CLIANG_NJMatrixCell*>(m_Cells[i]); }
    };

    CPF_LIANG_NJAnalyse() = default;
    ~CPF_LIANG_NJAnalyse() override = default;

    // A new CLIANG_NJMatrix with one cell per torsion item of every span,
    // duplicates summed; null when the check fails. The caller owns it.
    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection(CBizContext_PF_LIANG* context);
    // The component's description, ":" and "第%d跨，扭筋格式不正确".
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    int RunCell(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell);
    int RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell);
    // left and right: 16 convex break, 32 concave break, 1 free end, 0 none.
    static void GetEndTypes(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int& left, int& right);

    // The rules of the chain, in order; each answers 1 when it applies and has
    // set the script. The break-point rule also runs its script.
    int MatchBreakPoints(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script);
    static int MatchInnerRun(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script);
    static int MatchEndSpans(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script);
    static int MatchWholeBeam(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script);
    static int MatchSingleEndSpan(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script);
    // Rules 2 to 5 in order.
    static int MatchPosition(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script);

    void StoreMatrix(CLIANG_Matrix* matrix);
    CLIANG_NJMatrix* GetMatrix() { return static_cast<CLIANG_NJMatrix*>(m_pMatrix); }

private:
    // The script run of the break-point rule; "clmg" gives the bar's four lengths.
    int RunBreakPointScript(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, const CString& script,
                            const CPF_LIANG_GZJAnalyse::EndValues& ends);
};
