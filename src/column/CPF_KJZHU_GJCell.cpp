// The column stirrup record's parameter lists: the result-row template, the
// row's name and index numbers, and the stirrup's and floor's values that the
// count and length scripts read.
#include <iterator>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "frame/ResultParmTable.h"
#include "platform/base/CParm.h"
#include "platform/base/qvcommon.h"
#include "tavrin/DizParam.h"
#include "tavrin/QVCommon.h"

using GJCell = CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell;

namespace {

void AddNumber(CParms& parms, const wchar_t* name, int value, const wchar_t* caption)
{
    parms.Add(name, IntToCString(value), caption, CParm::NUMBER);
}

bool IsConstructionalType(int type) { return type >= 221 && type <= 223; }

// The result parameters after the cell's own four (GJJT to wg) are the same
// for every stirrup: made once per thread, every cell's list takes copies,
// which share their texts until a run writes them.
const CParms& FixedTemplateParms()
{
    static thread_local const CParms fixed = [] {
        CParms t;
        const auto& rows = tavrin::ResultParmRows();
        for (size_t i = 4; i < std::size(rows); ++i) t.Add(rows[i].name, rows[i].value, rows[i].caption, rows[i].type);
        return t;
    }();
    return fixed;
}

} // namespace

void GJCell::DeclareResultParms(CParms& parms) { DeclareTemplate(parms, m_nRow, m_strGrade, m_fDiameter, CString()); }

void GJCell::DeclareTemplate(CParms& parms, int row, const CString& grade, float diameter, const CString& count)
{
    CString name, d;
    name.Format(L"%d.箍筋", row);
    d.Format(L"%.1f", static_cast<double>(diameter));
    parms.Add(L"GJLB", name, L"钢筋类别", 1);
    parms.Add(L"JB", grade, L"钢筋级别", 1);
    parms.Add(L"d", d, L"钢筋直径", 2);
    parms.Add(L"GJSL", count, L"钢筋根数", 2);
    for (const CParm* p : FixedTemplateParms()) parms.Add(*p);
}

void GJCell::AddRowName(CBizContext_PF_ZHU* context, CParms& parms, const wchar_t* counter, int kind,
                        bool additional, const wchar_t* additionalName, const wchar_t* name,
                        const wchar_t* jointCoreName)
{
    const int r = m_nRow;
    const int n = context->GetWorkInt(r, counter);
    context->SetWorkInt(r, counter, n + 1);
    context->BuildIndexParms(r, kind, n, parms);
    CString label;
    if (additional) {
        // Dowel stirrups below a floor carry that floor's number.
        const int xh = context->GetRowXh(r + 1 < context->GetRowCount() ? r + 1 : r);
        label.Format(additionalName, xh, n);
    } else if (m_bJointCore && !parms.GetValue(L"jdygj").IsEmpty()) {
        const int k = NextJointCoreNumber(r);
        label.Format(jointCoreName, context->GetRowXh(r), k);
        context->BuildIndexParms(r, 26, k, parms);
    } else {
        label.Format(name, context->GetRowXh(r), n);
    }
    parms.Add(L"GJLB", label, L"钢筋类别", 1);
}

void GJCell::AddLapForm(CBizContext_PF_ZHU* context, CParms& parms)
{
    const CString form = context->GetFloorDJXS(m_nRow, context->GetFloorValue(L"MaxDia", m_nRow));
    // The component's lap form follows the floor's largest bar for what runs after.
    if (CParms* component = context->GetParms(nullptr)) component->SetValue(L"DJXS", form);
    if (CParm* p = parms.GetParm(L"DJXS"))
        if (QVCommon::IsNumeric(form)) p->SetParmValue(form);
}

