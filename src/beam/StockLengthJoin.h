#pragma once
// Joining runs of one kind pairwise while the joined bar, measured by its own
// rule script, stays within the stock bar length. The ordinary beams' bottom
// bars and the foundation beams' top bars join alike; each kind passes how it
// copies and measures a run.
//
// Ops must provide:
//   CLIANG_MatrixCell* Copy(CLIANG_MatrixCell* run)  a new run, not yet measured
//   int Fits(CLIANG_MatrixCell* run, double stock)   1 when the run has been (or
//       now is) measured and is not longer than stock; a run that cannot be
//       measured never fits and is measured once only
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;

namespace beam {

// Runs a run's length script (from the folder "平法宏") with its parameters,
// adding unit weight, lap form and lap; length = the script's "cd", less the
// laps of a lapped bar (lap forms 1 to 3) over a stock length above 0.
// 0 when the script failed (logged), length unchanged.
int RunLengthScript(CBizContext_PF_LIANG* context, const CString& script, CParms& parms, double& length);

// One pair i, k of the array: 1 when examined, 0 when it cannot be joined.
// A join is whole or nothing: when a joined copy does not fit, every run
// keeps its bars and the copies are released.
template <class Ops>
int JoinPairUpToLength(CPF_LIANG_Analyse::CellArray* cells, int i, int k, double stock, Ops& ops)
{
    typedef CPF_LIANG_Analyse::CLIANG_MatrixCell Run;
    Run* a = cells->GetAt(i);
    Run* b = cells->GetAt(k);
    const int relation = a->GetAdjacency(b);
    if (a->m_nCount == 0 || b->m_nCount == 0) return 0;
    Run* first;
    Run* second;
    if (relation == 1 || relation == 3)
    {
        first = a;
        second = b;
    }
    else if (relation == 2 || relation == 4)
    {
        first = b;
        second = a;
    }
    else
        return 0;

    const int cF = first->m_nCount, cS = second->m_nCount;
    const int g = cF < cS ? cF : cS;
    auto joined = [&](Run* from, int lastSpan) -> Run* {
        Run* run = ops.Copy(from);
        run->m_nCount = g;
        run->m_nLastSpan = lastSpan;
        if (ops.Fits(run, stock)) return run;
        delete run;
        return nullptr;
    };
    auto insertAfter = [cells](Run* at, Run* run) {
        for (INT_PTR p = 0; p < cells->GetSize(); ++p)
            if (cells->GetAt(p) == at)
            {
                cells->InsertAt(p + 1, run);
                return;
            }
        cells->Add(run);
    };

    Run* one = joined(first, second->m_nLastSpan);
    // Overlapping runs give two joined bars; both must fit, or neither is made:
    // half a join would add steel on one side and lose it on the other.
    Run* two = nullptr;
    const bool overlap = relation == 3 || relation == 4;
    if (one && overlap)
    {
        two = joined(second, first->m_nLastSpan);
        if (!two)
        {
            delete one;
            one = nullptr;
        }
    }
    if (!one) return 1;
    first->m_nCount = cF - g;
    second->m_nCount = cS - g;
    insertAfter(a, one);
    if (two) insertAfter(b, two);
    return 1;
}

// Every pair of runs without section letters, in array order; runs emptied by
// the joins are removed afterwards.
template <class Ops>
void JoinUpToLength(CPF_LIANG_Analyse::CellArray* cells, double stock, Ops& ops)
{
    typedef CPF_LIANG_Analyse::CLIANG_MatrixCell Run;
    if (!cells) return;
    for (INT_PTR i = 0; i < cells->GetSize(); ++i)
    {
        Run* a = cells->GetAt(i);
        // A run a join has emptied takes part in nothing: it is not measured.
        if (!a || a->m_nCount == 0) continue;
        // Measured first, as every run is, whatever its letters.
        const int fits = ops.Fits(a, stock);
        if (a->m_strWidthLetter != L"Z" || a->m_strHeightLetter != L"Z" || !fits) continue;
        for (INT_PTR k = i + 1; k < cells->GetSize(); ++k)
        {
            Run* b = cells->GetAt(k);
            if (b && b->m_nCount != 0 && b->m_strWidthLetter == L"Z" && b->m_strHeightLetter == L"Z")
                JoinPairUpToLength(cells, static_cast<int>(i), static_cast<int>(k), stock, ops);
            if (a->m_nCount == 0) break;
        }
    }
    for (INT_PTR i = cells->GetSize() - 1; i >= 0; --i)
    {
        Run* cell = cells->GetAt(i);
        if (cell && cell->m_nCount > 0) continue;
        delete cell;
        cells->RemoveAt(i);
    }
}

} // namespace beam
