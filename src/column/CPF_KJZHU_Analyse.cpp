#include "column/CPF_KJZHU_Analyse.h"

#include <algorithm>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_BZJRegularExp.h"
#include "common/BarTextParts.h"
#include "common/CheckedInt.h"
#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/DizParam.h"

namespace {

// The component's foundation setting: whether it exists and its value.
bool FoundationSetting(CBizContext_PF_ZHU* context, CString& value)
{
    CParms* parms = context->GetParms();
    CParm* p = parms ? parms->GetParm(DizParam::ZhuParam::IsExistJc_G) : nullptr;
    if (p == nullptr) return false;
    value = p->GetParmValue();
    return true;
}

CString ComponentValue(CBizContext_PF_ZHU* context, const wchar_t* name, const int* row = nullptr)
{
    CParms* parms = context->GetParms(row);
    return parms ? parms->GetValue(name) : CString();
}

// Whether two cells are one group of bars (the outer mark aside unless markToo).
bool SameCells(const CPF_ZHU_Cell& p, const CPF_ZHU_Cell& q, bool lastRow, bool markToo = true)
{
    return p.m_strBarSpec == q.m_strBarSpec && p.m_nRow == q.m_nRow && p.m_CJ == q.m_CJ &&
           p.m_CJNamedByZJ == q.m_CJNamedByZJ && (!markToo || p.m_CB == q.m_CB) && p.m_Star == q.m_Star &&
           p.m_nWallTopDowel == q.m_nWallTopDowel && p.m_BJM == q.m_BJM && p.m_strExtra == q.m_strExtra &&
           p.m_MG == q.m_MG && p.m_nDiaChange == q.m_nDiaChange && p.m_nBjmFlag == q.m_nBjmFlag &&
           p.m_nBjmBend == q.m_nBjmBend && p.m_dBjmValue == q.m_dBjmValue && p.m_nBjmShare == q.m_nBjmShare &&
           p.m_nSecondLap == q.m_nSecondLap && p.m_strLowerLap == q.m_strLowerLap &&
           p.m_strUpperLap == q.m_strUpperLap && (!lastRow || p.m_nCore == q.m_nCore);
}

} // namespace

CPF_KJZHU_Analyse::CPF_KJZHU_Analyse(CBizContext_PF_ZHU* context) : m_pContext(context) {}

CPF_KJZHU_Analyse::~CPF_KJZHU_Analyse()
{
    for (CPF_ZHU_Cell* c : m_cells) delete c;
    m_cells.clear();
}

void CPF_KJZHU_Analyse::Analyse(CBizContext_PF_ZHU* /*context*/) {}

int CPF_KJZHU_Analyse::CalMode(CBizContext_PF_ZHU* context)
{
    CBizDataAccess* access = context->GetDataAccess();
    return access ? access->GetCalMode() : 0;
}

void CPF_KJZHU_Analyse::DeleteCell(CPF_ZHU_Cell* cell)
{
    m_cells.erase(std::remove(m_cells.begin(), m_cells.end(), cell), m_cells.end());
    delete cell;
}

// ---- tests -------------------------------------------------------------------

int CPF_KJZHU_Analyse::IsSingleStorey(CBizContext_PF_ZHU* context)
{
    const int rows = context->GetRowCount();
    if (rows == 1) return 1;
    if (rows != 2) return 0;
    if (CalMode(context) != 2) return 1;
    CString setting;
    return (FoundationSetting(context, setting) && setting != L"0") ? 1 : 0;
}

int CPF_KJZHU_Analyse::SkipsFloorLinks(CBizContext_PF_ZHU* context)
{
    if (!IsSingleStorey(context)) return 0;
    const CString jtsz = ComponentValue(context, L"jtsz");
    if (CalMode(context) != 2) return jtsz == L"2" ? 1 : 0;
    CString setting;
    return (jtsz != L"1" && FoundationSetting(context, setting) && setting != L"1") ? 1 : 0;
}

int CPF_KJZHU_Analyse::IsSingleStoreyOnFoundation(CBizContext_PF_ZHU* context)
{
    const CString jtsz = ComponentValue(context, L"jtsz");
    if (CalMode(context) == 2)
    {
        CString setting;
        return (FoundationSetting(context, setting) && setting == L"1" && jtsz == L"2") ? 1 : 0;
    }
    return (IsSingleStorey(context) && jtsz == L"2") ? 1 : 0;
}

