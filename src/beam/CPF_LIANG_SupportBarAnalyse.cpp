// Left and right support bars: items and matrix, notation check and build,
// extension lengths, pipelines, script parameters and rule chains.
#include "beam/CPF_LIANG_SupportBarAnalyse.h"

#include <algorithm>
#include <memory>

#include "beam/BeamEndTypes.h"
#include "beam/BeamNotationCheck.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_YZZFJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJAnalyse.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "common/FirstMatch.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"


namespace {

using Side = CPF_LIANG_SupportBarAnalyse::Side;
using Item = CPF_LIANG_SupportBarAnalyse::CSupportCell;

// A support part's number, read whole (CBizContext_PF_LIANG::SupportPartText).
double SupportPart(const CString& text, const wchar_t* field)
{
    return numbertext::Number(CBizContext_PF_LIANG::SupportPartText(text), field);
}

Item* AsItem(CPF_LIANG_Analyse::CLIANG_MatrixCell* cell)
{
    return static_cast<Item*>(cell);
}

Item* NewItem(Side side)
{
    if (side == CPF_LIANG_SupportBarAnalyse::LeftSide) return new CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell;
    return new CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell;
}

// What tells the two kinds apart.
struct KindNames
{
    const wchar_t* counter;
    int category;
    const wchar_t* rowName;
    const wchar_t* checkMessage;
};
const KindNames kLeftNames = {L"zzzfj", 3, L"%d.左支座负筋%2d", L"第%d跨，左支座负筋格式不正确"};
const KindNames kRightNames = {L"yzzfj", 4, L"%d.右支座负筋%2d", L"第%d跨，右支座负筋格式不正确"};
const KindNames& Names(Side side)
{
    return side == CPF_LIANG_SupportBarAnalyse::LeftSide ? kLeftNames : kRightNames;
}

bool IsNonFrame(int type)
{
    return type == 121 || type == 122 || type == 123 || type == 125;
}

// ---- rule tables ----

enum SpanAt { AnySpan, EndSpan, NotEndSpan };

struct SupportRule
{
    int left;              // end kind, -1 any
    int right;
    const wchar_t* letter; // section letter, null any
    SpanAt span;           // the item's span at the beam's end on its side
    const wchar_t* endFlag; // the flag of the item's own end ("1"/"2"), null any
    bool endSupport;       // end-support flag "1"
    const wchar_t* path;
};

#define SAME L"梁\\框架梁\\同一支座上下两跨支座负筋标注相同\\"
#define DIFF L"梁\\框架梁\\同一支座上下两跨支座负筋标注不同\\"
#define ROOF L"梁\\屋面框架梁\\同一支座上下两跨支座负筋标注不同\\"
#define FRAME_SC L"梁\\框架梁\\截面改变\\支座负筋\\"
#define SECONDARY_SC L"梁\\次梁\\截面改变\\支座负筋\\"
#define ARC_SC L"梁\\弧形非框架梁\\截面改变\\支座负筋\\"

const SupportRule kY1[] = {{0, 0, nullptr, AnySpan, nullptr, false, SAME L"右支座负筋.js"}};
const SupportRule kY2[] = {{0, 8, nullptr, AnySpan, nullptr, false, DIFF L"右支座负筋.js"}};
const SupportRule kY3[] = {{-1, -1, L"L", AnySpan, nullptr, false, FRAME_SC L"右支座负筋直锚.js"},
                           {-1, -1, L"H", AnySpan, nullptr, false, FRAME_SC L"右支座负筋弯锚.js"}};
const SupportRule kY4[] = {{-1, -1, L"Z", EndSpan, nullptr, false, ROOF L"最后跨右支座负筋.js"},
                           {-1, -1, L"Z", NotEndSpan, L"1", false, SAME L"右支座负筋.js"},
                           {-1, -1, L"Z", NotEndSpan, L"2", false, DIFF L"右支座负筋.js"}};
const SupportRule kY5[] = {{-1, -1, L"Z", AnySpan, L"2", true, L"梁\\次梁\\右侧端支座负筋.js"},
                           {-1, -1, L"Z", AnySpan, L"2", false, DIFF L"右支座负筋.js"},
                           {-1, -1, L"Z", AnySpan, L"1", false, SAME L"右支座负筋.js"}};
const SupportRule kY6[] = {{-1, -1, L"L", AnySpan, nullptr, false, SECONDARY_SC L"右支座负筋直锚.js"},
                           {-1, -1, L"H", AnySpan, nullptr, false, SECONDARY_SC L"右支座负筋弯锚.js"}};
const SupportRule kY7[] = {{-1, -1, L"L", AnySpan, nullptr, false, ARC_SC L"右支座负筋直锚.js"},
                           {-1, -1, L"H", AnySpan, nullptr, false, ARC_SC L"右支座负筋弯锚.js"}};

const SupportRule kZ2[] = {{8, 0, nullptr, AnySpan, nullptr, false, DIFF L"左支座负筋.js"}};
const SupportRule kZ3[] = {{-1, -1, L"L", AnySpan, nullptr, false, FRAME_SC L"左支座负筋直锚.js"},
                           {-1, -1, L"H", AnySpan, nullptr, false, FRAME_SC L"左支座负筋弯锚.js"}};
const SupportRule kZ4[] = {{-1, -1, L"Z", EndSpan, nullptr, false, ROOF L"首跨左支座负筋.js"},
                           {-1, -1, L"Z", NotEndSpan, L"2", false, DIFF L"左支座负筋.js"}};
const SupportRule kZ5[] = {{-1, -1, L"Z", AnySpan, L"2", true, L"梁\\次梁\\左侧端支座负筋.js"},
                           {-1, -1, L"Z", AnySpan, L"2", false, DIFF L"左支座负筋.js"}};
const SupportRule kZ6[] = {{-1, -1, L"L", AnySpan, nullptr, false, SECONDARY_SC L"左支座负筋直锚.js"},
                           {-1, -1, L"H", AnySpan, nullptr, false, SECONDARY_SC L"左支座负筋弯锚.js"}};
const SupportRule kZ7[] = {{-1, -1, L"L", AnySpan, nullptr, false, ARC_SC L"左支座负筋直锚.js"},
                           {-1, -1, L"H", AnySpan, nullptr, false, ARC_SC L"左支座负筋弯锚.js"}};

// One link of a chain: a table of rows, the folded-end rule, or nothing (the chain ends).
struct RuleTable
{
    const SupportRule* rows;
    size_t count;
    bool folded;
};
template <size_t N> constexpr RuleTable T(const SupportRule (&rows)[N]) { return {rows, N, false}; }
constexpr RuleTable kFolded = {nullptr, 0, true};

enum Chain { Frame, Chain113, Chain112, Chain121, ChainArc };

// Chains per chain and side, in the order the rules are tried.
struct ChainRow
{
    RuleTable right[3];
    RuleTable left[3];
};
const ChainRow kChains[] = {
    {{T(kY1), T(kY2), T(kY3)}, {T(kZ2), T(kZ3), {}}},
    {{T(kY4), T(kY3), {}}, {T(kZ4), T(kZ3), {}}},
    {{kFolded, T(kY4), T(kY6)}, {kFolded, T(kZ4), T(kZ6)}},
    {{kFolded, T(kY5), T(kY6)}, {kFolded, T(kZ5), T(kZ6)}},
    {{kFolded, T(kY5), T(kY7)}, {kFolded, T(kZ5), T(kZ7)}},
};

struct ItemFacts
{
    int left = 0, right = 0;
    CString letter;     // section letter
    bool atEnd = false; // the span is the beam's end span on the item's side
    CString endFlag;    // the flag of the item's own end
    bool endSupport = false;
};

ItemFacts ReadFacts(CBizContext_PF_LIANG* context, Item* item)
{
    ItemFacts f;
    CPF_LIANG_SupportBarAnalyse::GetEndKinds(context, item, 14, f.left, f.right);
    f.letter = item->m_strWidthLetter != L"Z" ? item->m_strWidthLetter : item->m_strHeightLetter;
    const bool left = item->GetSide() == CPF_LIANG_SupportBarAnalyse::LeftSide;
    f.atEnd = left ? item->m_nSpan == 0 : item->m_nSpan == context->GetRowCount() - 1;
    f.endFlag = left ? item->m_strLeftEndFlag : item->m_strRightEndFlag;
    f.endSupport = item->EndSupport == L"1";
    return f;
}

bool Applies(const SupportRule& r, const ItemFacts& f)
{
    if (r.left >= 0 && r.left != f.left) return false;
    if (r.right >= 0 && r.right != f.right) return false;
    if (r.letter && f.letter != r.letter) return false;
    if (r.span == EndSpan && !f.atEnd) return false;
    if (r.span == NotEndSpan && f.atEnd) return false;
    if (r.endFlag && f.endFlag != r.endFlag) return false;
    if (r.endSupport && !f.endSupport) return false;
    return true;
}

Chain ChainOf(int type)
{
    switch (type) {
    case 113: return Chain113;
    case 112: return Chain112;
    case 121:
    case 125: return Chain121;
    case 122:
    case 123: return ChainArc;
    default: return Frame;
    }
}

} // namespace

