// The support bars, the U bars at wall ends and openings, and the
// strengthening bars of the two wall tables.
#include "wall/CJLQ_1Analyse.h"

#include <memory>
#include "common/FirstMatch.h"
#include "common/BarTextParts.h"
#include "common/NestedText.h"
#include "frame/CFieldCheck.h"
#include "frame/CBizDataAccess.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/DizParam.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQ_CRegularExp.h"

namespace {

enum LengthTest { AnyLength, LengthPositive, LengthAboveLapPosition, LengthUpToLapPosition };

// One U-bar rule: the node or support codes of the span's two ends ("" for
// either), whether one end suffices, the wall setting it needs, a slab-thickness
// test, a length test, the suffix of the count and whether it runs once only.
struct UBarRule
{
    const wchar_t* first;
    const wchar_t* second;
    bool either;
    const wchar_t* setting;
    const wchar_t* settingValue;
    bool noSlab;
    LengthTest test;
    const wchar_t* countSuffix;
    bool onceOnly;
};

// Vertical spans: first is the top node ("YZZLX"), second the bottom node ("ZZZLX").
const UBarRule kVerticalUBars[] = {
    {L"3", L"3", false, L"sxjydsz", L"3", false, LengthPositive, L"*2", false},
    {L"3", L"", false, L"sxjydsz", L"3", false, LengthAboveLapPosition, L"", false},
    {L"", L"3", false, L"sxjydsz", L"3", false, AnyLength, L"", false},
    {L"0", L"0", false, L"sxjydsz", L"3", true, AnyLength, L"*2", false},
    {L"0", L"", false, L"sxjydsz", L"3", true, AnyLength, L"", false},
    {L"1", L"", false, L"sxjydsz", L"3", false, LengthUpToLapPosition, L"", false},
};

// Horizontal spans: first is the left support ("ZZZLX"), second the right ("YZZLX").
const UBarRule kHorizontalUBars[] = {
    {L"3", L"3", false, L"spjydsz", L"3", false, AnyLength, L"*2", false},
    {L"3", L"3", true, L"spjydsz", L"3", false, AnyLength, L"", false},
    {L"8", L"8", false, L"spjdbsz", L"2", false, AnyLength, L"", false},
    {L"8", L"8", true, L"spjdbsz", L"2", false, AnyLength, L"", true},
};

bool EndsMatch(const UBarRule& r, const CString& first, const CString& second)
{
    if (r.either) return first == r.first || second == r.second;
    return (!*r.first || first == r.first) && (!*r.second || second == r.second);
}

// The two strengthening tables: the wall parameter, the row name and the category.
struct StrengtheningKind
{
    const CString* table;
    const wchar_t* name;
    const wchar_t* category;
};

const StrengtheningKind kStrengtheningKinds[] = {
    {&DizParam::QiangParam::SXJQJ, L"竖向加强筋", L"9"},
    {&DizParam::QiangParam::JYZJJ, L"墙底加腋加强筋", L"10"},
};

} // namespace

int CJLQ_1Analyse::CalcSupportBars(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    CParms* component = context->GetParms();
    if (component && component->GetValue(L"CJGFJS") == L"2") return 0;
    CParms parms;
    cell->BuildCellParms(context, parms);
    AddIndexParms(parms, context, cell);
    script = parms.GetValue(L"CJGFJS1") == L"2" ? L"剪力墙\\撑筋1.js" : L"剪力墙\\撑筋2.js";
    context->ImpMacro(script, parms);
    return 1;
}

void CJLQ_1Analyse::BuildUBarParms(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell)
{
    cell->BuildCellParms(context, parms);
    parms.Add(L"gjlb", L"7", L"钢筋类别", 1);
    AddIndexParms(parms, context, cell);
    cell->AddResultParms(parms);
    CBizDataAccess* access = context->GetDataAccess();
    CString name;
    name.Format(L"%d.U型钢筋", access ? access->GetFloorId() : 0);
    parms.SetValue(L"GJLB", name);
}

