// How far the foundation beams' support bars reach into their spans, and the
// joins that count bars once where mid-span runs and support runs continue
// each other.
#include "beam/CPF_JCZLIANG_KZJAnalyse.h"

#include <algorithm>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef CPF_LIANG_Analyse::CLIANG_MatrixCell Run;
typedef CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell MidRun;

const wchar_t* ExtensionFormula(int row)
{
    return row == 1 ? L"jcsrcd1" : row == 2 ? L"jcsrcd2" : L"jcsrcd3";
}

// The written length when there is one (never capped: the surveyor wrote it),
// else the row's formula over the longer of the two axis lengths, capped.
int Extension(CBizContext_PF_LIANG* c, Run* run, const CString& written, int hbSpan, int hc, int kc1, int kc2, int cap)
{
    if (!written.IsEmpty()) return numbertext::Integer(written);
    const int mgz = c->GetMGZ(run->GetDiameter(), run->GetGrade());
    const int length = c->EvalParmFormula(ExtensionFormula(run->GetRow()), kc1, kc2, mgz, c->GetHb(hbSpan), hc);
    return std::min(length, cap);
}

} // namespace

// Foundation beams number their rows from the bottom: row 1 is the last row
// written. The support text's length of the same row is the one written for
// that group.
CString beam::WrittenLength(CPF_LIANG_SupportBarRegularExp& texts, int span, int row)
{
    const int rows = texts.GetRowCount(span);
    return texts.GetExtensionLength(span, rows > 0 && row <= rows ? rows - row + 1 : row);
}

namespace {

bool SameBars(Run* a, Run* b)
{
    return a->GetRow() == b->GetRow() && a->GetDiameter() == b->GetDiameter() && a->GetText() == b->GetText();
}

CPF_LIANG_Analyse::CellArray* CellsOf(CPF_LIANG_Analyse::CLIANG_Matrix* m)
{
    return m ? m->GetCells() : nullptr;
}

// The first run of the far-side matrix read in span with the run's bars and
// no section change: the bars the run's end continues into.
Run* FarSideRun(CPF_LIANG_Analyse::CLIANG_Matrix* far, Run* run, int span)
{
    CPF_LIANG_Analyse::CellArray* cells = CellsOf(far);
    if (!cells) return nullptr;
    for (Run* r : *cells)
        if (r && r->GetSpan() == span && SameBars(r, run) && r->m_strWidthLetter == L"Z" && r->m_strHeightLetter == L"Z")
            return r;
    return nullptr;
}

void AddCopy(CPF_LIANG_Analyse::CellArray& cells, Run* run, int count, const wchar_t* right, const wchar_t* left)
{
    if (count <= 0) return;
    Run* copy = run->Clone();
    copy->SetCount(count);
    copy->m_strRightEndFlag = right;
    copy->m_strLeftEndFlag = left;
    cells.Add(copy);
}

// A run continues over the bars of other: when other has fewer bars, a copy of
// the run takes them over and the run keeps the rest; otherwise the run itself
// goes on and other keeps what is left. Returns the run that goes on.
MidRun* TakeOver(CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix* mid, MidRun* run, Run* other)
{
    if (other->GetCount() < run->GetCount())
    {
        const int k = other->GetCount();
        run->SetCount(run->GetCount() - k);
        other->SetCount(0);
        MidRun* copy = static_cast<MidRun*>(run->Clone());
        copy->SetCount(k);
        mid->m_Cells.Add(copy);
        return copy;
    }
    other->SetCount(other->GetCount() - run->GetCount());
    return run;
}

} // namespace

// ---------------------------------------------------------------- extensions

int CPF_JCZLIANG_KZJAnalyse::GetLeftSupportExtension(CLIANG_Matrix* matrix, CLIANG_MatrixCell* run)
{
    CBizContext_PF_LIANG* c = matrix ? matrix->GetContext() : nullptr;
    if (!c || !run) return 0;
    const int s = run->GetSpan();
    CPF_LIANG_ZZZFJRegularExp texts(c);
    const int before = run->m_strLeftEndFlag == L"1" ? c->GetKC(s - 1) : c->GetKC(s);
    return Extension(c, run, beam::WrittenLength(texts, s, run->GetRow()), s, beam::CheckedSum(c->GetA1(s), c->GetA2(s)),
                     c->GetKC(s), before, c->GetKC(s));
}