// ---- item ----

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_SupportBarAnalyse::CSupportCell::Clone()
{
    Item* copy = NewItem(m_side);
    copy->CopyFrom(*this);
    copy->Extension = Extension;
    copy->NextExtension = NextExtension;
    copy->EndSupport = EndSupport;
    copy->SupportEndMask = SupportEndMask;
    return copy;
}

void CPF_LIANG_SupportBarAnalyse::CSupportCell::AddResultNames(CBizContext_PF_LIANG* context, CParms* parms)
{
    const KindNames& names = Names(m_side);
    const int n = context->GetWorkInt(m_nFirstSpan, names.counter);
    context->SetWorkInt(m_nFirstSpan, names.counter, n + 1);
    context->BuildIndexParms(m_nFirstSpan, names.category, n, *parms);
    SetResultParms(*parms);
    CString name;
    name.Format(names.rowName, context->GetSpanNo(m_nSpan), n);
    parms->SetValue(L"GJLB", name);
}

void CPF_LIANG_SupportBarAnalyse::CSupportCell::AddExtensionParms121(CBizContext_PF_LIANG* context, CParms* parms)
{
    const int next = m_side == LeftSide ? Extension : NextExtension;
    parms->Add(L"clsrcdz", IntToCString(Extension), L"左深入长度", 2);
    parms->Add(L"clsrcdy", IntToCString(next), L"右深入长度", 2);
}

