#include "irregular/CPF_YIXING_BANAnalyse.h"

#include "common/FirstMatch.h"
#include "frame/CFieldCheck.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/IrregularTables.h"
#include "irregular/CPF_YIXING_BANRegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef int (CPF_YIXING_BANAnalyse::*Selector)(CBizContext_PF_YIXING*, CPF_YIXING_Analyse::CYIXING_MatrixCell*,
                                               CString&);

// A category's rule: a fixed key, a selector, or a strip band.
struct SlabCategory
{
    int code;
    const wchar_t* script;
    Selector select;
    const wchar_t* band;
};

const SlabCategory kCategories[] = {
    {1, nullptr, &CPF_YIXING_BANAnalyse::GetBottomBarScript, nullptr},
    {2, nullptr, &CPF_YIXING_BANAnalyse::GetBottomBarScript, nullptr},
    {3, nullptr, &CPF_YIXING_BANAnalyse::GetTopBarScript, nullptr},
    {4, nullptr, &CPF_YIXING_BANAnalyse::GetTopBarScript, nullptr},
    {5, nullptr, &CPF_YIXING_BANAnalyse::GetCantileverSupportScript, nullptr},
    {6, L"异形板\\双挑支座负筋.js", nullptr, nullptr},
    {7, nullptr, &CPF_YIXING_BANAnalyse::GetDistributionBarScript, nullptr},
    {8, nullptr, &CPF_YIXING_BANAnalyse::GetChairScript, nullptr},
    {9, nullptr, &CPF_YIXING_BANAnalyse::GetCrossSupportScript, nullptr},
    {10, nullptr, &CPF_YIXING_BANAnalyse::GetCrossOneSideScript, nullptr},
    {20, L"异形板\\拉筋.js", nullptr, nullptr},
    {22, nullptr, nullptr, L"跨中板带上部筋"},
    {23, nullptr, nullptr, L"跨中板带下部筋"},
    {24, nullptr, nullptr, L"柱上板带上部筋"},
    {25, nullptr, nullptr, L"柱上板带下部筋"},
    {26, L"异形板\\板带箍筋.js", nullptr, nullptr},
    {27, L"异形板\\悬挑阳角放射筋.js", nullptr, nullptr},
    {28, L"异形板\\悬挑阴角附加筋.js", nullptr, nullptr},
    {29, nullptr, &CPF_YIXING_BANAnalyse::GetTemperatureBarScript, nullptr},
    {34, nullptr, &CPF_YIXING_BANAnalyse::GetCrossOneSidePairScript, nullptr},
    {36, L"异形板\\跨板负筋被打断.js", nullptr, nullptr},
    {38, nullptr, &CPF_YIXING_BANAnalyse::GetCrossBrokenScript, nullptr},
    {40, L"异形板\\两端被打断.js", nullptr, nullptr},
};

// Support-type groups: the index of the group holding code, -1 for none.
template <int N>
int GroupOf(const int (&groups)[N][4], int code)
{
    for (int g = 0; g < N; ++g)
        for (int c : groups[g])
            if (c != 0 && c == code) return g;
    return -1;
}

const int kBottomGroups[4][4] = {{1, 2, 3, 5}, {4}, {6}, {7, 8}};
const int kBottomN[4][4] = {{2, 4, 5, 11}, {3, 1, 8, 13}, {6, 9, 7, 12}, {10, 13, 12, 12}};
const int kTopGroups[5][4] = {{1, 2, 5}, {3}, {4}, {6}, {7, 8}};
const int kTopN[5][5] = {{1, 20, 7, 9, 18}, {5, 3, 11, 13, 14}, {4, 19, 2, 12, 15},
                         {6, 19, 12, 10, 16}, {17, 21, 15, 16, 16}};
const int kStripGroups[3][4] = {{1, 2, 5}, {3, 4, 6}, {7, 8}};
const int kStripN[3][3] = {{1, 3, 6}, {4, 2, 5}, {5, 6, 7}};

