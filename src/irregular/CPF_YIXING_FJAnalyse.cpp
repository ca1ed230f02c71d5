#include "irregular/CPF_YIXING_FJAnalyse.h"

#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/IrregularTables.h"
#include "irregular/CPF_YIXING_FJRegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef int (CPF_YIXING_FJAnalyse::*Selector)(CBizContext_PF_YIXING*, CPF_YIXING_Analyse::CYIXING_MatrixCell*,
                                              CString&);

// A category's rule: the component method's and the graphic method's key or
// list, or a selector for both.
struct RaftCategory
{
    int codes[2];
    const wchar_t* component;
    const wchar_t* graphic;
    Selector select;
};

const wchar_t kMiddle[] = L"筏基\\筏板中层筋.js||筏基\\筏板中层筋图号.js";
const wchar_t kUpperStrip[] = L"筏基\\筏板上部筋.js|筏基\\筏板上部筋图号.js";
const wchar_t kLowerStrip[] = L"筏基\\筏板下部筋.js|筏基\\筏板下部筋图号.js";
const wchar_t kOneCantilever[] = L"筏基\\单挑跨筏负筋.js|筏基\\单挑跨筏板筋图号.js";
const wchar_t kTwoCantilevers[] = L"筏基\\双挑跨筏负筋.js|筏基\\双挑跨筏负筋图号.js";

const RaftCategory kCategories[] = {
    {{7}, L"异形筏基\\分布筋.js", L"筏基\\分布筋.js", nullptr},
    {{8}, nullptr, nullptr, &CPF_YIXING_FJAnalyse::GetChairScript},
    {{11, 12}, nullptr, nullptr, &CPF_YIXING_FJAnalyse::GetBottomThroughScript},
    {{13, 14}, nullptr, nullptr, &CPF_YIXING_FJAnalyse::GetTopThroughScript},
    {{15, 16}, L"异形筏基\\侧面构造纵筋.js", L"筏基\\侧面构造纵筋.js", nullptr},
    {{17}, L"异形筏基\\U形构造封边筋.js", L"筏基\\U形构造封边筋.js", nullptr},
    {{18, 19}, L"异形筏基\\中层钢筋.js", kMiddle, nullptr},
    {{20}, L"异形筏基\\拉筋.js", L"筏基\\拉筋.js", nullptr},
    {{21}, L"异形筏基\\底部非贯通纵筋.js", L"异形筏基\\底部非贯通纵筋.js", nullptr},
    {{22, 24}, kUpperStrip, kUpperStrip, nullptr},
    {{23, 25}, kLowerStrip, kLowerStrip, nullptr},
    {{30}, L"筏基\\单挑支座负筋.js", L"筏基\\单挑支座负筋.js", nullptr},
    {{31}, L"筏基\\双挑支座负筋.js", L"筏基\\双挑支座负筋.js", nullptr},
    {{32}, kOneCantilever, kOneCantilever, nullptr},
    {{33}, kTwoCantilevers, kTwoCantilevers, nullptr},
};

// Through bars of the component method by the end construction "dbgzbh".
struct ThroughRule
{
    int code;
    const wchar_t* bottom;
    const wchar_t* top;
};
const ThroughRule kThrough[] = {
    {383, L"异形筏基\\无外伸梁板式筏形基础\\底部贯通纵筋.js", L"异形筏基\\无外伸梁板式筏形基础\\顶部贯通纵筋.js"},
    {384, L"异形筏基\\无外伸柱下板带筏形基础\\底部贯通纵筋.js", L"异形筏基\\无外伸柱下板带筏形基础\\顶部贯通纵筋.js"},
    {385, L"异形筏基\\贯通纵筋2.js", L"异形筏基\\贯通纵筋2.js"},
    {386, L"异形筏基\\贯通纵筋3.js", L"异形筏基\\贯通纵筋3.js"},
    {387, L"异形筏基\\贯通纵筋1.js", L"异形筏基\\贯通纵筋1.js"},
};

struct ChairRule
{
    bool graphic;
    const wchar_t* code;
    const wchar_t* script;
};
const ChairRule kChairs[] = {
    {false, L"1", L"异形筏基\\撑筋.js"}, {false, L"2", L"异形筏基\\撑筋根数.js"},
    {true, L"2", L"筏基\\撑筋2.js"},     {true, L"1", L"筏基\\撑筋根数.js"},
    {true, L"3", L"筏基\\撑筋.js"},
};

