#include "beam/CPF_LIANG_SBPJAnalyse.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <memory>

#include "beam/BeamSpanSummary.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_TCJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "platform/mfc/NumberText.h"


namespace {

typedef CPF_LIANG_Analyse::CLIANG_MatrixCell Cell;
typedef CPF_LIANG_Analyse::CellArray CellArray;
typedef CPF_LIANG_SupportBarAnalyse SupportA;

// The kinds' calculation of each beam type; a type not listed calculates no bar.
struct Dispatch
{
    int codes[4];
    int (CPF_LIANG_KZJAnalyse::*top)(CBizContext_PF_LIANG*);
    int (SupportA::*support)(CBizContext_PF_LIANG*);
    int (CPF_LIANG_XBGJAnalyse::*bottom)(CBizContext_PF_LIANG*);
};

const Dispatch kDispatch[] = {
    {{111, 115, 116, 134}, &CPF_LIANG_KZJAnalyse::Calculate, &SupportA::Calculate, &CPF_LIANG_XBGJAnalyse::Calculate},
    {{112}, &CPF_LIANG_KZJAnalyse::Calculate112, &SupportA::Calculate112, &CPF_LIANG_XBGJAnalyse::Calculate112},
    {{113}, &CPF_LIANG_KZJAnalyse::Calculate113, &SupportA::Calculate113, &CPF_LIANG_XBGJAnalyse::Calculate113},
    {{121, 122, 123, 125}, &CPF_LIANG_KZJAnalyse::Calculate121, &SupportA::Calculate121,
     &CPF_LIANG_XBGJAnalyse::Calculate121},
    {{144}, &CPF_LIANG_KZJAnalyse::Calculate144, &SupportA::Calculate144, &CPF_LIANG_XBGJAnalyse::Calculate144},
};

const Dispatch* FindDispatch(int type)
{
    for (const Dispatch& d : kDispatch)
        for (int code : d.codes)
            if (code != 0 && code == type) return &d;
    return nullptr;
}

bool Covers(Cell* run, int span)
{
    return run->GetFirstSpan() <= span && span <= run->GetLastSpan();
}

bool OneOf(const CString& letter, const wchar_t* letters)
{
    return letter.GetLength() == 1 && wcschr(letters, letter[0]) != nullptr;
}

// The first support item read in span that carries the run's bars and changes
// no section at its ends; null when none has bars left.
Cell* FindJoinableItem(CPF_LIANG_Analyse::CLIANG_Matrix* support, Cell* run, int span)
{
    CellArray* items = support ? support->GetCells() : nullptr;
    if (!items) return nullptr;
    for (Cell* item : *items)
        if (item && item->GetCount() > 0 && item->GetSpan() == span && item->GetRow() == run->GetRow() &&
            item->GetDiameter() == run->GetDiameter() && item->GetText() == run->GetText() &&
            item->m_strHeightLetter == L"Z" && item->m_strWidthLetter == L"Z")
            return item;
    return nullptr;
}

// A copy of the run with count bars and the two end flags, appended to cells.
void AddPiece(CellArray* cells, Cell* run, int count, const wchar_t* right, const wchar_t* left)
{
    if (count <= 0) return;
    Cell* piece = run->Clone();
    piece->SetCount(count);
    piece->m_strRightEndFlag = right;
    piece->m_strLeftEndFlag = left;
    cells->Add(piece);
}

// Deletes the run and empties its entry; RemoveEmptyCells drops the entry.
void DropRun(CellArray* cells, Cell* run)
{
    for (INT_PTR i = 0; i < cells->GetSize(); ++i)
        if (cells->GetAt(i) == run) {
            delete run;
            cells->SetAt(i, nullptr);
            return;
        }
}

// Keeps the smallest value of a summary column; an empty column takes any.
void KeepSmallest(CBizContext_PF_LIANG* context, const wchar_t* column, int span, int value)
{
    if (span < 0 || span >= context->GetRowCount()) return;
    CString old = context->GetSpanText(column, span);
    if (old.IsEmpty() || value < numbertext::Integer(old, column))
        context->SetSpanText(column, span, IntToCString(value));
}

// The tag of bars that begin where tag's bars end on the same side, and back.
CString OppositeTag(const CString& tag)
{
    if (tag == L"UC") return L"UH";
    if (tag == L"UH") return L"UC";
    if (tag == L"BC") return L"BH";
    return L"BC";
}

} // namespace