// "异形板\" + stem + N + ".js" from the table by the support types z and y of
// row; nothing outside its groups, where the side's support type is reported.
// 0 when one was: the cell is not run.
template <int R, int C>
int TableScript(const int (&groups)[R][4], const int (&n)[R][C], int z, int y, CBizContext_PF_YIXING* context,
                int row, const wchar_t* stem, CString& script)
{
    const int gz = GroupOf(groups, z), gy = GroupOf(groups, y);
    if (gz >= 0 && gy >= 0) {
        script.Format(L"异形板\\%s%d.js", stem, n[gz][gy]);
        return 1;
    }
    int reported = 0;
    if (gz < 0) reported += CPF_YIXING_Analyse::ReportNoRule(context, row, L"zzlx");
    if (gy < 0) reported += CPF_YIXING_Analyse::ReportNoRule(context, row, L"yzlx");
    return reported ? 0 : 1;
}

bool In(int v, std::initializer_list<int> set)
{
    for (int c : set)
        if (c == v) return true;
    return false;
}

// Temperature bars, first rule that applies.
struct TemperatureRule
{
    bool (*applies)(int z, int y);
    const wchar_t* script;
};
const TemperatureRule kTemperature[] = {
    {[](int z, int y) { return In(z, {7, 8}) && In(y, {7, 8}); }, L"异形板\\温度筋3.js"},
    {[](int z, int y) { return z == 9 && y == 9; }, L"异形板\\温度筋2.js"},
    {[](int z, int y) { return In(z, {7, 8}) || In(y, {7, 8}); }, L"异形板\\温度筋1.js"},
    {[](int, int) { return true; }, L"异形板\\温度筋2.js"},
};

// Single-cantilever support bars by "BZWZ": z in {1, 2, 3, 5}, any other z.
struct CantileverRule
{
    const wchar_t* bzwz;
    const wchar_t* edge;
    const wchar_t* other;
};
const CantileverRule kCantilever[] = {
    {L"1", L"异形板\\单挑支座负筋(内边)1.js", L"异形板\\单挑支座负筋(内边).js"},
    {L"2", L"异形板\\单挑支座负筋(中心线)2.js", L"异形板\\单挑支座负筋(中心线).js"},
    {L"3", L"异形板\\单挑支座负筋(外边)3.js", L"异形板\\单挑支座负筋(外边).js"},
};

// Chairs: the component method by "CJGFJS", the graphic one by "cjlx".
struct ChairRule
{
    bool graphic;
    const wchar_t* code;
    const wchar_t* script;
};
const ChairRule kChairs[] = {
    {false, L"1", L"异形板\\撑筋.js"},     {false, L"2", L"异形板\\撑筋根数.js"},
    {true, L"1", L"异形板\\撑筋根数.js"},  {true, L"2", L"异形板\\撑筋2.js"},
    {true, L"3", L"异形板\\撑筋.js"},
};

// Cross-slab one-side support bars by the left support alone.
struct OneSideRule
{
    int codes[3];
    const wchar_t* script;
};
const OneSideRule kOneSide[] = {
    {{1, 2, 5}, L"异形板\\跨板单边支座负筋1.js"}, {{4}, L"异形板\\跨板单边支座负筋2.js"},
    {{3}, L"异形板\\跨板单边支座负筋3.js"},       {{6}, L"异形板\\跨板单边支座负筋4.js"},
    {{7, 8}, L"异形板\\跨板单边支座负筋5.js"},
};

// What a slab row's bars read of its text: the count, the spacing and a
// second spacing after "/"; the reader ends at legs ("C10@200(4)/150(2)"), so
// they and what follows them are named. In the graphic method the rows give
// the count ("gs") of every bar but the chairs (8) and the strip stirrups (26).
tavrin::BarReading SlabReading(int category, bool graphic)
{
    using namespace tavrin;
    const unsigned written = kPartCount | kPartLegs | kPartSecondSpacing | kPartSecondLegs;
    if (graphic && category != 8 && category != 26)
        return {kPartSpacing | kPartSecondSpacing, written, L"gs", false, true};
    return {kPartCount | kPartSpacing | kPartSecondSpacing, written, nullptr, false, true};
}

} // namespace

