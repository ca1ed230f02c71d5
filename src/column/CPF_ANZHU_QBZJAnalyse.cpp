#include "column/CPF_ANZHU_QBZJAnalyse.h"

#include <iterator>
#include <memory>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_QBZJRegularExp.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/DizParam.h"

using namespace column_rules;

namespace {

// The chains by kind: the all-bar rules, without the core rule.
#define CONCEALED_STOREYS_AND_TOP                                                                           \
    &allbar::RuleFirstStorey, &RuleMiddleStorey, &RuleStarredBar, &RuleSectionChangeDowel, &RuleLowerFloorMore, \
        &RuleUpperFloorMore, &corner::RuleTopInterior, &allbar::RuleTopOuterBC, &allbar::RuleTopPositionD,      \
        &corner::RuleTopGroup11, &corner::RuleTopGroup12, &allbar::RuleTopEdgeOther
const ColumnRule* const kFrameKind[] = {&allbar::RuleFoundationDowel, &RuleNextToFoundation, &RuleBottomStorey,
                                        CONCEALED_STOREYS_AND_TOP};
const ColumnRule* const kWallKind[] = {&RuleWallTopFoundationDowel, &RuleNextToFoundation, CONCEALED_STOREYS_AND_TOP};
const ColumnRule* const kBeamKind[] = {&RuleBeamTopFoundationDowel, &RuleNextToFoundation, CONCEALED_STOREYS_AND_TOP};
#undef CONCEALED_STOREYS_AND_TOP

CPF_ZHU_Cell* NewAllBarCell() { return new CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell(); }

} // namespace

// ---- the concealed all-bar cell ---------------------------------------------------

CPF_ZHU_Cell* CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Clone() const
{
    CPF_ZHU_QBZJCell* c = new CPF_ZHU_QBZJCell();
    c->Assign(*this);
    return c;
}

CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::~CPF_ZHU_QBZJCell() {}

void CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Assign(other);
}

void CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddConcealedParms(context, parms, L"%d.插筋%2d", L"%d.纵筋%2d");
}

void CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::AddConcealedParms(CBizContext_PF_ZHU* context, CParms& parms,
                                                                const wchar_t* dowelName,
                                                                const wchar_t* otherName) const
{
    const int row = m_nRow;
    const int rows = context->GetRowCount();
    FillResultParms(parms);

    const int seq = context->GetWorkInt(row, L"qbzj");
    context->SetWorkInt(row, L"qbzj", seq + 1);
    const bool foundation = context->GetFloorPosition(row) == 0;
    const bool namedDowel = m_CJ == 1 && m_CJNamedByZJ == 0;
    const int indexRow = (namedDowel || foundation || m_nWallTopDowel) ? row + 1 : row;
    context->BuildIndexParms(indexRow, 19, seq, parms);

    bool dowel = namedDowel || foundation;
    if (CParm* first = parms.GetParm(DizParam::ZhuParam::IsLSQSCJ))
    {
        // Columns on walls and beams take their first row's bars as dowels.
        CString kindText = parms.GetValue(L"ANZLX");
        const int kind = kindText.IsEmpty() ? context->GetANZLX() : numbertext::Integer(kindText, L"ANZLX");
        if ((kind == 2 || kind == 3) && row == 0) first->SetParmValue(L"1");
        if (first->GetParmValue() == L"1") dowel = true;
    }
    CString name;
    if (dowel)
        name.Format(dowelName, context->GetRowXh(rows < row + 2 ? row : row + 1), seq);
    else
        name.Format(otherName, context->GetRowXh(row), seq);
    parms.Add(L"GJLB", name, L"钢筋类别", 1);

    AddInputParms(context, parms);
    AddLapParms(parms);
}

// ---- the family's steps ------------------------------------------------------------

int CPF_ANZHU_QBZJAnalyse::Check(CBizContext_PF_ZHU* context) { return CPF_KJZHU_QBZJAnalyse::Check(context); }

