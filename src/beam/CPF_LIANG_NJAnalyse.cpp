#include "beam/CPF_LIANG_NJAnalyse.h"

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_NJRegularExp.h"
#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"

namespace {

const wchar_t* const kSupport1 = L"梁\\框支梁\\构造筋1.js";
const wchar_t* const kSupport2 = L"梁\\框支梁\\构造筋2.js";
const wchar_t* const kSupport3 = L"梁\\框支梁\\构造筋3.js";
const wchar_t* const kSupport4 = L"梁\\框支梁\\构造筋4.js";

// Frame-supporting beams (113) take their side-bar scripts by cantilever code
// in place of the break-point rule.
struct CodeScript
{
    const wchar_t* code; // null: any other code
    const wchar_t* script;
};
const CodeScript kSupportingByCode[] = {
    {L"0", kSupport1}, {L"1", kSupport3}, {L"2", kSupport2}, {nullptr, kSupport4}};

struct EndScripts
{
    int endType;
    const wchar_t* left;
    const wchar_t* right;
    const wchar_t* value;
};
const EndScripts kTorsionEnds[] = {
    {16, L"梁\\框架梁\\扭筋\\左阳折点.js", L"梁\\框架梁\\扭筋\\右阳折点.js", L"3"},
    {32, L"梁\\框架梁\\扭筋\\左阴折点.js", L"梁\\框架梁\\扭筋\\右阴折点.js", L"4"},
    {1, L"梁\\框架梁\\扭筋\\左端悬挑.js", L"梁\\框架梁\\扭筋\\右端悬挑.js", L"2"},
    {0, L"梁\\框架梁\\扭筋\\左端锚固.js", L"梁\\框架梁\\扭筋\\右端锚固.js", L"5"},
};

// One position rule: the cantilever codes it takes (bit c for code c), where
// the run's first and last span lie, and the position codes it excludes.
enum SpanAt { Anywhere, AtBeamStart, AfterBeamStart, AtBeamEnd, BeforeBeamEnd };
struct PositionRule
{
    unsigned codes;
    SpanAt first;
    SpanAt last;
    bool single;          // first span = last span
    unsigned notPositions; // bit p excludes position code p
    const wchar_t* script;
    const wchar_t* supporting; // the 113 substitute
};

const unsigned kAnyCode = 0xF;

const PositionRule kInnerRun[] = {
    {kAnyCode, AfterBeamStart, BeforeBeamEnd, false, 0, L"梁\\扭筋\\中间跨下部钢筋(g).js", kSupport1},
};
const PositionRule kEndSpans[] = {
    {1u << 1, AtBeamStart, Anywhere, false, (1u << 2) | (1u << 3), L"梁\\扭筋\\左悬挑.js", kSupport3},
    {1u << 2, Anywhere, AtBeamEnd, false, (1u << 1) | (1u << 3), L"梁\\扭筋\\右悬挑.js", kSupport2},
    {1u << 0, AtBeamStart, BeforeBeamEnd, false, 0, L"梁\\扭筋\\首跨下部钢筋(g).js", kSupport1},
    {1u << 0, AfterBeamStart, AtBeamEnd, false, 0, L"梁\\扭筋\\尾跨下部钢筋(g).js", kSupport1},
};
const PositionRule kWholeBeam[] = {
    {1u << 0, AtBeamStart, AtBeamEnd, false, 0, L"梁\\扭筋\\通长筋.js", kSupport1},
    {1u << 1, AtBeamStart, AtBeamEnd, false, 0, L"梁\\扭筋\\左端悬挑通长筋.js", kSupport3},
    {1u << 2, AtBeamStart, AtBeamEnd, false, 0, L"梁\\扭筋\\右端悬挑通长筋.js", kSupport2},
    {1u << 3, AtBeamStart, AtBeamEnd, false, 0, L"梁\\框架梁\\下部钢筋\\两端悬挑通长筋.js", kSupport4},
};
const PositionRule kSingleEndSpan[] = {
    {(1u << 0) | (1u << 2), AtBeamStart, Anywhere, true, 0, L"梁\\扭筋\\首跨下部钢筋(g).js", kSupport1},
    {(1u << 0) | (1u << 1), Anywhere, AtBeamEnd, true, 0, L"梁\\扭筋\\尾跨下部钢筋(g).js", kSupport1},
    {1u << 1, AtBeamStart, Anywhere, true, 0, L"梁\\扭筋\\左悬挑跨下部钢筋.js", kSupport3},
    {1u << 2, Anywhere, AtBeamEnd, true, 0, L"梁\\扭筋\\右悬挑跨下部钢筋.js", kSupport2},
};

// The cantilever code as a number; -1 for a code outside "0" to "3".
int CodeOf(const CString& code)
{
    if (code.GetLength() != 1 || code[0] < L'0' || code[0] > L'3') return -1;
    return code[0] - L'0';
}

bool SpanHolds(SpanAt at, int span, int lastSpan)
{
    switch (at) {
    case AtBeamStart: return span == 0;
    case AfterBeamStart: return span > 0;
    case AtBeamEnd: return span == lastSpan;
    case BeforeBeamEnd: return span < lastSpan;
    default: return true;
    }
}

template <size_t N>
int MatchRules(const PositionRule (&rules)[N], CBizContext_PF_LIANG* context,
               CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell* cell, CString& script)
{
    const int code = CodeOf(cell->m_strCantileverCode);
    const int first = cell->GetFirstSpan(), last = cell->GetLastSpan();
    const int lastSpan = context->GetRowCount() - 1;
    const int position = cell->GetPositionCode(context);
    const PositionRule* rule = tavrin::FirstMatch(rules, [&](const PositionRule& r) {
        return code >= 0 && (r.codes & (1u << code)) && SpanHolds(r.first, first, lastSpan) &&
               SpanHolds(r.last, last, lastSpan) && (!r.single || first == last) &&
               !(r.notPositions & (1u << position));
    });
    if (!rule) return 0;
    script = context->GetComType() == 113 ? rule->supporting : rule->script;
    return 1;
}

} // namespace