// Categories whose bars end in the end types' lengths.
const int kEndCategories[] = {11, 12, 13, 14, 18, 19, 32, 33};

bool Listed(const int (&codes)[2], int code)
{
    return code != 0 && (codes[0] == code || codes[1] == code);
}

// What a raft row's bars read of its text: a count or a spacing (its
// notation writes no other pairing), ties (20) and chairs (8) a second spacing
// after "*" as well, ties always their spacings; any other bar leaves the
// number after "*" aside. In the graphic method the rows give the count
// ("gs") of every bar but the chairs.
tavrin::BarReading RaftReading(int category, bool graphic)
{
    using namespace tavrin;
    if (category == 20) return {kPartSpacing | kPartStarSpacing, 0, nullptr, true};
    if (category == 8) return {kPartCount | kPartSpacing | kPartStarSpacing};
    if (graphic) return {kPartSpacing, kPartCount | kPartStarSpacing, L"gs"};
    return {kPartCount | kPartSpacing, kPartStarSpacing};
}

} // namespace

void CPF_YIXING_FJAnalyse::CYIXING_FJMatrix::AddItem(int position, int row, const CString& item)
{
    if (item.IsEmpty()) return;
    ReadItem(position, row, item, new CYIXING_FJMatrixCell);
}

int CPF_YIXING_FJAnalyse::Check(CBizContext_PF_YIXING* context)
{
    CPF_YIXING_FJRegularExp parser(context);
    return CheckRows(context, parser);
}

int CPF_YIXING_FJAnalyse::Analyse(CBizContext_PF_YIXING* context)
{
    if (!context || !Check(context)) return 0;
    CYIXING_FJMatrix matrix;
    CPF_YIXING_FJRegularExp parser(context);
    ReadRows(context, parser, matrix, RaftReading);
    return CalcRows(context, matrix, [&](CYIXING_MatrixCell* cell, int row) {
        m_nRow = row;
        return CalcCell(context, cell, row);
    });
}

int CPF_YIXING_FJAnalyse::CalcCell(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* base, int row)
{
    if (!context || !base || SkipsCell(context, base, row)) return 1;
    // The raft's matrix makes raft cells only.
    CYIXING_FJMatrixCell* cell = static_cast<CYIXING_FJMatrixCell*>(base);
    const int code = context->GetInteger(row, L"gjlb");
    const bool graphic = IsGraphic(context);
    CString script;
    int run = 1;
    const RaftCategory* c = tavrin::FirstMatch(kCategories, [&](const RaftCategory& k) { return Listed(k.codes, code); });
    if (c && c->select)
        run = (this->*(c->select))(context, cell, script);
    else if (c)
        script = graphic ? c->graphic : c->component;
    else if (ReportNoRule(context, row, L"gjlb"))
        run = 0;
    if (code == 20) {
        CString v;
        v.Format(L"%d", cell->GetSpacing());
        m_parms.Add(L"jj1", v, L"钢筋间距1", 2);
        v.Format(L"%d", cell->GetSpacing2());
        m_parms.Add(L"jj2", v, L"钢筋间距2", 2);
    }

    if (!graphic || !m_bParamsBuilt) {
        cell->GetInputParams(context, m_parms, row);
        if (code == 8) {
            AddSupportLayoutParms(context, m_parms);
            if (graphic) m_parms.Add(L"GJSL", cell->GetCount(), CString(), 2);
        }
        if (code == 17 && context->GetDataAccess()) context->GetDataAccess()->GetVectorParms(m_parms, 0);
        if (graphic) m_bParamsBuilt = 1;
    } else {
        cell->UpdateInputParams(context, m_parms, row);
    }

    if (tavrin::FirstMatch(kEndCategories, [&](int k) { return k == code; })) AddEndParms();
    if (run == 1 && ((code != 24 && code != 25) || NetLengthAllows(context))) context->ImpMacro(script, m_parms);
    return 1;
}