CPF_LIANG_SBPJAnalyse::CPF_LIANG_SBPJAnalyse() : m_KeptLeft(nullptr), m_KeptRight(nullptr), m_KeptBottom(nullptr)
{
}

CPF_LIANG_SBPJAnalyse::~CPF_LIANG_SBPJAnalyse() = default;

int CPF_LIANG_SBPJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    m_pContext = context;
    if (!context) return 0;

    // 1. The five builds, each behind its kind's notation check.
    {
        CPF_LIANG_TCJAnalyse continuous(L"stcj");
        std::unique_ptr<CLIANG_Matrix> checked(continuous.BuildMatrix(context));
        if (!checked) return 0;
        // Needed only for the check: released here, before any bar is made.
    }
    std::unique_ptr<CPF_LIANG_KZJAnalyse> topA(new CPF_LIANG_KZJAnalyse);
    std::unique_ptr<CPF_LIANG_ZZZFJAnalyse> leftA;
    std::unique_ptr<CPF_LIANG_YZZFJAnalyse> rightA;
    std::unique_ptr<CPF_LIANG_XBGJAnalyse> bottomA;
    if (!(topA->m_pMatrix = topA->BuildMatrix(context))) return 0;
    leftA.reset(new CPF_LIANG_ZZZFJAnalyse);
    if (!(leftA->m_pMatrix = leftA->BuildMatrix(context))) return 0;
    rightA.reset(new CPF_LIANG_YZZFJAnalyse);
    if (!(rightA->m_pMatrix = rightA->BuildMatrix(context))) return 0;
    bottomA.reset(new CPF_LIANG_XBGJAnalyse);
    if (!(bottomA->m_pMatrix = bottomA->BuildMatrix(context))) return 0;

    TopMatrix* top = static_cast<TopMatrix*>(topA->m_pMatrix);
    SupportMatrix* left = static_cast<SupportMatrix*>(leftA->m_pMatrix);
    SupportMatrix* right = static_cast<SupportMatrix*>(rightA->m_pMatrix);
    BottomMatrix* bottom = static_cast<BottomMatrix*>(bottomA->m_pMatrix);
    m_pTopMatrix = top;
    m_pLeftMatrix = left;
    m_pRightMatrix = right;
    m_pBottomMatrix = bottom;
    // The pointers are the analyses' matrices: they must not outlive this call.
    struct Release
    {
        CPF_LIANG_SBPJAnalyse* self;
        ~Release()
        {
            self->m_pTopMatrix = nullptr;
            self->m_pLeftMatrix = nullptr;
            self->m_pRightMatrix = nullptr;
            self->m_pBottomMatrix = nullptr;
        }
    } release{this};

    // 2.
    WriteSpanBarCounts(context);
    JoinRuns(top, left, right, bottom);
    RunKinds(context, *topA, *leftA, *rightA, *bottomA);
    // 20.
    WriteExtensionLengths(context);
    UpdateMaxDiameters();
    CPF_LIANG_ZZZFJRegularExp(context).NameUnreadLengths();
    CPF_LIANG_YZZFJRegularExp(context).NameUnreadLengths();
    // 21. The analyses go in reverse order of their making.
    bottomA.reset();
    rightA.reset();
    leftA.reset();
    topA.reset();
    return 1;
}