// ---- cell ----

CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell::CLIANG_NJMatrixCell() : CAuxCell(TorsionBars)
{
    m_nCount = 1;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell::Clone()
{
    CLIANG_NJMatrixCell* copy = new CLIANG_NJMatrixCell;
    copy->CopyFrom(*this);
    return copy;
}

CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell* CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell::CopyFrom(
    const CLIANG_NJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    return this;
}

int CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell::GetPositionCode(CBizContext_PF_LIANG* context)
{
    const int first = GetFirstSpan(), last = GetLastSpan();
    const int lastSpan = context->GetRowCount() - 1;
    const int type = context->GetComType();
    bool atStart = first == 0, atEnd = last == lastSpan;
    if (type == 112 || type == 113) {
        const int before = context->GetCantileverCode(first - 1);
        const int after = context->GetCantileverCode(last + 1);
        atStart = atStart || before == 1 || before == 3;
        atEnd = atEnd || after == 2 || after == 3;
    }
    return (atStart ? 1 : 0) + (atEnd ? 2 : 0);
}

void CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    BuildFrameParms(context, parms);
    CPF_LIANG_GZJAnalyse::AddRunParms(context, *this, parms);
}

// ---- matrix ----

int CPF_LIANG_NJAnalyse::CLIANG_NJMatrix::JoinsAcrossSpans()
{
    return CPF_LIANG_GZJAnalyse::JoinsAcrossSpansOf(m_pContext);
}