int CPF_KJZHU_Analyse::IsRowJoinedToFoundationDowels(CBizContext_PF_ZHU* context, const CPF_ZHU_Cell* cell)
{
    const int row = cell->m_nRow;
    const CString jtsz = ComponentValue(context, L"jtsz", &row);
    if (CalMode(context) == 2)
    {
        CString setting;
        return (FoundationSetting(context, setting) && setting == L"1" && jtsz == L"2") ? 1 : 0;
    }
    return (IsSingleStorey(context) && jtsz == L"2") ? 1 : 0;
}

int CPF_KJZHU_Analyse::IsTopFloorTall(CBizContext_PF_ZHU* context)
{
    const int rows = context->GetRowCount();
    if (rows <= 0) return 0;
    const CString cg = context->GetValue(rows - 1, L"cg");
    return numbertext::Integer(cg, L"cg") > 2999 ? 1 : 0;
}

// ---- selections ----------------------------------------------------------------

void CPF_KJZHU_Analyse::CollectFloorCells(int r, const CellArray& cells, CellArray& out)
{
    for (CPF_ZHU_Cell* c : cells)
        if (c && c->m_nRow == r && c->m_Star == 0 && c->m_CJ == 0) out.push_back(c);
}

void CPF_KJZHU_Analyse::CollectUnbentFloorCells(int r, const CellArray& cells, CellArray& out)
{
    for (CPF_ZHU_Cell* c : cells)
        if (c && c->m_nRow == r && c->m_nBjmBend == 0) out.push_back(c);
}

void CPF_KJZHU_Analyse::SortByDiameter(CellArray& cells)
{
    const size_t n = cells.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (cells[i]->m_nDiameter < cells[j]->m_nDiameter) std::swap(cells[i], cells[j]);
}

// ---- section change in the graphic method ------------------------------------