// Steps 3 to 18: the support items against the top runs, the runs joined
// across supports and spans, the width changes at supports.
void CPF_LIANG_SBPJAnalyse::JoinRuns(TopMatrix* top, SupportMatrix* left, SupportMatrix* right, BottomMatrix* bottom)
{
    // 3. Left support items against the top runs.
    CellArray a, b;
    left->SubtractRunsFromSupportItems(top, &a, nullptr);
    top->MergeSupportItems(left, &a, 0, nullptr);
    top->RemoveEmptyCells();
    // 4. The same on the right.
    right->SubtractRunsFromSupportItems(top, &a, &b);
    top->MergeSupportItems(right, &a, 1, &b);
    for (Cell* copy : a) delete copy;
    for (Cell* copy : b) delete copy;
    a.RemoveAll();
    b.RemoveAll();
    top->RemoveEmptyCells();
    // 5.
    const int join = left->IsFjpjfsMode1();
    // 6.
    PairSupportRuns(left, right);
    MarkSupportSteps(left, right);
    // 7.
    if (join) CPF_LIANG_KZJAnalyse::JoinMeetingSupportBars(top, left, right);
    // 8.
    top->SortBySpanRow();
    top->MergeAdjacentRuns();
    // 9. - 10.
    SetRunEndFlags(top, left, right);
    top->ComputeEndExtensions();
    // 11.
    if (join) {
        CPF_LIANG_KZJAnalyse::JoinRightSupportBars(top, right);
        CPF_LIANG_KZJAnalyse::JoinLeftSupportBars(top, left);
    }
    // 12. - 13.
    CPF_LIANG_KZJAnalyse::JoinRunsAcrossSpan(top);
    if (join) PairSupportRuns(left, right);
    // 14.
    bottom->SeparateNotAnchoredCells();
    if (bottom->IsXbpjfsMode2()) bottom->MergeAdjacentRuns();
    // 15. - 17.
    ApplyTopWidthChanges(top, left, right);
    if (join) AddSupportItemsAtWidthChanges(top, left, right);
    ApplyBottomWidthChanges(bottom);
    // 18.
    top->MergeAdjacentRuns();
    if (bottom->IsXbpjfsMode2()) bottom->MergeAdjacentRuns();
    top->RemoveEmptyCells();
    left->RemoveEmptyCells();
    right->RemoveEmptyCells();
    bottom->RemoveEmptyCells();

}

// Step 19: the kinds' calculations; their answers do not change ours.
void CPF_LIANG_SBPJAnalyse::RunKinds(CBizContext_PF_LIANG* context, CPF_LIANG_KZJAnalyse& top,
                                     CPF_LIANG_ZZZFJAnalyse& left, CPF_LIANG_YZZFJAnalyse& right,
                                     CPF_LIANG_XBGJAnalyse& bottom)
{
    if (const Dispatch* d = FindDispatch(context->GetComType())) {
        const bool keep = d->codes[0] == 144;
        if (keep) {
            // The top copy appends; the other three replace what they held.
            for (Cell* run : m_KeptTop.m_Cells) delete run;
            m_KeptTop.m_Cells.RemoveAll();
        }
        (top.*d->top)(context);
        top.NameUnreadShapes(context);
        if (keep) {
            m_pTopMatrix = static_cast<TopMatrix*>(top.m_pMatrix);
            if (m_pTopMatrix) m_KeptTop.CopyFrom(*m_pTopMatrix);
        }
        (left.*d->support)(context);
        if (keep) {
            m_pLeftMatrix = static_cast<SupportMatrix*>(left.m_pMatrix);
            if (m_pLeftMatrix) m_KeptLeft.CopyFrom(*m_pLeftMatrix);
        }
        (right.*d->support)(context);
        if (keep) {
            m_pRightMatrix = static_cast<SupportMatrix*>(right.m_pMatrix);
            if (m_pRightMatrix) m_KeptRight.CopyFrom(*m_pRightMatrix);
        }
        (bottom.*d->bottom)(context);
        if (keep) {
            m_pBottomMatrix = static_cast<BottomMatrix*>(bottom.m_pMatrix);
            if (m_pBottomMatrix) m_KeptBottom.CopyFrom(*m_pBottomMatrix);
        }
    }
}

// ---------------------------------------------------------------- summaries

void CPF_LIANG_SBPJAnalyse::WriteSpanBarCounts(CBizContext_PF_LIANG* context)
{
    CLIANG_Matrix* const matrices[4] = {m_pTopMatrix, m_pLeftMatrix, m_pRightMatrix, m_pBottomMatrix};
    beam::WriteSpanBarCounts(context, matrices);
}

void CPF_LIANG_SBPJAnalyse::MarkSupportSteps(SupportMatrix* left, SupportMatrix* right)
{
    beam::MarkSupportSteps(m_pContext, left, right, &CBizContext_PF_LIANG::GetTopLevel);
}