void CPF_LIANG_NJAnalyse::CLIANG_NJMatrix::MergeDuplicateCells()
{
    for (int i = 0; i < GetSize(); ++i) {
        CLIANG_MatrixCell* a = m_Cells[i];
        for (int j = GetSize() - 1; j > i; --j) {
            CLIANG_MatrixCell* b = m_Cells[j];
            if (a->GetRow() != b->GetRow() || a->GetFirstSpan() != b->GetFirstSpan() ||
                a->GetLastSpan() != b->GetLastSpan() || a->GetText() != b->GetText() ||
                !CLIANG_MatrixCell::IsSamePosition(a, b))
                continue;
            a->SetCount(a->GetCount() + b->GetCount());
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

CPF_LIANG_NJAnalyse::CLIANG_NJMatrixCell* CPF_LIANG_NJAnalyse::CLIANG_NJMatrix::AddCell(int row, int span,
                                                                                      const CString& item)
{
    static const CString kItem = L"N(\\d+)([A-G]\\d+)(?>\\[(\\d+)-(\\d+)\\])?";
    CStringArray groups;
    if (!CPF_LIANG_GZJAnalyse::ReadRangedItem(kItem, item, groups)) return nullptr;
    CLIANG_NJMatrixCell* cell = new CLIANG_NJMatrixCell;
    CPF_LIANG_GZJAnalyse::FillRangedCell(m_pContext, groups, row, span, *cell);
    m_Cells.Add(cell);
    return cell;
}

// ---- analysis ----

void CPF_LIANG_NJAnalyse::StoreMatrix(CLIANG_Matrix* matrix)
{
    if (matrix == m_pMatrix) return;
    delete m_pMatrix;
    m_pMatrix = matrix;
}

int CPF_LIANG_NJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_NJRegularExp parser(context);
    CBizDataAccess* access = context->GetDataAccess();
    // The stored text and the log line begin with the component's description.
    return CheckSpans(context, parser, L"第%d跨，扭筋格式不正确", access ? access->Describe() : CString());
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_NJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_NJMatrix* matrix = new CLIANG_NJMatrix(context);
    CPF_LIANG_NJRegularExp parser(context);
    CPF_LIANG_GZJAnalyse::SpanItems items;
    CPF_LIANG_GZJAnalyse::CollectItems(context, parser, false, items);
    for (const auto& item : items) matrix->AddCell(0, item.first, item.second);
    matrix->MergeDuplicateCells();
    return matrix;
}

int CPF_LIANG_NJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    CLIANG_Matrix* built = BuildMatrix(context);
    if (!built) return 0;
    StoreMatrix(built);
    CLIANG_NJMatrix& matrix = *GetMatrix();
    matrix.SetReporter(this);
    CPF_LIANG_GZJAnalyse::PrepareRuns(context, matrix, true);
    for (int i = 0; i < matrix.GetSize(); ++i) RunCell(context, matrix.Cell(i));
    return 1;
}

int CPF_LIANG_NJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context) || CPF_LIANG_GZJAnalyse::IsRectangular(context)) return 0;
    StoreMatrix(new CLIANG_NJMatrix(context));
    CLIANG_NJMatrix& matrix = *GetMatrix();
    CPF_LIANG_NJRegularExp parser(context);
    CPF_LIANG_GZJAnalyse::AddSectionCells(context, parser, matrix);
    CPF_LIANG_GZJAnalyse::PrepareRuns(context, matrix, false);
    for (int i = 0; i < matrix.GetSize(); ++i) RunSpecialSectionCell(context, matrix.Cell(i));
    return 1;
}

void CPF_LIANG_NJAnalyse::GetEndTypes(CBizContext_PF_LIANG*, CLIANG_MatrixCell* cell, int& left, int& right)
{
    const int breaks = cell->GetBreakCode();
    const CString& code = cell->m_strCantileverCode;
    auto end = [](bool hasBreak, int side, bool free) { return hasBreak ? (side != 0 ? 16 : 32) : free ? 1 : 0; };
    left = end((breaks & 1) != 0, cell->m_nLeftBreakSide, code == L"1" || code == L"3");
    right = end((breaks & 2) != 0, cell->m_nRightBreakSide, code == L"2" || code == L"3");
}

