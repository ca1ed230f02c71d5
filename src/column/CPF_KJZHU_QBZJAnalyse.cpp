#include "column/CPF_KJZHU_QBZJAnalyse.h"

#include <cmath>
#include <iterator>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_QBZJRegularExp.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"

using namespace column_rules;
using column_steps::ColumnPass;

namespace {

// No all-bar chain starts with the section-change rule: all-bar texts are not
// split by section changes.
#define ALL_BAR_TOP_RULES                                                                                     \
    &corner::RuleTopInterior, &allbar::RuleTopOuterBC, &allbar::RuleTopPositionD, &corner::RuleTopGroup11, \
        &corner::RuleTopGroup12, &allbar::RuleTopEdgeOther, &RuleTopCore
#define ALL_BAR_STOREY_RULES                                                                              \
    &RuleNextToFoundation, &RuleBottomStorey, &allbar::RuleFirstStorey, &RuleMiddleStorey, &RuleStarredBar, \
        &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore

const ColumnRule* const kCalcCell[] = {&allbar::RuleFoundationDowel, ALL_BAR_STOREY_RULES, ALL_BAR_TOP_RULES};
const ColumnRule* const kCalcCellOnWall[] = {&RuleWallTopFoundationDowel, ALL_BAR_STOREY_RULES, ALL_BAR_TOP_RULES};
const ColumnRule* const kCalcCellOnBeam[] = {&RuleBeamTopFoundationDowel, ALL_BAR_STOREY_RULES, ALL_BAR_TOP_RULES};
const ColumnRule* const kCalcCellFrameSupporting[] = {
    &allbar::RuleFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &allbar::RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBarFrameSupporting, &RuleSectionChangeDowel, &RuleLowerFloorMore,
    &RuleUpperFloorMore, &RuleFrameSupportingTop,
};
#define ALL_BAR_CONSTRUCTIONAL_STOREYS                                                                         \
    &allbar::RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey, \
        &RuleConstructionalMiddleStorey
#define ALL_BAR_CONSTRUCTIONAL_CHANGES                                                                   \
    &hside::RuleSingleStoreyNoFoundation, &RuleStarredBarConstructional, &RuleSectionChangeDowel,         \
        &allbar::RuleConstructionalLowerFloorMore, &RuleConstructionalUpperFloorMore
const ColumnRule* const kCalcCellConstructional[] = {
    &RuleWallTopConstructionalFoundationDowel, &allbar::RuleSecondaryLapDowel, &RuleConstructionalFoundationDowel,
    ALL_BAR_CONSTRUCTIONAL_STOREYS, &RuleConstructionalTop, ALL_BAR_CONSTRUCTIONAL_CHANGES,
};
const ColumnRule* const kCalcCellConstructionalOnBeam[] = {
    &allbar::RuleSecondaryLapDowel, &RuleBeamTopConstructionalFoundationDowel, ALL_BAR_CONSTRUCTIONAL_STOREYS,
    &RuleBeamTopConstructionalTop, ALL_BAR_CONSTRUCTIONAL_CHANGES,
};
const ColumnRule* const kCalcCellConstructionalOnWall[] = {
    &allbar::RuleSecondaryLapDowel, &RuleWallTopConstructionalFoundationDowel, ALL_BAR_CONSTRUCTIONAL_STOREYS,
    &RuleWallTopConstructionalTop, ALL_BAR_CONSTRUCTIONAL_CHANGES,
};
#undef ALL_BAR_CONSTRUCTIONAL_CHANGES
#undef ALL_BAR_CONSTRUCTIONAL_STOREYS
#undef ALL_BAR_STOREY_RULES
#undef ALL_BAR_TOP_RULES

// The pass lists by column type; 211 runs its list only when it has cells.
const ColumnPass kFramePasses[] = {
    ColumnPass::FloorCounts, ColumnPass::FloorDiameters, ColumnPass::LetterA,     ColumnPass::DropFoundationRow,
    ColumnPass::RemoveEmpty, ColumnPass::FloorLaps,      ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kOnWallPasses[] = {
    ColumnPass::FloorCounts, ColumnPass::FloorDiameters, ColumnPass::LetterA,     ColumnPass::WallTopDowels,
    ColumnPass::RemoveEmpty, ColumnPass::FloorLaps,      ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kFrameSupportingPasses[] = {
    ColumnPass::FloorCounts, ColumnPass::FloorDiameters, ColumnPass::DropFoundationRow, ColumnPass::RemoveEmpty,
    ColumnPass::FloorLaps,   ColumnPass::RemoveEmpty,    ColumnPass::Merge,
};
const ColumnPass kConstructionalPasses[] = {
    ColumnPass::FloorCounts, ColumnPass::DropFoundationRow, ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty,
    ColumnPass::Merge,
};
const ColumnPass kConstructionalOnWallPasses[] = {
    ColumnPass::FloorCounts, ColumnPass::LetterA,     ColumnPass::WallTopDowels,
    ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};
const ColumnPass kConstructionalOnBeamPasses[] = {
    ColumnPass::FloorCounts,   ColumnPass::LetterA,     ColumnPass::DropFoundationRow,
    ColumnPass::SecondaryLaps, ColumnPass::RemoveEmpty, ColumnPass::Merge,
};

const column_steps::ColumnRowNames kNames = {
    L"qbzj", 19, L"%d.全部纵筋插筋%2d", L"%d.楼层插筋%2d", L"%d.全部纵筋%2d", 4, false, true, false,
};

} // namespace

// ---- the all-bar cell ------------------------------------------------------------

CPF_ZHU_Cell* CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Clone() const
{
    CPF_ZHU_QBZJCell* c = new CPF_ZHU_QBZJCell();
    c->Assign(*this);
    return c;
}

CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::~CPF_ZHU_QBZJCell() {}

void CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_ZHU_Cell::operator=(other);
    m_nSecondLap = 0;
}

void CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddResultParmsOf(*this, context, parms);
}

void CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::AddResultParmsOf(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context,
                                                               CParms& parms)
{
    column_steps::AddCellParms(cell, context, parms, kNames);
}

// ---- check, cells and counts -------------------------------------------------------

int CPF_KJZHU_QBZJAnalyse::Check(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_QBZJRegularExp parser(context);
    return column_steps::CheckRows(*this, parser, context->GetRowCount());
}

int CPF_KJZHU_QBZJAnalyse::ParseItem(CPF_ZHU_Cell* cell, int row, const CString& item)
{
    if (!column_steps::FillFromItem(*cell, row, item))
    {
        delete cell;
        return 0;
    }
    m_cells.push_back(cell);
    return 1;
}

void CPF_KJZHU_QBZJAnalyse::BuildCells(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_QBZJRegularExp parser(context);
    const int rows = context->GetRowCount();
    CStringArray items;
    for (int i = 0; i < rows; ++i)
    {
        if (parser.GetText(i).IsEmpty()) continue;
        items.RemoveAll();
        parser.Split(i, items);
        for (int k = 0; k < items.GetSize(); ++k) ParseItem(new CPF_ZHU_QBZJCell(), i, items[k]);
    }
}

void CPF_KJZHU_QBZJAnalyse::CountBars(CBizContext_PF_ZHU* context)
{
    if (!Check(context)) return;
    BuildCells(context);
    for (const CPF_ZHU_Cell* cell : m_cells)
    {
        column_steps::AddToFloorCount(context, L"BBZJSL", cell->m_nRow, cell->m_nCount);
        column_steps::AddToFloorCount(context, L"HBZJSL", cell->m_nRow, cell->m_nCount);
    }
    // A floor given by its all-bar text takes its side counts from its leg
    // counts "m*n" (two numbers), or else a quarter of the bars plus one.
    const int rows = context->GetRowCount();
    for (int i = 0; i < rows; ++i)
    {
        if (context->GetValue(i, L"qbzj").IsEmpty()) continue;
        CStringArray legs;
        QVCommon::Split(context->GetValue(i, L"kjzh"), L"*", legs);
        CString b, h;
        if (legs.GetSize() == 2 && QVCommon::IsNumeric(legs[0]) && QVCommon::IsNumeric(legs[1]))
        {
            const int m = numbertext::Integer(legs[0], L"kjzh");
            const int hCount = numbertext::Integer(context->GetFloorValue(L"HBZJSL", i), L"HBZJSL");
            b.Format(L"%d", m);
            // A leg count typed near the int range must not overflow; the text reads back clamped.
            h.Format(L"%lld", (static_cast<long long>(hCount) - 2LL * m) / 2);
        }
        else
        {
            const auto quarter = [&](const wchar_t* field) {
                CString v;
                v.Format(L"%d", static_cast<int>(std::floor(numbertext::Integer(context->GetFloorValue(field, i), field) * 0.25 + 1 + 0.5)));
                return v;
            };
            b = quarter(L"BBZJSL");
            h = quarter(L"HBZJSL");
        }
        context->SetFloorValue(L"BBZJSL", i, b);
        context->SetFloorValue(L"HBZJSL", i, h);
    }
}

