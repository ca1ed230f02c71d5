#include "column/CPF_KJZHU_BZJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_BZJRegularExp.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "tavrin/DizParam.h"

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

const CString kItem = L"(\\()?(\\*|#)?(\\d+)([A-G]\\d+)(\\))?";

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
    const int row = cell.m_nRow;
    const int rows = context->GetRowCount();
    cell.FillResultParms(parms);

    const int seq = context->GetWorkInt(row, L"bbzj");
    context->SetWorkInt(row, L"bbzj", seq + 1);
    context->BuildIndexParms(row, 21, seq, parms);

    const bool dowel = parms.GetValue(DizParam::ZhuParam::IsLSQSCJ) == L"1" ||
                       (cell.m_CJ == 1 && cell.m_CJNamedByZJ == 0 && cell.m_nBjmBend == 0) ||
                       context->GetFloorPosition(row) == 0;
    CString name;
    if (dowel)
        name.Format(L"%d.B边插筋%2d", context->GetRowXh(rows < row + 2 ? row : row + 1), seq);
    else if (cell.m_nBjmBend)
        name.Format(L"%d.B边插筋%2d", context->GetRowXh(row), seq);
    else if (cell.m_nSecondLap == 1)
        name.Format(L"%d.楼层B边插筋%2d", context->GetRowXh(row), seq);
    else
        name.Format(L"%d.B边纵筋%2d", context->GetRowXh(row), seq);
    parms.Add(L"GJLB", name, L"钢筋类别", 1);

    cell.AddInputParms(context, parms);

    if (CParm* offset = parms.GetParm(DizParam::ZhuParam::BJMWZCD))
    {
        const int other = cell.m_Star ? row + 1 : (cell.m_BJM == L"1" ? row - 1 : row);
        offset->SetParmValue(context->GetBjmwzcdFormula(row, other, 3));
    }
    CString cz;
    cz.Format(L"%.3f", cell.m_dBjmValue);
    parms.Add(L"cz", cz, L"变截面c值", 2);

    // The densified lengths and lap count of the floor above (or of the top floor itself).
    const int upper = row + 1 < rows ? row + 1 : row;
    CParms* above = context->GetRowParms(upper);
    if (CParm* gzjmcd = above ? above->GetParm(L"gzjmcd") : nullptr)
    {
        gzjmcd->SetType(1);
        const CString text = gzjmcd->GetParmValue();
        auto part = [&text](int index) {
            CString p = CBizContext_PF_ZHU::SelectFormulaPart(text, index, 1);
            p.Replace(L"搭接长度", L"DJ");
            p.Replace(L"层高", L"cg");
            return p;
        };
        parms.Add(L"scgzjmcd1", part(0), L"构造加密长度(上)", 2);
        parms.Add(L"scgzjmcd2", part(1), L"构造加密长度(下)", 2);
    }
    if (row + 1 < rows)
    {
        parms.Add(L"scxlccd", context->GetXlccdFormula(row + 1), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"xlxcds", context->GetXlxcdFormula(row + 1), L"上层柱箍筋下部加密长度", 2);
        parms.Add(L"scfxlccd", context->GetFxlccdFormula(row + 1), L"非抗震柱纵筋上层下部非连接区长度", 2);
    }
    else
    {
        parms.Add(L"scxlccd", context->GetXlccdFormula(row), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"xlxcds", L"0", L"上层柱箍筋下部加密长度", 2);
        parms.Add(L"scfxlccd", context->GetFxlccdFormula(row), L"非抗震柱纵筋上层下部非连接区长度", 2);
    }
    if (CParm* laps = above ? above->GetParm(L"gzdjcs") : nullptr)
        parms.Add(L"SJDJGS", laps->GetParmValue(), L"柱纵筋搭接个数", 2);

    cell.AddLapParms(parms);
}

// ---- check and cells ---------------------------------------------------------------------

int CPF_KJZHU_BZJAnalyse::Check(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_BZJRegularExp parser(context);
    const int rows = context->GetRowCount();
    for (int i = 0; i < rows; ++i)
    {
        if (parser.Check(i)) continue;
        CString message;
        message.Format(L"第%d行，B一侧中部钢筋格式不正确", i);
        SetErrorInfo(message);
        return 0;
    }
    return 1;
}

int CPF_KJZHU_BZJAnalyse::ParseItem(int row, const CString& item, int floorStar)
{
    CStringArray g;
    if (!CQvRegex::getValue(kItem, item, g) || g.GetSize() < 5) return 0;
    CPF_ZHU_BZJCell* cell = new CPF_ZHU_BZJCell();
    cell->m_nRow = row;
    cell->m_nCount = CStringToInt(g[2]);
    cell->m_strBarSpec = g[3];
    if (g[1] == L"*")
    {
        cell->m_Star = 1;
        cell->m_BJM = L"1";
    }
    else if (g[1] == L"#")
        cell->m_CB = 1;
    if (g[0] == L"(" && g[4] == L")") cell->m_nCore = 1;
    cell->m_nFloorStar = floorStar;
    cell->ParseDiameter();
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
    {
        const CString current = context->GetFloorValue(L"BBZJSL", cell->m_nRow);
        CString sum;
        sum.Format(L"%d", (current.IsEmpty() ? 0 : CStringToInt(current)) + cell->m_nCount);
        context->SetFloorValue(L"BBZJSL", cell->m_nRow, sum);
    }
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
    for (size_t k = 0; k < m_cells.size(); ++k)
    {
        CPF_ZHU_Cell* cell = m_cells[k];
        CString script;
        if (!(this->*chain)(context, cell, script) || script.IsEmpty()) continue;
        CParms parms;
        context->AddRowParms(cell->m_nRow, parms);
        if (firstRowDowelFlag)
            parms.Add(DizParam::ZhuParam::IsLSQSCJ, cell->m_nRow == 0 ? 1 : 0,
                      L"是否要用插筋来计算（只针对墙上柱或梁上柱的首行）", 2);
        CPF_ZHU_BZJCell::AddResultParmsOf(*cell, context, parms);
        context->ImpMacro(script, parms);
    }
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
    CParms* parms = context->GetParms();
    const int kind = parms ? CStringToInt(parms->GetValue(L"XZLX")) : 0;
    if (kind == 2)
    {
        context->SetComType(213);
        AnalyseOnWall(context);
    }
    else if (kind == 3)
    {
        context->SetComType(212);
        AnalyseOnBeam(context);
    }
    else
    {
        context->SetComType(211);
        Analyse(context);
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
