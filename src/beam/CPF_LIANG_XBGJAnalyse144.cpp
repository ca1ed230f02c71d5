// Foundation tie beams (type 144): the bottom runs' own steps and scripts.
#include "beam/CPF_LIANG_XBGJAnalyse.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "platform/mfc/NumberText.h"

namespace {

// RuleTieBottomBar, by cantilever code "0" to "3".
const wchar_t* const kTieBottomBar[] = {
    L"梁\\基础连梁\\下部钢筋\\两端无外伸.js",
    L"梁\\基础连梁\\下部钢筋\\左外伸右无外伸.js",
    L"梁\\基础连梁\\下部钢筋\\左无外伸右外伸.js",
    L"梁\\基础连梁\\下部钢筋\\两端外伸.js",
};

} // namespace

CString CPF_LIANG_XBGJAnalyse::ChooseScript144(CLIANG_MatrixCell* run)
{
    const CString& code = run->m_strCantileverCode;
    if (code.GetLength() != 1 || code.GetAt(0) < L'0' || code.GetAt(0) > L'3') return CString();
    return kTieBottomBar[code.GetAt(0) - L'0'];
}

void CPF_LIANG_XBGJAnalyse::CalcCell144(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run)
{
    const CString script = ChooseScript144(run);
    if (script.IsEmpty()) return;
    CParms parms;
    static_cast<CLIANG_XBGJMatrixCell*>(run)->BuildScriptParms(context, &parms);
    context->ImpMacroLnz(script, parms);
}

int CPF_LIANG_XBGJAnalyse::Calculate144(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    CLIANG_XBGJMatrix* m = Matrix();
    CParms* parms = context->GetParms();
    auto parm = [parms](const wchar_t* name) { return parms ? parms->GetValue(name) : CString(); };
    m->SeparateNotAnchoredCells();
    m->MergeAdjacentRuns();
    const int mode2 = m->IsXbpjfsMode2();
    if (!mode2) m->SplitRunsPerSpan();
    m->SetCantileverCodes();
    m->SplitAtHeightSteps();
    m->SetHeightLetters();
    m->ResetNotAnchoredCounts();
    m->SetCantileverCodes();
    if (mode2) m->MergeIdenticalCells();
    if (parm(L"xbgzz") == L"2") m->SplitRunsPerSpan();
    if (parm(L"xbpjfs") == L"3")
    {
        const CParm* stock = parms->GetParm(L"d_length");
        const double maxLength = stock ? numbertext::Number(stock->GetParmValue(), L"d_length") * 1000 : 0;
        JoinCellsUpToLength(&m->m_Cells, context, maxLength);
        m->SetCantileverCodes();
    }
    for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i) CalcCell144(context, m->m_Cells[i]);
    for (INT_PTR i = 0; i < m->NotAnchoredCells.GetSize(); ++i) CalcCell144(context, m->NotAnchoredCells[i]);
    return 1;
}