int CPF_JCZLIANG_KZJAnalyse::GetRightSupportExtension(CLIANG_Matrix* matrix, CLIANG_MatrixCell* run, int side)
{
    CBizContext_PF_LIANG* c = matrix ? matrix->GetContext() : nullptr;
    if (!c || !run) return 0;
    const int s = run->GetSpan();
    const bool continues = run->m_strRightEndFlag == L"1";
    CPF_LIANG_YZZFJRegularExp texts(c);
    const int after = continues ? c->GetKC(s + 1) : c->GetKC(s);
    const int cap = side == 1 && continues ? c->GetKC(s + 1) : c->GetKC(s);
    return Extension(c, run, beam::WrittenLength(texts, s, run->GetRow()), s, beam::CheckedSum(c->GetA3(s), c->GetA4(s)),
                     c->GetKC(s), after, cap);
}

int CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::GetLeftNeighbourExtension(CLIANG_MatrixCell* run)
{
    CBizContext_PF_LIANG* c = m_pContext;
    if (!c || !run || run->m_strLeftEndFlag != L"1") return 0;
    const int first = run->GetFirstSpan(), s = first - 1;
    CPF_LIANG_YZZFJRegularExp texts(c);
    return Extension(c, run, beam::WrittenLength(texts, s, run->GetRow()), first, c->GetA3(s) + c->GetA4(s),
                     c->GetKC(s), c->GetKC(first), c->GetKC(s));
}

int CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::GetRightNeighbourExtension(CLIANG_MatrixCell* run)
{
    CBizContext_PF_LIANG* c = m_pContext;
    if (!c || !run || run->m_strRightEndFlag != L"1") return 0;
    const int last = run->GetLastSpan(), s = last + 1;
    CPF_LIANG_ZZZFJRegularExp texts(c);
    return Extension(c, run, beam::WrittenLength(texts, s, run->GetRow()), last, c->GetA1(s) + c->GetA2(s),
                     c->GetKC(s), c->GetKC(last), c->GetKC(s));
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::SetNeighbourExtensions()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
    {
        CLIANG_KZJMatrixCell* run = Cell(i);
        run->m_nLeftExtension = GetLeftNeighbourExtension(run);
        run->m_nRightExtension = GetRightNeighbourExtension(run);
    }
}

// ---------------------------------------------------------------- joins