int CPF_YIXING_BANAnalyse::Check(CBizContext_PF_YIXING* context)
{
    CPF_YIXING_BANRegularExp parser(context);
    return CheckRows(context, parser);
}

int CPF_YIXING_BANAnalyse::Analyse(CBizContext_PF_YIXING* context)
{
    if (!context || !Check(context)) return 0;
    CYIXING_Matrix matrix;
    CPF_YIXING_BANRegularExp parser(context);
    ReadRows(context, parser, matrix, SlabReading);
    return CalcRows(context, matrix, [&](CYIXING_MatrixCell* cell, int row) {
        m_nRow = row;
        return CalcCell(context, cell, row);
    });
}

int CPF_YIXING_BANAnalyse::CalcCell(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, int row)
{
    if (!context || !cell || SkipsCell(context, cell, row)) return 1;
    const int code = context->GetInteger(row, L"gjlb");
    CString script;
    int run = 1;
    const SlabCategory* c = tavrin::FirstMatch(kCategories, [&](const SlabCategory& k) { return k.code == code; });
    if (c && c->script)
        script = c->script;
    else if (c && c->select)
        run = (this->*(c->select))(context, cell, script);
    else if (c && c->band)
        run = GetStripBarScript(context, cell, script, c->band);
    else if (!c && ReportNoRule(context, row, L"gjlb"))
        run = 0;

    // The list is built whether or not the cell runs: later rows add to it.
    const bool graphic = IsGraphic(context);
    if (!graphic || !m_bParamsBuilt) {
        cell->GetInputParams(context, m_parms, row);
        if (code == 8) AddSupportLayoutParms(context, m_parms);
        if (graphic) m_bParamsBuilt = 1;
    } else {
        cell->UpdateInputParams(context, m_parms, row);
    }
    if (run == 1) context->ImpMacro(script, m_parms);
    return 1;
}

void CPF_YIXING_BANAnalyse::SupportTypes(CBizContext_PF_YIXING* context, int& z, int& y)
{
    z = context->GetInteger(m_nRow, L"zzlx");
    y = context->GetInteger(m_nRow, L"yzlx");
}

int CPF_YIXING_BANAnalyse::LongerThanCovers(CBizContext_PF_YIXING* context)
{
    const float cover = static_cast<float>(numbertext::Number(context->GetParmValue(L"bhc"), L"bhc"));
    // A net length left to the calculation ("根据计算设置") is a code read as
    // 0: the row's bars are no longer than the covers and run no script.
    const float length = static_cast<float>(irregular::NetLength(context->GetValue(m_nRow, L"bzjc")));
    return 2 * cover < length ? 1 : 0;
}

int CPF_YIXING_BANAnalyse::GetBottomBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*, CString& script)
{
    if (!LongerThanCovers(context)) return 0;
    int z, y;
    SupportTypes(context, z, y);
    return TableScript(kBottomGroups, kBottomN, z, y, context, m_nRow, L"底筋", script);
}

int CPF_YIXING_BANAnalyse::GetTopBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*, CString& script)
{
    if (!LongerThanCovers(context)) return 0;
    int z, y;
    SupportTypes(context, z, y);
    return TableScript(kTopGroups, kTopN, z, y, context, m_nRow, L"面筋", script);
}

int CPF_YIXING_BANAnalyse::GetStripBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*, CString& script,
                                             const CString& band)
{
    int z, y;
    SupportTypes(context, z, y);
    return TableScript(kStripGroups, kStripN, z, y, context, m_nRow, band.GetString(), script);
}

