#include "frame/ContextHelpers.h"
#include "column/CPF_KJZHU_QTGJAnalyse.h"

#include <cmath>
#include <memory>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "column/CPF_ZHU_GJRegularExp.h"
#include "common/CheckedInt.h"
#include "common/FirstMatch.h"
#include "common/NestedText.h"
#include "common/OtherStirrupText.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParm.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/DizParam.h"
#include "tavrin/QVCommon.h"

using Cell = CPF_KJZHU_QTGJAnalyse::CPF_ZHU_GJCell;

namespace {

const wchar_t* const kWeight = L"柱\\箍筋\\其他箍筋总重.js";
const wchar_t* const kFirstRowDescription = L"是否要用插筋来计算（只针对墙上柱或梁上柱的首行）";

// Count rule, dowel type and concealed test of each column type.
struct TypeRow
{
    int types[3];
    int rule;
    bool dowel;
    bool concealed;
};
const TypeRow kTypes[] = {
    {{212, 0, 0}, 1, true, false},    {{213, 0, 0}, 3, true, false}, {{221, 0, 0}, 2, false, false},
    {{222, 223, 0}, 2, true, false},  {{231, 0, 0}, 1, false, true}, {{0, 0, 0}, 1, false, false},
};

// The four count rules: first line that applies; an empty script when none.
struct CountRow
{
    int rule;
    int bottom;  // -1 either
    int second;  // -1 either
    const wchar_t* script;
};
const CountRow kCounts[] = {
    {1, 0, 0, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {1, 0, 1, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {1, 1, -1, L""},
    {2, 0, 0, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {2, 0, 1, L"柱\\箍筋\\根数\\构造柱\\两个间距根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {2, 1, -1, L""},
    {3, 0, 0, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {3, 0, 1, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {3, 1, -1, L"柱\\箍筋\\根数\\框架柱\\基础层根数.js|柱\\箍筋\\其他箍筋总重.js"},
    {4, 0, -1, L"柱\\箍筋\\根数\\内环箍筋.js|柱\\箍筋\\其他箍筋总重.js"},
    {4, 1, -1, L"柱\\箍筋\\根数\\框架柱\\基础层根数.js|柱\\箍筋\\其他箍筋总重.js"},
};

// An item of the table: the column's stirrup notation, with a count before
// it too (the weight script takes the count as it is, the spacings still
// reach the rules), or a count of bars alone ("2C12").
const CString& OtherStirrupPattern()
{
    static const CString pattern =
        L"L?(?:\\d+)?[A-G]\\d+(?>\\.\\d+)?(?>-|@)\\d+(/\\d+)?|\\d+[A-G]\\d+(?>\\.\\d+)?";
    return pattern;
}

// Spacings beyond an int saturate (the integer read does).
int SaturatedNumber(const CString& digits) { return numbertext::Integer(digits); }

} // namespace

CPF_KJZHU_QTGJAnalyse::CPF_KJZHU_QTGJAnalyse(CBizContext_PF_ZHU* context) : m_pContext(context) {}

CPF_KJZHU_QTGJAnalyse::~CPF_KJZHU_QTGJAnalyse()
{
    for (Cell* cell : m_Cells) delete cell;
    m_Cells.clear();
}

int CPF_KJZHU_QTGJAnalyse::Check(CBizContext_PF_ZHU* /*context*/) { return 1; }

int CPF_KJZHU_QTGJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    if (!context || !Check(context)) return 0;
    for (int i = 0; i < context->GetRowCount(); ++i) {
        const CString text = context->GetValue(i, L"qtgj");
        std::unique_ptr<NDataModelDataSet> table(CQvSpecialDataSet::GetQTGJDataSet());
        if (!table || !table->LoadDataSetXMLBuf(text, 0)) continue;
        for (int k = 1; k <= table->GetRowCount(); ++k) {
            const int figure = table->GetAsInteger(L"th", k);
            const CString notation = table->GetAsString(L"gj", k);
            const CString parms = table->GetAsString(L"JTParms", k);
            CString formula = table->GetAsString(L"JTFormula", k);
            formula.Replace(L"∏", L"*Math.PI");
            // Handed on and worked out in the engine's reading ("070" is 70).
            CString read;
            if (qvcommon::ReadArithmeticFormula(formula, read, true)) formula = read;
            const int coefficient = table->GetAsInteger(L"xl", k);
            CStringArray items;
            if (!ReadItems(i, k, notation, figure != 0 && coefficient != 0, items)) continue;
            for (int p = 0; p < items.GetSize(); ++p) {
                Cell* cell = ParseItem(0, i, items[p]);
                if (!cell) continue;
                cell->m_nFigure = figure;
                cell->m_strFigureParms = parms;
                cell->m_strFigureFormula = formula;
                cell->m_nCoefficient = coefficient;
            }
        }
    }
    CalcCellLength();
    for (Cell* cell : m_Cells) CalcCell(context, cell);
    return 1;
}

int CPF_KJZHU_QTGJAnalyse::ReadItems(int row, int tableRow, const CString& notation, bool figured,
                                     CStringArray& items)
{
    const CString held = tavrin::PlaneText(notation);
    if (held.IsEmpty() && figured)
        SetErrorInfo(CFieldCheck::kEmpty,
                     tavrin::NestedChecked(tavrin::NestedField(L"qtgj", tableRow, L"gj"), notation, false), row);
    if (held.IsEmpty()) return 0;
    tavrin::PlusParts(held, items);
    for (int p = 0; p < items.GetSize(); ++p) {
        if (tavrin::ReadsWhole(OtherStirrupPattern(), items[p])) continue;
        // Read in part ("C10@1,50" as spacing 1), an item would give other
        // bars: the row's bar is left out, and said so.
        CString message;
        message.Format(L"第%d行，箍筋格式不正确", row + 1);
        SetErrorInfo(message, tavrin::NestedChecked(tavrin::NestedField(L"qtgj", tableRow, L"gj"), notation, false), row);
        items.RemoveAll();
        return 0;
    }
    return 1;
}

Cell* CPF_KJZHU_QTGJAnalyse::ParseItem(int /*index*/, int row, const CString& item)
{
    CStringArray g;
    if (!CQvRegex::getValue(L"(\\d+(?>\\.\\d+)?)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)?(\\d+)?(?>/(\\d+))?", item, g) ||
        g.GetSize() < 5)
        return nullptr;
    auto* cell = new Cell;
    cell->m_nRow = row;
    cell->m_dCount = numbertext::Number(g[0]);
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    if (!g[3].IsEmpty()) cell->m_nJj = SaturatedNumber(g[3]);
    if (!g[4].IsEmpty()) cell->m_nFjmjj = SaturatedNumber(g[4]);
    cell->m_bRing = item.Left(1) == L"L" ? 1 : 0;
    m_Cells.push_back(cell);
    return cell;
}

void CPF_KJZHU_QTGJAnalyse::CalcCellLength()
{
    for (Cell* cell : m_Cells) {
        NDataModelDataSet rows;
        rows.AddField(L"parmName", 15, 0);
        rows.AddField(L"ParmValue", 15, 0);
        CString f = QVCommon::NormalizeFormula(cell->m_strFigureFormula);
        // Parameters that do not load leave the formula as it is.
        if (rows.LoadDataSetXMLBuf(tavrin::FigureParmsInOneText(cell->m_strFigureParms), 0))
            for (int r = 1, n = rows.GetRowCount(); r <= n; ++r)
                QVCommon::PutFigureValue(f, rows.GetAsString(L"parmName", r), rows.GetAsString(L"ParmValue", r));
        cell->m_strLengthFormula = f;
        cell->m_strExpression = f;
    }
}

void CPF_KJZHU_QTGJAnalyse::CalcCell(CBizContext_PF_ZHU* context, Cell* cell)
{
    if (!context || !cell) return;
    const int n = cell->m_nRow;
    CString script;
    CParms list;
    context->AddRowParms(n, list);
    list.Add(L"DJXS", L"1", L"搭接形式", 2);
    tavrin::AddFigureHookClass(list, cell->m_nFigure);
    list.SetValue(L"gsms", L"自定义长度");

    const int type = context->GetComType();
    const TypeRow* t = tavrin::FirstMatch(kTypes, [type](const TypeRow& r) {
        return r.types[0] == 0 || r.types[0] == type || r.types[1] == type || r.types[2] == type;
    });
    if (t->concealed && n == 0) {
        const CString kind = list.GetValue(L"ANZLX");
        if (kind == L"2" || kind == L"3") return;
    }
    ChooseCountScript(t->rule, context, cell, script);
    if (t->dowel) {
        list.Add(DizParam::ZhuParam::IsLSQSCJ, n == 0 ? 1 : 0, kFirstRowDescription, 2);
        // The first row of a wall-top or beam-top column has no other stirrups.
        if (n == 0) return;
    }
    cell->BuildParms(context, list);
    if (cell->m_dCount != 0) {
        // A written count needs no count script, only the weight.
        if (list.GetParm(L"GJSL")) list.SetValue(L"GJSL", IntToCString(tavrin::CheckedInt(cell->m_dCount)));
        script = kWeight;
    }
    BuildLapExpression(list);
    context->ImpMacro(script, list);

    if (!cell->m_bRing) return;
    CParms ring;
    context->AddRowParms(n, ring);
    if (t->dowel) ring.Add(DizParam::ZhuParam::IsLSQSCJ, 0, kFirstRowDescription, 2);
    CString ringScript;
    ChooseCountScript4(context, cell, ringScript);
    cell->BuildParms(context, ring);
    context->ImpMacro(ringScript, ring);
}

int CPF_KJZHU_QTGJAnalyse::ChooseCountScript(int rule, CBizContext_PF_ZHU* context, Cell* cell, CString& script)
{
    const int position = context->GetFloorPosition(cell->m_nRow);
    const int bottom = position == 0 || (position == 5 && context->GetComType() == 212) ? 1 : 0;
    const int second = cell->m_nFjmjj != 0 ? 1 : 0;
    const CountRow* hit = tavrin::FirstMatch(kCounts, [&](const CountRow& r) {
        return r.rule == rule && (r.bottom < 0 || r.bottom == bottom) && (r.second < 0 || r.second == second);
    });
    if (!hit) return 0;
    script = hit->script;
    return 1;
}

int CPF_KJZHU_QTGJAnalyse::ChooseCountScript1(CBizContext_PF_ZHU* c, Cell* cell, CString& s) { return ChooseCountScript(1, c, cell, s); }
int CPF_KJZHU_QTGJAnalyse::ChooseCountScript2(CBizContext_PF_ZHU* c, Cell* cell, CString& s) { return ChooseCountScript(2, c, cell, s); }
int CPF_KJZHU_QTGJAnalyse::ChooseCountScript3(CBizContext_PF_ZHU* c, Cell* cell, CString& s) { return ChooseCountScript(3, c, cell, s); }
int CPF_KJZHU_QTGJAnalyse::ChooseCountScript4(CBizContext_PF_ZHU* c, Cell* cell, CString& s) { return ChooseCountScript(4, c, cell, s); }

void CPF_KJZHU_QTGJAnalyse::BuildLapExpression(CParms& parms)
{
    if (parms.GetParm(L"DJ")) parms.SetValue(L"DJ", CGetTZSheet::GetDJZ(parms));
    CString c = parms.GetValue(L"cd");
    // Whole names only: "La" inside "LaE", "d" inside another name stay.
    tavrin::SubstituteLapSymbols(c, parms);
    if (c.Find(L'+') >= 0 && c.Find(L'(') < 0) c = CString(L"(") + c + L")";
    parms.Add(L"expression", c, CString(), 1);
}

CString CPF_KJZHU_QTGJAnalyse::BuildHookLength(CBizContext_PF_ZHU* context, const Cell* cell)
{
    const int h = (cell->m_nFigure / 100) % 10;
    if (h == 0 || !context) return L"0";
    CParms* component = context->GetParms(nullptr);
    if (!component) return L"0";
    const int s = numbertext::Integer(component->GetValue(L"KZDJ"), L"KZDJ");
    const int w = numbertext::Integer(component->GetValue(L"kwgjd"), L"kwgjd");
    CStringArray elements;
    QVCommon::Split(component->GetValue(L"GJWG"), L"|", elements);
    const long long index = s != 0 ? static_cast<long long>(w) - 1 : static_cast<long long>(w) + 3;
    // An index the list does not hold: no hook, as a short hook list gives.
    if (index < 0 || index >= elements.GetSize()) return L"0";
    CString hook;
    hook.Format(L"%d*%s*d", h, elements[static_cast<int>(index)]);
    return hook;
}

// ---- record ------------------------------------------------------------------

void Cell::DeclareResultParms(CParms& parms)
{
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell::DeclareTemplate(parms, m_nRow, m_strGrade, m_fDiameter, CString());
}

void Cell::BuildParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    const int n = m_nRow;
    auto number = [&parms](const wchar_t* name, long long value, const wchar_t* caption) {
        parms.Add(name, IntToCString(value), caption, 2);
    };
    DeclareResultParms(parms);
    const int k = context->GetWorkInt(n, L"qtgj");
    context->SetWorkInt(n, L"qtgj", k + 1);
    context->BuildIndexParms(n, 25, k, parms);
    CString name;
    if (parms.GetValue(DizParam::ZhuParam::IsLSQSCJ) == L"1" || context->GetFloorPosition(n) == 0) {
        name.Format(L"%d.附加箍筋%2d", context->GetRowXh(context->GetRowCount() >= 2 ? n + 1 : n), k);
    } else {
        name.Format(L"%d.其它钢筋 %2d", context->GetRowXh(n), k);
        name = QVCommon::GetGjName(name, m_nFigure);
    }
    parms.Add(L"GJLB", name, L"钢筋类别", 1);
    const int bc = context->GetFloorBc(n);
    number(L"Bb", bc, L"梁宽");
    number(L"Hb", context->GetFloorHc(n), L"梁高");
    number(L"MGZ", context->GetMGZ(n, m_fDiameter, m_strGrade, context->GetTQD(n)), L"锚固值");
    number(L"R", bc, L"柱直径");
    number(L"jj", m_nJj, L"间距");
    number(L"jmjj", m_nJj, L"加密间距");
    number(L"fjmjj", m_nFjmjj, L"非加密间距");
    number(L"zs", m_nLegs, L"肢数");
    QVCommon::BeginClock(21, CString());
    number(L"Nz", context->GetBBZJSL(n, m_nLegs), L"B边纵筋数量");
    number(L"Nzh", context->GetHBZJSL(n, m_nLegs), L"H边纵筋数量");
    QVCommon::EndClock(21);
    number(L"lx", m_nType, L"箍筋类型");
    number(L"GJJSGZ", context->GetGJJSGZ(), L"箍筋计算规则");
    number(L"GJCOEF", m_nCoefficient, L"箍筋系数");
    QVCommon::BeginClock(22, CString());
    parms.Add(L"D", context->GetFloorValue(L"MaxDia", n), L"主筋最大直径", 2);
    number(L"Dz", context->GetQBZJDiameter(n), L"全部纵筋直径");
    CParms* component = context->GetParms(nullptr);
    parms.Add(L"GJLX", component ? component->GetValue(L"GJLX") : CString(), L"钢筋类型", 2);
    number(L"zcg", context->GetTotalHeight(), L"总层高");
    parms.Add(L"cd", m_strLengthFormula, L"单根长度", 2);
    number(L"gjth", m_nFigure, L"钢筋图号");
    parms.Add(L"JTParms", tavrin::FigureParmsInOneText(m_strFigureParms), L"简图参数", 1);
    parms.Add(L"JTFormula", m_strFigureFormula, L"简图公式", 1);
    parms.Add(L"wg", CPF_KJZHU_QTGJAnalyse::BuildHookLength(context, this), L"弯钩", 1);
    parms.Add(L"expression", m_strExpression, L"计算公式", 1);
    QVCommon::EndClock(22);

    // The stirrup record's shared steps: lap form, lap values, spacing and
    // anchorage formulas, floor position and row.
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell shared;
    shared.m_nRow = n;
    shared.m_fDiameter = m_fDiameter;
    shared.AddLapForm(context, parms);
    shared.AddLapValues(context, parms, false);
    shared.AddSpacingFormula(context, parms);
    shared.AddAnchorageFormula(context, parms);
    shared.AddRowPosition(context, parms);
    const int type = context->GetComType();
    if (type >= 221 && type <= 223) AddConstructionalNonConnectionParms(context, parms);
    else AddNonConnectionParms(context, parms);
    context->AddFloorParms(n, parms);
    shared.AddOwnLapForm(context, parms);
}

void Cell::AddNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    const int n = m_nRow;
    parms.SetValue(L"bjmwzcd", L"0");
    parms.Add(L"scxlccd", context->GetXlccdFormula(n + 1 < context->GetRowCount() ? n + 1 : n),
              L"抗震柱纵筋上层下部非连接区长度", 2);
    struct Zone
    {
        const wchar_t* name;
        CString value;
    };
    const Zone zones[] = {{L"xlccd", context->GetXlccdFormula(n)},
                          {L"slccd", context->GetSlccdFormula(n)},
                          {L"fxlccd", context->GetFxlccdFormula(n)}};
    for (const Zone& z : zones)
        if (CParm* p = parms.GetParm(z.name)) {
            p->SetParmValue(z.value);
            p->SetType(4);
        }
}

void Cell::AddConstructionalNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell shared;
    shared.m_nRow = m_nRow;
    shared.SetParmTypes(context, parms);
}