// ---- entries ------------------------------------------------------------------------

template <std::size_t N>
void CPF_KJZHU_QBZJAnalyse::Run(CBizContext_PF_ZHU* context, const ColumnPass (&passes)[N], Chain chain,
                                bool firstRowFlag)
{
    if (!Check(context)) return;
    BuildCells(context);
    // Only the frame column skips the arrangement of an empty column; the
    // passes of the other types do nothing without cells anyway.
    if (!(chain == &CPF_KJZHU_QBZJAnalyse::CalcCell && IsEmpty()))
        for (ColumnPass pass : passes) column_steps::RunBasePass(*this, context, pass);
    column_steps::RunCellScripts(
        context, m_cells, firstRowFlag,
        [&](CPF_ZHU_Cell* cell, CString& script) { return (this->*chain)(context, cell, script); },
        &CPF_ZHU_QBZJCell::AddResultParmsOf);
    CPF_ZHU_QBZJRegularExp texts(context);
    NameUnreadOuterMarks(texts);
}

void CPF_KJZHU_QBZJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    Run(context, kFramePasses, &CPF_KJZHU_QBZJAnalyse::CalcCell, false);
}

void CPF_KJZHU_QBZJAnalyse::AnalyseOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, kFramePasses, &CPF_KJZHU_QBZJAnalyse::CalcCellOnBeam, true);
}

void CPF_KJZHU_QBZJAnalyse::AnalyseOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, kOnWallPasses, &CPF_KJZHU_QBZJAnalyse::CalcCellOnWall, true);
}

void CPF_KJZHU_QBZJAnalyse::AnalyseFrameSupporting(CBizContext_PF_ZHU* context)
{
    Run(context, kFrameSupportingPasses, &CPF_KJZHU_QBZJAnalyse::CalcCellFrameSupporting, false);
}

void CPF_KJZHU_QBZJAnalyse::AnalyseCoreColumn(CBizContext_PF_ZHU* context)
{
    switch (column_steps::RouteCoreColumn(context))
    {
    case 213: AnalyseOnWall(context); break;
    case 212: AnalyseOnBeam(context); break;
    default: Analyse(context); break;
    }
}

void CPF_KJZHU_QBZJAnalyse::AnalyseConstructional(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalPasses, &CPF_KJZHU_QBZJAnalyse::CalcCellConstructional, false);
}

void CPF_KJZHU_QBZJAnalyse::AnalyseConstructionalOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalOnWallPasses, &CPF_KJZHU_QBZJAnalyse::CalcCellConstructionalOnWall, true);
}

void CPF_KJZHU_QBZJAnalyse::AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, kConstructionalOnBeamPasses, &CPF_KJZHU_QBZJAnalyse::CalcCellConstructionalOnBeam, true);
}

// ---- chains ---------------------------------------------------------------------------

#define ALL_BAR_CHAIN(name, table)                                                                     \
    int CPF_KJZHU_QBZJAnalyse::name(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script) \
    {                                                                                                  \
        return WalkChain(context, cell, table, static_cast<int>(std::size(table)), script);            \
    }
ALL_BAR_CHAIN(CalcCell, kCalcCell)
ALL_BAR_CHAIN(CalcCellOnWall, kCalcCellOnWall)
ALL_BAR_CHAIN(CalcCellOnBeam, kCalcCellOnBeam)
ALL_BAR_CHAIN(CalcCellFrameSupporting, kCalcCellFrameSupporting)
ALL_BAR_CHAIN(CalcCellConstructional, kCalcCellConstructional)
ALL_BAR_CHAIN(CalcCellConstructionalOnBeam, kCalcCellConstructionalOnBeam)
ALL_BAR_CHAIN(CalcCellConstructionalOnWall, kCalcCellConstructionalOnWall)
#undef ALL_BAR_CHAIN