void GJCell::AddLapValues(CBizContext_PF_ZHU* context, CParms& parms, bool singleFloorZeroLap)
{
    CString lap = context->GetFloorValue(L"DJZ", m_nRow);
    if (lap.IsEmpty()) lap = L"0";
    CString dense = CString(L"2.3 * ") + lap;
    if (singleFloorZeroLap && (context->GetRowCount() == 1 || parms.GetValue(L"SJDJGS") == L"0")) dense = L"0";
    parms.Add(L"jmcd_23", dense, L"2.3*Lle", 4);
    parms.Add(L"DJZ", lap, L"搭接值", 4);
}

void GJCell::AddSpacingFormula(CBizContext_PF_ZHU* context, CParms& parms)
{
    const CParm* spacing = parms.GetParm(L"gjjj");
    if (!spacing) return;
    CString g = spacing->GetParmValue();
    if (!parms.GetParm(L"gjjj_old")) parms.Add(L"gjjj_old", g, L"", 2);
    if (g == L"-2") {
        g = L"jmjj";
    } else if (g == L"-1") {
        g = L"fjmjj";
    } else {
        CString minDia = context->GetFloorValue(L"MinDia", m_nRow);
        if (minDia.IsEmpty() || minDia == L"0") minDia = IntToCString(static_cast<int>(m_fDiameter));
        qvcommon::ReplaceWholeName(g, L"d", minDia);
    }
    parms.SetValue(L"gjjj", g);
    parms.MoveParmToLast(L"gjjj");
}

void GJCell::AddAnchorageFormula(CBizContext_PF_ZHU* context, CParms& parms)
{
    CParm* p = parms.GetParm(L"mgpzcd");
    if (!p) return;
    const CString anchorage = context->GetFloorValue(L"MGZWithMaxDia", m_nRow);
    if (anchorage.IsEmpty()) return;
    CString v = p->GetParmValue();
    qvcommon::ReplaceWholeName(v, L"LaE(La)", anchorage);
    p->SetParmValue(v);
}

void GJCell::AddRowPosition(CBizContext_PF_ZHU* context, CParms& parms)
{
    AddNumber(parms, L"cchy", context->GetFloorPosition(m_nRow), L"层次含义");
    parms.GetParm(L"cchy")->SetType(4);
    parms.Add(L"RowNum", IntToCString(m_nRow), L"row", 4);
}

void GJCell::AddOwnLapForm(CBizContext_PF_ZHU* context, CParms& parms)
{
    const CString form = context->GetFloorDJXS(m_nRow, parms.GetValue(L"d"));
    if (CParm* p = parms.GetParm(L"DJXS"))
        if (QVCommon::IsNumeric(form)) p->SetParmValue(form);
}

void GJCell::AddZoneParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    if (IsConstructionalType(context->GetComType())) SetParmTypes(context, parms);
    else AddNonConnectionParms(context, parms);
}