void CPF_LIANG_SBPJAnalyse::WriteExtensionLengths(CBizContext_PF_LIANG* context)
{
    // The span table keeps them for later analyses; no bar runs with them here.
    const CBizContext_PF_LIANG::LengthPeek peek(context);
    const int spans = context->GetRowCount();
    if (m_pLeftMatrix)
        for (Cell* item : m_pLeftMatrix->m_Cells)
            if (item && item->GetRow() <= 1)
                KeepSmallest(context, L"ZSRCD", item->GetSpan(), m_pLeftMatrix->GetExtensionLength(item, 0));
    if (m_pRightMatrix)
        for (Cell* item : m_pRightMatrix->m_Cells) {
            if (!item || item->GetRow() > 1) continue;
            KeepSmallest(context, L"YSRCD", item->GetSpan(), m_pRightMatrix->GetExtensionLength(item, 0));
            if (item->m_strRightEndFlag == L"1")
                KeepSmallest(context, L"ZSRCD", item->GetSpan() + 1, m_pRightMatrix->GetExtensionLength(item, 1));
        }
    if (m_pTopMatrix)
        for (Cell* cell : m_pTopMatrix->m_Cells) {
            auto* run = static_cast<CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell*>(cell);
            if (!run || run->GetRow() > 1) continue;
            const int s = run->GetSpan();
            if (s > 0 && run->m_strLeftEndFlag == L"1") KeepSmallest(context, L"YSRCD", s - 1, run->m_nLeftExtension);
            if (s + 1 < spans && run->m_strRightEndFlag == L"1")
                KeepSmallest(context, L"ZSRCD", s + 1, run->m_nRightExtension);
        }
}

void CPF_LIANG_SBPJAnalyse::UpdateMaxDiameters()
{
    CLIANG_Matrix* matrices[] = {m_pLeftMatrix, m_pRightMatrix, m_pTopMatrix, m_pBottomMatrix};
    for (CLIANG_Matrix* m : matrices)
        if (m) m->UpdateMaxDia();
}

// ---------------------------------------------------------------- run ends

void CPF_LIANG_SBPJAnalyse::SetRunEndFlags(TopMatrix* top, SupportMatrix* left, SupportMatrix* right)
{
    if (!top || !m_pContext) return;
    CellArray present;
    for (Cell* run : top->m_Cells)
        if (run) present.Add(run);
    for (Cell* run : present) {
        switch (run->GetCantileverCodeInt(m_pContext)) {
        case 3:
            run->m_strRightEndFlag = L"2";
            run->m_strLeftEndFlag = L"2";
            break;
        case 1: JoinRunRightEnd(top, left, run); break;
        case 2: JoinRunLeftEnd(top, right, run); break;
        default: JoinRunBothEnds(top, left, right, run); break;
        }
    }
    top->RemoveEmptyCells();
    if (right) right->RemoveEmptyCells();
    if (left) left->RemoveEmptyCells();
}

void CPF_LIANG_SBPJAnalyse::JoinRunRightEnd(TopMatrix* top, SupportMatrix* left, CLIANG_MatrixCell* run)
{
    Cell* z = FindJoinableItem(left, run, run->GetLastSpan() + 1);
    const int m = run->GetCount(), n = z ? z->GetCount() : 0;
    const int joined = std::min(m, n);
    AddPiece(&top->m_Cells, run, joined, L"1", L"2");
    if (joined > 0) z->SetCount(z->GetCount() - joined);
    AddPiece(&top->m_Cells, run, m - n, L"2", L"2");
    DropRun(&top->m_Cells, run);
}

void CPF_LIANG_SBPJAnalyse::JoinRunLeftEnd(TopMatrix* top, SupportMatrix* right, CLIANG_MatrixCell* run)
{
    Cell* y = FindJoinableItem(right, run, run->GetFirstSpan() - 1);
    const int m = run->GetCount(), n = y ? y->GetCount() : 0;
    const int joined = std::min(m, n);
    AddPiece(&top->m_Cells, run, joined, L"2", L"1");
    if (joined > 0) y->SetCount(y->GetCount() - joined);
    AddPiece(&top->m_Cells, run, m - n, L"2", L"2");
    DropRun(&top->m_Cells, run);
}

