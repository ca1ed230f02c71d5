#include "column/CPF_KJZHU_HZJAnalyse.h"

#include <iterator>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_HZJRegularExp.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"

using namespace column_rules;
using column_steps::ColumnPass;

namespace {

// The chains: the H side's own rows where they differ from the B side's.
const ColumnRule* const kCalcCell[] = {
    &SectionChange, &RuleFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore,
    &hside::RuleTopInterior, &hside::RuleTopOuterBC, &hside::RuleTopPositionD, &hside::RuleTopGroup11,
    &hside::RuleTopGroup12, &hside::RuleTopEdgeOther, &RuleTopCore,
};
const ColumnRule* const kCalcCellOnWall[] = {
    &SectionChange, &hside::RuleWallTopFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey,
    &RuleFirstStorey, &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore,
    &RuleUpperFloorMore, &hside::RuleTopInterior, &hside::RuleTopOuterBC, &hside::RuleTopPositionD,
    &hside::RuleTopGroup11, &hside::RuleTopGroup12, &hside::RuleTopEdgeOther, &RuleTopCore,
};
const ColumnRule* const kCalcCellOnBeam[] = {
    &SectionChange, &RuleBeamTopFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore,
    &hside::RuleTopInterior, &hside::RuleTopOuterBC, &hside::RuleTopPositionD, &hside::RuleTopGroup11,
    &hside::RuleTopGroup12, &hside::RuleTopEdgeOther, &RuleTopCore,
};
const ColumnRule* const kCalcCellFrameSupporting[] = {
    &SectionChange, &RuleFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBarFrameSupporting, &RuleSectionChangeDowel, &RuleLowerFloorMore,
    &RuleUpperFloorMore, &RuleFrameSupportingTop,
};
const ColumnRule* const kCalcCellConstructional[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleWallTopConstructionalFoundationDowel,
    &RuleConstructionalFoundationDowel, &RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey,
    &RuleConstructionalFirstStorey, &RuleConstructionalMiddleStorey, &RuleConstructionalTop,
    &hside::RuleSingleStoreyNoFoundation, &RuleStarredBarConstructional, &RuleSectionChangeDowel,
    &RuleConstructionalLowerFloorMore, &RuleConstructionalUpperFloorMore,
};
const ColumnRule* const kCalcCellConstructionalOnBeam[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleBeamTopConstructionalFoundationDowel,
    &RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey,
    &RuleConstructionalMiddleStorey, &RuleBeamTopConstructionalTop, &hside::RuleSingleStoreyNoFoundation,
    &RuleStarredBarConstructional, &RuleSectionChangeDowel, &RuleConstructionalLowerFloorMore,
    &RuleConstructionalUpperFloorMore,
};
const ColumnRule* const kCalcCellConstructionalOnWall[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleWallTopConstructionalFoundationDowel,
    &RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey,
    &RuleConstructionalMiddleStorey, &RuleWallTopConstructionalTop, &hside::RuleSingleStoreyNoFoundation,
    &RuleStarredBarConstructional, &RuleSectionChangeDowel, &RuleConstructionalLowerFloorMore,
    &RuleConstructionalUpperFloorMore,
};

// The pass lists by column type.
const ColumnPass kFramePasses[] = {
    ColumnPass::Split,       ColumnPass::Merge,     ColumnPass::FloorCounts, ColumnPass::FloorDiameters,
    ColumnPass::LetterA,     ColumnPass::DropFoundationRow, ColumnPass::RemoveEmpty, ColumnPass::FloorLaps,
    ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kOnWallPasses[] = {
    ColumnPass::Split,       ColumnPass::Merge,     ColumnPass::FloorCounts, ColumnPass::FloorDiameters,
    ColumnPass::LetterA,     ColumnPass::WallTopDowels, ColumnPass::RemoveEmpty, ColumnPass::FloorLaps,
    ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kFrameSupportingPasses[] = {
    ColumnPass::Split,       ColumnPass::Merge,     ColumnPass::FloorCounts, ColumnPass::FloorDiameters,
    ColumnPass::DropFoundationRow, ColumnPass::RemoveEmpty, ColumnPass::FloorLaps, ColumnPass::RemoveEmpty,
    ColumnPass::Merge,
};
const ColumnPass kConstructionalPasses[] = {
    ColumnPass::Split,   ColumnPass::Merge,         ColumnPass::FloorCounts, ColumnPass::FloorDiameters,
    ColumnPass::LetterA, ColumnPass::DropFoundationRow, ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty,
    ColumnPass::Merge,
};
const ColumnPass kConstructionalOnBeamPasses[] = {
    ColumnPass::Split,         ColumnPass::Merge,       ColumnPass::FloorCounts, ColumnPass::DropFoundationRow,
    ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kConstructionalOnWallPasses[] = {
    ColumnPass::Split,         ColumnPass::Merge,       ColumnPass::FloorCounts, ColumnPass::WallTopDowels,
    ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};

const column_steps::ColumnRowNames kNames = {
    L"hbzj", 22, L"%d.H边插筋%2d", L"%d.楼层H边插筋%2d", L"%d.H边纵筋%2d", 2, false, true,
};

} // namespace

// ---- the H-side cell -------------------------------------------------------------

CPF_ZHU_Cell* CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell::Clone() const
{
    CPF_ZHU_HZJCell* c = new CPF_ZHU_HZJCell();
    c->Assign(*this);
    return c;
}

CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell::~CPF_ZHU_HZJCell() {}

void CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_ZHU_Cell::operator=(other);
    m_nSecondLap = 0;
}

void CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddResultParmsOf(*this, context, parms);
}

void CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell::AddResultParmsOf(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context,
                                                             CParms& parms)
{
    column_steps::AddCellParms(cell, context, parms, kNames);
}

// ---- check and cells -----------------------------------------------------------------

int CPF_KJZHU_HZJAnalyse::Check(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_HZJRegularExp parser(context);
    return column_steps::CheckRows(*this, parser, context->GetRowCount());
}

int CPF_KJZHU_HZJAnalyse::ParseItem(CPF_ZHU_Cell* cell, int row, const CString& item)
{
    if (!column_steps::FillFromItem(*cell, row, item))
    {
        delete cell;
        return 0;
    }
    m_cells.push_back(cell);
    return 1;
}

void CPF_KJZHU_HZJAnalyse::BuildCells(CBizContext_PF_ZHU* context, bool floorStar)
{
    CPF_ZHU_HZJRegularExp parser(context);
    const int rows = context->GetRowCount();
    CStringArray items;
    for (int i = 0; i < rows; ++i)
    {
        const CString text = parser.GetText(i);
        if (text.IsEmpty()) continue;
        const int star = floorStar && text.Find(L'*') >= 0 ? 1 : 0;
        items.RemoveAll();
        parser.Split(i, items);
        for (int k = 0; k < items.GetSize(); ++k)
            if (ParseItem(new CPF_ZHU_HZJCell(), i, items[k])) m_cells.back()->m_nFloorStar = star;
    }
}

void CPF_KJZHU_HZJAnalyse::CountBars(CBizContext_PF_ZHU* context)
{
    if (!Check(context)) return;
    BuildCells(context, false);
    for (const CPF_ZHU_Cell* cell : m_cells)
        column_steps::AddToFloorCount(context, L"HBZJSL", cell->m_nRow, cell->m_nCount);
}

// ---- entries ------------------------------------------------------------------------

template <std::size_t N>
void CPF_KJZHU_HZJAnalyse::Run(CBizContext_PF_ZHU* context, const ColumnPass (&passes)[N], Chain chain,
                               bool firstRowFlag)
{
    if (!Check(context)) return;
    BuildCells(context);
    if (IsEmpty()) return;
    for (ColumnPass pass : passes)
        if (!column_steps::RunBasePass(*this, context, pass) && pass == ColumnPass::Split)
            SectionChangeSplit(context, 4, 8, 2, 3);
    column_steps::RunCellScripts(
        context, m_cells, firstRowFlag,
        [&](CPF_ZHU_Cell* cell, CString& script) { return (this->*chain)(context, cell, script); },
        &CPF_ZHU_HZJCell::AddResultParmsOf);
    CPF_ZHU_HZJRegularExp texts(context);
    NameUnreadOuterMarks(texts);
}

void CPF_KJZHU_HZJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    Run(context, kFramePasses, &CPF_KJZHU_HZJAnalyse::CalcCell, false);
}

