// The top runs against the items of one support: a run whose bars its support
// repeats keeps those bars; the bars that meet support bars of another grade or
// diameter on the same row, and the bars nothing repeats, become runs of their own.
#include <algorithm>

#include "beam/CPF_LIANG_KZJAnalyse.h"

namespace {

typedef CPF_LIANG_Analyse::CLIANG_MatrixCell Run;
typedef CPF_LIANG_Analyse::CellArray CellArray;

bool SameItem(Run* run, Run* copy)
{
    return run->GetSpan() == copy->GetSpan() && run->GetRow() == copy->GetRow() &&
           run->GetDiameter() == copy->GetDiameter() && run->GetText() == copy->GetText() &&
           run->GetLeftMark() == copy->GetLeftMark() && run->GetRightMark() == copy->GetRightMark();
}

} // namespace

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::SubtractUnmatchedCounts(CellArray& runs, CellArray* copies)
{
    if (runs.GetSize() > 0 && runs[0]) m_nRememberedShape = static_cast<CLIANG_KZJMatrixCell*>(runs[0])->m_nShapeNumber;
    if (!copies) return;
    // Private clones: the list keeps its counts for the runs made later.
    CellArray left;
    for (Run* copy : *copies)
        if (copy) left.Add(copy->Clone());
    for (Run* run : runs) {
        if (!run) continue;
        for (Run* copy : left) {
            if (run->GetCount() <= 0) break;
            if (copy->GetCount() <= 0 || !SameItem(run, copy)) continue;
            const int take = std::min(run->GetCount(), copy->GetCount());
            run->SetCount(run->GetCount() - take);
            copy->SetCount(copy->GetCount() - take);
        }
    }
    for (Run* copy : left) delete copy;
}

CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell* CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::MakeCellFrom(CLIANG_MatrixCell* run)
{
    CLIANG_KZJMatrixCell* cell = new CLIANG_KZJMatrixCell;
    cell->CLIANG_MatrixCell::CopyFrom(*run);
    cell->m_nShapeNumber = m_nRememberedShape;
    return cell;
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::MergeSupportItems(CLIANG_Matrix* support, CellArray* a, int side,
                                                               CellArray* b)
{
    SubtractUnmatchedCounts(m_Cells, a);
    SubtractUnmatchedCounts(m_Cells, b);

    CellArray items; // working copies of the support items
    if (CellArray* cells = support ? support->GetCells() : nullptr)
        for (Run* item : *cells)
            if (item) items.Add(item->Clone());

    // Bars of a copy that meet support bars of another bar on the same row
    // become a run marked on this side, as many as both have.
    CellArray made;
    auto meetOtherBars = [&](CellArray* copies) {
        if (!copies) return;
        for (Run* q : items) {
            for (Run* r : *copies) {
                if (!r || q->GetCount() <= 0 || r->GetCount() <= 0) continue;
                if (q->GetSpan() != r->GetSpan() || q->GetRow() != r->GetRow() || q->GetText() == r->GetText())
                    continue;
                CLIANG_KZJMatrixCell* cell = MakeCellFrom(r);
                if (side == 0)
                    cell->SetLeftMark(L"1");
                else
                    cell->SetRightMark(L"1");
                const int n = std::min(q->GetCount(), r->GetCount());
                cell->SetCount(n);
                q->SetCount(q->GetCount() - n);
                r->SetCount(r->GetCount() - n);
                made.Add(cell);
            }
        }
    };
    meetOtherBars(b);
    meetOtherBars(a);

    for (Run* cell : made) m_Cells.Add(cell);
    // What no support repeats stays a run of its own, with its marks.
    auto keepRest = [&](CellArray* copies) {
        if (!copies) return;
        for (Run* copy : *copies) {
            if (!copy) continue;
            m_Cells.Add(MakeCellFrom(copy));
            delete copy;
        }
        copies->RemoveAll();
    };
    keepRest(a);
    keepRest(b);
    for (Run* item : items) delete item;
}
