#include "wall/CJLQAnalyse.h"

#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "frame/ResultParmTable.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessFloorTable.h"
#include "platform/steel/CVectorParmsTable.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQ_CRegularExp.h"
#include "wall/WallCategories.h"
#include "wall/WallText.h"

CJLQAnalyse::~CJLQAnalyse() = default;

CString CJLQAnalyse::GetCategoryName(const CString& code)
{
    const wall::Category* c = wall::FindCategory(numbertext::Integer(code, L"GJLB"));
    return c ? CString(c->name) : CString();
}

CString CJLQAnalyse::FloorName(CBizContext_JLQ* context)
{
    CBizDataAccess* access = context ? context->GetDataAccess() : nullptr;
    CString floor;
    CAccessFloorTable::Instance()->GetFloorLCMC(access ? access->GetFloorId() : 0, floor);
    return floor;
}

// ---- matrix ----

CJLQAnalyse::CJLQ_Matrix::~CJLQ_Matrix()
{
    for (CJLQ_MatrixCell*& cell : m_cells) {
        delete cell;
        cell = nullptr;
    }
    m_cells.clear();
}

void CJLQAnalyse::CJLQ_Matrix::AddItem(int, int span, const CString& item, CBizContext_JLQ* context)
{
    if (item.IsEmpty() || !context) return;
    const CString code = context->GetValue(span, L"GJLB");
    const wall::Category* c = wall::FindCategory(numbertext::Integer(code, L"GJLB"));
    // A bar of no category would be lost without a word.
    if (!c) CFieldCheck::ReportNoRule(CFieldCheck::kInput, span + 1, L"GJLB", code);
    if (!c || c->pattern < 0) return;
    // A part of the text the category's bars cannot take would be dropped:
    // the text would calculate as another one. What the notation writes and
    // the bars leave aside is named.
    std::vector<CString> named;
    const CString unread = tavrin::SettleParts(item, c->reading, &named);
    if (!unread.IsEmpty()) {
        CFieldCheck::Report(CFieldCheck::kInput, span + 1, L"GJXX", item, tavrin::UnreadBarProblem(unread));
        return;
    }
    CFieldCheck::NameUnread(CFieldCheck::kInput, span + 1, L"GJXX", item, named);
    const size_t cells = m_cells.size();
    ParseItem(CJLQ_CRegularExp::Pattern(c->pattern), span, item);
    // A count named (most bars count from "GJGS") stays in the cell as read and reaches no run.
    if (m_cells.size() > cells)
        m_cells.back()->m_bCountNamed = (tavrin::NamedParts(item, c->reading) & tavrin::kPartCount) != 0;
}

void CJLQAnalyse::CJLQ_Matrix::ParseItem(const CString& pattern, int span, const CString& item)
{
    CQvWhat what;
    if (!CQvRegex::getValue(pattern, item, what, 0)) return;
    CJLQ_MatrixCell* cell = new CJLQ_MatrixCell;
    cell->m_nCount = numbertext::Integer(what[1]);
    cell->m_nSpan = span;
    cell->m_strGrade = what[2];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(what[3]));
    cell->m_nSpacing = numbertext::Integer(what[4]);
    // The ties' spacing up the wall ("*600"); every other bar has one spacing.
    cell->m_nSpacing2 = what[5].IsEmpty() ? cell->m_nSpacing : numbertext::Integer(what[5]);
    m_cells.push_back(cell);
}

// ---- cell ----