void CPF_JCZLIANG_KZJAnalyse::MergeCoveringSupportBars(CLIANG_KZJMatrix* mid, CLIANG_Matrix* left, CLIANG_Matrix* right)
{
    CellArray* lefts = CellsOf(left);
    CellArray* rights = CellsOf(right);
    CBizContext_PF_LIANG* c = mid ? mid->GetContext() : nullptr;
    if (!mid || !lefts || !rights || !c) return;
    for (INT_PTR i = lefts->GetSize() - 1; i >= 0; --i)
    {
        Run* l = lefts->GetAt(i);
        if (!l) continue;
        for (INT_PTR j = rights->GetSize() - 1; j >= 0; --j)
        {
            Run* r = rights->GetAt(j);
            if (!r || r->GetSpan() != l->GetSpan() || !SameBars(l, r)) continue;
            const long long reach = static_cast<long long>(GetLeftSupportExtension(left, l)) +
                                    GetRightSupportExtension(right, r, 0);
            if (reach >= c->GetKC(l->GetSpan()))
            {
                // Both support bars reach each other: their common bars run
                // through the span as one mid-span run.
                const int m = std::min(l->GetCount(), r->GetCount());
                Run* more = l->GetCount() >= r->GetCount() ? l : r;
                Run* fewer = more == l ? r : l;
                more->SetCount(more->GetCount() - m);
                fewer->SetCount(0);
                CLIANG_KZJMatrixCell* joined = new CLIANG_KZJMatrixCell;
                joined->SetSpan(l->GetSpan());
                joined->SetRow(l->GetRow());
                joined->SetText(l->GetText());
                joined->SetDiameter(l->GetDiameter());
                joined->SetCount(m);
                mid->m_Cells.Add(joined);
            }
            break;
        }
    }
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::JoinAtRightEnd(CLIANG_MatrixCell* run, CLIANG_Matrix* left)
{
    Run* far = FarSideRun(left, run, run->GetLastSpan() + 1);
    const int n = run->GetCount();
    const int d = far ? far->GetCount() : 0;
    const int c = std::min(n, d);
    AddCopy(m_Cells, run, c, L"1", L"2");
    if (c > 0) far->SetCount(far->GetCount() - c);
    AddCopy(m_Cells, run, n - d, L"2", L"2");
    run->SetCount(0);
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::JoinAtLeftEnd(CLIANG_MatrixCell* run, CLIANG_Matrix* right)
{
    Run* far = FarSideRun(right, run, run->GetFirstSpan() - 1);
    const int n = run->GetCount();
    const int d = far ? far->GetCount() : 0;
    const int c = std::min(n, d);
    AddCopy(m_Cells, run, c, L"2", L"1");
    if (c > 0) far->SetCount(far->GetCount() - c);
    AddCopy(m_Cells, run, n - d, L"2", L"2");
    run->SetCount(0);
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::JoinAtBothEnds(CLIANG_MatrixCell* run, CLIANG_Matrix* left,
                                                              CLIANG_Matrix* right)
{
    Run* farRight = FarSideRun(left, run, run->GetLastSpan() + 1);
    Run* farLeft = FarSideRun(right, run, run->GetFirstSpan() - 1);
    const int n = run->GetCount();
    const int dr = farRight ? farRight->GetCount() : 0;
    const int dl = farLeft ? farLeft->GetCount() : 0;
    // Every bar lands in exactly one group: both + rightOnly + leftOnly + neither = n.
    const int both = std::min(n, std::min(dl, dr));
    const int rightOnly = std::min(n, dr) - both;
    const int leftOnly = std::min(n, dl) - both;
    const int neither = std::max(0, n - std::max(dl, dr));
    AddCopy(m_Cells, run, both, L"1", L"1");
    AddCopy(m_Cells, run, rightOnly, L"1", L"2");
    AddCopy(m_Cells, run, leftOnly, L"2", L"1");
    AddCopy(m_Cells, run, neither, L"2", L"2");
    if (farRight) farRight->SetCount(farRight->GetCount() - both - rightOnly);
    if (farLeft) farLeft->SetCount(farLeft->GetCount() - both - leftOnly);
    run->SetCount(0);
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::JoinSupportBarsAtEnds(CLIANG_Matrix* left, CLIANG_Matrix* right)
{
    for (INT_PTR i = 0, present = m_Cells.GetSize(); i < present; ++i)
    {
        CLIANG_MatrixCell* run = m_Cells[i];
        if (!run) continue;
        switch (run->GetCantileverCodeInt(m_pContext))
        {
        case 3:
            run->m_strRightEndFlag = L"2";
            run->m_strLeftEndFlag = L"2";
            break;
        case 1: JoinAtRightEnd(run, left); break;
        case 2: JoinAtLeftEnd(run, right); break;
        default: JoinAtBothEnds(run, left, right); break;
        }
    }
    RemoveEmptyCells();
    if (right) right->RemoveEmptyCells();
    if (left) left->RemoveEmptyCells();
}

void CPF_JCZLIANG_KZJAnalyse::ExtendLeftOverSupportBars(CLIANG_KZJMatrix* mid, CLIANG_Matrix* left)
{
    CellArray* supports = CellsOf(left);
    CBizContext_PF_LIANG* c = mid ? mid->GetContext() : nullptr;
    if (!supports || !c) return;
    for (INT_PTR i = mid->m_Cells.GetSize() - 1; i >= 0; --i)
    {
        CLIANG_KZJMatrixCell* run = mid->Cell(i);
        if (!run || run->m_strLeftEndFlag == L"2") continue;
        const int before = run->GetFirstSpan() - 1;
        for (INT_PTR j = supports->GetSize() - 1; j >= 0; --j)
        {
            Run* s = supports->GetAt(j);
            if (!s || s->GetSpan() != before || !SameBars(s, run)) continue;
            const long long reach = static_cast<long long>(GetLeftSupportExtension(left, s)) + run->m_nLeftExtension;
            if (reach < c->GetLn(before)) continue;
            CLIANG_KZJMatrixCell* target = TakeOver(mid, run, s);
            target->SetFirstSpan(before);
            target->m_strLeftEndFlag = s->m_strLeftEndFlag;
            target->m_nLeftExtension = mid->GetLeftNeighbourExtension(target);
            break;
        }
    }
    mid->RemoveEmptyCells();
    left->RemoveEmptyCells();
}

void CPF_JCZLIANG_KZJAnalyse::ExtendRightOverSupportBars(CLIANG_KZJMatrix* mid, CLIANG_Matrix* right)
{
    CellArray* supports = CellsOf(right);
    CBizContext_PF_LIANG* c = mid ? mid->GetContext() : nullptr;
    if (!supports || !c) return;
    for (INT_PTR i = mid->m_Cells.GetSize() - 1; i >= 0; --i)
    {
        CLIANG_KZJMatrixCell* run = mid->Cell(i);
        if (!run || run->m_strRightEndFlag == L"2") continue;
        const int after = run->GetLastSpan() + 1;
        for (INT_PTR j = supports->GetSize() - 1; j >= 0; --j)
        {
            Run* s = supports->GetAt(j);
            if (!s || s->GetSpan() != after || !SameBars(s, run)) continue;
            const long long reach =
                static_cast<long long>(GetRightSupportExtension(right, s, 0)) + run->m_nRightExtension;
            if (reach < c->GetLn(after)) continue;
            CLIANG_KZJMatrixCell* target = TakeOver(mid, run, s);
            target->SetLastSpan(after);
            target->m_strRightEndFlag = s->m_strRightEndFlag;
            // The support run's own reach into the span after it.
            target->m_nRightExtension = GetRightSupportExtension(right, s, 1);
            break;
        }
    }
    mid->RemoveEmptyCells();
    right->RemoveEmptyCells();
}

void CPF_JCZLIANG_KZJAnalyse::JoinRunsOverSpan(CLIANG_KZJMatrix* mid)
{
    CBizContext_PF_LIANG* c = mid ? mid->GetContext() : nullptr;
    if (!c) return;
    // Every join removes a run or lengthens one, so the passes end; the bound
    // only guards against a fault turning that into a loop.
    for (int pass = 0, bound = 4 * (static_cast<int>(mid->m_Cells.GetSize()) + c->GetRowCount()) + 4; pass < bound;
         ++pass)
    {
        bool joined = false;
        for (INT_PTR i = mid->m_Cells.GetSize() - 1; i >= 0; --i)
        {
            CLIANG_KZJMatrixCell* a = mid->Cell(i);
            if (!a || a->m_strRightEndFlag == L"2" || a->GetCount() <= 0) continue;
            for (INT_PTR j = mid->m_Cells.GetSize() - 1; j >= 0; --j)
            {
                CLIANG_KZJMatrixCell* b = mid->Cell(j);
                if (!b || b == a || b->m_strLeftEndFlag == L"2" || b->GetCount() <= 0) continue;
                if (b->GetFirstSpan() != a->GetLastSpan() + 2 || !SameBars(a, b)) continue;
                const long long reach = static_cast<long long>(a->m_nRightExtension) + b->m_nLeftExtension;
                if (reach < c->GetLn(a->GetLastSpan() + 1)) continue;
                CLIANG_KZJMatrixCell* target = TakeOver(mid, a, b);
                target->SetLastSpan(b->GetLastSpan());
                target->m_strRightEndFlag = b->m_strRightEndFlag;
                target->m_nRightExtension = b->m_nRightExtension;
                joined = true;
                break;
            }
        }
        mid->RemoveEmptyCells();
        if (!joined) break;
    }
}

void CPF_JCZLIANG_KZJAnalyse::JoinWithTopBars(CLIANG_Matrix* left, CLIANG_Matrix* right, CLIANG_Matrix* top)
{
    JoinRunsAcross(m_pMatrix, top, 0);
    JoinRunsAcross(left, top, 1);
    JoinRunsAcross(right, top, 2);
}
