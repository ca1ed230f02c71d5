// Foundation tie beams (type 144): the support runs' own steps and scripts.
#include "beam/CPF_LIANG_SupportBarAnalyse.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/TieBeamRows.h"

CString CPF_LIANG_SupportBarAnalyse::ChooseScript144(Side side, CLIANG_MatrixCell* run)
{
    // RuleTieRightRow1 to 3 and RuleTieLeftRow1 to 3: one rule per row, the
    // path made for the row from its first-row form.
    if (side == RightSide)
    {
        if (run->m_strRightEndFlag == L"1") return beam::TieRowPath(L"梁\\基础连梁\\支座负筋\\中间跨第一排.js", run->GetRow());
        if (run->m_strRightEndFlag == L"2") return beam::TieRowPath(L"梁\\基础连梁\\支座负筋\\尾跨第一排.js", run->GetRow());
        return CString();
    }
    // A left run continued across its support is written by its right partner.
    if (run->m_strLeftEndFlag == L"2") return beam::TieRowPath(L"梁\\基础连梁\\支座负筋\\首跨第一排.js", run->GetRow());
    return CString();
}

void CPF_LIANG_SupportBarAnalyse::CalcCell144(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run)
{
    const CString script = ChooseScript144(m_side, run);
    if (script.IsEmpty()) return;
    CParms parms;
    static_cast<CSupportCell*>(run)->BuildScriptParms(context, &parms);
    context->ImpMacro(script, parms);
}

int CPF_LIANG_SupportBarAnalyse::Calculate144(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    Matrix()->ComputeExtensions();
    if (m_side == LeftSide)
    {
        Matrix()->MarkEndSupportCells();
        Matrix()->MergeIdenticalCells();
        Matrix()->SplitAtBreakPoints(0);
    }
    else
        Matrix()->MergeIdenticalCells();
    CellArray& cells = Matrix()->m_Cells;
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) CalcCell144(context, cells[i]);
    return 1;
}
