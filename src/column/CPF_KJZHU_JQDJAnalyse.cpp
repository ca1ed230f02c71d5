#include "column/CPF_KJZHU_JQDJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "common/BarTextParts.h"
#include "common/NestedText.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParm.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"

using Cell = CPF_KJZHU_JQDJAnalyse::CPF_KJZHU_JQDJCell;

// The two scripts of each hanger figure.
struct CPF_KJZHU_JQDJAnalyse::Figure
{
    int code;
    const wchar_t* transverse;
    const wchar_t* longitudinal;
};

namespace {

struct Item
{
    const wchar_t* name;
    const wchar_t* rowName;
};
const Item kItems[] = {{L"hxjqj", L"%d.横向加强吊筋"}, {L"zxjqj", L"%d.纵向加强吊筋"}};

// One bar of a hanger text: an "L" for a spiral, a count, grade and diameter.
const wchar_t* const kBarPattern = L"L?(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)";

} // namespace

static const CPF_KJZHU_JQDJAnalyse::Figure kFigures[] = {
    {20001, L"柱\\加强吊筋\\横向加强吊筋1.js", L"柱\\加强吊筋\\纵向加强吊筋1.js"},
    {20002, L"柱\\加强吊筋\\横向加强吊筋2.js", L"柱\\加强吊筋\\纵向加强吊筋2.js"},
    {20003, L"柱\\加强吊筋\\横向加强吊筋3.js", L"柱\\加强吊筋\\纵向加强吊筋3.js"},
    {20004, L"柱\\加强吊筋\\横向加强吊筋4.js", L"柱\\加强吊筋\\纵向加强吊筋4.js"},
};

namespace {
const CPF_KJZHU_JQDJAnalyse::Figure* FigureOf(int code)
{
    for (const auto& f : kFigures)
        if (f.code == code) return &f;
    return nullptr;
}
} // namespace

// ---- record ------------------------------------------------------------------

void Cell::DeclareResultParms(CParms* parms)
{
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell::DeclareTemplate(*parms, m_nRow, m_strGrade, m_fDiameter,
                                                          IntToCString(m_nCount));
}

void Cell::BuildParms(CBizContext_PF_ZHU* context, CParms* parms)
{
    if (!context || !parms) return;
    const int r = m_nRow;
    context->AddRowParms(r, *parms);
    DeclareResultParms(parms);
    const int n = context->GetWorkInt(r, L"jqj");
    context->SetWorkInt(r, L"jqj", n + 1);
    context->BuildIndexParms(r, 23, n, *parms);
    CString name;
    name.Format(L"%d.加强吊筋 %2d", context->GetRowXh(r), n);
    parms->Add(L"GJLB", name, L"钢筋类别", 1);
    parms->Add(L"xlccd", L"0", L"抗震下部非连接长度", 2);
    parms->Add(L"fxlccd", L"0", L"非抗震下部非连接长度", 2);
    parms->Add(L"gzjmcd", L"0", L"加密长度", 2);
    parms->Add(L"bjmwzcd", L"0", L"", 2);
    parms->Add(L"jmjj", L"1", L"", 2);
    parms->Add(L"MGZ", IntToCString(context->GetMGZ(r, m_fDiameter, m_strGrade, context->GetTQD(r))), L"锚固值", 2);
    CParms* component = context->GetParms(nullptr);
    parms->Add(L"GJLX", component ? component->GetValue(L"GJLX") : CString(), L"钢筋类型", 2);
    parms->Add(L"zcg", IntToCString(context->GetTotalHeight()), L"总层高", 2);
    const CString lap = context->GetFloorDJXS(r, parms->GetValue(L"d"));
    if (component) component->SetValue(L"DJXS", lap);
    if (CParm* p = parms->GetParm(L"DJXS"))
        if (QVCommon::IsNumeric(lap)) p->SetParmValue(lap);
    parms->Add(L"RowNum", IntToCString(r), L"row", 4);
}

// ---- analysis ------------------------------------------------------------------

CPF_KJZHU_JQDJAnalyse::CPF_KJZHU_JQDJAnalyse(CBizContext_PF_ZHU* context)
    : CPF_KJZHU_Analyse(context), m_pContext(context)
{
}

CPF_KJZHU_JQDJAnalyse::~CPF_KJZHU_JQDJAnalyse()
{
    for (Cell* cell : m_JqdjCells) delete cell;
    m_JqdjCells.clear();
}