void CPF_LIANG_SupportBarAnalyse::CSupportCell::AddExtensionParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    const int next = m_side == LeftSide ? Extension : NextExtension;
    parms->Add(L"srcdz", IntToCString(Extension), L"左深入长度", 2);
    parms->Add(L"srcdy", IntToCString(next), L"右深入长度", 2);
    // Lower rows of frame-supporting beams anchor with the second-range lengths.
    if (context->GetComType() == 113 && m_nRow >= 2) {
        if (CParm* from = parms->GetParm(L"sbdwmcd_secondrange1")) parms->SetValue(L"sbdwmcd1", from->GetParmValue());
        if (CParm* from = parms->GetParm(L"sbdwmcd_secondrange2")) parms->SetValue(L"sbdwmcd2", from->GetParmValue());
    }
}

void CPF_LIANG_SupportBarAnalyse::CSupportCell::BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    parms->Append(context->GetScriptParms());
    AddResultNames(context, parms);
    parms->Add(L"MGZ", IntToCString(context->GetMGZ(m_fDiameter, GetGrade())), L"锚固值", 2);
    context->SetSpanParms(m_nSpan, m_nSpan, *parms);
    context->SetSupportParms(*parms, m_nFirstSpan, m_nLastSpan);
    parms->Add(L"Lnq", IntToCString(context->GetLn(m_nSpan - 1)), L"前一跨净跨长", 2);
    parms->Add(L"Lnx", IntToCString(context->GetLn(m_nSpan + 1)), L"后一跨净跨长", 2);

    const bool left = m_side == LeftSide;
    if (m_strHeightLetter != L"Z") {
        parms->Add(L"gc1", IntToCString(left ? context->GetTopStep(m_nSpan) : 0), L"左标高差", 2);
        parms->Add(L"gc2", IntToCString(left ? 0 : context->GetTopStep(m_nSpan + 1)), L"右标高差", 2);
    } else if (m_strWidthLetter != L"Z") {
        parms->Add(L"gc1", IntToCString(left ? context->GetBbStep(m_nSpan) : 0), L"左梁宽差", 2);
        parms->Add(L"gc2", IntToCString(left ? 0 : context->GetBbStep(m_nSpan + 1)), L"右梁宽差", 2);
    }

    // The item runs with its extensions: a length its text writes for its row is read.
    std::unique_ptr<CPF_LIANG_SupportBarRegularExp>(NewParser(context, m_side))->GetExtensionLength(m_nSpan, m_nRow);
    if (IsNonFrame(context->GetComType())) AddExtensionParms121(context, parms);
    AddExtensionParms(context, parms);
    AddAnchorageParms(*parms, context);
    parms->Add(L"zLeanAng", FormatEndAngle(context, 1), L"左折点弧度", 4);
    parms->Add(L"yLeanAng", FormatEndAngle(context, 0), L"右折点弧度", 4);
}

