#include "graphic/CGraphCT_BIZ.h"

#include "common/BarTextParts.h"
#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "graphic/GraphicComId.h"
#include "graphic/GraphicFoundationGrade.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CAccessComponentsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "platform/mfc/NumberText.h"

namespace {

struct Size
{
    const wchar_t* parm;
    const wchar_t* from;
};

struct Section
{
    int first, last;
    Size sizes[6];
    const wchar_t* codeName;
    int offset;              // code = section type + offset, when fixedCode is null
    const wchar_t* fixedCode;
    bool attributeBars;
    int (CXDF_JCBiz::*flow)();
};

// Drawn section type to the pile-cap flow and the names its scripts read.
const Section kSections[] = {
    {50415, 50420, {{L"CTH", L"H"}, {L"CTK", L"B"}, {L"CTL", L"A"}}, L"PJLX", 2686, nullptr, false,
     &CXDF_JCBiz::CalcRectPileCap},
    {50426, 50427,
     {{L"CTH", L"H"}, {L"spcd1", L"B2"}, {L"spcd2", L"B1"}, {L"spcd3", L"B3"}, {L"stcd", L"B4"}, {L"xtcd", L"B5"}},
     L"XZ", 2975, nullptr, false, &CXDF_JCBiz::CalcHexPileCap},
    {50428, 50429, {{L"CTH", L"H"}, {L"bc", L"B1"}}, L"XZ", 2975, nullptr, false, &CXDF_JCBiz::CalcHexPileCap},
    {50432, 50433, {{L"CTH", L"H"}, {L"bc", L"B"}}, L"XZ", 3071, nullptr, false, &CXDF_JCBiz::CalcOctPileCap},
    {50434, 50434,
     {{L"CTH", L"H"}, {L"bc2", L"A1"}, {L"bc5", L"A2"}, {L"bc1", L"A3"}, {L"bc4", L"B2"}, {L"bc3", L"B1"}}, L"XZ", 0,
     L"53202", true, &CXDF_JCBiz::CalcThreePileCap},
    {50436, 50436, {{L"CTH", L"H"}}, L"XZ", 0, L"53201", true, &CXDF_JCBiz::CalcThreePileCap},
};

struct RowBar
{
    const wchar_t* gjlb;
    const wchar_t* code; // also the parameter holding the row's bar text
    const wchar_t* name; // also that parameter's caption
};

const RowBar kRowBars[] = {
    {L"1", L"hxslj", L"横向受力筋"},
    {L"2", L"sxslj", L"纵向受力筋"},
};

} // namespace

CGraphCT_BIZ::CGraphCT_BIZ() = default;
CGraphCT_BIZ::~CGraphCT_BIZ() = default;

int CGraphCT_BIZ::CalcByType()
{
    const int section = numbertext::Integer(GetParmValue(L"VectorID_Gj"), L"VectorID_Gj");
    tavrin::AddFoundationGrade(m_pComParms, m_parms);
    if (CParm* p = m_parms.GetParm(L"ctwz")) {
        // The script engine's own names for the bounds and the lap length.
        CString length = p->GetParmValue();
        length.Replace(L"max", L"Math.max");
        length.Replace(L"min", L"Math.min");
        length.Replace(L"LlE(Ll)", L"eval(get_dj())");
        qvcommon::ReplaceWholeName(length, L"Ll", L"eval(get_dj())");
        p->SetParmValue(length);
        m_parms.MoveParmToLast(L"ctwz");
    }
    CString other;
    if (const CParm* p = m_parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        m_parms.Remove(L"qtgj");
    }
    if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);

    const Section* found = nullptr;
    for (const Section& s : kSections)
        if (section >= s.first && section <= s.last) found = &s;
    if (found) {
        for (const Size& size : found->sizes)
            if (size.parm) TakeSize(size.parm, size.from);
        if (found->attributeBars) AddAttributeBars();
        const CString code = found->fixedCode ? CString(found->fixedCode) : IntToCString(section + found->offset);
        m_parms.Add(found->codeName, code, L"剖面类型", CParm::TEXT);
        (this->*found->flow)();
    } else {
        TakeSize(L"CTH", L"H");
        m_parms.MoveParmToBegin(L"CTH");
        CalcRowBars();
    }
    CalcOtherRebar(other, L"洞口加强筋根数.js", L"");
    return 1;
}

void CGraphCT_BIZ::TakeSize(const wchar_t* parm, const wchar_t* shapeParm)
{
    m_parms.Add(parm, GetParmValue(shapeParm), L"净长", CParm::NUMBER);
    // A fault of the size is the drawn shape's, named by the shape's name.
    if (m_pDataAccess) m_pDataAccess->TakeFromShape(parm, shapeParm);
}

void CGraphCT_BIZ::AddAttributeBars()
{
    NDataModelDataSet* rows = CAccessComponentsTable::Instance()->GetComAttributes(tavrin::GraphicComId(m_pDataAccess));
    if (!rows || rows->GetColNum(L"parmName") < 0 || rows->GetColNum(L"ParmValue") < 0) return;
    // Kept as the drawing tool writes it: two rows of one name add it twice.
    int added = 0;
    for (int r = 1; r <= rows->GetRowCount() && added < 2; ++r) {
        const CString name = rows->GetAsString(L"parmName", r);
        const wchar_t* bar = name == L"jchj" ? L"hxslj" : name == L"jczj" ? L"sxslj" : nullptr;
        if (!bar) continue;
        m_parms.Add(bar, rows->GetAsString(L"ParmValue", r), L"净长", CParm::TEXT);
        ++added;
    }
}

void CGraphCT_BIZ::CalcRowBars()
{
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    const long long twiceCover = 2LL * numbertext::Integer(GetParmValue(L"bhc"), L"bhc");
    for (int r = 1; r <= rows; ++r) {
        // A row lacking a field gives it the empty text.
        auto field = [&](const wchar_t* name) {
            return m_pInputDataSet->GetColNum(name) >= 0 ? m_pInputDataSet->GetAsString(name, r) : CString();
        };
        const CString length = field(L"Ln");
        // A row's count is a whole number: its fraction is dropped, for the
        // engine that makes and weighs its bars and the rule alike.
        const CString count = field(L"gs");
        m_parms.Add(L"gjsl", count.IsEmpty() ? count : IntToCString(numbertext::IntegerAt(count, L"gs", r)), L"钢筋数量",
                    CParm::NUMBER);
        m_parms.Add(L"Ln", length, L"净长", CParm::NUMBER);
        if (numbertext::IntegerAt(length, L"Ln", r) <= twiceCover) continue;
        const CString kind = field(L"GJLB");
        const RowBar* bar = tavrin::FirstMatch(kRowBars, [&](const RowBar& b) { return kind == b.gjlb; });
        if (!bar) {
            CFieldCheck::ReportNoRule(CFieldCheck::kInput, r, L"GJLB", kind);
            continue;
        }
        // The row gives its count (gjsl); its text's count and spacing reach
        // the rule as form 1 reads them.
        const CString text = field(L"gjxx");
        m_parms.Add(bar->code, text, bar->name, CParm::TEXT);
        ImpMacroFromCell(r, L"gjxx", bar->code, bar->name, L"承台\\钢筋.js", tavrin::ItemForm(1));
    }
}
