#include "column/CPF_KJZHU_BZJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_BZJRegularExp.h"
#include "column/ColumnBarSteps.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"

using namespace column_rules;

namespace {

const ColumnRule* const kCalcCell[] = {
    &SectionChange, &RuleFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore,
    &RuleTopInterior, &RuleTopOuterBC, &RuleTopPositionD, &RuleTopGroup11, &RuleTopGroup12, &RuleTopEdgeOther,
    &RuleTopCore,
};
const ColumnRule* const kCalcCellOnWall[] = {
    &SectionChange, &RuleWallTopFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore,
    &RuleTopInterior, &RuleTopOuterBC, &RuleTopPositionD, &RuleTopGroup11, &RuleTopGroup12, &RuleTopEdgeOther,
    &RuleTopCore,
};
const ColumnRule* const kCalcCellOnBeam[] = {
    &SectionChange, &RuleBeamTopFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey, &RuleFirstStorey,
    &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore, &RuleUpperFloorMore,
    &RuleTopInterior, &RuleTopOuterBC, &RuleTopPositionD, &RuleTopGroup11, &RuleTopGroup12, &RuleTopEdgeOther,
    &RuleTopCore,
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
    &RuleSingleStoreyNoFoundation, &RuleStarredBarConstructional, &RuleSectionChangeDowel,
    &RuleConstructionalLowerFloorMore, &RuleConstructionalUpperFloorMore,
};
const ColumnRule* const kCalcCellConstructionalOnBeam[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleBeamTopConstructionalFoundationDowel,
    &RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey,
    &RuleConstructionalMiddleStorey, &RuleBeamTopConstructionalTop, &RuleSingleStoreyNoFoundation,
    &RuleStarredBarConstructional, &RuleSectionChangeDowel, &RuleConstructionalLowerFloorMore,
    &RuleConstructionalUpperFloorMore,
};
const ColumnRule* const kCalcCellConstructionalOnWall[] = {
    &SectionChange, &RuleSecondaryLapDowel, &RuleWallTopConstructionalFoundationDowel,
    &RuleConstructionalNextToFoundation, &RuleConstructionalBottomStorey, &RuleConstructionalFirstStorey,
    &RuleConstructionalMiddleStorey, &RuleWallTopConstructionalTop, &RuleSingleStoreyNoFoundation,
    &RuleStarredBarConstructional, &RuleSectionChangeDowel, &RuleConstructionalLowerFloorMore,
    &RuleConstructionalUpperFloorMore,
};

template <size_t N>
constexpr int Count(const ColumnRule* const (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

// ---- the B-side cell -------------------------------------------------------------

CPF_ZHU_Cell* CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell::Clone() const
{
    CPF_ZHU_BZJCell* c = new CPF_ZHU_BZJCell();
    c->Assign(*this);
    return c;
}

CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell::~CPF_ZHU_BZJCell() {}

void CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_ZHU_Cell::operator=(other);
    m_nSecondLap = 0;
}

void CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddResultParmsOf(*this, context, parms);
}

void CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell::AddResultParmsOf(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context,
                                                             CParms& parms)
{
    static const column_steps::ColumnRowNames kNames = {
        L"bbzj", 21, L"%d.B边插筋%2d", L"%d.楼层B边插筋%2d", L"%d.B边纵筋%2d", 3, false, true,
    };
    column_steps::AddCellParms(cell, context, parms, kNames);
}

// ---- check and cells ---------------------------------------------------------------------

int CPF_KJZHU_BZJAnalyse::Check(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_BZJRegularExp parser(context);
    return column_steps::CheckRows(*this, parser, context->GetRowCount());
}

int CPF_KJZHU_BZJAnalyse::ParseItem(int row, const CString& item, int floorStar)
{
    CPF_ZHU_BZJCell* cell = new CPF_ZHU_BZJCell();
    if (!column_steps::FillFromItem(*cell, row, item))
    {
        delete cell;
        return 0;
    }
    cell->m_nFloorStar = floorStar;
    m_cells.push_back(cell);
    return 1;
}

void CPF_KJZHU_BZJAnalyse::BuildCells(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_BZJRegularExp parser(context);
    const int rows = context->GetRowCount();
    for (int i = 0; i < rows; ++i)
    {
        const CString text = parser.GetText(i);
        if (text.IsEmpty()) continue;
        const int star = text.Find(L'*') >= 0 ? 1 : 0;
        CStringArray items;
        parser.Split(i, items);
        for (int k = 0; k < items.GetSize(); ++k) ParseItem(i, items[k], star);
    }
}

void CPF_KJZHU_BZJAnalyse::CountBars(CBizContext_PF_ZHU* context)
{
    if (!Check(context)) return;
    BuildCells(context);
    for (const CPF_ZHU_Cell* cell : m_cells)
        column_steps::AddToFloorCount(context, L"BBZJSL", cell->m_nRow, cell->m_nCount);
}

// ---- entries ----------------------------------------------------------------------------

void CPF_KJZHU_BZJAnalyse::Arrange(CBizContext_PF_ZHU* context, Passes passes)
{
    const int rows = context->GetRowCount();
    const bool frame = passes == Passes::Frame || passes == Passes::OnWall;
    const bool wallTop = passes == Passes::OnWall || passes == Passes::ConstructionalOnWall;
    const bool constructional = passes == Passes::Constructional || passes == Passes::ConstructionalOnWall;

    SectionChangeSplit(context, 1, 2, 0, 1);
    MergeEqualCells(context);
    CompareFloorCounts(context);
    if (!constructional) MatchFloorDiameters(context);
    if (frame && rows >= 2 && context->GetPositionLetter() == L"A") SplitTopFloorOuterBars(context, rows - 1);
    if (wallTop)
    {
        if (!IsSingleStoreyOnFoundation(context)) MoveFirstRowToWallDowels(context);
    }
    else
        DropFoundationRowCells(context);
    if (constructional)
        AddSecondaryLapCells(context);
    else
    {
        RemoveEmptyCells(context);
        LinkFloorLaps(context);
    }
    RemoveEmptyCells(context);
    MergeEqualCells(context);
}

void CPF_KJZHU_BZJAnalyse::Run(CBizContext_PF_ZHU* context, Passes passes, Chain chain, bool firstRowDowelFlag)
{
    if (!Check(context)) return;
    BuildCells(context);
    if (IsEmpty()) return;
    Arrange(context, passes);
    column_steps::RunCellScripts(
        context, m_cells, firstRowDowelFlag,
        [&](CPF_ZHU_Cell* cell, CString& script) { return (this->*chain)(context, cell, script); },
        &CPF_ZHU_BZJCell::AddResultParmsOf);
    CPF_ZHU_BZJRegularExp texts(context);
    NameUnreadOuterMarks(texts);
}

void CPF_KJZHU_BZJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::Frame, &CPF_KJZHU_BZJAnalyse::CalcCell, false);
}