void CPF_LIANG_SBPJAnalyse::JoinRunBothEnds(TopMatrix* top, SupportMatrix* left, SupportMatrix* right,
                                            CLIANG_MatrixCell* run)
{
    Cell* y = FindJoinableItem(right, run, run->GetFirstSpan() - 1);
    Cell* z = FindJoinableItem(left, run, run->GetLastSpan() + 1);
    const int m = run->GetCount(), ly = y ? y->GetCount() : 0, rz = z ? z->GetCount() : 0;
    const int both = std::min({m, ly, rz});
    const int rightOnly = std::max(0, std::min(m, rz) - ly);
    const int leftOnly = std::max(0, std::min(m, ly) - rz);
    const int none = std::max(0, m - std::max(ly, rz));
    AddPiece(&top->m_Cells, run, both, L"1", L"1");
    AddPiece(&top->m_Cells, run, rightOnly, L"1", L"2");
    AddPiece(&top->m_Cells, run, leftOnly, L"2", L"1");
    AddPiece(&top->m_Cells, run, none, L"2", L"2");
    if (y) y->SetCount(y->GetCount() - std::max(0, both) - leftOnly);
    if (z) z->SetCount(z->GetCount() - std::max(0, both) - rightOnly);
    DropRun(&top->m_Cells, run);
}

void CPF_LIANG_SBPJAnalyse::AddSupportItemsAtWidthChanges(TopMatrix* top, SupportMatrix* left, SupportMatrix* right)
{
    if (!top) return;
    CellArray added[2]; // left items, right items
    for (Cell* run : top->m_Cells) {
        if (!run || run->m_strWidthLetter == L"Z") continue;
        const CString& letter = run->m_strWidthLetter;
        if (left && run->m_strRightEndFlag == L"1" && !OneOf(letter, L"BEGH")) {
            Cell* item = new CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell;
            item->SetCount(run->GetCount());
            item->SetText(run->GetText());
            item->SetDiameter(run->GetDiameter());
            item->SetRow(run->GetRow());
            item->SetSpan(run->GetLastSpan());
            item->SetLastSpan(run->GetLastSpan() + 1);
            added[0].Add(item);
        }
        if (right && run->m_strLeftEndFlag == L"1" && !OneOf(letter, L"ACDF")) {
            Cell* item = new CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell;
            item->SetCount(run->GetCount());
            item->SetText(run->GetText());
            item->SetDiameter(run->GetDiameter());
            item->SetRow(run->GetRow());
            item->SetSpan(run->GetFirstSpan() - 1);
            item->SetLastSpan(run->GetFirstSpan());
            added[1].Add(item);
        }
    }
    for (Cell* item : added[0]) left->m_Cells.Add(item);
    for (Cell* item : added[1]) right->m_Cells.Add(item);
    if (left) left->RemoveEmptyCells();
    if (right) right->RemoveEmptyCells();
}

// ---------------------------------------------------------------- width changes

long long CPF_LIANG_SBPJAnalyse::BarSpacing(long long width, long long cover, int bars, int span)
{
    const long long s = (width - 2 * cover) / (bars - 1);
    if (s > 0) return s;
    // Too narrow for its bars: nothing to divide by, and no count to take.
    SetErrorInfo(RowMessage(L"第%d跨右端支座处梁宽变化：梁宽%lld减两倍保护层%lld不足以排布%d根上部或下部钢筋，该侧未按变截面断开钢筋",
                            span, width, cover, bars));
    return 0;
}