void CPF_KJZHU_HZJAnalyse::AnalyseOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, kFramePasses, &CPF_KJZHU_HZJAnalyse::CalcCellOnBeam, true);
}

void CPF_KJZHU_HZJAnalyse::AnalyseOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, kOnWallPasses, &CPF_KJZHU_HZJAnalyse::CalcCellOnWall, true);
}

void CPF_KJZHU_HZJAnalyse::AnalyseFrameSupporting(CBizContext_PF_ZHU* context)
{
    Run(context, kFrameSupportingPasses, &CPF_KJZHU_HZJAnalyse::CalcCellFrameSupporting, false);
}

void CPF_KJZHU_HZJAnalyse::AnalyseCoreColumn(CBizContext_PF_ZHU* context)
{
    switch (column_steps::RouteCoreColumn(context))
    {
    case 213: AnalyseOnWall(context); break;
    case 212: AnalyseOnBeam(context); break;
    default: Analyse(context); break;
    }
}

void CPF_KJZHU_HZJAnalyse::AnalyseConstructional(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalPasses, &CPF_KJZHU_HZJAnalyse::CalcCellConstructional, false);
}

void CPF_KJZHU_HZJAnalyse::AnalyseConstructionalOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalOnWallPasses, &CPF_KJZHU_HZJAnalyse::CalcCellConstructionalOnWall, true);
}

void CPF_KJZHU_HZJAnalyse::AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalOnBeamPasses, &CPF_KJZHU_HZJAnalyse::CalcCellConstructionalOnBeam, true);
}

// ---- chains ---------------------------------------------------------------------------

#define H_CHAIN(name, table)                                                                          \
    int CPF_KJZHU_HZJAnalyse::name(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script) \
    {                                                                                                 \
        return WalkChain(context, cell, table, static_cast<int>(std::size(table)), script);           \
    }
H_CHAIN(CalcCell, kCalcCell)
H_CHAIN(CalcCellOnWall, kCalcCellOnWall)
H_CHAIN(CalcCellOnBeam, kCalcCellOnBeam)
H_CHAIN(CalcCellFrameSupporting, kCalcCellFrameSupporting)
H_CHAIN(CalcCellConstructional, kCalcCellConstructional)
H_CHAIN(CalcCellConstructionalOnBeam, kCalcCellConstructionalOnBeam)
H_CHAIN(CalcCellConstructionalOnWall, kCalcCellConstructionalOnWall)
#undef H_CHAIN
