#include "column/CPF_KJZHU_JJAnalyse.h"

#include <iterator>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_JJRegularExp.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

using namespace column_rules;
using column_steps::ColumnPass;

namespace {

// The chains: the corner's own rows where they differ, the H side's rows where
// the corner reads a rule as the H side does, the B side's where all agree.
#define CORNER_TOP_RULES                                                                                   \
    &corner::RuleTopInterior, &corner::RuleTopOuterB, &corner::RuleTopPositionD, &corner::RuleTopGroup11,  \
        &corner::RuleTopGroup12, &corner::RuleTopCornerC, &corner::RuleTopNotOuter, &RuleTopCore,          \
        &corner::RuleTopOuterOther
#define CORNER_STOREY_RULES                                                                                \
    &RuleNextToFoundation, &corner::RuleBottomStorey, &RuleFirstStorey, &RuleMiddleStorey, &RuleStarredBar, \
        &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore

const ColumnRule* const kCalcCell[] = {&SectionChange, &RuleFoundationDowel, CORNER_STOREY_RULES, CORNER_TOP_RULES};
const ColumnRule* const kCalcCellOnWall[] = {&SectionChange, &corner::RuleWallTopFoundationDowel, CORNER_STOREY_RULES,
                                             CORNER_TOP_RULES};
const ColumnRule* const kCalcCellOnBeam[] = {&SectionChange, &RuleBeamTopFoundationDowel, CORNER_STOREY_RULES,
                                             CORNER_TOP_RULES};
const ColumnRule* const kCalcCellFrameSupporting[] = {
    &SectionChange, &RuleFoundationDowel, &RuleNextToFoundation, &corner::RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBarFrameSupporting, &RuleSectionChangeDowel, &RuleLowerFloorMore,
    &RuleUpperFloorMore, &RuleFrameSupportingTop,
};
const ColumnRule* const kCalcCellConstructional[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleWallTopConstructionalFoundationDowel,
    &RuleConstructionalFoundationDowel, &corner::RuleConstructionalNextToFoundation,
    &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey, &RuleConstructionalMiddleStorey,
    &RuleConstructionalTop, &hside::RuleSingleStoreyNoFoundation, &RuleStarredBarConstructional,
    &RuleSectionChangeDowel, &corner::RuleConstructionalLowerFloorMore, &RuleConstructionalUpperFloorMore,
};
const ColumnRule* const kCalcCellConstructionalOnBeam[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleBeamTopConstructionalFoundationDowel,
    &corner::RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey,
    &RuleConstructionalMiddleStorey, &RuleBeamTopConstructionalTop, &hside::RuleSingleStoreyNoFoundation,
    &RuleStarredBarConstructional, &RuleSectionChangeDowel, &corner::RuleConstructionalLowerFloorMore,
    &RuleConstructionalUpperFloorMore,
};
const ColumnRule* const kCalcCellConstructionalOnWall[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleWallTopConstructionalFoundationDowel,
    &corner::RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey,
    &RuleConstructionalMiddleStorey, &RuleWallTopConstructionalTop, &hside::RuleSingleStoreyNoFoundation,
    &RuleStarredBarConstructional, &RuleSectionChangeDowel, &corner::RuleConstructionalLowerFloorMore,
    &RuleConstructionalUpperFloorMore,
};
#undef CORNER_STOREY_RULES
#undef CORNER_TOP_RULES

// The pass lists by column type.
const ColumnPass kFramePasses[] = {
    ColumnPass::Split,       ColumnPass::FloorCounts, ColumnPass::FloorDiameters, ColumnPass::OuterThree,
    ColumnPass::LetterA,     ColumnPass::DropFoundationRow, ColumnPass::RemoveEmpty, ColumnPass::FloorLaps,
    ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kOnWallPasses[] = {
    ColumnPass::Split,       ColumnPass::FloorCounts, ColumnPass::FloorDiameters, ColumnPass::OuterThree,
    ColumnPass::LetterA,     ColumnPass::WallTopDowels, ColumnPass::RemoveEmpty, ColumnPass::FloorLaps,
    ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kFrameSupportingPasses[] = {
    ColumnPass::Split,     ColumnPass::FloorCounts, ColumnPass::FloorDiameters, ColumnPass::DropFoundationRow,
    ColumnPass::RemoveEmpty, ColumnPass::FloorLaps, ColumnPass::RemoveEmpty,    ColumnPass::Merge,
};
const ColumnPass kConstructionalPasses[] = {
    ColumnPass::Split,         ColumnPass::FloorCounts, ColumnPass::OuterThree, ColumnPass::DropFoundationRow,
    ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kConstructionalOnBeamPasses[] = {
    ColumnPass::Split,         ColumnPass::FloorCounts, ColumnPass::OuterThree, ColumnPass::LetterA,
    ColumnPass::DropFoundationRow, ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kConstructionalOnWallPasses[] = {
    ColumnPass::Split,         ColumnPass::FloorCounts, ColumnPass::OuterThree, ColumnPass::LetterA,
    ColumnPass::WallTopDowels, ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};

const column_steps::ColumnRowNames kNames = {
    L"jj", 20, L"%d.角部插筋%2d", L"%d.楼层角筋插筋%2d", L"%d.角筋%2d", 1, true, false,
};

bool StartsWithOuterMark(const CString& text) { return !text.IsEmpty() && text[0] == L'#'; }

} // namespace

// ---- the corner cell ---------------------------------------------------------------

CPF_ZHU_Cell* CPF_KJZHU_JJAnalyse::CPF_ZHU_JJCell::Clone() const
{
    CPF_ZHU_JJCell* c = new CPF_ZHU_JJCell();
    static_cast<CPF_ZHU_Cell&>(*c) = *this;
    c->m_nReserved = m_nReserved;
    return c;
}

CPF_KJZHU_JJAnalyse::CPF_ZHU_JJCell::~CPF_ZHU_JJCell() {}

void CPF_KJZHU_JJAnalyse::CPF_ZHU_JJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddResultParmsOf(*this, context, parms);
}

void CPF_KJZHU_JJAnalyse::CPF_ZHU_JJCell::AddResultParmsOf(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context,
                                                           CParms& parms)
{
    column_steps::AddCellParms(cell, context, parms, kNames);
}

// ---- check and cells -----------------------------------------------------------------

int CPF_KJZHU_JJAnalyse::Check(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_JJRegularExp parser(context);
    return column_steps::CheckRows(*this, parser, context->GetRowCount());
}

int CPF_KJZHU_JJAnalyse::ParseItem(CPF_ZHU_Cell* cell, int row, const CString& item)
{
    if (!column_steps::FillFromItem(*cell, row, item))
    {
        delete cell;
        return 0;
    }
    m_cells.push_back(cell);
    return 1;
}

void CPF_KJZHU_JJAnalyse::BuildCells(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_JJRegularExp parser(context);
    const int rows = context->GetRowCount();
    CStringArray items;
    for (int i = 0; i < rows; ++i)
    {
        items.RemoveAll();
        parser.Split(i, items);
        for (int k = 0; k < items.GetSize(); ++k) ParseItem(new CPF_ZHU_JJCell(), i, items[k]);
    }
}

void CPF_KJZHU_JJAnalyse::CountBars(CBizContext_PF_ZHU* context)
{
    if (!Check(context)) return;
    BuildCells(context);
    // One cell per row: later items of a row add their bars to its first cell.
    for (size_t k = 0; k < m_cells.size();)
    {
        CPF_ZHU_Cell* cell = m_cells[k];
        size_t first = 0;
        while (m_cells[first]->m_nRow != cell->m_nRow) ++first;
        if (first == k)
        {
            ++k;
            continue;
        }
        m_cells[first]->m_nCount += cell->m_nCount;
        DeleteCell(cell);
    }
    for (const CPF_ZHU_Cell* cell : m_cells)
    {
        column_steps::AddToFloorCount(context, L"BBZJSL", cell->m_nRow, cell->m_nCount / 2);
        column_steps::AddToFloorCount(context, L"HBZJSL", cell->m_nRow, cell->m_nCount / 2);
    }
}

int CPF_KJZHU_JJAnalyse::CountAllCornerBars(CBizContext_PF_ZHU* context)
{
    if (!Check(context)) return 0;
    const size_t present = m_cells.size();
    BuildCells(context);
    int sum = 0;
    for (size_t k = present; k < m_cells.size(); ++k)
    {
        sum += m_cells[k]->m_nCount;
        delete m_cells[k];
    }
    m_cells.resize(present);
    return sum;
}

// ---- splits ---------------------------------------------------------------------------

void CPF_KJZHU_JJAnalyse::SectionChangeSplit(CBizContext_PF_ZHU* context, CellArray& cells)
{
    const size_t present = cells.size();
    CStringArray parts;
    for (size_t k = 0; k < present; ++k)
    {
        CPF_ZHU_Cell* x = cells[k];
        double table[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        // Only the setting is read, so the row's prepared list is asked
        // directly; a row without one has no setting.
        CParms* prepared = context->GetRowParms(x->m_nRow);
        if (prepared && prepared->GetValue(L"Graphicbjmwzcd") == L"20105")
        {
            parts.RemoveAll();
            qvcommon::Split(context->GetValue(x->m_nRow, L"bjmjcz"), L"|", parts);
            // One value per corner: parts past the eighth have no corner.
            const int n = parts.GetSize() < 8 ? static_cast<int>(parts.GetSize()) : 8;
            for (int i = 0; i < n; ++i) table[i] = numbertext::Number(parts[i], L"bjmjcz");
        }
        const int quarter = x->m_nCount / 4;
        for (int i = 0; i < 4; ++i)
        {
            if (table[i] == 0) continue;
            CPF_ZHU_Cell* c = x->Clone();
            c->m_nBjmBend = 1;
            c->m_nCount = quarter;
            cells.push_back(c);
        }
        // A corner whose section changes takes its quarter of the bars away
        // from the cell, so the column keeps its bar count.
        for (int i = 4; i < 8; ++i)
        {
            if (table[i] == 0) continue;
            CPF_ZHU_Cell* c = x->Clone();
            c->m_dBjmValue = table[i];
            c->m_nCount = quarter;
            c->m_nBjmFlag = 1;
            x->m_nCount -= quarter;
            cells.push_back(c);
        }
    }
}

void CPF_KJZHU_JJAnalyse::SplitTopOuterCornerBars(int row, CellArray& cells)
{
    CBizContext_PF_ZHU* context = m_pContext;
    if (context == nullptr) return;
    const bool outer = StartsWithOuterMark(context->GetValue(row, L"jj")) ||
                       (StartsWithOuterMark(context->GetValue(row, L"bbzbj")) &&
                        StartsWithOuterMark(context->GetValue(row, L"hbzbj")));
    if (!outer) return;
    CellArray floor;
    CollectUnbentFloorCells(row, cells, floor);
    if (floor.empty() || floor.front()->m_nCount < 4) return;
    CPF_ZHU_Cell* f = floor.front();
    CPF_ZHU_Cell* c = f->Clone();
    c->m_nCount = 3;
    c->m_CB = 1;
    cells.push_back(c);
    f->m_nCount -= 3;
    f->m_CB = 0;
}

// ---- entries ------------------------------------------------------------------------

template <std::size_t N>
void CPF_KJZHU_JJAnalyse::Run(CBizContext_PF_ZHU* context, const ColumnPass (&passes)[N], Chain chain,
                              bool firstRowFlag, bool stopWhenEmpty)
{
    if (!Check(context)) return;
    BuildCells(context);
    if (stopWhenEmpty && IsEmpty()) return;
    const int rows = context->GetRowCount();
    for (ColumnPass pass : passes)
    {
        if (column_steps::RunBasePass(*this, context, pass)) continue;
        if (pass == ColumnPass::Split)
            SectionChangeSplit(context, m_cells);
        else if (pass == ColumnPass::OuterThree && rows >= 2)
            SplitTopOuterCornerBars(rows - 1, m_cells);
    }
    column_steps::RunCellScripts(
        context, m_cells, firstRowFlag,
        [&](CPF_ZHU_Cell* cell, CString& script) { return (this->*chain)(context, cell, script); },
        &CPF_ZHU_JJCell::AddResultParmsOf);
    CPF_ZHU_JJRegularExp texts(context);
    NameUnreadOuterMarks(texts);
}

void CPF_KJZHU_JJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    Run(context, kFramePasses, &CPF_KJZHU_JJAnalyse::CalcCell, false, true);
}

void CPF_KJZHU_JJAnalyse::AnalyseOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, kFramePasses, &CPF_KJZHU_JJAnalyse::CalcCellOnBeam, true, false);
}

void CPF_KJZHU_JJAnalyse::AnalyseOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, kOnWallPasses, &CPF_KJZHU_JJAnalyse::CalcCellOnWall, true, false);
}