int CPF_LIANG_NJAnalyse::MatchBreakPoints(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script)
{
    int left = 0, right = 0;
    GetEndTypes(context, cell, left, right);
    CPF_LIANG_GZJAnalyse::EndValues ends;
    CParms head;
    if (context->GetComType() == 113) {
        const CString& code = cell->m_strCantileverCode;
        script = tavrin::FirstMatch(kSupportingByCode, [&](const CodeScript& r) {
                     return !r.code || code == r.code;
                 })->script;
    } else if (left == 16 || left == 32 || right == 16 || right == 32) {
        auto row = [](int endType) {
            return tavrin::FirstMatch(kTorsionEnds, [endType](const EndScripts& r) { return r.endType == endType; });
        };
        const EndScripts* l = row(left);
        const EndScripts* r = row(right);
        script = CString(l->left) + L"|" + r->right + L"|梁\\框架梁\\扭筋\\扭筋有折点.js|梁\\框架梁\\扭筋\\折梁扭筋图号.js";
        ends = {l->value, r->value};
    } else {
        return 0;
    }
    RunBreakPointScript(context, cell, script, ends);
    return 1;
}

int CPF_LIANG_NJAnalyse::RunBreakPointScript(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell,
                                             const CString& script, const CPF_LIANG_GZJAnalyse::EndValues& ends)
{
    CParms parms;
    if (ends.left) {
        parms.Add(L"ztype", ends.left, L"左端类型", CParm::NUMBER);
        parms.Add(L"ytype", ends.right, L"右端类型", CParm::NUMBER);
    }
    cell->BuildParms(context, parms);
    ends.Restore(parms);
    if (parms.GetParm(L"clmg")) {
        // "clmg": grade entries joined by ";", each "...$value": the first for
        // grade A and below, the second for the others. A list too short for
        // the bar adds nothing and the run goes on.
        CStringArray entries;
        qvcommon::Split(parms.GetValue(L"clmg"), L";", entries);
        const CString grade = parms.GetValue(L"JB");
        const int index = grade.Compare(L"A") <= 0 ? 0 : 1;
        CStringArray parts;
        if (index < entries.GetSize()) qvcommon::Split(entries[index], L"$", parts);
        if (parts.GetSize() >= 2) {
            for (const wchar_t* name : {L"xbzmcd1", L"xbzmcd2", L"xbfzmcd1", L"xbfzmcd2"})
                parms.Add(name, parts[1], CString(), CParm::NUMBER);
        }
    }
    return context->ImpMacro(script, parms);
}

int CPF_LIANG_NJAnalyse::MatchInnerRun(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script)
{
    return MatchRules(kInnerRun, context, cell, script);
}

int CPF_LIANG_NJAnalyse::MatchEndSpans(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script)
{
    return MatchRules(kEndSpans, context, cell, script);
}

int CPF_LIANG_NJAnalyse::MatchWholeBeam(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script)
{
    return MatchRules(kWholeBeam, context, cell, script);
}

int CPF_LIANG_NJAnalyse::MatchSingleEndSpan(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell,
                                            CString& script)
{
    return MatchRules(kSingleEndSpan, context, cell, script);
}

int CPF_LIANG_NJAnalyse::MatchPosition(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell, CString& script)
{
    typedef int (*Rule)(CBizContext_PF_LIANG*, CLIANG_NJMatrixCell*, CString&);
    static const Rule kRules[] = {MatchInnerRun, MatchEndSpans, MatchWholeBeam, MatchSingleEndSpan};
    return tavrin::FirstMatch(kRules, [&](Rule rule) { return rule(context, cell, script) != 0; }) ? 1 : 0;
}

int CPF_LIANG_NJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell)
{
    CString script;
    if (MatchBreakPoints(context, cell, script)) return 1;
    if (!MatchPosition(context, cell, script)) return 0;
    CParms parms;
    cell->BuildParms(context, parms);
    return context->ImpMacro(script, parms);
}

int CPF_LIANG_NJAnalyse::RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_NJMatrixCell* cell)
{
    CString script;
    if (!MatchPosition(context, cell, script)) return 0;
    CParms parms;
    context->AddFlangeParms(cell->GetSpan(), parms);
    cell->BuildParms(context, parms);
    return context->ImpMacro(script, parms);
}
