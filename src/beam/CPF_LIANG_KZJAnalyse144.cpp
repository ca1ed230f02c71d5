// Foundation tie beams (type 144): the top and mid-span runs' own steps and
// their tie-beam scripts, with the pile-cap adjustment of the clear length.
#include "beam/CPF_LIANG_KZJAnalyse.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/TieBeamRows.h"
#include "common/FirstMatch.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

// One end's condition: 1 the mark, 2 the end flag, 3 a beam end without a mark.
struct TieMidSpanRule
{
    const wchar_t* name;
    int left;
    int right;
    const wchar_t* path; // the first-row path
};

const TieMidSpanRule kTieMidSpan[] = {
    {L"RuleTieMidSpan1", 1, 1, L"梁\\基础连梁\\跨中筋\\跨中筋1第一排.js"},
    {L"RuleTieMidSpan2", 1, 2, L"梁\\基础连梁\\跨中筋\\跨中筋2第一排.js"},
    {L"RuleTieMidSpan3", 1, 3, L"梁\\基础连梁\\跨中筋\\跨中筋3第一排.js"},
    {L"RuleTieMidSpan4", 2, 1, L"梁\\基础连梁\\跨中筋\\跨中筋4第一排.js"},
    {L"RuleTieMidSpan5", 2, 2, L"梁\\基础连梁\\跨中筋\\跨中筋5第一排.js"},
    {L"RuleTieMidSpan6", 2, 3, L"梁\\基础连梁\\跨中筋\\跨中筋6第一排.js"},
    {L"RuleTieMidSpan7", 3, 1, L"梁\\基础连梁\\跨中筋\\跨中筋7第一排.js"},
    {L"RuleTieMidSpan8", 3, 2, L"梁\\基础连梁\\跨中筋\\跨中筋8第一排.js"},
};

// RuleTieTopBar, by cantilever code "0" to "3".
const wchar_t* const kTieTopBar[] = {
    L"梁\\基础连梁\\上部钢筋\\两端无外伸.js",
    L"梁\\基础连梁\\上部钢筋\\左外伸右无外伸.js",
    L"梁\\基础连梁\\上部钢筋\\左无外伸右外伸.js",
    L"梁\\基础连梁\\上部钢筋\\两端外伸.js",
};

bool EndHolds(int condition, const CString& mark, const CString& flag, const CString& endCode, const wchar_t* codes)
{
    switch (condition)
    {
    case 1: return mark == L"1";
    case 2: return flag == L"1";
    default: return endCode.GetLength() == 1 && wcschr(codes, endCode.GetAt(0)) && mark == L"0";
    }
}

int InputInt(CBizContext_PF_LIANG* context, int span, const wchar_t* field)
{
    return context->GetInteger(span, field);
}

// Sets a number, adding it when the list lacks it: never a missing parameter.
void SetNumber(CParms& parms, const wchar_t* name, int value, const wchar_t* caption = L"")
{
    if (CParm* p = parms.GetParm(name))
    {
        p->SetParmValue(IntToCString(value));
        if (caption[0]) p->SetCaption(caption);
        p->SetType(CParm::NUMBER);
    }
    else
        parms.Add(name, IntToCString(value), caption, CParm::NUMBER);
}

} // namespace

CString CPF_LIANG_KZJAnalyse::ChooseScript144(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    const CString endCode = run->GetBeamEndCode(context);
    const TieMidSpanRule* rule = tavrin::FirstMatch(kTieMidSpan, [&](const TieMidSpanRule& r) {
        return EndHolds(r.left, run->GetLeftMark(), run->m_strLeftEndFlag, endCode, L"13") &&
               EndHolds(r.right, run->GetRightMark(), run->m_strRightEndFlag, endCode, L"23");
    });
    // A mid-span rule holds only for rows 1 to 3; any other row takes the top-bar rule.
    if (rule)
    {
        const CString path = beam::TieRowPath(rule->path, run->GetRow());
        if (!path.IsEmpty()) return path;
    }
    const CString& code = run->m_strCantileverCode;
    if (code.GetLength() != 1 || code.GetAt(0) < L'0' || code.GetAt(0) > L'3') return CString();
    return kTieTopBar[code.GetAt(0) - L'0'];
}

void CPF_LIANG_KZJAnalyse::AdjustForPileCaps(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run, CParms& parms)
{
    if (parms.GetValue(L"ldgz") != L"10703") return;
    int lnz = numbertext::Integer(parms.GetValue(L"Lnz"), L"Lnz");
    const int zl = InputInt(context, run->GetFirstSpan(), L"zzctjl");
    const int yl = InputInt(context, run->GetLastSpan(), L"yzctjl");
    if (zl >= 0)
    {
        lnz = lnz + numbertext::Integer(CBizContext_PF_LIANG::SupportPartText(parms.GetValue(L"A2")), L"A2") - zl;
        SetNumber(parms, L"Lnz", lnz, L"总净跨长");
        SetNumber(parms, L"A2", zl);
        SetNumber(parms, L"A1", InputInt(context, run->GetFirstSpan(), L"zzzk") - zl);
    }
    if (yl >= 0)
    {
        lnz = lnz + numbertext::Integer(CBizContext_PF_LIANG::SupportPartText(parms.GetValue(L"A3")), L"A3") - yl;
        SetNumber(parms, L"Lnz", lnz, L"总净跨长");
        SetNumber(parms, L"A3", yl);
        SetNumber(parms, L"A4", InputInt(context, run->GetLastSpan(), L"yzzk") - yl);
    }
}

void CPF_LIANG_KZJAnalyse::CalcCell144(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    const CString script = ChooseScript144(context, run);
    if (script.IsEmpty()) return;
    CParms parms;
    run->BuildScriptParms(context, &parms);
    AdjustForPileCaps(context, run, parms);
    context->ImpMacroLnz(script, parms);
}

int CPF_LIANG_KZJAnalyse::Calculate144(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix);
    if (!m || m->m_Cells.GetSize() == 0) return 1;
    m->SetRowTexts();
    m->SetCantileverCodes();
    m->SplitAtHeightSteps();
    m->SetHeightLetters();
    m->SetCantileverCodes();
    m->SplitEndRunsByXtl();
    m->MergeIdenticalCells();
    CParms* parms = context->GetParms();
    if (parms && parms->GetValue(L"sbgzz") == L"2") m->SplitRunsPerSpan();
    for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i) CalcCell144(context, m->Cell(static_cast<int>(i)));
    return 1;
}