void CPF_ANZHU_QBZJAnalyse::CalcCell(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell)
{
    CString script;
    int applied = 0;
    switch (context->GetANZLX())
    {
    case 1: applied = WalkChain(context, cell, kFrameKind, static_cast<int>(std::size(kFrameKind)), script); break;
    case 2: applied = WalkChain(context, cell, kWallKind, static_cast<int>(std::size(kWallKind)), script); break;
    case 3: applied = WalkChain(context, cell, kBeamKind, static_cast<int>(std::size(kBeamKind)), script); break;
    default: return;
    }
    // A rule without a script writes no row, as in the frame chains.
    if (!applied || script.IsEmpty()) return;
    CParms parms;
    context->AddRowParms(cell->m_nRow, parms);
    if (const auto* own = dynamic_cast<const CPF_ZHU_QBZJCell*>(cell))
        own->AddResultParms(context, parms);
    else
    {
        std::unique_ptr<CPF_ZHU_Cell> made((m_makeCell ? m_makeCell : &NewAllBarCell)());
        auto* named = static_cast<CPF_ZHU_QBZJCell*>(made.get());
        named->Assign(*cell);
        named->m_nSecondLap = cell->m_nSecondLap;
        named->AddResultParms(context, parms);
    }
    context->ImpMacro(script, parms);
}

void CPF_ANZHU_QBZJAnalyse::RunMember(CBizContext_PF_ZHU* context, CPF_ZHU_BZJRegularExp& parser, Member member,
                                      CPF_ZHU_Cell* (*makeCell)())
{
    m_makeCell = makeCell;
    if (!Check(context)) return;
    const int kind = context->GetANZLX();
    if (kind < 1 || kind > 3)
    {
        // Nothing of the column can be calculated; the all-bar member says so once.
        if (member == Member::AllBars)
        {
            const CString kindText = context->GetParms() ? context->GetParms()->GetValue(L"ANZLX") : CString();
            CString message;
            message.Format(L"暗柱类型ANZLX为\"%s\"，不是1、2或3，暗柱纵筋未计算", static_cast<const wchar_t*>(kindText));
            // Named as the parameter it is, so that no reader of its number names it again.
            SetErrorInfo(message, CRegularExp::Checked{L"ANZLX", kindText, true}, 0);
        }
        return;
    }
    const int rows = context->GetRowCount();
    // The member's own text must be readable too, or its bars would vanish unseen.
    if (member != Member::AllBars)
    {
        for (int i = 0; i < rows; ++i)
        {
            if (parser.Check(i)) continue;
            SetRowErrorInfo(L"第%d行，B一侧中部钢筋格式不正确", parser.GetChecked(i), i);
            return;
        }
    }

    CStringArray items;
    for (int i = 0; i < rows; ++i)
    {
        const CString text = parser.GetText(i);
        if (text.IsEmpty()) continue;
        const int star = member == Member::Side && text.Find(L'*') >= 0 ? 1 : 0;
        items.RemoveAll();
        parser.Split(i, items);
        for (int k = 0; k < items.GetSize(); ++k)
            if (ParseItem(makeCell(), i, items[k])) m_cells.back()->m_nFloorStar = star;
    }
    if (IsEmpty()) return;

    const bool wallDowels = !SkipsFloorLinks(context);
    auto splitTop = [&] {
        if (rows > 1 && context->GetPositionLetter() == L"A") SplitTopFloorOuterBars(context, rows - 1);
    };
    switch (member)
    {
    case Member::AllBars:
        CompareFloorCountsSameSection(context);
        MatchFloorDiameters(context);
        if (kind == 2)
        {
            if (wallDowels) MoveFirstRowToWallDowels(context);
        }
        else
            DropFoundationRowCells(context);
        break;
    case Member::Side:
        DuplicateWithoutOuterMark(m_cells);
        MergeEqualCells(context);
        [[fallthrough]];
    case Member::Corner:
        if (member == Member::Corner) MergeEqualCells(context);
        CompareFloorCounts(context);
        MatchFloorDiameters(context);
        splitTop();
        if (wallDowels) MoveFirstRowToWallDowels(context);
        break;
    }
    RemoveEmptyCells(context);
    LinkFloorLaps(context);
    RemoveEmptyCells(context);
    MergeEqualCells(context);

    for (std::size_t k = 0; k < m_cells.size(); ++k) CalcCell(context, m_cells[k]);
    NameUnreadOuterMarks(parser);
}

void CPF_ANZHU_QBZJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_QBZJRegularExp parser(context);
    RunMember(context, parser, Member::AllBars, &NewAllBarCell);
}
