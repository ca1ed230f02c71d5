// The beam context's anchorage, lap and per-run parameters, and its two
// rule-script runs.
#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CFieldCheck.h"
#include "frame/ContextHelpers.h"

#include <algorithm>

#include "beam/BeamText.h"
#include "frame/CBizDataAccess.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"


namespace {
// Replaces every occurrence, leaving the text alone when there is none (most
// formulas name only a few of the placeholders).
void ReplaceAll(CString& text, const wchar_t* what, const CString& with)
{
    if (text.Find(what) != -1) text.Replace(what, with);
}
} // namespace

int CBizContext_PF_LIANG::GetMGZ(float d, const CString& grade)
{
    CParms* parms = GetParms();
    if (!parms) return -1;
    static const wchar_t* const kSettings[] = {L"ZDCMG", L"MG1",  L"MG2",  L"MG3",  L"MG4", L"MG5", L"MG6",
                                               L"MGB1",  L"MGB2", L"MGB3", L"GJLX", L"TQD", L"KZDJ"};
    CParms list;
    // A setting the component lacks is left out; the anchorage rule reads it as empty.
    for (const wchar_t* name : kSettings)
        if (CParm* p = parms->GetParm(name)) list.Add(*p);
    CString diameter;
    diameter.Format(L"%f", static_cast<double>(d));
    list.Add(L"d", diameter, L"直径", 2);
    list.Add(L"JB", grade, L"级别", 1);
    return beam::CheckedInt(CGetTZSheet::GetMGZ(list));
}

int CBizContext_PF_LIANG::EvalParmFormula(const CString& name, int ln1, int ln2, int mgz, int hb, int hc)
{
    CParms* parms = GetParms();
    CParm* parm = parms ? parms->GetParm(name) : nullptr;
    if (!parm) return 0;
    CString t = parm->GetParmValue();
    if (t.Find(L"LaE(La)") != -1) {
        t.Replace(L"LaE(La)", L"MGZ");
    } else {
        qvcommon::ReplaceWholeName(t, L"LaE", L"MGZ");
        qvcommon::ReplaceWholeName(t, L"La", L"MGZ");
    }
    const CString ln = IntToCString(std::max(ln1, ln2));
    // Each value one term: a size below 0 is no sign of the formula's own.
    QVCommon::PutFigureValue(t, L"MGZ", IntToCString(mgz));
    QVCommon::PutFigureValue(t, L"Hb", IntToCString(hb));
    QVCommon::PutFigureValue(t, L"Hc", IntToCString(hc));
    QVCommon::PutFigureValue(t, L"Ln", ln);
    QVCommon::PutFigureValue(t, L"Lo", ln);
    // A length worked out below 0 would shorten the bars it extends, and one of
    // no finite value is none: the formula is named as written, and the
    // component stops.
    const bool length = CBizDataAccess::HoldsLengthFormula(parm->GetNameHash(), name);
    return beam::CheckedInt(QVCommon::WorkedOutLength(t, name, parm->GetParmValue(), length, parms));
}

CString CBizContext_PF_LIANG::LookupLapForm(const CString& diameter)
{
    return tavrin::LookupLapForm(GetLapFormTable(), diameter, m_lapForms);
}

void CBizContext_PF_LIANG::SetSpanParms(int first, int last, CParms& list)
{
    switch (m_nComType) {
    case 121:
    case 122:
    case 123:
        SetSpanParms121(first, last, list);
        break;
    case 131:
        SetSpanParms131(first, last, list);
        break;
    case 132:
        SetSpanParms132(first, last, list);
        break;
    case 144:
        SetSpanParms144(first, last, list);
        break;
    default:
        SetSpanParmsFrame(first, last, list);
        break;
    }
}

void CBizContext_PF_LIANG::SetSpanParmsCommon(int first, int last, CParms& list)
{
    list.SetValue(L"A1", IntToCString(GetA1(first)));
    list.SetValue(L"A2", IntToCString(GetA2(first)));
    list.SetValue(L"A3", IntToCString(GetA3(last)));
    list.SetValue(L"A4", IntToCString(GetA4(last)));

    const int x1 = GetHbXT(first), x2 = GetHbXT(last);
    const int h1 = GetHb(first), h2 = GetHb(last);
    int hb;
    if (x1 == 0)
        hb = x2 == 0 ? h1 : x2;
    else if (x2 == 0)
        hb = x1;
    else
        hb = first == last ? x1 : h1;
    list.SetValue(L"Hb1", IntToCString(x1 != 0 ? x1 : h1));
    list.SetValue(L"Hb2", IntToCString(x2 != 0 ? x2 : h2));
    list.SetValue(L"Hb", IntToCString(hb));
    list.SetValue(L"Bb", IntToCString(GetBb(first)));
    list.SetValue(L"Ln", IntToCString(GetLn(first)));
}