int CPF_YIXING_BANAnalyse::GetCrossOneSideScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*,
                                                 CString& script)
{
    int z, y;
    SupportTypes(context, z, y);
    const OneSideRule* r = tavrin::FirstMatch(kOneSide, [&](const OneSideRule& k) {
        for (int c : k.codes)
            if (c != 0 && c == z) return true;
        return false;
    });
    if (r) script = r->script;
    return r || !ReportNoRule(context, m_nRow, L"zzlx") ? 1 : 0;
}

int CPF_YIXING_BANAnalyse::GetCrossSupportScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*,
                                                 CString& script)
{
    int z, y;
    SupportTypes(context, z, y);
    const int sevens = (z == 7) + (y == 7);
    script = sevens == 2 ? L"异形板\\跨板支座负筋2.js" : sevens == 1 ? L"异形板\\跨板支座负筋1.js" : L"异形板\\跨板支座负筋.js";
    return 1;
}

int CPF_YIXING_BANAnalyse::GetDistributionBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*,
                                                    CString& script)
{
    int z, y;
    SupportTypes(context, z, y);
    const int nines = (z == 9) + (y == 9);
    script = nines == 2 ? L"异形板\\分布筋1.js" : nines == 1 ? L"异形板\\分布筋2.js" : L"异形板\\分布筋.js";
    return 1;
}

int CPF_YIXING_BANAnalyse::GetTemperatureBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*,
                                                   CString& script)
{
    int z, y;
    SupportTypes(context, z, y);
    const TemperatureRule* r = tavrin::FirstMatch(kTemperature, [&](const TemperatureRule& k) { return k.applies(z, y); });
    if (r) script = r->script;
    return 1;
}

int CPF_YIXING_BANAnalyse::GetCantileverSupportScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*,
                                                      CString& script)
{
    const CString position = context->GetParmValue(L"BZWZ");
    int z, y;
    SupportTypes(context, z, y);
    const CantileverRule* r = tavrin::FirstMatch(kCantilever, [&](const CantileverRule& k) { return position == k.bzwz; });
    if (!r) {
        // Measured from no known edge, the bars cannot be placed: they would
        // vanish without a word. The field check takes an empty position for
        // slabs that have no such bars.
        CFieldCheck::Report(CFieldCheck::kParameter, 0, L"BZWZ", position,
                            position.IsEmpty() ? CFieldCheck::kEmpty : CFieldCheck::kUnknownCode);
        return 0;
    }
    script = In(z, {1, 2, 3, 5}) ? r->edge : r->other;
    return 1;
}

int CPF_YIXING_BANAnalyse::GetChairScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell*, CString& script)
{
    const bool graphic = IsGraphic(context);
    CString code;
    // The component method reads the layout as a number, the graphic method the kind as text.
    if (graphic)
        code = context->GetParmValue(L"cjlx");
    else
        code.Format(L"%d", numbertext::Integer(context->GetParmValue(L"CJGFJS"), L"CJGFJS"));
    const ChairRule* r =
        tavrin::FirstMatch(kChairs, [&](const ChairRule& k) { return k.graphic == graphic && code == k.code; });
    if (r) script = r->script;
    const wchar_t* name = graphic ? L"cjlx" : L"CJGFJS";
    return r || !CFieldCheck::ReportNoRule(CFieldCheck::kParameter, 0, name, context->GetParmValue(name)) ? 1 : 0;
}

int CPF_YIXING_BANAnalyse::GetCrossOneSidePairScript(CBizContext_PF_YIXING*, CYIXING_MatrixCell*, CString& script)
{
    script = L"异形板\\跨板单边支座负筋7.js|异形板\\跨板单边支座负筋6.js";
    return 1;
}

int CPF_YIXING_BANAnalyse::GetCrossBrokenScript(CBizContext_PF_YIXING*, CYIXING_MatrixCell*, CString& script)
{
    script = L"异形板\\跨板负筋被打断(无挑出端).js";
    return 1;
}