namespace {

// The first rule whose ends and setting hold decides; it may still find no bars.
template <size_t N>
int RunUBars(const UBarRule (&rules)[N], CParms& parms, CBizContext_JLQ* context, int span, const CString& first,
             const CString& second, int& doneOnce)
{
    const CString count = context->GetValue(span, L"GJGS");
    const bool noSlab = numbertext::IntegerAt(parms.GetValue(L"bh"), L"bh", span + 1) == 0;
    const UBarRule* rule = tavrin::FirstMatch(rules, [&](const UBarRule& r) {
        return EndsMatch(r, first, second) && parms.GetValue(r.setting) == r.settingValue && (!r.noSlab || noSlab) &&
               !(r.onceOnly && doneOnce);
    });
    if (!rule) return 0;
    const int length = context->GetInteger(span, L"LENGTH");
    const int lapPosition = numbertext::Integer(parms.GetValue(L"xlbgd"), L"xlbgd");
    const bool bars = rule->test == LengthPositive           ? length > 0
                      : rule->test == LengthAboveLapPosition ? length > lapPosition
                      : rule->test == LengthUpToLapPosition  ? !(length > lapPosition)
                                                             : true;
    if (!bars) return 0;
    parms.SetValue(L"GJSL", count + rule->countSuffix);
    context->ImpMacro(L"剪力墙\\U型钢筋.js", parms);
    if (rule->onceOnly) doneOnce = 1;
    return 1;
}

} // namespace

int CJLQ_1Analyse::CalcUBarsVertical(CBizContext_JLQ* context, CJLQ_MatrixCell* cell)
{
    CParms parms;
    BuildUBarParms(parms, context, cell);
    const int span = cell->m_nSpan;
    int never = 0;
    return RunUBars(kVerticalUBars, parms, context, span, context->GetValue(span, L"YZZLX"),
                    context->GetValue(span, L"ZZZLX"), never);
}

int CJLQ_1Analyse::CalcUBarsHorizontal(CBizContext_JLQ* context, CJLQ_MatrixCell* cell)
{
    CParms parms;
    BuildUBarParms(parms, context, cell);
    const int span = cell->m_nSpan;
    return RunUBars(kHorizontalUBars, parms, context, span, context->GetValue(span, L"ZZZLX"),
                    context->GetValue(span, L"YZZLX"), m_bUBarDone);
}

int CJLQ_1Analyse::AddStrengtheningBars(CBizContext_JLQ* context)
{
    if (!Check(context)) return 0;
    const CParms params = context->m_wallParms;
    const CString lengths = params.GetValue(DizParam::QiangParam::QIANGCD);
    const CString start = params.GetParm(L"sxjjl") ? params.GetValue(L"sxjjl") : CString(L"0");
    for (int kind = 0; kind < 2; ++kind) {
        m_nStrengthenKind = kind;
        const CString& table = *kStrengtheningKinds[kind].table;
        std::unique_ptr<NDataModelDataSet> rows(CQvSpecialDataSet::GetQTGJDataSet());
        const CString text = params.GetValue(table);
        if (!rows || text.IsEmpty() || !rows->LoadDataSetXMLBuf(text, 0)) continue;
        CJLQ_Matrix matrix;
        for (int r = 1, n = rows->GetRowCount(); r <= n; ++r) {
            CStringArray parts;
            const CString gj = rows->GetAsString(L"gj", r);
            if (tavrin::EmptyBarOfRow(gj, rows->GetAsString(L"th", r), rows->GetAsString(L"xl", r)))
                CFieldCheck::Report(CFieldCheck::kParameter, 0, tavrin::NestedField(table, r, L"gj"), gj,
                                    tavrin::kEmptyBarOfRow);
            if (!ReadStrengtheningText(table, r, gj, parts)) continue;
            // Each "+" part is bars of its own.
            for (int p = 0; p < parts.GetSize(); ++p) {
                const int made = matrix.AddStrengtheningItem(
                    kind, rows->GetAsInteger(L"th", r), parts[p], rows->GetAsString(L"JTParms", r),
                    rows->GetAsString(L"JTFormula", r), rows->GetAsInteger(L"xl", r), start, lengths);
                if (made > 0) {
                    matrix.m_cells.back()->m_strFormulaField = tavrin::NestedField(table, r, L"JTFormula");
                    matrix.m_cells.back()->m_strFormulaWritten = rows->GetAsString(L"JTFormula", r);
                }
                if (made < 0) {
                    CString message;
                    message.Format(L"%s第%d行，加强筋没有根数也没有间距", table, r);
                    SetErrorInfo(message);
                }
            }
        }
        matrix.EvalJointParms(context);
        for (CJLQ_MatrixCell* cell : matrix.m_cells) CalcStrengtheningBar(context, cell);
    }
    return 1;
}