void GJCell::BuildStirrupParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    if (!context) return;
    const int r = m_nRow;
    DeclareResultParms(parms);
    const bool additional =
        parms.GetValue(DizParam::ZhuParam::IsLSQSCJ) == L"1" || context->GetFloorPosition(r) == 0;
    AddRowName(context, parms, L"gj", 23, additional, L"%d.附加箍筋%2d", L"%d.箍筋 %2d", L"%d.节点域箍筋 %2d");

    const int bc = context->GetFloorBc(r);
    AddNumber(parms, L"Bb", bc, L"梁宽");
    AddNumber(parms, L"Hb", context->GetFloorHc(r), L"梁高");
    AddNumber(parms, L"MGZ", context->GetMGZ(r, m_fDiameter, m_strGrade, context->GetTQD(r)), L"锚固值");
    AddNumber(parms, L"R", bc, L"柱直径");
    AddNumber(parms, L"jj", m_nJj, L"间距");
    AddNumber(parms, L"jmjj", m_nJj, L"加密间距");
    AddNumber(parms, L"fjmjj", m_nFjmjj, L"非加密间距");
    AddNumber(parms, L"zs", m_nLegs, L"肢数");
    QVCommon::BeginClock(21, CString());
    AddNumber(parms, L"Nz", context->GetBBZJSL(r, m_nLegs), L"B边纵筋数量");
    AddNumber(parms, L"Nzh", context->GetHBZJSL(r, m_nLegs), L"H边纵筋数量");
    QVCommon::EndClock(21);
    AddNumber(parms, L"lx", m_nLegType, L"箍筋类型");
    AddNumber(parms, L"GJJSGZ", context->GetGJJSGZ(), L"箍筋计算规则");
    QVCommon::BeginClock(22, CString());
    parms.Add(L"D", context->GetFloorValue(L"MaxDia", r), L"主筋最大直径", 2);
    AddNumber(parms, L"Dz", context->GetQBZJDiameter(r), L"全部纵筋直径");
    CParms* component = context->GetParms(nullptr);
    parms.Add(L"GJLX", component ? component->GetValue(L"GJLX") : CString(), L"钢筋类型", 2);
    AddNumber(parms, L"zcg", context->GetTotalHeight(), L"总层高");
    AddNumber(parms, L"jdjm", m_nJdjm, L"节点间距");
    QVCommon::EndClock(22);

    AddLapForm(context, parms);
    AddLapValues(context, parms, true);
    AddSpacingFormula(context, parms);
    AddAnchorageFormula(context, parms);
    AddRowPosition(context, parms);
    AddZoneParms(context, parms);
    context->AddFloorParms(r, parms);
    AddOwnLapForm(context, parms);
    parms.Add(L"GJSL", IntToCString(m_nCount), L"", 2);
    parms.Add(L"m_bSingle", context->GetRowCount() == 1 ? L"1" : L"0", L"是否为单层,1时为单层,0时为非单层", 4);
}

void GJCell::AddNeighbourFloorParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    const int r = m_nRow;
    const int position = context->GetFloorPosition(r);
    const bool below = r > 0 && !context->GetValue(r - 1, L"jdygj").IsEmpty() && position != 0 && position != 2;
    parms.Add(L"xcjdgj", below ? L"0" : L"1", L"下层柱是否有节点域箍筋", 2);
    if (r + 1 < context->GetRowCount()) {
        parms.Add(L"scxlccd", context->GetXlccdFormula(r + 1), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"xlxcds", context->GetXlxcdFormula(r + 1), L"上层柱箍筋下部加密长度", 2);
    } else {
        parms.Add(L"scxlccd", context->GetXlccdFormula(r), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"xlxcds", L"0", L"上层柱箍筋下部加密长度", 2);
    }
}

void GJCell::AddNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    const int r = m_nRow;
    parms.SetValue(L"bjmwzcd", L"0");
    AddNeighbourFloorParms(context, parms);
    struct Zone
    {
        const wchar_t* name;
        CString value;
    };
    const Zone zones[] = {{L"xlccd", context->GetXlccdFormula(r)},
                          {L"slccd", context->GetSlccdFormula(r)},
                          {L"fxlccd", context->GetFxlccdFormula(r)}};
    for (const Zone& z : zones) {
        if (CParm* p = parms.GetParm(z.name)) {
            p->SetParmValue(z.value);
            p->SetType(4);
        }
    }
}

void GJCell::SetParmTypes(CBizContext_PF_ZHU* /*context*/, CParms& parms)
{
    if (CParm* p = parms.GetParm(L"bjmwzcd")) p->SetType(1);
    // Its value is the number AddFloorParms works out, never the formula.
    if (CParm* p = parms.GetParm(L"fxlccd")) p->SetType(4);
}