// ---- matrix ----

CPF_LIANG_SupportBarAnalyse::CSupportMatrix::~CSupportMatrix()
{
    for (CLIANG_MatrixCell* cell : m_Cells) delete cell;
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::CopyFrom(const CSupportMatrix& other)
{
    if (&other == this) return;
    for (CLIANG_MatrixCell* cell : m_Cells) delete cell;
    m_Cells.RemoveAll();
    for (CLIANG_MatrixCell* cell : other.m_Cells) m_Cells.Add(cell->Clone());
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::AddCellFromItem(int row, int span, const CString& item)
{
    CStringArray groups;
    if (item.IsEmpty() || !CQvRegex::getValue(CPF_LIANG_SupportBarRegularExp::ItemPattern(), item, groups) ||
        groups.GetSize() < 2)
        return;
    Item* cell = NewItem(m_side);
    cell->SetSpan(span);
    cell->SetRow(row);
    cell->SetCount(numbertext::Integer(groups[0]));
    cell->SetText(groups[1]);
    if (groups.GetSize() > 2 && !groups[2].IsEmpty()) cell->Extension = numbertext::Integer(groups[2]);
    cell->ParseDiameter();
    m_Cells.Add(cell);
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::ComputeExtensions()
{
    // Each item's own: read when the item runs.
    const CBizContext_PF_LIANG::LengthPeek peek(m_pContext);
    for (CLIANG_MatrixCell* cell : m_Cells) {
        if (!cell) continue;
        AsItem(cell)->Extension = GetExtensionLength(cell, 0);
        if (m_side == RightSide) AsItem(cell)->NextExtension = GetExtensionLength(cell, 1);
    }
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::MergeIdenticalCells()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i) {
        CLIANG_MatrixCell* a = m_Cells[i];
        if (!a) continue;
        for (INT_PTR j = m_Cells.GetSize() - 1; j > i; --j) {
            CLIANG_MatrixCell* b = m_Cells[j];
            if (!b || a->m_nRow != b->m_nRow || a->m_nFirstSpan != b->m_nFirstSpan ||
                a->m_nLastSpan != b->m_nLastSpan || a->m_strText != b->m_strText ||
                !CLIANG_MatrixCell::IsSamePosition(a, b) || a->m_strWidthLetter != b->m_strWidthLetter ||
                a->m_strHeightLetter != b->m_strHeightLetter)
                continue;
            a->m_nCount += b->m_nCount;
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::SetEndMasks()
{
    for (CLIANG_MatrixCell* cell : m_Cells) {
        if (!cell) continue;
        const CString& flag = m_side == LeftSide ? cell->m_strLeftEndFlag : cell->m_strRightEndFlag;
        AsItem(cell)->SupportEndMask = flag == L"1" ? 0 : (m_side == LeftSide ? 1 : 2);
    }
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::MarkEndSupportCells()
{
    const int spans = m_pContext->GetRowCount();
    for (CLIANG_MatrixCell* cell : m_Cells) {
        if (!cell) continue;
        const bool atEnd = m_side == LeftSide ? cell->m_nSpan == 0 : cell->m_nSpan + 1 == spans;
        AsItem(cell)->EndSupport = atEnd ? L"1" : L"0";
    }
}

void CPF_LIANG_SupportBarAnalyse::CSupportMatrix::SplitCellAtBreakPoints(CLIANG_MatrixCell* run, int side)
{
    Item* item = AsItem(run);
    if (!item || !m_pContext) return;
    const int p = item->m_nFirstSpan;
    const double e = item->Extension;
    // A span without an axis length has no ratio to give; the run keeps its own.
    auto ratio = [this](double length, int span, double fallback) {
        const double kc = m_pContext->GetKC(span);
        return kc > 0 ? length / kc : fallback;
    };
    if (m_side == LeftSide) {
        // Bars that continue from the previous span stay whole.
        if (item->m_strLeftEndFlag == L"1") return;
        item->SupportEndMask = 1;
        item->SetEndRatio(ratio(m_pContext->GetA2(p) + e, p, item->m_dEndRatio));
    } else if (item->m_strRightEndFlag == L"1") {
        // Over the support into the next span; both ratios from the own-span extension.
        item->m_nLastSpan = p + 1;
        item->SupportEndMask = 0;
        item->SetStartRatio(1 - ratio(e + m_pContext->GetA3(p), p, 1 - item->m_dStartRatio));
        item->SetEndRatio(ratio(e + m_pContext->GetA2(p + 1), p + 1, item->m_dEndRatio));
    } else {
        item->SupportEndMask = 2;
        item->SetStartRatio(1 - ratio(m_pContext->GetA3(p) + e, p, 1 - item->m_dStartRatio));
    }
    CLIANG_Matrix::SplitCellAtBreakPoints(run, side);
}

int CPF_LIANG_SupportBarAnalyse::CSupportMatrix::GetExtensionLength(CLIANG_MatrixCell* cell, int side)
{
    CBizContext_PF_LIANG* c = m_pContext;
    const int k = cell->m_nSpan;
    const int r = cell->m_nRow;
    const int type = c->GetComType();
    const int last = c->GetRowCount() - 1;

    std::unique_ptr<CPF_LIANG_SupportBarRegularExp> parser(NewParser(c, m_side));
    const CString explicitLength = parser->GetExtensionLength(k, r);
    if (!explicitLength.IsEmpty()) return numbertext::Integer(explicitLength);

    auto rowFormula = [&](const wchar_t* first, const wchar_t* second, const wchar_t* further) {
        if (r <= 1) return first;
        if (r == 2 || (type == 121 && second == CString(L"srcd2"))) return second;
        return further;
    };
    const int own = c->GetLn(k);

    if (m_side == LeftSide) {
        int a = own;
        if (cell->m_strLeftEndFlag == L"1" || (type == 121 && cell->m_nFirstSpan > 0)) a = c->GetLn(k - 1);
        int value;
        if ((type == 121 || type == 122 || type == 123) && k == 0)
            value = c->EvalParmFormula(r <= 1 ? L"clsrcd1" : L"clsrcd2", own, own, 0, 0, 0);
        else
            value = c->EvalParmFormula(rowFormula(L"srcd1", L"srcd2", L"srcd3"), a, own, 0, 0, 0);
        return std::min(value, own);
    }

    int b = own;
    if (cell->m_strRightEndFlag == L"1") b = c->GetLn(k + 1);
    if (type == 121 && k + 1 <= last) b = c->GetLn(k + 1);
    int value;
    if ((type == 121 || type == 122 || type == 123) && k == last) {
        value = c->EvalParmFormula(r <= 1 ? L"clsrcd1" : L"clsrcd2", own, own, 0, 0, 0);
    } else if (type == 134 || type == 144) {
        // Foundation-type beams take their formula lengths as they come.
        const bool foundation = type == 144;
        const wchar_t* name = r <= 1 ? (foundation ? L"jcsrcd1" : L"srcd1")
                              : r == 2 ? (foundation ? L"jcsrcd2" : L"srcd2")
                                       : (foundation ? L"jcsrcd3" : L"srcd3");
        const int span = side == 0 ? b : own;
        return c->EvalParmFormula(name, span, span, 0, 0, 0);
    } else {
        value = c->EvalParmFormula(rowFormula(L"srcd1", L"srcd2", L"srcd3"), own, b, 0, 0, 0);
    }
    return std::min(value, side == 0 ? own : b);
}

// ---- analysis ----

CPF_LIANG_SupportBarAnalyse::~CPF_LIANG_SupportBarAnalyse() {}

CPF_LIANG_SupportBarRegularExp* CPF_LIANG_SupportBarAnalyse::NewParser(CBizContext_PF_LIANG* context, Side side)
{
    if (side == LeftSide) return new CPF_LIANG_ZZZFJRegularExp(context);
    return new CPF_LIANG_YZZFJRegularExp(context);
}

int CPF_LIANG_SupportBarAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    std::unique_ptr<CPF_LIANG_SupportBarRegularExp> parser(NewParser(context, m_side));
    return beam::CheckSpans(*this, *parser, context->GetRowCount(), Names(m_side).checkMessage);
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_SupportBarAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CSupportMatrix* matrix = m_side == LeftSide
                                 ? static_cast<CSupportMatrix*>(new CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix(context))
                                 : new CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix(context);
    std::unique_ptr<CPF_LIANG_SupportBarRegularExp> parser(NewParser(context, m_side));
    for (int i = 0, spans = context->GetRowCount(); i < spans; ++i) {
        for (int j = 1, rows = parser->GetRowCount(i); j <= rows; ++j) {
            CStringArray items;
            parser->GetRowItems(i, j, items);
            for (const CString& item : items) matrix->AddCellFromItem(j, i, item);
        }
    }
    matrix->MergeIdenticalCells();
    return matrix;
}

int CPF_LIANG_SupportBarAnalyse::BeginCalculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    if (!Matrix() || Matrix()->m_Cells.IsEmpty()) return 1;
    return -1;
}

void CPF_LIANG_SupportBarAnalyse::CalculateAll(CBizContext_PF_LIANG* context, int chain)
{
    CellArray& cells = Matrix()->m_Cells;
    for (INT_PTR i = 0; i < cells.GetSize(); ++i)
        if (cells[i]) CalculateWithChain(context, cells[i], chain);
}

int CPF_LIANG_SupportBarAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    Matrix()->ComputeExtensions();
    Matrix()->MergeIdenticalCells();
    Matrix()->SetEndMasks();
    CalculateAll(context, Frame);
    return 1;
}

int CPF_LIANG_SupportBarAnalyse::Calculate113(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    Matrix()->ComputeExtensions();
    Matrix()->MergeIdenticalCells();
    CalculateAll(context, Chain113);
    return 1;
}

int CPF_LIANG_SupportBarAnalyse::Calculate112(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    Matrix()->ComputeExtensions();
    Matrix()->MergeIdenticalCells();
    Matrix()->SplitAtBreakPoints(0);
    CalculateAll(context, Chain112);
    return 1;
}

int CPF_LIANG_SupportBarAnalyse::Calculate121(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    Matrix()->ComputeExtensions();
    Matrix()->MarkEndSupportCells();
    Matrix()->MergeIdenticalCells();
    Matrix()->SplitAtBreakPoints(0);
    CalculateAll(context, ChainOf(context->GetComType()));
    return 1;
}


// ---- rules ----

void CPF_LIANG_SupportBarAnalyse::GetEndKinds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int mask,
                                              int& left, int& right)
{
    Item* item = AsItem(cell);
    const int breaks = item->GetBreakCode();
    const bool step = item->m_strHeightLetter != L"Z";
    auto kind = [&](int bit) {
        if ((mask & 4) && (breaks & bit)) return 4;
        if ((mask & 2) && step) return 2;
        if ((mask & 8) && (item->SupportEndMask & bit)) return 8;
        return 0;
    };
    left = kind(1);
    right = kind(2);
}

int CPF_LIANG_SupportBarAnalyse::ChooseFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    Item* item = AsItem(cell);
    int left = 0, right = 0;
    GetEndKinds(context, cell, 14, left, right);
    if (left != 4 && right != 4) return 0;
    const bool rightItem = item->GetSide() == RightSide;
    // The end support of a left item is at span 0, of a right item at the last span.
    const bool atEndSupport = rightItem ? item->m_nSpan == context->GetRowCount() - 1 : item->m_nSpan == 0;

    CString leftScript, rightScript, ztype, ytype;
    double a = 0, b = 0;
    if (left == 4) {
        leftScript = L"梁\\框架梁\\支座负筋\\左折点.js", ztype = L"4";
    } else if (left == 2 || left == 8) {
        leftScript = atEndSupport ? L"梁\\框架梁\\支座负筋\\左端端支座锚固.js" : L"梁\\框架梁\\支座负筋\\左端中间支座锚固.js";
        ztype = atEndSupport ? L"5" : L"1";
    } else {
        leftScript = L"梁\\框架梁\\支座负筋\\左端悬空.js", ztype = L"6";
        if (rightItem) a = SupportPart(context->GetValue(item->m_nFirstSpan, L"A2"), L"A2");
    }
    if (right == 4) {
        rightScript = L"梁\\框架梁\\支座负筋\\右折点.js", ytype = L"4";
    } else if (right == 2 || right == 8) {
        rightScript = atEndSupport ? L"梁\\框架梁\\上部钢筋\\右端端支座锚固.js" : L"梁\\框架梁\\上部钢筋\\右端中间支座锚固.js";
        ytype = atEndSupport ? L"5" : L"1";
    } else {
        rightScript = L"梁\\框架梁\\支座负筋\\右端悬空.js", ytype = L"6";
        if (rightItem) b = SupportPart(context->GetValue(item->m_nLastSpan, L"A3"), L"A3");
    }
    const CString script = leftScript + L"|" + rightScript + L"|" + L"梁\\框架梁\\支座负筋\\支座钢筋有折点.js" + L"|" +
                           L"梁\\框架梁\\支座负筋\\折梁支座负筋图号.js";

    CParms parms;
    parms.Add(L"ztype", ztype, L"左端类型", 2);
    parms.Add(L"ytype", ytype, L"右端类型", 2);
    item->BuildScriptParms(context, &parms);
    // The item's own end types hold over whatever the template carried.
    beam::KeepEndType(parms, L"ztype", ztype, L"左端类型");
    beam::KeepEndType(parms, L"ytype", ytype, L"右端类型");
    const int breaks = item->GetBreakCode();
    int lnz = context->GetLengthBetween(item->m_nFirstSpan, item->m_nLastSpan, breaks, item->m_dStartRatio,
                                        item->m_dEndRatio);
    if (!(breaks & 1)) lnz += static_cast<int>(a);
    if (!(breaks & 2)) lnz += static_cast<int>(b);
    parms.Add(L"Lnz", IntToCString(lnz), CString(), 2);
    context->ImpMacro(script, parms);
    return 1;
}

void CPF_LIANG_SupportBarAnalyse::CalculateWithChain(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                                     int chain)
{
    const ChainRow& row = kChains[chain];
    const RuleTable* tables = m_side == LeftSide ? row.left : row.right;
    const ItemFacts facts = ReadFacts(context, AsItem(cell));
    for (int t = 0; t < 3; ++t) {
        const RuleTable& table = tables[t];
        if (table.folded) {
            if (ChooseFoldedEnds(context, cell)) return;
            continue;
        }
        if (!table.rows) break;
        const SupportRule* rule = tavrin::FirstMatch(table.rows, table.rows + table.count,
                                                     [&](const SupportRule& r) { return Applies(r, facts); });
        if (!rule) continue;
        CParms parms;
        AsItem(cell)->BuildScriptParms(context, &parms);
        context->ImpMacro(rule->path, parms);
        return;
    }
}

void CPF_LIANG_SupportBarAnalyse::CalculateCell(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item)
{
    CalculateWithChain(context, item, Frame);
}

void CPF_LIANG_SupportBarAnalyse::CalculateCell113(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item)
{
    CalculateWithChain(context, item, Chain113);
}

void CPF_LIANG_SupportBarAnalyse::CalculateCell112(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item)
{
    CalculateWithChain(context, item, Chain112);
}

void CPF_LIANG_SupportBarAnalyse::CalculateCell121(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item)
{
    CalculateWithChain(context, item, ChainOf(context->GetComType()) == ChainArc ? ChainArc : Chain121);
}
