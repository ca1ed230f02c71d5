// Top runs and support bars that meet: the extension lengths of run ends that
// continue into support bars, and the four joins that make them one bar.
#include <algorithm>
#include <memory>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_SupportBarRegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

using Cell = CPF_LIANG_Analyse::CLIANG_MatrixCell;
using TopRun = CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell;
using SupportMatrix = CPF_LIANG_SupportBarAnalyse::CSupportMatrix;

TopRun* Top(Cell* cell)
{
    return static_cast<TopRun*>(cell);
}

// Same row, diameter and bar text.
bool Matches(Cell* a, Cell* b)
{
    return a->m_nRow == b->m_nRow && a->m_fDiameter == b->m_fDiameter && a->m_strText == b->m_strText;
}

bool IsNonFrame123(int type)
{
    return type == 121 || type == 122 || type == 123;
}

// The extension formula of a row: first, second, further rows.
const wchar_t* RowFormula(int row)
{
    return row <= 1 ? L"srcd1" : row == 2 ? L"srcd2" : L"srcd3";
}

// The explicit length of the row in a support text, "" when none is written.
CString ExplicitLength(CBizContext_PF_LIANG* context, CPF_LIANG_SupportBarAnalyse::Side side, int span, int row)
{
    std::unique_ptr<CPF_LIANG_SupportBarRegularExp> parser(CPF_LIANG_SupportBarAnalyse::NewParser(context, side));
    return parser->GetExtensionLength(span, row);
}

} // namespace

int CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::GetRightExtension(CLIANG_MatrixCell* run)
{
    if (run->m_strRightEndFlag != L"1") return 0;
    CBizContext_PF_LIANG* c = m_pContext;
    const int last = run->m_nLastSpan;
    const CString text = ExplicitLength(c, CPF_LIANG_SupportBarAnalyse::RightSide, last + 1, run->m_nRow);
    if (!text.IsEmpty()) return numbertext::Integer(text);
    const int value = IsNonFrame123(c->GetComType())
                          ? c->EvalParmFormula(run->m_nRow <= 1 ? L"clsrcd1" : L"clsrcd2", c->GetLn(last),
                                               c->GetLn(last), 0, 0, 0)
                          : c->EvalParmFormula(RowFormula(run->m_nRow), c->GetLn(last + 1), c->GetLn(last), 0, 0, 0);
    return std::min(value, c->GetLn(last + 1));
}

int CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::GetLeftExtension(CLIANG_MatrixCell* run)
{
    if (run->m_strLeftEndFlag != L"1") return 0;
    CBizContext_PF_LIANG* c = m_pContext;
    const int first = run->m_nFirstSpan;
    const CString text = ExplicitLength(c, CPF_LIANG_SupportBarAnalyse::LeftSide, first - 1, run->m_nRow);
    if (!text.IsEmpty()) return numbertext::Integer(text);
    const int value = IsNonFrame123(c->GetComType())
                          ? c->EvalParmFormula(run->m_nRow <= 1 ? L"clsrcd1" : L"clsrcd2", c->GetLn(first),
                                               c->GetLn(first), 0, 0, 0)
                          : c->EvalParmFormula(RowFormula(run->m_nRow), c->GetLn(first - 1), c->GetLn(first), 0, 0,
                                               0);
    return std::min(value, c->GetLn(first - 1));
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::ComputeEndExtensions()
{
    for (CLIANG_MatrixCell* cell : m_Cells) {
        if (!cell) continue;
        Top(cell)->m_nLeftExtension = GetLeftExtension(cell);
        Top(cell)->m_nRightExtension = GetRightExtension(cell);
    }
}

// The support items' extensions are read through the matrices' own operation,
// so formula lengths count before the support analyses store them.
void CPF_LIANG_KZJAnalyse::JoinMeetingSupportBars(CLIANG_KZJMatrix* top, SupportMatrix* left, SupportMatrix* right)
{
    if (!top || !left || !right) return;
    CBizContext_PF_LIANG* c = top->m_pContext;
    CellArray& zs = left->m_Cells;
    CellArray& ys = right->m_Cells;
    for (INT_PTR i = zs.GetSize() - 1; i >= 0; --i) {
        Cell* z = zs[i];
        if (!z) continue;
        for (INT_PTR j = ys.GetSize() - 1; j >= 0; --j) {
            Cell* y = ys[j];
            if (!y || y->m_nSpan != z->m_nSpan || !Matches(z, y)) continue;
            const int s = z->m_nSpan;
            if (static_cast<long long>(left->GetExtensionLength(z)) + right->GetExtensionLength(y, 0) < c->GetLn(s))
                continue;
            const int m = std::min(z->m_nCount, y->m_nCount);
            z->m_nCount -= m;
            y->m_nCount -= m;
            TopRun* run = new TopRun;
            run->SetSpan(s);
            run->m_nRow = z->m_nRow;
            run->m_strText = z->m_strText;
            run->m_fDiameter = z->m_fDiameter;
            run->m_nCount = m;
            top->m_Cells.Add(run);
            break;
        }
    }
}

void CPF_LIANG_KZJAnalyse::JoinRightSupportBars(CLIANG_KZJMatrix* top, SupportMatrix* right)
{
    if (!top || !right) return;
    CBizContext_PF_LIANG* c = top->m_pContext;
    for (INT_PTR i = top->m_Cells.GetSize() - 1; i >= 0; --i) {
        TopRun* t = Top(top->m_Cells[i]);
        if (!t || t->m_strRightEndFlag == L"2") continue;
        for (INT_PTR j = right->m_Cells.GetSize() - 1; j >= 0; --j) {
            Cell* y = right->m_Cells[j];
            const int s = t->m_nLastSpan + 1;
            if (!y || y->m_nSpan != s || !Matches(t, y)) continue;
            if (right->GetExtensionLength(y, 0) + t->m_nRightExtension < c->GetLn(s)) continue;
            const int next = right->GetExtensionLength(y, 1);
            if (y->m_nCount < t->m_nCount) {
                t->m_nCount -= y->m_nCount;
                TopRun* copy = Top(t->Clone());
                copy->m_nLastSpan = s;
                copy->m_strRightEndFlag = y->m_strRightEndFlag;
                copy->m_nRightExtension = next;
                copy->m_nCount = y->m_nCount;
                y->m_nCount = 0;
                top->m_Cells.Add(copy);
            } else {
                y->m_nCount -= t->m_nCount;
                t->m_nLastSpan = s;
                t->m_strRightEndFlag = y->m_strRightEndFlag;
                t->m_nRightExtension = next;
            }
            break;
        }
    }
    top->RemoveEmptyCells();
    right->RemoveEmptyCells();
}

void CPF_LIANG_KZJAnalyse::JoinLeftSupportBars(CLIANG_KZJMatrix* top, SupportMatrix* left)
{
    if (!top || !left) return;
    CBizContext_PF_LIANG* c = top->m_pContext;
    for (INT_PTR i = top->m_Cells.GetSize() - 1; i >= 0; --i) {
        TopRun* t = Top(top->m_Cells[i]);
        if (!t || t->m_strLeftEndFlag == L"2") continue;
        for (INT_PTR j = left->m_Cells.GetSize() - 1; j >= 0; --j) {
            Cell* z = left->m_Cells[j];
            const int s = t->m_nFirstSpan - 1;
            if (!z || z->m_nSpan != s || !Matches(t, z)) continue;
            if (left->GetExtensionLength(z) + t->m_nLeftExtension < c->GetLn(s)) continue;
            TopRun* joined = t;
            if (z->m_nCount < t->m_nCount) {
                t->m_nCount -= z->m_nCount;
                joined = Top(t->Clone());
                joined->m_nCount = z->m_nCount;
                z->m_nCount = 0;
                top->m_Cells.Add(joined);
            } else {
                z->m_nCount -= t->m_nCount;
            }
            joined->m_nFirstSpan = s;
            joined->m_strLeftEndFlag = z->m_strLeftEndFlag;
            joined->m_nLeftExtension = top->GetLeftExtension(joined);
            break;
        }
    }
    top->RemoveEmptyCells();
    left->RemoveEmptyCells();
}

void CPF_LIANG_KZJAnalyse::JoinRunsAcrossSpan(CLIANG_KZJMatrix* top)
{
    if (!top) return;
    CBizContext_PF_LIANG* c = top->m_pContext;
    CellArray& runs = top->m_Cells;
    // Every join takes bars off a run or lengthens one to a run further on,
    // so the passes end; the bound only guards against a fault.
    for (INT_PTR pass = 0, bound = runs.GetSize() * 2 + 2; pass < bound; ++pass) {
        bool joinedAny = false;
        for (INT_PTR i = runs.GetSize() - 1; i >= 0; --i) {
            TopRun* r = Top(runs[i]);
            if (!r || r->m_strRightEndFlag == L"2" || r->m_nCount <= 0) continue;
            for (INT_PTR j = runs.GetSize() - 1; j >= 0; --j) {
                TopRun* s = Top(runs[j]);
                if (!s || s == r || s->m_strLeftEndFlag == L"2" || s->m_nCount <= 0) continue;
                if (s->m_nFirstSpan != r->m_nLastSpan + 2 || !Matches(r, s)) continue;
                if (r->m_nRightExtension + s->m_nLeftExtension < c->GetLn(r->m_nLastSpan + 1)) continue;
                if (s->m_nCount < r->m_nCount) {
                    r->m_nCount -= s->m_nCount;
                    TopRun* copy = Top(r->Clone());
                    copy->m_nLastSpan = s->m_nLastSpan;
                    copy->m_strRightEndFlag = s->m_strRightEndFlag;
                    copy->m_nRightExtension = s->m_nRightExtension;
                    copy->m_nCount = s->m_nCount;
                    s->m_nCount = 0;
                    runs.Add(copy);
                } else {
                    s->m_nCount -= r->m_nCount;
                    r->m_nLastSpan = s->m_nLastSpan;
                    r->m_strRightEndFlag = s->m_strRightEndFlag;
                    r->m_nRightExtension = s->m_nRightExtension;
                }
                joinedAny = true;
                break;
            }
        }
        top->RemoveEmptyCells();
        if (!joinedAny) break;
    }
    top->RemoveEmptyCells();
}