void CPF_YIXING_FJAnalyse::AddEndParms()
{
    CString zmsrcd = m_parms.GetValue(L"zmsrcd1"), ymsrcd = m_parms.GetValue(L"ymsrcd1");
    CString zmwzcd = m_parms.GetValue(L"zmwzcd1"), ymwzcd = m_parms.GetValue(L"ymwzcd1");
    CString zdsrcd = m_parms.GetValue(L"zdsrcd1"), ydsrcd = m_parms.GetValue(L"ydsrcd1");
    CString msrcd = zmsrcd, mwzcd = zmwzcd, dsrcd = zdsrcd;
    if (m_parms.GetValue(L"ztype") == L"13") {
        msrcd = zmsrcd = m_parms.GetValue(L"zmsrcd2");
        mwzcd = zmwzcd = m_parms.GetValue(L"zmwzcd2");
        dsrcd = zdsrcd = m_parms.GetValue(L"zdsrcd2");
    }
    // With both ends of type 13 the right end's lengths are the bar's.
    if (m_parms.GetValue(L"ytype") == L"13") {
        msrcd = ymsrcd = m_parms.GetValue(L"ymsrcd2");
        mwzcd = ymwzcd = m_parms.GetValue(L"ymwzcd2");
        dsrcd = ydsrcd = m_parms.GetValue(L"ydsrcd2");
    }
    const std::pair<const wchar_t*, CString> ends[] = {
        {L"zmsrcd", zmsrcd}, {L"ymsrcd", ymsrcd}, {L"msrcd", msrcd},   {L"mwzcd", mwzcd},  {L"zmwzcd", zmwzcd},
        {L"ymwzcd", ymwzcd}, {L"dsrcd", dsrcd},   {L"zdsrcd", zdsrcd}, {L"ydsrcd", ydsrcd},
    };
    for (const auto& e : ends) m_parms.Add(e.first, e.second, CString(), 2);
}

bool CPF_YIXING_FJAnalyse::NetLengthAllows(CBizContext_PF_YIXING* context)
{
    // The component method's builders hand the net length as "bzjc"; "Ln"
    // there is only what the settings bring, so read the row's own.
    const wchar_t* lengthName = IsGraphic(context) ? L"Ln" : L"bzjc";
    const double length = numbertext::Number(m_parms.GetValue(lengthName), lengthName);
    const double cover = numbertext::Number(m_parms.GetValue(L"bhc"), L"bhc");
    const bool left = m_parms.GetValue(L"ztype") == L"3", right = m_parms.GetValue(L"ytype") == L"3";
    if (left && right) return length - 2 * cover >= 0;
    if (left || right) return length - cover >= 0;
    return true;
}

int CPF_YIXING_FJAnalyse::GetThroughScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script,
                                           bool bottom)
{
    if (!IsGraphic(context)) {
        const int code = context->GetInteger(cell->GetRow(), L"dbgzbh");
        const ThroughRule* r = tavrin::FirstMatch(kThrough, [&](const ThroughRule& k) { return k.code == code; });
        if (r) script = bottom ? r->bottom : r->top;
        return r || !ReportNoRule(context, cell->GetRow(), L"dbgzbh") ? 1 : 0;
    }
    const float cover = static_cast<float>(numbertext::Number(context->GetParmValue(L"bhc"), L"bhc"));
    // A net length left to the calculation ("根据计算设置") is a code read as
    // 0: the row's bars are no longer than the covers and run no script.
    const float length = static_cast<float>(irregular::NetLength(context->GetValue(m_nRow, L"bzjc")));
    if (!(2 * cover < length)) return 0;
    script = bottom ? L"筏基\\筏板底筋.js|筏基\\筏板底筋图号.js" : L"筏基\\筏板面筋.js|筏基\\筏板面筋图号.js";
    return 1;
}

int CPF_YIXING_FJAnalyse::GetBottomThroughScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell,
                                                 CString& script)
{
    return GetThroughScript(context, cell, script, true);
}

int CPF_YIXING_FJAnalyse::GetTopThroughScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell,
                                              CString& script)
{
    return GetThroughScript(context, cell, script, false);
}

int CPF_YIXING_FJAnalyse::GetChairScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*, CString& script)
{
    const bool graphic = IsGraphic(context);
    const wchar_t* name = graphic ? L"cjlx" : L"CJGFJS";
    const CString code = context->GetParmValue(name);
    const ChairRule* r =
        tavrin::FirstMatch(kChairs, [&](const ChairRule& k) { return k.graphic == graphic && code == k.code; });
    if (r) script = r->script;
    return r || !CFieldCheck::ReportNoRule(CFieldCheck::kParameter, 0, name, code) ? 1 : 0;
}