int CPF_LIANG_SBPJAnalyse::BarsToTake(long long difference, long long spacing)
{
    const long long n = difference / spacing + 1;
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

void CPF_LIANG_SBPJAnalyse::ApplyTopWidthChanges(TopMatrix* top, SupportMatrix* left, SupportMatrix* right)
{
    CBizContext_PF_LIANG* c = m_pContext;
    if (!c || !top) return;
    for (int i = 0; i + 1 < c->GetRowCount(); ++i)
        if (c->GetBb(i) != c->GetBb(i + 1) || c->GetLeftWidth(i) != c->GetLeftWidth(i + 1))
            SplitTopBarsAtWidthChange(top, left, right, i);
    SupportMatrix* supports[] = {left, right};
    for (SupportMatrix* m : supports)
        if (m)
            for (Cell* item : m->m_Cells)
                if (item && item->m_strWidthLetter != L"Z" && !item->m_strWidthLetter.IsEmpty())
                    item->m_strWidthLetter = L"H";
    ReplaceTagsByFinalLetters(top);
}

void CPF_LIANG_SBPJAnalyse::ApplyBottomWidthChanges(BottomMatrix* bottom)
{
    CBizContext_PF_LIANG* c = m_pContext;
    if (!c || !bottom) return;
    for (int i = 0; i + 1 < c->GetRowCount(); ++i)
        if (c->GetBb(i) != c->GetBb(i + 1) || c->GetLeftWidth(i) != c->GetLeftWidth(i + 1))
            SplitBottomBarsAtWidthChange(bottom, i);
    ReplaceTagsByFinalLetters(bottom);
}

void CPF_LIANG_SBPJAnalyse::ReplaceTagsByFinalLetters(CLIANG_Matrix* matrix)
{
    CellArray* cells = matrix ? matrix->GetCells() : nullptr;
    if (!cells || !m_pContext) return;
    const int last = m_pContext->GetRowCount() - 1;
    for (Cell* run : *cells) {
        if (!run) continue;
        CString& letter = run->m_strWidthLetter;
        if (letter == L"UH" || letter == L"BH")
            letter = run->GetLastSpan() == last ? L"B" : L"H";
        else if (letter == L"UC" || letter == L"BC")
            letter = run->GetFirstSpan() == 0 ? L"A" : L"C";
        else if (letter == L"UCH" || letter == L"BCH")
            letter = L"K";
    }
}

void CPF_LIANG_SBPJAnalyse::SplitTopBarsAtWidthChange(TopMatrix* top, SupportMatrix* left, SupportMatrix* right,
                                                      int i)
{
    CBizContext_PF_LIANG* c = m_pContext;
    // Wide enough for any width or count an input row can hold.
    const long long w1 = c->GetBb(i), w2 = c->GetBb(i + 1);
    const long long l1 = c->GetLeftWidth(i), l2 = c->GetLeftWidth(i + 1);
    const long long r1 = w1 - l1, r2 = w2 - l2, cover = c->GetBhc();
    const int n1 = top->GetSpanCount(i), n2 = top->GetSpanCount(i + 1);
    if (n1 <= 1 || n2 <= 1) return;
    // One side of the beam: bars beyond the narrower span stop at the support
    // (C, the wider span is this one) or begin there (H); what the top runs
    // cannot give comes from the support items on that side.
    auto side = [&](long long a, long long b, const wchar_t* stop, const wchar_t* begin) {
        if (a - b > cover) {
            if (long long s = BarSpacing(w1, cover, n1, i)) {
                const int t = SplitAtWidthChange(top, i, BarsToTake(a - cover - b, s), stop);
                SplitAtWidthChange(right, i, t, stop);
            }
        } else if (b - a > cover) {
            if (long long s = BarSpacing(w2, cover, n2, i)) {
                const int t = SplitAtWidthChange(top, i, BarsToTake(b - cover - a, s), begin);
                SplitAtWidthChange(left, i, t, begin);
            }
        }
    };
    side(l1, l2, L"UC", L"UH");
    side(r1, r2, L"BC", L"BH");
}

void CPF_LIANG_SBPJAnalyse::SplitBottomBarsAtWidthChange(BottomMatrix* bottom, int i)
{
    CBizContext_PF_LIANG* c = m_pContext;
    const long long w1 = c->GetBb(i), w2 = c->GetBb(i + 1);
    const long long l1 = c->GetLeftWidth(i), l2 = c->GetLeftWidth(i + 1);
    const long long r1 = w1 - l1, r2 = w2 - l2, cover = c->GetBhc();
    const int n1 = bottom->GetSpanCount(i), n2 = bottom->GetSpanCount(i + 1);
    if (n1 <= 1 || n2 <= 1) return;
    // The bottom bars count the whole difference, without the cover.
    auto side = [&](long long a, long long b, const wchar_t* stop, const wchar_t* begin) {
        if (a - b > cover) {
            if (long long s = BarSpacing(w1, cover, n1, i)) SplitAtWidthChange(bottom, i, BarsToTake(a - b, s), stop);
        } else if (b - a > cover) {
            if (long long s = BarSpacing(w2, cover, n2, i)) SplitAtWidthChange(bottom, i, BarsToTake(b - a, s), begin);
        }
    };
    side(l1, l2, L"UC", L"UH");
    side(r1, r2, L"BC", L"BH");
}

int CPF_LIANG_SBPJAnalyse::SplitAtWidthChange(CLIANG_Matrix* matrix, int i, int n, const CString& tag)
{
    if (!matrix || !matrix->GetCells() || n == 0) return n;
    const CString opposite = OppositeTag(tag);
    const bool leftSide = tag[0] == L'U';
    CellArray first, others, step, second;
    CollectRunsAtSpan(matrix, i, opposite, first, 1);
    CollectRunsAtSpan(matrix, i, opposite, others, 0);
    FilterByWidthTag(others, L"!=", leftSide ? L"BC" : L"UC", step);
    FilterByWidthTag(step, L"!=", leftSide ? L"BH" : L"UH", second);
    const int rest = TakeBarsAtSupport(matrix, i, first, n, tag);
    return TakeBarsAtSupport(matrix, i, second, rest, tag);
}

void CPF_LIANG_SBPJAnalyse::CollectRunsAtSpan(CLIANG_Matrix* matrix, int i, const CString& tag, CellArray& list,
                                              int flag)
{
    CellArray* cells = matrix ? matrix->GetCells() : nullptr;
    if (!cells) return;
    for (Cell* run : *cells)
        if (run && Covers(run, i) && (run->m_strWidthLetter == tag) == (flag == 1)) list.Add(run);
}

void CPF_LIANG_SBPJAnalyse::FilterByWidthTag(const CellArray& source, const CString& op, const CString& tag,
                                             CellArray& target)
{
    target.RemoveAll();
    const bool keepEqual = op == L"=";
    for (Cell* run : source)
        if (run && (run->m_strWidthLetter == tag) == keepEqual) target.Add(run);
}

int CPF_LIANG_SBPJAnalyse::TakeBarsAtSupport(CLIANG_Matrix* matrix, int i, CellArray& list, int n,
                                             const CString& tag)
{
    CellArray* cells = matrix ? matrix->GetCells() : nullptr;
    if (!cells) return n;
    const bool stop = tag[1] == L'C';
    const CString both = tag[0] == L'U' ? L"UCH" : L"BCH";
    const CString opposite = OppositeTag(tag);
    // The pieces of a run split at the support: the new end takes the tag, or
    // both tags when the run already had the other change at its other end.
    auto letterPieces = [&](const CString& old, Cell* leftPiece, Cell* rightPiece) {
        Cell* tagged = stop ? leftPiece : rightPiece;
        Cell* other = stop ? rightPiece : leftPiece;
        if (old == opposite) {
            tagged->m_strWidthLetter = both;
            other->m_strWidthLetter = L"Z";
        } else {
            tagged->m_strWidthLetter = tag;
        }
    };
    for (INT_PTR k = 0; k < list.GetSize() && n > 0; ++k) {
        Cell* run = list[k];
        const CString old = run->m_strWidthLetter;
        const int give = std::min(n, run->GetCount());
        if (give <= 0) continue;
        Cell* leftPiece = nullptr;
        Cell* rightPiece = nullptr;
        if (SplitOffAtSupport(run, i, give, leftPiece, rightPiece)) {
            letterPieces(old, leftPiece, rightPiece);
            cells->Add(leftPiece);
            cells->Add(rightPiece);
        } else if (give < run->GetCount()) {
            Cell* copy = run->Clone();
            copy->SetCount(give);
            copy->m_strWidthLetter = tag;
            cells->Add(copy);
            run->SetCount(run->GetCount() - give);
        } else {
            run->m_strWidthLetter = tag;
        }
        n -= give;
    }
    matrix->RemoveEmptyCells();
    return n;
}

int CPF_LIANG_SBPJAnalyse::SplitOffAtSupport(CLIANG_MatrixCell* run, int i, int n, CLIANG_MatrixCell*& left,
                                             CLIANG_MatrixCell*& right)
{
    left = right = nullptr;
    if (!(run->GetFirstSpan() <= i && i < run->GetLastSpan())) return 0;
    left = run->Clone();
    left->SetCount(n);
    left->SetLastSpan(i);
    left->SetEndRatio(1.0); // the piece ends at the support itself
    right = run->Clone();
    right->SetCount(n);
    right->SetFirstSpan(i + 1);
    right->SetStartRatio(0);
    run->SetCount(run->GetCount() - n);
    return 1;
}