void CPF_KJZHU_JJAnalyse::AnalyseFrameSupporting(CBizContext_PF_ZHU* context)
{
    Run(context, kFrameSupportingPasses, &CPF_KJZHU_JJAnalyse::CalcCellFrameSupporting, false, false);
}

void CPF_KJZHU_JJAnalyse::AnalyseCoreColumn(CBizContext_PF_ZHU* context)
{
    switch (column_steps::RouteCoreColumn(context))
    {
    case 213: AnalyseOnWall(context); break;
    case 212: AnalyseOnBeam(context); break;
    default: Analyse(context); break;
    }
}

void CPF_KJZHU_JJAnalyse::AnalyseConstructional(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalPasses, &CPF_KJZHU_JJAnalyse::CalcCellConstructional, false, false);
}

void CPF_KJZHU_JJAnalyse::AnalyseConstructionalOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalOnWallPasses, &CPF_KJZHU_JJAnalyse::CalcCellConstructionalOnWall, true, false);
}

void CPF_KJZHU_JJAnalyse::AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalOnBeamPasses, &CPF_KJZHU_JJAnalyse::CalcCellConstructionalOnBeam, true, false);
}

// ---- chains ---------------------------------------------------------------------------

#define CORNER_CHAIN(name, table)                                                                    \
    int CPF_KJZHU_JJAnalyse::name(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script) \
    {                                                                                                \
        return WalkChain(context, cell, table, static_cast<int>(std::size(table)), script);          \
    }
CORNER_CHAIN(CalcCell, kCalcCell)
CORNER_CHAIN(CalcCellOnWall, kCalcCellOnWall)
CORNER_CHAIN(CalcCellOnBeam, kCalcCellOnBeam)
CORNER_CHAIN(CalcCellFrameSupporting, kCalcCellFrameSupporting)
CORNER_CHAIN(CalcCellConstructional, kCalcCellConstructional)
CORNER_CHAIN(CalcCellConstructionalOnBeam, kCalcCellConstructionalOnBeam)
CORNER_CHAIN(CalcCellConstructionalOnWall, kCalcCellConstructionalOnWall)
#undef CORNER_CHAIN
