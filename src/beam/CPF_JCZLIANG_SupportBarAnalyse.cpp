#include "beam/CPF_JCZLIANG_SupportBarAnalyse.h"

#include <climits>
#include <cwchar>

#include "beam/BeamNotationCheck.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_JCZLIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "common/FirstMatch.h"
#include "platform/base/CQvRegex.h"
#include "platform/steel/CPfLiang.h"

namespace {

typedef CPF_JCZLIANG_SupportBarAnalyse SB;

const CString& ItemPattern()
{
    static const CString p = L"\\A(\\d+)([A-G]\\d+)(?>\\s+-(\\d+))?\\z";
    return p;
}

void AddNumber(CParms* parms, const wchar_t* name, int value, const wchar_t* caption)
{
    parms->Add(name, IntToCString(value), caption, CParm::NUMBER);
}

// ---- rule rows

enum Where
{
    AnyWhere,
    FirstAtStart,  // F = 0
    LastAtEnd,     // La = n - 1
    SpanAtStart,   // S = 0
    SpanAfterStart,// S > 0
    SpanAtEnd,     // S = n - 1
    SpanBeforeEnd  // S < n - 1
};
enum MaskTest { AnyMask, HasBit, LacksBit }; // the bit of the run's own end: 1 left, 2 right
enum LetterOf { LetterL, LetterW, LetterH };
enum RowTest { AnyRow, Row1, Row2Up };

struct SupportRule
{
    Where where;
    MaskTest mask;
    LetterOf letterOf;
    const wchar_t* letters; // "Z", "H", "L" or "LH"; null any
    wchar_t flag;           // RE of right runs, LE of left runs; 0 any
    RowTest row;
    const wchar_t* path;
};

// Right support bars.
const SupportRule kYP[] = {
    {LastAtEnd, HasBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\尾跨右支座负筋与上部连通.js"},
    {LastAtEnd, LacksBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\尾跨右支座负筋与上部不连通.js"},
    {SpanBeforeEnd, AnyMask, LetterL, L"Z", L'1', AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\中间跨支座负筋.js"},
    {SpanBeforeEnd, AnyMask, LetterL, L"Z", L'2', AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\右支座负筋.js"},
};
const SupportRule kY1[] = {
    {SpanAtEnd, HasBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础主梁\\支座负筋\\最后跨右支座负筋与上部连通.js"},
    {SpanAtEnd, LacksBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础主梁\\支座负筋\\最后跨右支座负筋与上部不连通.js"},
    {SpanBeforeEnd, AnyMask, LetterL, L"Z", L'1', AnyRow, L"梁\\基础主梁\\支座负筋\\中间跨支座负筋.js"},
    {SpanBeforeEnd, AnyMask, LetterL, L"Z", L'2', AnyRow, L"梁\\基础主梁\\支座负筋\\右支座负筋.js"},
};
const SupportRule kY2[] = {
    {AnyWhere, AnyMask, LetterH, L"H", 0, AnyRow, L"梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row2Up, L"梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚第二排.js"},
};
// Rule 1 tests the width letter against "L", a letter the width never takes: kept as written.
const SupportRule kY3[] = {
    {AnyWhere, AnyMask, LetterW, L"L", 0, AnyRow, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚第二排.js"},
    {AnyWhere, LacksBit, LetterW, L"H", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚且不连通.js"},
    {AnyWhere, HasBit, LetterW, L"H", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚且连通.js"},
    {AnyWhere, AnyMask, LetterW, L"H", 0, Row2Up, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\右支座负筋弯锚第二排.js"},
};
const SupportRule kYQ[] = {
    {AnyWhere, AnyMask, LetterL, L"Z", 0, AnyRow, L"梁\\基础主梁\\支座负筋\\右支座负筋.js"},
};
const SupportRule kYS1[] = {
    {AnyWhere, AnyMask, LetterL, L"Z", L'1', AnyRow, L"梁\\基础主梁\\支座负筋\\中间跨支座负筋.js"},
    {AnyWhere, AnyMask, LetterL, L"Z", L'2', AnyRow, L"梁\\基础次梁\\支座负筋\\右支座负筋.js"},
};
const SupportRule kYS2[] = {
    {AnyWhere, AnyMask, LetterH, L"H", 0, AnyRow, L"梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row2Up, L"梁\\基础主梁\\截面改变\\支座负筋\\右支座负筋弯锚第二排.js"},
};
const SupportRule kYS3[] = {
    {AnyWhere, AnyMask, LetterW, L"LH", 0, AnyRow, L"梁\\基础次梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
};

// Left support bars.
const SupportRule kZP[] = {
    {FirstAtStart, HasBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\首跨左支座负筋与上部连通.js"},
    {FirstAtStart, LacksBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\首跨左支座负筋与上部不连通.js"},
    {SpanAfterStart, AnyMask, LetterL, L"Z", L'2', AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\支座负筋\\左支座负筋.js"},
};
const SupportRule kZ1[] = {
    {SpanAtStart, HasBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础主梁\\支座负筋\\首跨左支座负筋与上部连通.js"},
    {SpanAtStart, LacksBit, LetterL, L"Z", 0, AnyRow, L"梁\\基础主梁\\支座负筋\\首跨左支座负筋与上部不连通.js"},
    {SpanAfterStart, AnyMask, LetterL, L"Z", L'2', AnyRow, L"梁\\基础主梁\\支座负筋\\左支座负筋.js"},
};
const SupportRule kZ2[] = {
    {AnyWhere, AnyMask, LetterH, L"H", 0, AnyRow, L"梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row2Up, L"梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚第二排.js"},
};
const SupportRule kZ3[] = {
    {AnyWhere, AnyMask, LetterW, L"L", 0, AnyRow, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚第二排.js"},
    {AnyWhere, HasBit, LetterW, L"H", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚且连通.js"},
    {AnyWhere, LacksBit, LetterW, L"H", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚且不连通.js"},
    {AnyWhere, AnyMask, LetterW, L"H", 0, Row2Up, L"梁\\基础主梁\\截面改变\\支座负筋\\梁宽不同\\左支座负筋弯锚第二排.js"},
};
const SupportRule kZQ[] = {
    {AnyWhere, AnyMask, LetterL, L"Z", 0, AnyRow, L"梁\\基础主梁\\支座负筋\\左支座负筋.js"},
};
const SupportRule kZS1[] = {
    {AnyWhere, AnyMask, LetterL, L"Z", L'2', AnyRow, L"梁\\基础次梁\\支座负筋\\左支座负筋.js"},
};
const SupportRule kZS2[] = {
    {AnyWhere, AnyMask, LetterH, L"H", 0, AnyRow, L"梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row1, L"梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚.js"},
    {AnyWhere, AnyMask, LetterH, L"L", 0, Row2Up, L"梁\\基础主梁\\截面改变\\支座负筋\\左支座负筋弯锚第二排.js"},
};
const SupportRule kZS3[] = {
    {AnyWhere, AnyMask, LetterW, L"LH", 0, AnyRow, L"梁\\基础次梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
};

struct Group
{
    const SupportRule* first;
    const SupportRule* last;
};
template <size_t N>
constexpr Group G(const SupportRule (&rows)[N])
{
    return {rows, rows + N};
}

// The pile-cap group, then the ordinary groups, per kind and type.
struct Chain
{
    Group cap;
    Group groups[3];
};
const Chain kRight131 = {G(kYP), {G(kY1), G(kY2), G(kY3)}};
const Chain kRight132 = {G(kYQ), {G(kYS1), G(kYS2), G(kYS3)}};
const Chain kLeft131 = {G(kZP), {G(kZ1), G(kZ2), G(kZ3)}};
const Chain kLeft132 = {G(kZQ), {G(kZS1), G(kZS2), G(kZS3)}};

bool InSet(const wchar_t* set, const CString& value)
{
    return !set || (value.GetLength() == 1 && std::wcschr(set, value.GetAt(0)) != nullptr);
}

bool Applies(const SupportRule& r, SB::CSupportCell* c, int spans)
{
    const int s = c->GetSpan();
    switch (r.where)
    {
    case FirstAtStart: if (c->GetFirstSpan() != 0) return false; break;
    case LastAtEnd: if (c->GetLastSpan() != spans - 1) return false; break;
    case SpanAtStart: if (s != 0) return false; break;
    case SpanAfterStart: if (s <= 0) return false; break;
    case SpanAtEnd: if (s != spans - 1) return false; break;
    case SpanBeforeEnd: if (s >= spans - 1) return false; break;
    case AnyWhere: break;
    }
    const unsigned bit = c->GetSide() == SB::LeftSide ? 1u : 2u;
    if ((r.mask == HasBit && !(c->m_uEndMask & bit)) || (r.mask == LacksBit && (c->m_uEndMask & bit))) return false;
    const CString& w = c->m_strWidthLetter;
    const CString& letter = r.letterOf == LetterW ? w : r.letterOf == LetterH ? c->m_strHeightLetter
                                                  : (w != L"Z" ? w : c->m_strHeightLetter);
    if (!InSet(r.letters, letter)) return false;
    const CString& flag = c->GetSide() == SB::LeftSide ? c->m_strLeftEndFlag : c->m_strRightEndFlag;
    if (r.flag && !(flag.GetLength() == 1 && flag.GetAt(0) == r.flag)) return false;
    if ((r.row == Row1 && c->GetRow() != 1) || (r.row == Row2Up && c->GetRow() <= 1)) return false;
    return true;
}

const SupportRule* FirstIn(const Group& g, SB::CSupportCell* c, int spans)
{
    return tavrin::FirstMatch(g.first, g.last, [&](const SupportRule& r) { return Applies(r, c, spans); });
}

CString Choose(const Chain& chain, bool pileCap, CBizContext_PF_LIANG* context, SB::CSupportCell* cell)
{
    const int spans = context->GetRowCount();
    const SupportRule* rule = pileCap ? FirstIn(chain.cap, cell, spans) : nullptr;
    for (const Group& g : chain.groups)
    {
        if (rule) break;
        rule = FirstIn(g, cell, spans);
    }
    return rule ? CString(rule->path) : CString();
}

} // namespace

// ---------------------------------------------------------------- run

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_JCZLIANG_SupportBarAnalyse::CSupportCell::Clone()
{
    return (new CSupportCell(m_side))->CopySupport(*this);
}

CPF_JCZLIANG_SupportBarAnalyse::CSupportCell* CPF_JCZLIANG_SupportBarAnalyse::CSupportCell::CopySupport(
    const CSupportCell& other)
{
    CopyFrom(other);
    m_nExtension = other.m_nExtension;
    m_nNextExtension = other.m_nNextExtension;
    return this;
}

void CPF_JCZLIANG_SupportBarAnalyse::CSupportCell::AddResultNames(CBizContext_PF_LIANG* context, CParms* parms)
{
    const bool left = m_side == LeftSide;
    const wchar_t* counter = left ? L"zzzfj" : L"yzzfj";
    const int first = GetFirstSpan();
    const int k = context->GetWorkInt(first, counter);
    context->SetWorkInt(first, counter, k + 1);
    context->BuildIndexParms(first, left ? 3 : 4, k, *parms);
    SetResultParms(*parms);
    CString name;
    name.Format(left ? L"%d.左支座负筋%2d" : L"%d.右支座负筋%2d", context->GetSpanNo(GetSpan()), k);
    parms->SetValue(L"GJLB", name);
}

void CPF_JCZLIANG_SupportBarAnalyse::CSupportCell::AddExtensionParms(CBizContext_PF_LIANG*, CParms* parms)
{
    // A left run has one extension: all four names carry it.
    const int z = m_nExtension;
    const int y = m_side == LeftSide ? m_nExtension : m_nNextExtension;
    AddNumber(parms, L"jcsrcdz", z, L"左深入长度");
    AddNumber(parms, L"jcsrcdy", y, L"右深入长度");
    AddNumber(parms, L"srcdz", z, L"左深入长度");
    AddNumber(parms, L"srcdy", y, L"右深入长度");
}

void CPF_JCZLIANG_SupportBarAnalyse::CSupportCell::BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    const int s = GetSpan();
    parms->Append(context->GetScriptParms());
    AddResultNames(context, parms);
    // The template holds "MGZ" too; the later entry is the one the script reads.
    AddNumber(parms, L"MGZ", context->GetMGZ(GetDiameter(), GetGrade()), L"锚固值");
    context->SetSpanParms(s, s, *parms);
    context->SetSupportParms(*parms, GetFirstSpan(), GetLastSpan());
    AddNumber(parms, L"Loz", context->GetKCSum(GetFirstSpan(), GetLastSpan()), L"总轴间距");
    // The step is at the run's own support: the left one for left runs.
    const bool left = m_side == LeftSide;
    if (m_strHeightLetter != L"Z")
    {
        AddNumber(parms, L"gc1", left ? context->GetBottomStep(s) : 0, L"左标高差");
        AddNumber(parms, L"gc2", left ? 0 : context->GetBottomStep(s + 1), L"右标高差");
    }
    else if (m_strWidthLetter != L"Z")
    {
        AddNumber(parms, L"gc1", left ? context->GetBbStep(s) : 0, L"左梁宽差");
        AddNumber(parms, L"gc2", left ? 0 : context->GetBbStep(s + 1), L"右梁宽差");
    }
    // The run takes its extensions: a length its text writes for its row is read.
    if (m_side == LeftSide)
    {
        CPF_LIANG_ZZZFJRegularExp texts(context);
        beam::WrittenLength(texts, GetSpan(), GetRow());
    }
    else
    {
        CPF_LIANG_YZZFJRegularExp texts(context);
        beam::WrittenLength(texts, GetSpan(), GetRow());
    }
    AddExtensionParms(context, parms);
    AddAnchorageParms(*parms, context);
}

// ---------------------------------------------------------------- matrix

CPF_JCZLIANG_SupportBarAnalyse::CSupportMatrix::~CSupportMatrix()
{
    for (CLIANG_MatrixCell* run : m_Cells) delete run;
    m_Cells.RemoveAll();
}

void CPF_JCZLIANG_SupportBarAnalyse::CSupportMatrix::AddCellFromItem(int row, int span, const CString& item)
{
    if (item.IsEmpty()) return;
    CQvWhat what;
    if (!CQvRegex::getValue(ItemPattern(), item, what, 0)) return;
    CSupportCell* cell = NewCell();
    cell->SetSpan(span);
    cell->SetRow(row);
    cell->SetCount(beam::ClampedCount(what[1]));
    cell->SetText(what[2]);
    // Stored as written; the computed extensions replace it before any rule reads it.
    if (!what[3].IsEmpty()) cell->m_nExtension = beam::ClampedCount(what[3]);
    cell->ParseDiameter();
    m_Cells.Add(cell);
}

void CPF_JCZLIANG_SupportBarAnalyse::CSupportMatrix::ComputeExtensions()
{
    // Each item's own: read when the item runs.
    const CBizContext_PF_LIANG::LengthPeek peek(m_pContext);
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
    {
        CSupportCell* c = Cell(i);
        if (m_side == LeftSide)
            c->m_nExtension = CPF_JCZLIANG_KZJAnalyse::GetLeftSupportExtension(this, c);
        else
        {
            c->m_nExtension = CPF_JCZLIANG_KZJAnalyse::GetRightSupportExtension(this, c, 0);
            c->m_nNextExtension = CPF_JCZLIANG_KZJAnalyse::GetRightSupportExtension(this, c, 1);
        }
    }
}

void CPF_JCZLIANG_SupportBarAnalyse::CSupportMatrix::MergeIdenticalCells()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
    {
        CLIANG_MatrixCell* a = m_Cells[i];
        for (INT_PTR j = m_Cells.GetSize() - 1; j > i; --j)
        {
            CLIANG_MatrixCell* b = m_Cells[j];
            if (a->GetRow() != b->GetRow() || a->GetFirstSpan() != b->GetFirstSpan() ||
                a->GetLastSpan() != b->GetLastSpan() || a->GetText() != b->GetText() ||
                !CLIANG_MatrixCell::IsSamePosition(a, b) || a->m_uEndMask != b->m_uEndMask)
                continue;
            const long long sum = static_cast<long long>(a->GetCount()) + b->GetCount();
            a->SetCount(sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

// ---------------------------------------------------------------- analysis

CPF_JCZLIANG_SupportBarAnalyse::~CPF_JCZLIANG_SupportBarAnalyse() = default;

int CPF_JCZLIANG_SupportBarAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    if (!context) return 0;
    if (m_side == LeftSide)
    {
        CPF_LIANG_ZZZFJRegularExp parser(context);
        return beam::CheckSpans(*this, parser, context->GetRowCount(), L"第%d跨，左支座负筋格式不正确");
    }
    CPF_LIANG_YZZFJRegularExp parser(context);
    return beam::CheckSpans(*this, parser, context->GetRowCount(), L"第%d跨，右支座负筋格式不正确");
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_JCZLIANG_SupportBarAnalyse::BuildSupportMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CSupportMatrix* matrix = NewMatrix(context);
    CPF_LIANG_ZZZFJRegularExp leftParser(context);
    CPF_LIANG_YZZFJRegularExp rightParser(context);
    CPF_LIANG_SupportBarRegularExp& parser =
        m_side == LeftSide ? static_cast<CPF_LIANG_SupportBarRegularExp&>(leftParser) : rightParser;
    CStringArray items;
    for (int span = 0, n = context->GetRowCount(); span < n; ++span)
    {
        const int rows = parser.GetRowCount(span);
        for (int j = 1; j <= rows; ++j)
        {
            items.RemoveAll();
            parser.GetRowItems(span, j, items);
            for (const CString& item : items) matrix->AddCellFromItem(rows - j + 1, span, item);
        }
    }
    matrix->MergeIdenticalCells();
    return matrix;
}

int CPF_JCZLIANG_SupportBarAnalyse::Calculate(CBizContext_PF_LIANG* context, int type)
{
    if (!CheckNotation(context)) return 0;
    CSupportMatrix* m = dynamic_cast<CSupportMatrix*>(m_pMatrix);
    if (!m || m->m_Cells.GetSize() == 0) return 1;
    m->ComputeExtensions();
    m->MergeIdenticalCells();
    for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i)
    {
        if (type == 131)
            CalculateCell131(context, m->Cell(i));
        else
            CalculateCell132(context, m->Cell(i));
    }
    return 1;
}

int CPF_JCZLIANG_SupportBarAnalyse::Calculate131(CBizContext_PF_LIANG* context)
{
    return Calculate(context, 131);
}

int CPF_JCZLIANG_SupportBarAnalyse::Calculate132(CBizContext_PF_LIANG* context)
{
    return Calculate(context, 132);
}

CString CPF_JCZLIANG_SupportBarAnalyse::ChooseScript131(CBizContext_PF_LIANG* context, CSupportCell* cell)
{
    if (!context || !cell) return CString();
    const bool left = cell->GetSide() == LeftSide;
    const bool cap = context->GetValue(cell->GetSpan(), left ? CPfLiang::zzzType : CPfLiang::yzzType) == L"4";
    return Choose(left ? kLeft131 : kRight131, cap, context, cell);
}

CString CPF_JCZLIANG_SupportBarAnalyse::ChooseScript132(CBizContext_PF_LIANG* context, CSupportCell* cell)
{
    if (!context || !cell) return CString();
    const bool left = cell->GetSide() == LeftSide;
    // Secondary beams look at the support at the run's own end.
    const bool cap = left ? context->GetValue(cell->GetFirstSpan(), CPfLiang::zzzType) == L"4"
                          : context->GetValue(cell->GetLastSpan(), CPfLiang::yzzType) == L"4";
    return Choose(left ? kLeft132 : kRight132, cap, context, cell);
}

void CPF_JCZLIANG_SupportBarAnalyse::CalculateCell131(CBizContext_PF_LIANG* context, CSupportCell* cell)
{
    const CString script = ChooseScript131(context, cell);
    if (script.IsEmpty()) return;
    CParms parms;
    cell->BuildScriptParms(context, &parms);
    context->ImpMacro(script, parms);
}

void CPF_JCZLIANG_SupportBarAnalyse::CalculateCell132(CBizContext_PF_LIANG* context, CSupportCell* cell)
{
    const CString script = ChooseScript132(context, cell);
    if (script.IsEmpty()) return;
    CParms parms;
    cell->BuildScriptParms(context, &parms);
    context->ImpMacro(script, parms);
}