void CPF_KJZHU_BZJAnalyse::AnalyseOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::Frame, &CPF_KJZHU_BZJAnalyse::CalcCellOnBeam, true);
}

void CPF_KJZHU_BZJAnalyse::AnalyseOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::OnWall, &CPF_KJZHU_BZJAnalyse::CalcCellOnWall, true);
}

void CPF_KJZHU_BZJAnalyse::AnalyseFrameSupporting(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::FrameSupporting, &CPF_KJZHU_BZJAnalyse::CalcCellFrameSupporting, false);
}

void CPF_KJZHU_BZJAnalyse::AnalyseCoreColumn(CBizContext_PF_ZHU* context)
{
    switch (column_steps::RouteCoreColumn(context))
    {
    case 213: AnalyseOnWall(context); break;
    case 212: AnalyseOnBeam(context); break;
    default: Analyse(context); break;
    }
}

void CPF_KJZHU_BZJAnalyse::AnalyseConstructional(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::Constructional, &CPF_KJZHU_BZJAnalyse::CalcCellConstructional, false);
}

void CPF_KJZHU_BZJAnalyse::AnalyseConstructionalOnWall(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::ConstructionalOnWall, &CPF_KJZHU_BZJAnalyse::CalcCellConstructionalOnWall, true);
}

void CPF_KJZHU_BZJAnalyse::AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* context)
{
    Run(context, Passes::Constructional, &CPF_KJZHU_BZJAnalyse::CalcCellConstructionalOnBeam, true);
}

// ---- chains ---------------------------------------------------------------------------

int CPF_KJZHU_BZJAnalyse::CalcCell(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script)
{
    return WalkChain(context, cell, kCalcCell, Count(kCalcCell), script);
}

int CPF_KJZHU_BZJAnalyse::CalcCellOnWall(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script)
{
    return WalkChain(context, cell, kCalcCellOnWall, Count(kCalcCellOnWall), script);
}

int CPF_KJZHU_BZJAnalyse::CalcCellOnBeam(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script)
{
    return WalkChain(context, cell, kCalcCellOnBeam, Count(kCalcCellOnBeam), script);
}

int CPF_KJZHU_BZJAnalyse::CalcCellFrameSupporting(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script)
{
    return WalkChain(context, cell, kCalcCellFrameSupporting, Count(kCalcCellFrameSupporting), script);
}

int CPF_KJZHU_BZJAnalyse::CalcCellConstructional(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script)
{
    return WalkChain(context, cell, kCalcCellConstructional, Count(kCalcCellConstructional), script);
}

int CPF_KJZHU_BZJAnalyse::CalcCellConstructionalOnBeam(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell,
                                                       CString& script)
{
    return WalkChain(context, cell, kCalcCellConstructionalOnBeam, Count(kCalcCellConstructionalOnBeam), script);
}

int CPF_KJZHU_BZJAnalyse::CalcCellConstructionalOnWall(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell,
                                                       CString& script)
{
    return WalkChain(context, cell, kCalcCellConstructionalOnWall, Count(kCalcCellConstructionalOnWall), script);
}