void CBizContext_PF_LIANG::SetSpanParmsFrame(int first, int last, CParms& list)
{
    SetSpanParmsCommon(first, last, list);
    if (!list.GetParm(L"kzjmcd")) return;
    // The cantilever's section-change length follows the larger clear span beside each end.
    if (CParm* z = list.GetParm(L"kzjmcdz")) {
        CString v = z->GetParmValue();
        ReplaceAll(v, L"Ln", IntToCString(std::max(GetLn(first - 1), GetLn(first))));
        z->SetParmValue(v);
    }
    if (CParm* y = list.GetParm(L"kzjmcdy")) {
        CString v = y->GetParmValue();
        ReplaceAll(v, L"Ln", IntToCString(std::max(GetLn(first), GetLn(first + 1))));
        y->SetParmValue(v);
    }
}

void CBizContext_PF_LIANG::SetSpanParms121(int first, int last, CParms& list)
{
    SetSpanParmsCommon(first, last, list);
}

void CBizContext_PF_LIANG::SetSpanParms131(int first, int last, CParms& list)
{
    SetSpanParmsCommon(first, last, list);
    list.SetValue(L"Lo", IntToCString(GetKC(first)));
}

void CBizContext_PF_LIANG::SetSpanParms132(int first, int last, CParms& list)
{
    SetSpanParms131(first, last, list);
}

void CBizContext_PF_LIANG::SetSpanParms144(int first, int last, CParms& list)
{
    SetSpanParms131(first, last, list);
}

void CBizContext_PF_LIANG::SetSupportParms(CParms& list, int first, int last)
{
    list.SetValue(L"A1", IntToCString(SupportInt(first, L"A1")));
    list.SetValue(L"A2", GetValue(first, L"A2"));
    list.SetValue(L"A3", GetValue(last, L"A3"));
    list.SetValue(L"A4", IntToCString(SupportInt(last, L"A4")));
}

// ---- rule-script runs ----

int CBizContext_PF_LIANG::ImpMacro(const CString& script, CParms& in)
{
    return RunScript(script, in, false);
}

int CBizContext_PF_LIANG::ImpMacroLnz(const CString& script, CParms& in)
{
    return RunScript(script, in, true);
}

int CBizContext_PF_LIANG::RunScript(const CString& script, CParms& in, bool lnz)
{
    QVCommon::BeginClock(6, CString());
    CParms out;
    BuildResultParms(out);
    // The bottom-bar builders mark a group that has no bars this way.
    if (lnz) {
        const CParm* lnzParm = in.GetParm(L"Lnz");
        if (lnzParm && numbertext::Number(lnzParm->GetParmValue(), L"Lnz") < 0) return 0;
    }

    AddRunParms(in);

    const bool graphic = m_pDataAccess && m_pDataAccess->GetCalMode() == 2;
    CString text = LoadMacroScripts(script, lnz || graphic ? L"平法宏" : L"构件法\\平法宏");
    SubstituteParmExpressions(text, in);
    const int ran = RunScriptLogged(text, L"平法宏\\" + script, in, out, lnz ? L"(" : L":(");
    QVCommon::EndClock(6);
    if (!ran) return 0;

    QVCommon::BeginClock(7, CString());
    const int row = WriteResultRow(in, out, m_nFloorId, m_nFloorAmount, lnz ? 1 : 0);
    if (row <= 0) return 0;
    // Only a row that stays is counted, so a dropped row neither takes a
    // number nor renames an unrelated row later.
    MakeRowName(in.GetValue(L"GJLB"), row);
    QVCommon::EndClock(7);
    return 1;
}

CString CBizContext_PF_LIANG::AddRunParms(CParms& in)
{
    CFieldCheck::AddUnitWeight(m_pDataAccess, in);
    in.Remove(CPfLiang::qtgj);
    in.Remove(CPfLiang::qtgjcontent);
    const CString lapForm = LookupLapForm(in.GetValue(L"d"));
    in.SetValue(L"DJXS", lapForm);
    if (CParm* dj = in.GetParm(L"DJ")) dj->SetParmValue(CGetTZSheet::GetDJZ(in));
    return lapForm;
}

void CBizContext_PF_LIANG::MakeRowName(const CString& name, int row)
{
    tavrin::MakeRowName(m_rowNames, GetResultDataSet(), name, row);
}