namespace {

// The span fields a cell hands its scripts, in order; a null field is the spacing.
struct SpanParm
{
    const wchar_t* name;
    const wchar_t* caption;
    const wchar_t* field;
};

const SpanParm kSpanParms[] = {
    {L"jj", L"钢筋间距", nullptr},
    {L"zzk", L"左支座宽度", L"ZZZWD"},
    {L"yzk", L"右支座宽度", L"YZZWD"},
    {L"zzlx", L"左支座宽度", L"ZZZLX"},
    {L"yzlx", L"右支座宽度", L"YZZLX"},
    {L"Ln", L"墙净长", L"LENGTH"},
    {L"fjqlength", L"基础墙高", L"FJQLENGTH"},
    {L"bh", L"板厚", L"BH"},
    {L"jdg", L"节点高", L"BH"},
    {L"ysrzcd", L"右伸入支座长度", L"YSRZCD"},
    {L"zsrzcd", L"左伸入支座长度", L"ZSRZCD"},
    {L"jcg", L"基础高", L"ZZZWD"},
    {L"gs", L"该钢筋的个数", L"ID"},
};

CString IntText(int v)
{
    CString s;
    s.Format(L"%d", v);
    return s;
}

} // namespace

void CJLQAnalyse::CJLQ_MatrixCell::BuildCellParms(CBizContext_JLQ* context, CParms& parms)
{
    if (!context) return;
    for (const SpanParm& p : kSpanParms)
        parms.Add(p.name, p.field ? context->GetValue(m_nSpan, p.field) : IntText(m_nSpacing), p.caption, 2);
    parms.Append(context->m_wallParms);
    AddNamedResultParms(context, parms);
    // The strengthening tables are not for the scripts.
    for (const wchar_t* name : {L"sxjqj", L"SXJQJ", L"JYZJJ", L"jyzjj"}) parms.Remove(name);

    const float diameter = m_fDiameter;
    parms.Add(L"MGZ", IntText(context->GetMGZ(&diameter, m_strGrade)), L"锚固值", 2);
    for (const wchar_t* name : {L"S_MGZ", L"cjmg", L"cjwz"}) {
        if (CParm* p = parms.GetParm(name)) {
            CString value = p->GetParmValue();
            value.Replace(L"LaE(La)", L"MGZ");
            p->SetParmValue(value);
        }
    }

    CParms* component = context->GetParms();
    const CString lapSetting = component ? component->GetValue(L"SJDJSZ") : CString();
    const int code = context->GetInteger(m_nSpan, L"GJLB");
    const CString count = context->GetValue(m_nSpan, L"GJGS");
    CString bars;
    if (lapSetting == L"1" && (code == 3 || code == 4))
        bars = count + L"/2"; // each of the two lap variants takes half the bars
    else if (code == 6 || code == 7)
        bars = IntText(HandedCount());
    else
        bars = count;
    parms.Add(L"GJSL", bars, L"钢筋数量", 2);
    parms.Add(L"jmjj", IntText(m_nSpacing), L"加密间距", 2);
    parms.Add(L"fjmjj", IntText(m_nSpacing2), L"非加密间距", 2);
    parms.Add(L"cjsjccd", CString(), CString(), 2);
    if (parms.GetParm(L"JCSP")) parms.MoveParmToLast(L"JCSP");
    parms.MoveParmToBegin(L"bw", CString());

    if (const CParm* layout = parms.GetParm(L"pjlx")) {
        CVectorParmsTable rows;
        const int n = walltext::LoadVectorTable(layout->GetInvalidMsg(), rows);
        for (int r = 1; r <= n; ++r)
            parms.Add(rows.GetAsString(L"parmname", r), rows.GetAsString(L"parmvalue", r), CString(), 2);
    }
}

void CJLQAnalyse::CJLQ_MatrixCell::AddResultParms(CParms& parms)
{
    tavrin::SetResultParms(parms, m_strGrade, m_fDiameter, HandedCount());
}

void CJLQAnalyse::CJLQ_MatrixCell::AddNamedResultParms(CBizContext_JLQ* context, CParms& parms)
{
    AddResultParms(parms);
    const CString name = GetCategoryName(IntToCString(context->GetInteger(m_nSpan, L"gjlb")));
    parms.SetValue(L"GJLB", FloorName(context) + L"." + name);
}
