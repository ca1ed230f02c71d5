#include "beam/CPF_LIANG_GZJAnalyse.h"

#include "beam/BeamNotationCheck.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GZJRegularExp.h"
#include "common/FirstMatch.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {

// The side-bar chain: the first row that holds gives the script.
struct SideBarRule
{
    enum When { Type144, Type113, BreakEnds, Always } when;
    const wchar_t* code; // cantilever code the row wants; null: any
    const wchar_t* script; // null: built from the end table
};

const SideBarRule kSideBarRules[] = {
    {SideBarRule::Type144, nullptr, L"梁\\基础连梁\\腰筋.js"},
    {SideBarRule::Type113, L"0", L"梁\\框支梁\\构造筋1.js"},
    {SideBarRule::Type113, L"1", L"梁\\框支梁\\构造筋3.js"},
    {SideBarRule::Type113, L"2", L"梁\\框支梁\\构造筋2.js"},
    {SideBarRule::Type113, nullptr, L"梁\\框支梁\\构造筋4.js"},
    {SideBarRule::BreakEnds, nullptr, nullptr},
    {SideBarRule::Always, L"0", L"梁\\构造筋.js"},
    {SideBarRule::Always, L"1", L"梁\\构造筋4.js"},
    {SideBarRule::Always, L"2", L"梁\\构造筋4.js"},
    {SideBarRule::Always, nullptr, L"梁\\构造筋3.js"},
};

// The break-point rule's script and end value of each end type.
struct EndScripts
{
    int endType;
    const wchar_t* left;
    const wchar_t* right;
    const wchar_t* value;
};

const EndScripts kSideBarEnds[] = {
    {2, L"梁\\框架梁\\构造筋\\左阳折点.js", L"梁\\框架梁\\构造筋\\右阳折点.js", L"3"},
    {4, L"梁\\框架梁\\构造筋\\左阴折点.js", L"梁\\框架梁\\构造筋\\右阴折点.js", L"4"},
    {1, L"梁\\框架梁\\构造筋\\左端悬挑.js", L"梁\\框架梁\\构造筋\\右端悬挑.js", L"2"},
    {0, L"梁\\框架梁\\构造筋\\左端锚固.js", L"梁\\框架梁\\构造筋\\右端锚固.js", L"1"},
};

const EndScripts* EndRow(int endType)
{
    return tavrin::FirstMatch(kSideBarEnds, [endType](const EndScripts& r) { return r.endType == endType; });
}

const wchar_t* const kSpecialSectionScript = L"梁\\异形梁\\异形构造腰筋.js";
// Shapes whose special-section bars are flange bars; the others carry waist bars.
const wchar_t* const kFlangeShapes[] = {L"花篮形3", L"花篮形4", L"L形2", L"倒T型"};

} // namespace

// ---- cell ----

CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell::CLIANG_GZJMatrixCell() : CAuxCell(SideBars)
{
    m_nCount = 1;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell::Clone()
{
    CLIANG_GZJMatrixCell* copy = new CLIANG_GZJMatrixCell;
    copy->CopyFrom(*this);
    return copy;
}

CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell* CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell::CopyFrom(
    const CLIANG_GZJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    return this;
}

void CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell::SetResultRow(CBizContext_PF_LIANG* context, CParms& parms)
{
    SyncKind();
    CAuxCell::SetResultRow(context, parms);
}

void CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    // The type decides the result row, which BuildFrameParms names through the base.
    SyncKind();
    BuildFrameParms(context, parms);
    AddRunParms(context, *this, parms);
}

void CPF_LIANG_GZJAnalyse::AddRunParms(CBizContext_PF_LIANG* context, CLIANG_MatrixCell& cell, CParms& parms)
{
    const int length = context->GetLengthBetween(cell.GetFirstSpan(), cell.GetLastSpan(), cell.GetBreakCode(),
                                                 cell.GetStartRatio(), cell.GetEndRatio());
    parms.Add(L"Lnz", IntToCString(length), L"总净跨长", CParm::NUMBER);
    cell.AddAnchorageParms(parms, context);
    parms.Add(L"zLeanAng", cell.FormatEndAngle(context, 1), L"左折点弧度", CParm::FORMULA);
    parms.Add(L"yLeanAng", cell.FormatEndAngle(context, 0), L"右折点弧度", CParm::FORMULA);
}

// ---- matrix ----

int CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrix::JoinsAcrossSpans()
{
    return JoinsAcrossSpansOf(m_pContext);
}

int CPF_LIANG_GZJAnalyse::JoinsAcrossSpansOf(CBizContext_PF_LIANG* context)
{
    CParms* parms = context ? context->GetParms() : nullptr;
    const CParm* joins = parms ? parms->GetParm(L"yjpjxz") : nullptr;
    if (!joins) return 1;
    const CString value = parms->GetValue(L"yjpjxz");
    return value.IsEmpty() || value == L"1" ? 1 : 0;
}

CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell* CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrix::AddCell(int row, int span,
                                                                                         const CString& item)
{
    static const CString kItem = L"G?(\\d+)([A-G]\\d+)(?>\\[(\\d+)-(\\d+)\\])?";
    CStringArray groups;
    if (!ReadRangedItem(kItem, item, groups)) return nullptr;
    CLIANG_GZJMatrixCell* cell = new CLIANG_GZJMatrixCell;
    FillRangedCell(m_pContext, groups, row, span, *cell);
    m_Cells.Add(cell);
    return cell;
}

int CPF_LIANG_GZJAnalyse::ReadRangedItem(const CString& pattern, const CString& item, CStringArray& groups)
{
    if (item.IsEmpty() || !CQvRegex::getValue(pattern, item, groups) || groups.GetSize() < 4) return 0;
    return beam::AllNumbersFitInt(groups[0] + L" " + groups[2] + L" " + groups[3]);
}

void CPF_LIANG_GZJAnalyse::FillRangedCell(CBizContext_PF_LIANG* context, const CStringArray& groups, int row,
                                          int span, CLIANG_MatrixCell& cell)
{
    cell.SetRow(row);
    cell.SetSpan(span);
    cell.SetCount(numbertext::Integer(groups[0]));
    cell.SetText(groups[1]);
    cell.ParseDiameter();
    const int offset = context ? context->GetFirstSpanNo() : 0;
    if (!groups[2].IsEmpty()) cell.SetFirstSpan(numbertext::Integer(groups[2]) - offset);
    if (!groups[3].IsEmpty()) cell.SetLastSpan(numbertext::Integer(groups[3]) - offset);
}

void CPF_LIANG_GZJAnalyse::CollectItems(CBizContext_PF_LIANG* context, CPF_LIANG_GZJRegularExp& parser,
                                        bool section, SpanItems& items)
{
    if (section) context->LoadSectionParms();
    CStringArray found;
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        found.RemoveAll();
        if (!section) {
            parser.GetItems(span, found);
        } else {
            const CString text = context->GetHLGZJ(span);
            if (parser.MatchesText(text))
                parser.GetItemsOf(text, found);
            else if (!text.IsEmpty())
                beam::ReportSectionText(span, L"HLGZJ", text, L"第%d跨，构造筋格式不正确");
        }
        for (const CString& item : found) items.emplace_back(span, item);
    }
}

int CPF_LIANG_GZJAnalyse::IsRectangular(CBizContext_PF_LIANG* context)
{
    return context->GetScriptParmValue(L"JMLX") == L"矩形" ? 1 : 0;
}

// ---- analysis ----

void CPF_LIANG_GZJAnalyse::StoreMatrix(CLIANG_Matrix* matrix)
{
    if (matrix == m_pMatrix) return;
    delete m_pMatrix;
    m_pMatrix = matrix;
}

int CPF_LIANG_GZJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_GZJRegularExp parser(context);
    return CheckSpans(context, parser, L"第%d跨，构造筋格式不正确");
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_GZJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_GZJMatrix* matrix = new CLIANG_GZJMatrix(context);
    CPF_LIANG_GZJRegularExp parser(context);
    SpanItems items;
    CollectItems(context, parser, false, items);
    for (const auto& item : items) matrix->AddCell(0, item.first, item.second);
    return matrix;
}

void CPF_LIANG_GZJAnalyse::PrepareRuns(CBizContext_PF_LIANG* context, CAuxMatrix& matrix, bool breaks)
{
    if (JoinsAcrossSpansOf(context))
        matrix.MergeAdjacentRuns();
    else
        matrix.SplitRunsPerSpan();
    matrix.SetCantileverCodes();
    const int type = context->GetComType();
    if (breaks && (type == 121 || type == 112)) {
        matrix.SplitAtBreakPoints(0);
        // Pieces the splits append are split in their turn.
        for (int i = 0; i < matrix.GetSize(); ++i) matrix.SplitCellAtBreakPoints(matrix.m_Cells[i], 1);
    }
}