void CPF_KJZHU_JQDJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    if (!context) return;
    const int rows = context->GetRowCount();
    for (int r = 0; r < rows; ++r) {
        CParms* floor = context->GetParms(&r);
        if (!floor || floor->GetValue(L"zdjqj") == L"2") continue;
        const CParm* choice = floor->GetParm(L"zdjqj");
        if (!choice) continue;
        // Code, "|", then the figure's XML, which may itself hold a "|". A
        // bad text costs only its own floor, and says so.
        const CString text = choice->GetInvalidMsg();
        const int bar = text.Find(L'|');
        const CString code = bar >= 0 ? text.Left(bar) : CString();
        if (bar < 0 || !CQvRegex::checkValue(L"\\s*\\d+\\s*", code)) {
            CString message;
            message = RowMessage(L"第%d行，加强吊筋的图形参数不是“图号|参数”", r);
            // Every storey reads the component's one zdjqj: one fault, named by
            // it. With no figure text at all, the choice is quoted as written.
            SetErrorInfo(message, CRegularExp::Checked{L"zdjqj", text.IsEmpty() ? choice->GetParmValue() : text, true}, r);
            continue;
        }
        LoadXmlParms(text.Mid(bar + 1));
        switch (numbertext::Integer(code)) {
        case 20001: RunVariant1(context, r); break;
        case 20002: RunVariant2(context, r); break;
        case 20003: RunVariant3(context, r); break;
        case 20004: RunVariant4(context, r); break;
        // A figure we have no rule for would drop its hanger bars without a word.
        default: CFieldCheck::ReportNoRule(CFieldCheck::kParameter, r + 1, L"zdjqj", text); break;
        }
    }
}

void CPF_KJZHU_JQDJAnalyse::LoadXmlParms(const CString& xml) { CBizContext_PF_ZHU::ImportVectorXml(xml, m_Parms); }

void CPF_KJZHU_JQDJAnalyse::RunVariant1(CBizContext_PF_ZHU* context, int row) { RunVariant(context, row, *FigureOf(20001)); }
void CPF_KJZHU_JQDJAnalyse::RunVariant2(CBizContext_PF_ZHU* context, int row) { RunVariant(context, row, *FigureOf(20002)); }
void CPF_KJZHU_JQDJAnalyse::RunVariant3(CBizContext_PF_ZHU* context, int row) { RunVariant(context, row, *FigureOf(20003)); }
void CPF_KJZHU_JQDJAnalyse::RunVariant4(CBizContext_PF_ZHU* context, int row) { RunVariant(context, row, *FigureOf(20004)); }

void CPF_KJZHU_JQDJAnalyse::RunVariant(CBizContext_PF_ZHU* context, int row, const Figure& figure)
{
    for (const Item& item : kItems) {
        const CParm* p = m_Parms.GetParm(item.name);
        if (!p) continue;
        CStringArray parts;
        if (!ReadParts(row, item.name, p->GetParmValue(), parts)) continue;
        // Each "+" part is bars of its own: "2C18+2C16" runs twice.
        for (int k = 0; k < parts.GetSize(); ++k) {
            CParms list;
            Cell* cell = ParseItem(0, row, parts[k], item.name);
            if (!cell) continue;
            // A hanger's rules are handed no spiral: the mark is said to be left aside.
            if (cell->m_bSpiral)
                CFieldCheck::NameUnread(tavrin::NestedChecked(tavrin::NestedField(L"zdjqj", item.name), p->GetParmValue(), true),
                                        row, {tavrin::NotRead(L"the spiral mark L", L"hanger bars take no spiral")});
            cell->BuildParms(context, &list);
            // The figure's own parameters win over the row's.
            list.Append(m_Parms);
            CString name;
            name.Format(item.rowName, context->GetRowXh(row));
            list.Add(L"GJLB", name, L"钢筋类别", 1);
            context->ImpMacro(item.name == kItems[0].name ? figure.transverse : figure.longitudinal, list);
        }
    }
}

int CPF_KJZHU_JQDJAnalyse::ReadParts(int row, const CString& name, const CString& text, CStringArray& parts)
{
    const CString held = tavrin::PlaneText(text);
    if (held.IsEmpty() || held == L"0") return 0;
    tavrin::PlusParts(held, parts);
    for (int k = 0; k < parts.GetSize(); ++k) {
        if (tavrin::ReadsWhole(kBarPattern, parts[k])) continue;
        // Read in part ("C10@15O" as one C10), the text would give other bars.
        CString message;
        message.Format(L"第%d行，加强吊筋格式不正确", row + 1);
        SetErrorInfo(message, tavrin::NestedChecked(tavrin::NestedField(L"zdjqj", name), text, true), row);
        parts.RemoveAll();
        return 0;
    }
    return 1;
}

Cell* CPF_KJZHU_JQDJAnalyse::ParseItem(int index, int row, const CString& text, const CString& name)
{
    CStringArray g;
    if (!CQvRegex::getValue(L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)", text, g) || g.GetSize() < 3) return nullptr;
    const int count = g[0].IsEmpty() ? 1 : numbertext::Integer(g[0]);
    // "0C18" names no bar: no row with a count of 0.
    if (count <= 0) return nullptr;
    auto* cell = new Cell;
    cell->m_strName = name;
    cell->m_nIndex = index;
    cell->m_nRow = row;
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    cell->m_nCount = count;
    cell->m_bSpiral = text.Left(1) == L"L" ? 1 : 0;
    m_JqdjCells.push_back(cell);
    return cell;
}