void GJCell::BuildSubStirrupParms(CBizContext_PF_ZHU* context, CParms* list)
{
    if (!context || !list) return;
    CParms& parms = *list;
    const int r = m_nRow;
    context->AddRowParms(r, parms);
    if (CParm* p = parms.GetParm(L"bjmwzcd")) p->SetType(1);
    DeclareResultParms(parms);
    AddRowName(context, parms, L"gj", 23, context->GetFloorPosition(r) == 0, L"%d.基础附加箍筋%2d", L"%d.箍筋 %2d",
               L"%d.节点域箍筋 %2d");
    AddNumber(parms, L"MGZ", context->GetMGZ(r, m_fDiameter, m_strGrade, context->GetTQD(r)), L"锚固值");
    AddNumber(parms, L"jj", m_nJj, L"间距");
    AddNumber(parms, L"jmjj", m_nJj, L"加密间距");
    AddNumber(parms, L"fjmjj", m_nFjmjj, L"非加密间距");
    AddNumber(parms, L"zs", m_nLegs, L"肢数");
    AddNumber(parms, L"Nz", context->GetSideBarTotal(r, m_nLegs), L"纵筋数量");
    AddNumber(parms, L"lx", context->GetCombinedType(m_nLegs), L"箍筋类型");
    QVCommon::BeginClock(22, CString());
    AddNumber(parms, L"GJJSGZ", context->GetGJJSGZ(), L"箍筋计算规则");
    parms.Add(L"D", context->GetFloorValue(L"MaxDia", r), L"主筋最大直径", 2);
    AddNumber(parms, L"Dz", context->GetQBZJDiameter(r), L"全部纵筋直径");
    CParms* component = context->GetParms(nullptr);
    parms.Add(L"GJLX", component ? component->GetValue(L"GJLX") : CString(), L"钢筋类型", 2);
    AddNumber(parms, L"zcg", context->GetTotalHeight(), L"总层高");
    QVCommon::EndClock(22);

    AddLapForm(context, parms);
    AddLapValues(context, parms, false);
    AddSpacingFormula(context, parms);
    AddAnchorageFormula(context, parms);
    AddRowPosition(context, parms);
    context->AddFloorParms(r, parms);
    AddOwnLapForm(context, parms);
    parms.Add(L"GJSL", IntToCString(m_nCount), L"", 2);
    AddZoneParms(context, parms);
}

void GJCell::BuildTieParms(CBizContext_PF_ZHU* context, CParms* list)
{
    if (!context || !list) return;
    CParms& parms = *list;
    const int r = m_nRow;
    context->AddRowParms(r, parms);
    if (CParm* p = parms.GetParm(L"bjmwzcd")) p->SetType(1);
    DeclareResultParms(parms);
    AddRowName(context, parms, L"lj", 24, context->GetFloorPosition(r) == 0, L"%d.基础附加拉筋%2d", L"%d.拉筋 %2d",
               L"%d.节点域拉筋 %2d");
    AddNumber(parms, L"MGZ", context->GetMGZ(r, m_fDiameter, m_strGrade, context->GetTQD(r)), L"锚固值");
    AddNumber(parms, L"spgs", m_nCount != 0 ? m_nCount : 1, L"水平根数");
    AddNumber(parms, L"jj", m_nJj, L"间距");
    AddNumber(parms, L"jmjj", m_nJj, L"加密间距");
    AddNumber(parms, L"fjmjj", m_nFjmjj, L"非加密间距");
    AddNumber(parms, L"GJJSGZ", context->GetGJJSGZ(), L"箍筋计算规则");
    QVCommon::BeginClock(22, CString());
    const int diameter = context->GetQBZJDiameter(r);
    AddNumber(parms, L"D", diameter, L"主筋直筋");
    AddNumber(parms, L"Dz", diameter, L"主筋直筋");
    QVCommon::EndClock(22);

    AddLapForm(context, parms);
    AddLapValues(context, parms, false);
    AddSpacingFormula(context, parms);
    AddRowPosition(context, parms);
    context->AddFloorParms(r, parms);
    AddOwnLapForm(context, parms);
    AddAnchorageFormula(context, parms);
    parms.Add(L"GJSL", IntToCString(m_nCount), L"", 2);
    AddZoneParms(context, parms);
}