int CPF_LIANG_GZJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    CLIANG_Matrix* built = BuildMatrix(context);
    if (!built) return 0;
    StoreMatrix(built);
    CLIANG_GZJMatrix& matrix = *GetMatrix();
    matrix.SetReporter(this);
    PrepareRuns(context, matrix, true);
    for (int i = 0; i < matrix.GetSize(); ++i) RunCell(context, matrix.Cell(i));
    return 1;
}

int CPF_LIANG_GZJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context) || IsRectangular(context)) return 0;
    StoreMatrix(new CLIANG_GZJMatrix(context));
    CLIANG_GZJMatrix& matrix = *GetMatrix();
    CPF_LIANG_GZJRegularExp parser(context);
    AddSectionCells(context, parser, matrix);
    PrepareRuns(context, matrix, false);
    for (int i = 0; i < matrix.GetSize(); ++i) RunSpecialSectionCell(context, matrix.Cell(i));
    return 1;
}

void CPF_LIANG_GZJAnalyse::GetEndTypes(CBizContext_PF_LIANG*, CLIANG_MatrixCell* cell, int flags, int& left,
                                       int& right)
{
    const int breaks = cell->GetBreakCode();
    const CString& code = cell->m_strCantileverCode;
    auto end = [&](bool hasBreak, int side, bool free) {
        if ((flags & ConvexBreaks) && hasBreak && side != 0) return 2;
        if ((flags & ConcaveBreaks) && hasBreak && side == 0) return 4;
        if ((flags & FreeEnds) && free) return 1;
        return 0;
    };
    left = end((breaks & 1) != 0, cell->m_nLeftBreakSide, code == L"1" || code == L"3");
    right = end((breaks & 2) != 0, cell->m_nRightBreakSide, code == L"2" || code == L"3");
}

CString CPF_LIANG_GZJAnalyse::ChooseScript(CBizContext_PF_LIANG* context, CLIANG_GZJMatrixCell* cell,
                                           CParms& parms, EndValues& ends)
{
    int left = 0, right = 0;
    GetEndTypes(context, cell, FreeEnds | ConvexBreaks | ConcaveBreaks, left, right);
    const int type = context->GetComType();
    const CString& code = cell->m_strCantileverCode;
    const SideBarRule* rule = tavrin::FirstMatch(kSideBarRules, [&](const SideBarRule& r) {
        if (r.code && code != r.code) return false;
        switch (r.when) {
        case SideBarRule::Type144: return type == 144;
        case SideBarRule::Type113: return type == 113;
        case SideBarRule::BreakEnds: return left == 2 || left == 4 || right == 2 || right == 4;
        default: return true;
        }
    });
    if (rule->script) return rule->script;
    const EndScripts* l = EndRow(left);
    const EndScripts* r = EndRow(right);
    parms.Add(L"ztype", l->value, L"左端类型", CParm::NUMBER);
    parms.Add(L"ytype", r->value, L"右端类型", CParm::NUMBER);
    ends = {l->value, r->value};
    return CString(l->left) + L"|" + r->right + L"|梁\\框架梁\\构造筋\\构造筋有折点.js|梁\\框架梁\\构造筋\\折梁构造筋图号.js";
}

int CPF_LIANG_GZJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_GZJMatrixCell* cell)
{
    CParms parms;
    EndValues ends;
    const CString script = ChooseScript(context, cell, parms, ends);
    cell->BuildParms(context, parms);
    ends.Restore(parms);
    return context->ImpMacro(script, parms);
}

int CPF_LIANG_GZJAnalyse::RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_GZJMatrixCell* cell)
{
    const CString shape = context->GetScriptParmValue(L"JMLX");
    const bool flange = tavrin::FirstMatch(kFlangeShapes, [&](const wchar_t* s) { return shape == s; }) != nullptr;
    cell->m_nType = flange ? CLIANG_GZJMatrixCell::FlangeBar : CLIANG_GZJMatrixCell::WaistBar;
    CParms parms;
    context->AddFlangeParms(cell->GetSpan(), parms);
    cell->BuildParms(context, parms);
    return context->ImpMacro(kSpecialSectionScript, parms);
}