int CJLQ_1Analyse::ReadStrengtheningText(const CString& table, int row, const CString& text, CStringArray& parts)
{
    const CString held = tavrin::PlaneText(text);
    if (held.IsEmpty() || held == L"0") return 0;
    tavrin::PlusParts(held, parts);
    for (int p = 0; p < parts.GetSize(); ++p) {
        // The strengthening bar reads a count, the bar and a spacing: a text
        // read in part ("C10@1e3" as spacing 1) would give other bars. With
        // a count the spacing still reaches the rules (jj).
        static const tavrin::BarReading kStrengthening = {tavrin::kPartCount | tavrin::kPartSpacing};
        const bool whole = tavrin::ReadsWhole(CJLQ_CRegularExp::Pattern(0), parts[p]) != 0;
        const CString unread = whole ? tavrin::SettleParts(parts[p], kStrengthening) : CString();
        if (whole && unread.IsEmpty()) continue;
        const CString field = tavrin::NestedField(table, row, L"gj");
        if (!unread.IsEmpty()) {
            CFieldCheck::Report(CFieldCheck::kParameter, 0, field, text, tavrin::UnreadBarProblem(unread));
            parts.RemoveAll();
            return 0;
        }
        CString message;
        message.Format(L"%s第%d行，钢筋格式不正确", table, row);
        SetErrorInfo(message, tavrin::NestedChecked(field, text, true), 0);
        parts.RemoveAll();
        return 0;
    }
    return 1;
}

int CJLQ_1Analyse::CalcStrengtheningBar(CBizContext_JLQ* context, CJLQ_MatrixCell* cell)
{
    const StrengtheningKind& kind = kStrengtheningKinds[m_nStrengthenKind == 0 ? 0 : 1];
    CParms parms;
    cell->BuildStrengtheningParms(context, parms);
    if (CBizDataAccess* access = context->GetDataAccess())
        access->DeriveFromTable(L"cd", parms.GetValue(L"cd"), 0, cell->m_strFormulaField, cell->m_strFormulaWritten);
    parms.SetValue(L"GJLB", FloorName(context) + L"." + kind.name);
    parms.Add(L"gjlb", kind.category, CString(), 2);
    AddIndexParms(parms, context, cell);
    // The hook digit of the figure number; a figure of fewer than two digits has none.
    const CString figure = parms.GetValue(L"gjth");
    parms.Add(L"th_wg", figure.GetLength() >= 2 ? figure.Mid(1, 1) : CString(L"0"), CString(), 2);
    if (CParm* expression = parms.GetParm(L"expression")) {
        const CString e = expression->GetParmValue();
        if (e.Find(L'+') >= 0 && e.Find(L'(') < 0) expression->SetParmValue(L"(" + e + L")");
    }
    context->ImpMacro(L"剪力墙\\加强筋根数.js", parms);
    return 1;
}