void CPF_KJZHU_Analyse::SectionChangeSplit(CBizContext_PF_ZHU* context, int a, int b, int i, int j)
{
    CellArray added;
    const size_t present = m_cells.size();
    for (size_t k = 0; k < present; ++k)
    {
        CPF_ZHU_Cell* cell = m_cells[k];
        if (cell->m_nCount <= 0) continue;
        double V[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        double R[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        int masks[2] = {0, 0};
        // Only the setting is read, so the row's prepared list is asked
        // directly rather than copied into a fresh list per cell.
        CParms* prepared = context->GetRowParms(cell->m_nRow);
        if (prepared && prepared->GetValue(L"Graphicbjmwzcd") == L"20105")
        {
            const CString flags = context->GetValue(cell->m_nRow, L"bjmcz");
            if (!flags.IsEmpty()) CAnalyse::ParseFlagValues(flags, masks, V, R);
        }
        const int A = masks[0], B = masks[1];
        CPF_ZHU_Cell* D = cell->Clone();
        const int count = cell->m_nCount;
        auto bendCopy = [&](int face) {
            CPF_ZHU_Cell* c = cell->Clone();
            c->m_nBjmBend = 1;
            c->m_dBjmValue = V[face + 2];
            c->m_nCount = tavrin::CheckedInt(count * R[face]);
            added.push_back(c);
        };
        if (a & A) bendCopy(i);
        if (b & A) bendCopy(j);
        // The second flag group on one face: a flagged face carries the change
        // and shares part of its bars by the face's ratio; an unflagged face
        // splits off a changed part by the ratio of its second group.
        auto faceSplit = [&](CPF_ZHU_Cell* c, int face, bool flagged) {
            const int own = c->m_nCount;
            if (flagged)
            {
                c->m_nBjmFlag = 1;
                c->m_dBjmValue = V[face + 4];
                if (R[face] == 1.0) return;
                CPF_ZHU_Cell* s = c->Clone();
                s->m_nCount = tavrin::CheckedInt(own * R[face]);
                c->m_nBjmShare = 1;
                c->m_nCount = tavrin::CheckedInt(static_cast<long long>(own) - s->m_nCount);
                added.push_back(s);
            }
            else if (R[face + 4] != 1.0)
            {
                CPF_ZHU_Cell* s = c->Clone();
                s->m_dBjmValue = V[face + 6];
                s->m_nBjmFlag = 1;
                c->m_nCount = tavrin::CheckedInt(own * R[face + 4]);
                s->m_nCount = tavrin::CheckedInt(static_cast<long long>(own) - c->m_nCount);
                added.push_back(s);
            }
        };
        faceSplit(cell, i, (a & B) != 0);
        faceSplit(D, j, (b & B) != 0);
        // The "#" outer mark belongs to the first face only.
        D->m_CB = 0;
        added.push_back(D);
    }
    m_cells.insert(m_cells.end(), added.begin(), added.end());
    RemoveEmptyCells(context);
}

// ---- merging -------------------------------------------------------------------

void CPF_KJZHU_Analyse::MergeEqualCells(CBizContext_PF_ZHU* context)
{
    const int lastRow = context->GetRowCount() - 1;
    for (int q = static_cast<int>(m_cells.size()) - 1; q >= 1; --q)
    {
        CPF_ZHU_Cell* cq = m_cells[q];
        for (int p = q - 1; p >= 0; --p)
        {
            CPF_ZHU_Cell* cp = m_cells[p];
            const bool sameBar = cp->m_strBarSpec == cq->m_strBarSpec && cp->m_nRow == cq->m_nRow;
            const bool absorbs =
                SameCells(*cp, *cq, cq->m_nRow == lastRow) ||
                (sameBar && cp->m_CJ == 1 && cq->m_CJ == 1 && cp->m_CJNamedByZJ == cq->m_CJNamedByZJ) ||
                (sameBar && cp->m_nBjmBend == 1 && cq->m_nBjmBend == 1 && cp->m_CJNamedByZJ == cq->m_CJNamedByZJ);
            if (!absorbs) {
                // The outer mark "#" that keeps a group apart from an equal one
                // is read: its runs are handed their counts apart.
                if (cp->m_CB != cq->m_CB && SameCells(*cp, *cq, cq->m_nRow == lastRow, false))
                    m_outerRead.insert(cq->m_nRow);
                continue;
            }
            cp->m_nCount += cq->m_nCount;
            m_cells.erase(m_cells.begin() + q);
            delete cq;
            break;
        }
    }
}

// ---- extra bars between floors ---------------------------------------------------

void CPF_KJZHU_Analyse::SplitFloorCounts(CellArray& lower, CellArray& upper, bool sectionChange)
{
    int sL = 0, sU = 0;
    for (CPF_ZHU_Cell* c : lower) sL += c->m_nCount;
    for (CPF_ZHU_Cell* c : upper) sU += c->m_nCount;
    if (!sectionChange)
    {
        if (sL == 0) return;
        if (sU == 0)
        {
            for (CPF_ZHU_Cell* c : lower) c->m_strExtra = L"1";
            return;
        }
    }
    if (sU < sL)
    {
        // The floor below has more bars: the surplus becomes dowels named as main bars.
        int rem = sU;
        bool split = false;
        const size_t n = lower.size();
        for (size_t k = 0; k < n; ++k)
        {
            CPF_ZHU_Cell* c = lower[k];
            if (split)
            {
                c->m_strExtra = L"1";
                c->m_CJ = 1;
                continue;
            }
            rem -= c->m_nCount;
            if (rem < 0)
            {
                CPF_ZHU_Cell* x = c->Clone();
                x->m_nCount = -rem;
                x->m_strExtra = L"1";
                x->m_CJ = 1;
                x->m_CJNamedByZJ = 1;
                lower.push_back(x);
                c->m_nCount += rem;
                split = true;
            }
        }
    }
    else
    {
        // The floor above has at least as many: its extra bars get dowels below.
        int rem = sL;
        bool split = false;
        const size_t n = upper.size();
        for (size_t k = 0; k < n; ++k)
        {
            CPF_ZHU_Cell* c = upper[k];
            int dowels = 0;
            if (split)
                dowels = c->m_nCount;
            else
            {
                rem -= c->m_nCount;
                if (rem < 0)
                {
                    dowels = -rem;
                    split = true;
                }
            }
            if (!split) continue;
            CPF_ZHU_Cell* x = c->Clone();
            x->m_nCount = dowels;
            if (sectionChange)
                x->m_BJM = L"1";
            else
                x->m_strExtra = L"2";
            x->m_CJ = 1;
            upper.push_back(x);
        }
    }
}

void CPF_KJZHU_Analyse::PullDowels(CellArray& list)
{
    // The list holds cells of the array and clones it owns; every clone is a
    // dowel, so the walk frees them all.
    for (CPF_ZHU_Cell* c : list)
    {
        if (c->m_CJ != 1) continue;
        m_cells.push_back(c->Clone());
        m_cells.erase(std::remove(m_cells.begin(), m_cells.end() - 1, c), m_cells.end() - 1);
        delete c;
    }
    list.clear();
}

void CPF_KJZHU_Analyse::CompareFloors(CBizContext_PF_ZHU* context, bool lookAtSection)
{
    const int rows = context->GetRowCount();
    if (rows <= 0 || SkipsFloorLinks(context)) return;
    const int s = context->GetFloorPosition(0) == 0 ? 1 : 0;
    const bool graphic = CalMode(context) == 2;
    for (int i = s; i <= rows - 2; ++i)
    {
        CellArray lower, upper;
        CollectFloorCells(i, m_cells, lower);
        CollectUnbentFloorCells(i + 1, m_cells, upper);
        if (lookAtSection && context->GetValue(i, L"jmcc") != context->GetValue(i + 1, L"jmcc"))
        {
            if (graphic) continue;
            SplitFloorCounts(lower, upper, true);
        }
        else
            SplitFloorCounts(lower, upper, false);
        PullDowels(lower);
        PullDowels(upper);
    }
}

void CPF_KJZHU_Analyse::CompareFloorCounts(CBizContext_PF_ZHU* context) { CompareFloors(context, true); }

void CPF_KJZHU_Analyse::CompareFloorCountsSameSection(CBizContext_PF_ZHU* context) { CompareFloors(context, false); }

// ---- diameter changes ----------------------------------------------------------------

void CPF_KJZHU_Analyse::PairCells(CPF_ZHU_Cell* p, CPF_ZHU_Cell* u, CPF_ZHU_Cell** cOut, CPF_ZHU_Cell** dOut)
{
    const int a = p->m_nCount, b = u->m_nCount;
    CPF_ZHU_Cell* c = p->Clone();
    CPF_ZHU_Cell* d = u->Clone();
    if (a == b)
    {
        p->m_nCount = 0;
        u->m_nCount = 0;
    }
    else if (a > b)
    {
        c->m_nCount = b;
        p->m_nCount = a - b;
        u->m_nCount = 0;
    }
    else
    {
        d->m_nCount = a;
        u->m_nCount = b - a;
        p->m_nCount = 0;
    }
    m_cells.push_back(c);
    m_cells.push_back(d);
    *cOut = c;
    *dOut = d;
}

int CPF_KJZHU_Analyse::PairFloors(CellArray& lower, CellArray& upper)
{
    CPF_ZHU_Cell *c = nullptr, *d = nullptr;
    for (CPF_ZHU_Cell* p : lower)
        for (CPF_ZHU_Cell* u : upper)
        {
            if (p->m_nCount <= 0) break;
            if (u->m_nCount <= 0) continue;
            if (u->m_nDiameter > p->m_nDiameter) break; // left for the second pass
            PairCells(p, u, &c, &d);
        }
    int thinToThick = 0;
    for (CPF_ZHU_Cell* p : lower)
        for (CPF_ZHU_Cell* u : upper)
        {
            if (p->m_nCount <= 0) break;
            if (u->m_nCount <= 0) continue;
            const bool thicker = u->m_nDiameter > p->m_nDiameter;
            PairCells(p, u, &c, &d);
            if (!thicker) continue;
            c->m_nDiaChange |= 1;
            d->m_nDiaChange = 2;
            if (c->m_nDiaChange == 1) thinToThick = 1;
        }
    return thinToThick;
}

void CPF_KJZHU_Analyse::StaggerFloor(CellArray& thin, CellArray& below, bool foundation)
{
    for (CPF_ZHU_Cell* p : thin)
    {
        if (p->m_nDiaChange != 1) continue;
        for (CPF_ZHU_Cell* q : below)
        {
            if (p->m_nCount <= 0) break;
            if (q->m_nCount <= 0 || q->m_nDiameter != p->m_nDiameter) continue;
            const int a = p->m_nCount, b = q->m_nCount;
            if (foundation)
            {
                if (a <= b)
                {
                    q->m_nCount -= a;
                    p->m_nDiaChange = 4;
                    break;
                }
                // A plain cell, as the foundation's share of the thinner bars.
                CPF_ZHU_Cell* r = new CPF_ZHU_Cell(*p);
                r->m_nCount = b;
                r->m_nDiaChange = 4;
                m_cells.push_back(r);
                p->m_nCount -= b;
                q->m_nCount = 0;
                continue;
            }
            if (q->m_nDiaChange != 0) continue;
            const int half = a / 2;
            if (a == b)
            {
                p->m_nCount = half;
                q->m_nCount = a - half;
                p->m_nDiaChange = 4;
                q->m_nDiaChange = 5;
                break;
            }
            if (a < b)
            {
                CPF_ZHU_Cell* r = q->Clone();
                r->m_nCount = a - half;
                r->m_nDiaChange = 5;
                m_cells.push_back(r);
                p->m_nCount = half;
                p->m_nDiaChange = 4;
                q->m_nCount -= a;
                break;
            }
            CPF_ZHU_Cell* r = p->Clone();
            r->m_nCount = b / 2;
            r->m_nDiaChange = 4;
            m_cells.push_back(r);
            q->m_nCount = b - b / 2;
            q->m_nDiaChange = 5;
            p->m_nCount -= b;
        }
    }
}

void CPF_KJZHU_Analyse::MatchFloorDiameters(CBizContext_PF_ZHU* context)
{
    const int rows = context->GetRowCount();
    if (rows < 2 || SkipsFloorLinks(context)) return;
    const int s = context->GetFloorPosition(0) == 0 ? 1 : 0;
    std::vector<int> changed;
    for (int i = s; i <= rows - 2; ++i)
    {
        CellArray lower, upper;
        CollectUnbentFloorCells(i, m_cells, lower);
        CollectUnbentFloorCells(i + 1, m_cells, upper);
        SortByDiameter(lower);
        SortByDiameter(upper);
        if (PairFloors(lower, upper)) changed.push_back(i);
    }
    for (int g : changed)
    {
        if (g == 0) continue;
        CellArray thin, below;
        CollectUnbentFloorCells(g, m_cells, thin);
        CollectUnbentFloorCells(g - 1, m_cells, below);
        SortByDiameter(thin);
        SortByDiameter(below);
        StaggerFloor(thin, below, g == 1 && s == 1);
    }
    RemoveEmptyCells(context);
}

// ---- top floor, foundation row, empty cells ---------------------------------------

void CPF_KJZHU_Analyse::SplitTopFloorOuterBars(CBizContext_PF_ZHU* /*context*/, int row)
{
    CellArray floor;
    CollectFloorCells(row, m_cells, floor);
    int total = 0;
    for (CPF_ZHU_Cell* c : floor)
        if (c->m_CB == 1) total += c->m_nCount;
    // 65 per cent of the outer bars, rounded half up, in whole numbers.
    const long long scaled = static_cast<long long>(total) * 65;
    long long quota = scaled / 100 + (scaled % 100 >= 50 ? 1 : 0);
    bool split = false;
    for (CPF_ZHU_Cell* c : floor)
    {
        if (c->m_CB == 0) continue;
        quota -= c->m_nCount;
        if (quota >= 0)
            c->m_MG = split ? L"12" : L"11";
        else if (!split)
        {
            CPF_ZHU_Cell* part = c->Clone();
            part->m_nCount = static_cast<int>(c->m_nCount + quota);
            part->m_MG = L"11";
            m_cells.push_back(part);
            c->m_nCount = static_cast<int>(-quota);
            c->m_MG = L"12";
            split = true;
        }
        else
            c->m_MG = L"12";
    }
}

void CPF_KJZHU_Analyse::DropFoundationRowCells(CBizContext_PF_ZHU* context)
{
    if (context->GetRowCount() < 2 || !IsSingleStoreyOnFoundation(context)) return;
    for (int k = static_cast<int>(m_cells.size()) - 1; k >= 0; --k)
        if (m_cells[k]->m_nRow == 0)
        {
            delete m_cells[k];
            m_cells.erase(m_cells.begin() + k);
        }
}

void CPF_KJZHU_Analyse::RemoveEmptyCells(CBizContext_PF_ZHU* /*context*/)
{
    for (int k = static_cast<int>(m_cells.size()) - 1; k >= 0; --k)
        if (m_cells[k] == nullptr || m_cells[k]->m_nCount <= 0)
        {
            delete m_cells[k];
            m_cells.erase(m_cells.begin() + k);
        }
}

// ---- laps -------------------------------------------------------------------------------

void CPF_KJZHU_Analyse::LinkFloors(int x, int y)
{
    CellArray lower, upper;
    CollectUnbentFloorCells(x, m_cells, lower);
    CollectUnbentFloorCells(y, m_cells, upper);
    SortByDiameter(lower);
    SortByDiameter(upper);
    CPF_ZHU_Cell *c = nullptr, *d = nullptr;
    for (CPF_ZHU_Cell* p : lower)
        for (CPF_ZHU_Cell* u : upper)
        {
            if (p->m_nCount < 1) break;
            if (u->m_nCount < 1) continue;
            const CString below = p->m_strBarSpec, above = u->m_strBarSpec;
            PairCells(p, u, &c, &d);
            c->m_strUpperLap = above;
            d->m_strLowerLap = below;
        }
}

void CPF_KJZHU_Analyse::LinkFloorLaps(CBizContext_PF_ZHU* context)
{
    const int rows = context->GetRowCount();
    const bool foundation = rows > 0 && context->GetFloorPosition(0) == 0;
    if (rows == 2)
    {
        if (!foundation) LinkFloors(0, 1);
    }
    else if (rows == 3 || rows == 4)
    {
        LinkFloors(1, 2);
        if (!foundation) LinkFloors(0, 1);
    }
}

void CPF_KJZHU_Analyse::MoveFirstRowToWallDowels(CBizContext_PF_ZHU* /*context*/)
{
    const size_t present = m_cells.size();
    for (size_t k = 0; k < present; ++k)
    {
        CPF_ZHU_Cell* cell = m_cells[k];
        if (cell->m_nRow != 0) continue;
        CPF_ZHU_Cell* c = cell->Clone();
        c->m_nWallTopDowel = 1;
        c->m_CJ = 0;
        m_cells.push_back(c);
        cell->m_nCount = 0;
    }
}

void CPF_KJZHU_Analyse::AddSecondaryLapCells(CBizContext_PF_ZHU* context)
{
    const int rows = context->GetRowCount();
    const int type = context->GetComType();
    CellArray added;
    for (CPF_ZHU_Cell* cell : m_cells)
    {
        const int row = cell->m_nRow;
        CParms* parms = context->GetParms(&row);
        CParm* laps = parms ? parms->GetParm(L"gzdjcs") : nullptr;
        if (laps && laps->GetParmValue() != L"2") continue;
        const int jdg = context->GetInteger(row, L"jdg");
        bool add;
        if (rows == 3)
            add = row == 1;
        else if (rows == 1)
            add = row == 0 && jdg > 0;
        else if (type == 222 || type == 223)
            add = row == rows - 1 && jdg > 0;
        else
        {
            const int position = context->GetFloorPosition(row);
            add = position != 0 && (position != 1 || jdg > 0);
        }
        if (!add) continue;
        CPF_ZHU_Cell* c = cell->Clone();
        c->m_nSecondLap = 1;
        c->m_CJ = 0;
        added.push_back(c);
    }
    m_cells.insert(m_cells.end(), added.begin(), added.end());
}

void CPF_KJZHU_Analyse::DuplicateWithoutOuterMark(CellArray& cells)
{
    const size_t present = cells.size();
    for (size_t k = 0; k < present; ++k) DuplicateWithoutOuterMark(cells[k], cells);
}

void CPF_KJZHU_Analyse::DuplicateWithoutOuterMark(const CPF_ZHU_Cell* cell, CellArray& cells)
{
    if (cell == nullptr || cell->m_nFloorStar != 0) return;
    CPF_ZHU_Cell* c = cell->Clone();
    c->m_CB = 0;
    cells.push_back(c);
}

// ---- other operations ----------------------------------------------------------------

int CPF_KJZHU_Analyse::ChooseSectionChangeScript(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script)
{
    if (cell->m_nBjmBend)
    {
        script = L"柱\\柱\\变截面插筋.js";
        // Later runs of the row see it too; one entry is enough however many
        // bend cells the row has.
        if (CParms* prepared = context->GetRowParms(cell->m_nRow))
        {
            if (CParm* p = prepared->GetParm(L"bjmcjgj"))
                p->SetParm(L"bjmcjgj", L"1", L"是否产生变截面插筋", 2);
            else
                prepared->Add(L"bjmcjgj", L"1", L"是否产生变截面插筋", 2);
        }
        return 1;
    }
    if (cell->m_nBjmShare)
    {
        script = cell->m_nBjmFlag ? L"柱\\柱\\变截面柱1.js" : L"柱\\柱\\变截面柱2.js";
        return 1;
    }
    if (!cell->m_nBjmFlag) return 0;
    const int row = cell->m_nRow;
    if (row == 0)
        script = L"柱\\柱\\变截面柱4.js";
    else if (context->GetFloorPosition(row) == 2)
        script = ComponentValue(context, L"jtsz", &row) == L"2" ? L"柱\\柱\\一端与基础插筋拉通一端变截面.js"
                                                                : L"柱\\柱\\一端与基础插筋不拉通一端变截面.js";
    else
        script = L"柱\\柱\\变截面柱.js";
    return 1;
}

void CPF_KJZHU_Analyse::SetFloorMaxDia(CBizContext_PF_ZHU* context)
{
    for (CPF_ZHU_Cell* c : m_cells)
    {
        const int row = c->m_nRow;
        const CString text = context->GetFloorValue(L"MaxDia", row);
        const int max = numbertext::Integer(text, L"MaxDia");
        if (c->m_nDiameter <= max) continue;
        const CString grade = c->GetGrade();
        context->SetFloorValue(L"MaxDia", row, IntToCString(c->m_nDiameter));
        context->SetFloorValue(L"JBWithMaxDia", row, grade);
        context->SetFloorValue(
            L"MGZWithMaxDia", row,
            IntToCString(context->GetMGZ(row, static_cast<float>(c->m_nDiameter), grade, context->GetTQD(row))));
    }
}

void CPF_KJZHU_Analyse::SetFloorMinDia(CBizContext_PF_ZHU* context)
{
    for (CPF_ZHU_Cell* c : m_cells)
    {
        const int row = c->m_nRow;
        const CString text = context->GetFloorValue(L"MinDia", row);
        const int min = text.IsEmpty() ? 9999 : numbertext::Integer(text, L"MinDia");
        if (c->m_nDiameter < min) context->SetFloorValue(L"MinDia", row, IntToCString(c->m_nDiameter));
    }
}

int CPF_KJZHU_Analyse::BarTextToParms(const CString& text, CParms& parms)
{
    static const CString kBar = L"(\\d+)?([A-G])(\\d+)(?>(?>@|\\s*-)?(\\d+))?";
    parms.RemoveAll();
    CStringArray g;
    if (!CQvRegex::getValue(kBar, text, g) || g.GetSize() < 4) return 0;
    const CString spacing = g[3].IsEmpty() ? CString(L"0") : g[3];
    parms.Add(L"GJSL", g[0].IsEmpty() ? CString(L"1") : g[0], L"数量", 2);
    parms.Add(L"JB", g[1], L"类型", 1);
    parms.Add(L"d", g[2], L"直径", 2);
    parms.Add(L"jj", spacing, L"间距", 2);
    parms.Add(L"jmjj", spacing, L"加密间距", 2);
    return 1;
}

// ---- rule chains ---------------------------------------------------------------------

ColumnCellFacts CPF_KJZHU_Analyse::CellFacts(CBizContext_PF_ZHU* context, const CPF_ZHU_Cell* cell)
{
    ColumnCellFacts f;
    const int row = cell->m_nRow;
    const int rows = context->GetRowCount();
    f.row = row;
    f.rowCount = rows;
    f.position = context->GetFloorPosition(row);
    f.plain = (cell->m_BJM.IsEmpty() && cell->m_MG.IsEmpty() && cell->m_strExtra.IsEmpty()) ? 1 : 0;
    f.star = cell->m_Star;
    f.bjm = cell->m_BJM == L"1" ? 1 : 0;
    f.extra = cell->m_strExtra;
    f.mg = cell->m_MG;
    f.cb = cell->m_CB;
    f.core = cell->m_nCore;
    f.cls = context->GetPositionClass(row);
    f.letter = context->GetPositionLetter();
    f.wallTop = cell->m_nWallTopDowel;
    f.secondLap = cell->m_nSecondLap;
    f.single = IsSingleStoreyOnFoundation(context);
    f.joined = IsRowJoinedToFoundationDowels(context, cell);
    auto noTexts = [context](int r) {
        for (const wchar_t* field : {L"qbzj", L"jj", L"hbzbj", L"bbzbj"})
            if (!context->GetValue(r, field).IsEmpty()) return false;
        return true;
    };
    f.emptyFirst = (row == 1 && noTexts(0)) ? 1 : 0;
    const bool secondLast = rows >= 2 && row == rows - 2;
    f.emptyLast = (secondLast && noTexts(rows - 1)) ? 1 : 0;
    f.sameAbove = (secondLast && context->GetFloorBc(rows - 1) == context->GetFloorBc(row) &&
                   context->GetFloorHc(rows - 1) == context->GetFloorHc(row))
                      ? 1
                      : 0;
    const int above = row + 1;
    f.jtszAbove2 = ComponentValue(context, L"jtsz", &above) == L"2" ? 1 : 0;
    f.method = CalMode(context);
    f.type = context->GetComType();
    // A concealed column reads the single-storey scripts of the kind it behaves as.
    if (f.type == 231)
    {
        const int kind = context->GetANZLX();
        f.type = kind == 2 ? 213 : (kind == 3 ? 212 : 211);
    }
    f.code = cell->m_nDiaChange;
    f.skipsLinks = SkipsFloorLinks(context);
    f.hcLessBc = context->GetFloorHc(row) < context->GetFloorBc(row) ? 1 : 0;
    f.existJc = ComponentValue(context, L"IsExistJc_G") == L"1" ? 1 : 0;
    return f;
}

int CPF_KJZHU_Analyse::WalkChain(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, const ColumnRule* const* chain,
                                 int count, CString& script)
{
    script.Empty();
    bool haveFacts = false;
    ColumnCellFacts facts;
    const ColumnRule* const* applied = tavrin::FirstMatch(chain, chain + count, [&](const ColumnRule* rule) {
        if (rule->code) return rule->code(context, cell, script) != 0;
        if (!haveFacts)
        {
            facts = CellFacts(context, cell);
            haveFacts = true;
        }
        const ColumnRuleRow* row = tavrin::FirstMatch(rule->rows, rule->rows + rule->rowCount,
                                                      [&](const ColumnRuleRow& r) { return r.when.Holds(facts); });
        if (row == nullptr) return false;
        const wchar_t* chosen = row->ScriptFor(facts);
        script = chosen ? chosen : L"";
        return true;
    });
    if (cell->m_CB == 1 && !m_walkingUnmarked)
    {
        // The mark is read where the floor's top split grouped the cell by it,
        // or where the cell without it would take another script.
        m_outerMarked.insert(cell->m_nRow);
        bool read = !cell->m_MG.IsEmpty();
        if (!read)
        {
            CString unmarked;
            cell->m_CB = 0;
            m_walkingUnmarked = true;
            const int also = WalkChain(context, cell, chain, count, unmarked);
            m_walkingUnmarked = false;
            cell->m_CB = 1;
            read = also != (applied ? 1 : 0) || unmarked != script;
        }
        if (read) m_outerRead.insert(cell->m_nRow);
    }
    return applied ? 1 : 0;
}

void CPF_KJZHU_Analyse::NameUnreadOuterMarks(CPF_ZHU_BZJRegularExp& parser)
{
    for (int row : m_outerMarked)
        if (!m_outerRead.count(row))
            CFieldCheck::NameUnread(parser.GetChecked(row), row,
                                    {tavrin::NotRead(L"the outer-bar mark #", L"no rule of this floor's bars takes it")});
}
