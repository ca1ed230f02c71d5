#include "beam/CPF_LIANG_JTGJAnalyse.h"

#include <cmath>
#include <utility>
#include <vector>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"

namespace {

const wchar_t* const kBarScript = L"梁\\框架梁\\角托钢筋.js";
const wchar_t* const kStirrupScript = L"梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js";

// A bracket's item in use: neither empty nor "0".
bool Given(const CString& item)
{
    return !item.IsEmpty() && item != L"0";
}

// The bracket angles (a, b) of a span's break points; a text or an entry too
// short to name a bracket gives none.
void ReadBrackets(const CString& zdInfo, std::vector<std::pair<double, double>>& brackets)
{
    CStringArray parts, entries;
    qvcommon::Split(zdInfo, L";", parts);
    if (parts.GetSize() < 3 || parts[2].IsEmpty()) return;
    qvcommon::Split(parts[2], L"|", entries);
    for (const CString& entry : entries) {
        CStringArray values;
        qvcommon::Split(entry, L"$", values);
        if (values.GetSize() < 3) continue;
        brackets.emplace_back(numbertext::Number(values[1], CPfLiang::zdInfo),
                              numbertext::Number(values[2], CPfLiang::zdInfo));
    }
}

CString Angle(double a)
{
    CString text;
    text.Format(L"%.3f", M_PI / 2 - a);
    return text;
}

} // namespace

CPF_LIANG_JTGJAnalyse::CPF_LIANG_JTGJAnalyse() = default;

CPF_LIANG_JTGJAnalyse::~CPF_LIANG_JTGJAnalyse() = default;

int CPF_LIANG_JTGJAnalyse::LoadParmsFromXml(const CString& xml)
{
    NDataModelDataSet rows;
    rows.AddField(L"ParmID", NDataModelDataSet::FT_INTEGER);
    rows.AddField(L"VectorID", NDataModelDataSet::FT_INTEGER);
    rows.AddField(L"DataType", NDataModelDataSet::FT_WSTRING);
    rows.AddField(L"parmName", NDataModelDataSet::FT_WSTRING);
    rows.AddField(L"ParmValue", NDataModelDataSet::FT_WSTRING);
    m_Parms.RemoveAll();
    if (!rows.LoadDataSetXMLBuf(xml, 0)) return 0;
    for (int r = 1, n = rows.GetRowCount(); r <= n; ++r)
        m_Parms.Add(rows.GetAsString(L"parmName", r), rows.GetAsString(L"ParmValue", r), CString(),
                    rows.GetAsInteger(L"DataType", r));
    return 1;
}

int CPF_LIANG_JTGJAnalyse::AddBarParms(CParms& parms, const CString& item)
{
    static const CString kItem = L"([1-9]\\d?)([A-G])(\\d+(?>\\.\\d+)?)";
    CStringArray g;
    if (!CQvRegex::checkValue(kItem, item) || !CQvRegex::getValue(kItem, item, g) || g.GetSize() < 3) return 0;
    parms.Add(L"GJSL", g[0], L"根数", CParm::NUMBER);
    parms.Add(L"JB", g[1], L"级别", CParm::TEXT);
    parms.Add(L"d", g[2], L"直径", CParm::NUMBER);
    static const wchar_t* const kMG[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6"};
    for (const wchar_t* name : kMG)
        if (CParm* p = parms.GetParm(name)) p->SetType(CParm::TEXT);
    if (parms.GetParm(L"TQD")) {
        static const wchar_t* const kAnchorage[] = {L"ZDCMG", L"MG1",  L"MG2",  L"MG3",  L"MG4", L"MG5", L"MG6",
                                                    L"MGB1",  L"MGB2", L"MGB3", L"GJLX", L"TQD", L"KZDJ"};
        CParms anchorage;
        for (const wchar_t* name : kAnchorage)
            if (const CParm* p = parms.GetParm(name)) anchorage.Add(*p);
        anchorage.Add(L"d", g[2], L"直径", CParm::NUMBER);
        anchorage.Add(L"JB", g[1], L"级别", CParm::TEXT);
        parms.Add(L"MGZ", IntToCString(beam::CheckedInt(CGetTZSheet::GetMGZ(anchorage))), CString(), CParm::NUMBER);
    }
    return 1;
}

int CPF_LIANG_JTGJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    CParms parms;
    parms.Append(context->GetScriptParms());
    const CParm* zljt = parms.GetParm(L"zljt");
    if (!zljt || zljt->GetParmValue() == L"2") return 1;
    CStringArray parts;
    QVCommon::Split(zljt->GetInvalidMsg(), L"|", parts);
    if (parts.GetSize() != 2) return 1;
    if (!LoadParmsFromXml(parts[1])) {
        SetErrorInfo(L"角托参数zljt的表格式不正确，角托钢筋未计算");
        return 1;
    }
    parms.Append(m_Parms);
    if (CParm* length = parms.GetParm(L"jtcd")) length->SetType(CParm::NUMBER);

    // An item that is no bar would run its script with the bar of an earlier run.
    const CString bar = parms.GetValue(L"jtj"), stirrup = parms.GetValue(L"fjkj");
    CParms probe;
    const bool barOk = !Given(bar) || AddBarParms(probe, bar);
    const bool stirrupOk = !Given(stirrup) || AddBarParms(probe, stirrup);
    if (!barOk) SetErrorInfo(L"角托钢筋jtj格式不正确，未计算");
    if (!stirrupOk) SetErrorInfo(L"角托附加箍筋fjkj格式不正确，未计算");

    std::vector<std::pair<double, double>> brackets;
    for (int i = 0, n = context->GetRowCount(); i < n; ++i) {
        if (qvcommon::CompareDbl(context->GetKC(i), 0.0) == 0) continue;
        brackets.clear();
        ReadBrackets(context->GetZdInfo(i), brackets);
        int m = 0;
        for (const auto& bracket : brackets) {
            if (qvcommon::CompareDbl(bracket.first, bracket.second) == 0) continue;
            ++m;
            CString name;
            if (Given(bar) && barOk) {
                AddBarParms(parms, bar);
                parms.Add(L"Hb", IntToCString(context->GetHb(i)), CString(), CParm::NUMBER);
                parms.Add(L"Bb", IntToCString(context->GetBb(i)), CString(), CParm::NUMBER);
                name.Format(L"%d.角托钢筋 %d", i + 1, m);
                parms.Add(L"GJLB", name, CString(), CParm::TEXT);
                parms.Add(L"zjtangle", Angle(bracket.first), CString(), CParm::NUMBER);
                parms.Add(L"yjtangle", Angle(bracket.second), CString(), CParm::NUMBER);
                context->BuildIndexParms(i, 11, m, parms);
                context->ImpMacro(kBarScript, parms);
            }
            if (Given(stirrup) && stirrupOk) {
                AddBarParms(parms, stirrup);
                name.Format(L"%d.角托附加箍筋 %d", i + 1, m);
                parms.Add(L"GJLB", name, CString(), CParm::TEXT);
                context->BuildIndexParms(i, 18, m, parms);
                context->ImpMacro(kStirrupScript, parms);
            }
        }
    }
    return 1;
}
