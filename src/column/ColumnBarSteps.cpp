#include "column/ColumnBarSteps.h"

#include <vector>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_Analyse.h"
#include "column/CPF_ZHU_BZJRegularExp.h"
#include "column/CPF_ZHU_Cell.h"
#include "common/CheckedInt.h"
#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/TextMemo.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/DizParam.h"

namespace column_steps {

int CheckRows(CAnalyse& analysis, CPF_ZHU_BZJRegularExp& parser, int rows)
{
    for (int i = 0; i < rows; ++i)
    {
        if (parser.Check(i)) continue;
        analysis.SetRowErrorInfo(L"第%d行，B一侧中部钢筋格式不正确", parser.GetChecked(i), i);
        return 0;
    }
    return 1;
}

int FillFromItem(CPF_ZHU_Cell& cell, int row, const CString& item)
{
    static const CString kItem = L"(\\()?(\\*|#)?(\\d+)([A-G]\\d+)(\\))?";
    // The same items come back on every floor and in every pass (the counts
    // at the start, then the analyses): each text is matched once.
    static thread_local tavrin::TextMemo<std::vector<CString>> matches;
    const std::vector<CString> g = matches.Get(item.str(), [&item] {
        CStringArray groups;
        std::vector<CString> found;
        if (CQvRegex::getValue(kItem, item, groups) && groups.GetSize() >= 5)
            for (int i = 0; i < groups.GetSize(); ++i) found.push_back(groups[i]);
        return found;
    });
    if (g.empty()) return 0;
    cell.m_nRow = row;
    cell.m_nCount = numbertext::Integer(g[2]);
    cell.m_strBarSpec = g[3];
    if (g[1] == L"*")
    {
        cell.m_Star = 1;
        cell.m_BJM = L"1";
    }
    else if (g[1] == L"#")
        cell.m_CB = 1;
    if (g[0] == L"(" && g[4] == L")") cell.m_nCore = 1;
    cell.ParseDiameter();
    return 1;
}

void AddToFloorCount(CBizContext_PF_ZHU* context, const wchar_t* field, int row, int n)
{
    const CString current = context->GetFloorValue(field, row);
    // Counts read from absurd texts saturate; their sum must not wrap into a plausible one.
    CString sum;
    sum.Format(L"%d", tavrin::CheckedSum(numbertext::Integer(current, field), n));
    context->SetFloorValue(field, row, sum);
}

int RouteCoreColumn(CBizContext_PF_ZHU* context)
{
    CParms* parms = context->GetParms();
    const int kind = parms ? numbertext::Integer(parms->GetValue(L"XZLX"), L"XZLX") : 0;
    const int type = kind == 2 ? 213 : (kind == 3 ? 212 : 211);
    context->SetComType(type);
    return type;
}

int RunBasePass(CPF_KJZHU_Analyse& a, CBizContext_PF_ZHU* context, ColumnPass pass)
{
    const int rows = context->GetRowCount();
    switch (pass)
    {
    case ColumnPass::Merge: a.MergeEqualCells(context); return 1;
    case ColumnPass::FloorCounts: a.CompareFloorCounts(context); return 1;
    case ColumnPass::FloorDiameters: a.MatchFloorDiameters(context); return 1;
    case ColumnPass::LetterA:
        if (rows >= 2 && context->GetPositionLetter() == L"A") a.SplitTopFloorOuterBars(context, rows - 1);
        return 1;
    case ColumnPass::DropFoundationRow: a.DropFoundationRowCells(context); return 1;
    case ColumnPass::WallTopDowels:
        if (!a.IsSingleStoreyOnFoundation(context)) a.MoveFirstRowToWallDowels(context);
        return 1;
    case ColumnPass::RemoveEmpty: a.RemoveEmptyCells(context); return 1;
    case ColumnPass::FloorLaps: a.LinkFloorLaps(context); return 1;
    case ColumnPass::SecondaryLaps: a.AddSecondaryLapCells(context); return 1;
    case ColumnPass::Split:
    case ColumnPass::OuterThree: break;
    }
    return 0;
}

void RunCellScript(CBizContext_PF_ZHU* context, const CPF_ZHU_Cell& cell, const CString& script, bool firstRowFlag,
                   void (*addParms)(const CPF_ZHU_Cell&, CBizContext_PF_ZHU*, CParms&))
{
    CParms parms;
    context->AddRowParms(cell.m_nRow, parms);
    if (firstRowFlag)
        parms.Add(DizParam::ZhuParam::IsLSQSCJ, cell.m_nRow == 0 ? 1 : 0,
                  L"是否要用插筋来计算（只针对墙上柱或梁上柱的首行）", 2);
    addParms(cell, context, parms);
    context->ImpMacro(script, parms);
}

void AddCellParms(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context, CParms& parms, const ColumnRowNames& names)
{
    CBizContext_PF_ZHU::FloorFactsScope facts(context);
    const int row = cell.m_nRow;
    const int rows = context->GetRowCount();
    cell.FillResultParms(parms);

    const int seq = context->GetWorkInt(row, names.counter);
    context->SetWorkInt(row, names.counter, seq + 1);
    context->BuildIndexParms(row, names.category, seq, parms);

    const bool dowel = parms.GetValue(DizParam::ZhuParam::IsLSQSCJ) == L"1" ||
                       (cell.m_CJ == 1 && cell.m_CJNamedByZJ == 0 && cell.m_nBjmBend == 0) ||
                       context->GetFloorPosition(row) == 0;
    CString name;
    if (dowel)
        name.Format(names.dowel, context->GetRowXh(rows < row + 2 ? row : row + 1), seq);
    else if (cell.m_nBjmBend)
        name.Format(names.dowel, context->GetRowXh(row), seq);
    else if (cell.m_nSecondLap == 1)
        name.Format(names.floorLap, context->GetRowXh(row), seq);
    else
        name.Format(names.main, context->GetRowXh(row), seq);
    parms.Add(L"GJLB", name, L"钢筋类别", 1);

    cell.AddInputParms(context, parms);

    CParm* offset = parms.GetParm(DizParam::ZhuParam::BJMWZCD);
    if (offset == nullptr && names.appendOffset) offset = parms.Add(DizParam::ZhuParam::BJMWZCD, L"", L"", 1);
    if (offset)
    {
        const int other = cell.m_Star ? row + 1 : (cell.m_BJM == L"1" ? row - 1 : row);
        offset->SetParmValue(context->GetBjmwzcdFormula(row, other, names.offsetCase));
    }
    if (names.sectionValue)
    {
        CString cz;
        cz.Format(L"%.3f", cell.m_dBjmValue);
        parms.Add(L"cz", cz, L"变截面c值", 2);
    }

    // The densified lengths of the floor above (or of the top floor itself).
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
    if (names.upperFloorLengths)
    {
        const bool top = row + 1 >= rows;
        parms.Add(L"scxlccd", context->GetXlccdFormula(top ? row : row + 1), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"xlxcds", top ? CString(L"0") : context->GetXlxcdFormula(row + 1), L"上层柱箍筋下部加密长度", 2);
        parms.Add(L"scfxlccd", context->GetFxlccdFormula(top ? row : row + 1), L"非抗震柱纵筋上层下部非连接区长度",
                  2);
        if (CParm* laps = above ? above->GetParm(L"gzdjcs") : nullptr)
            parms.Add(L"SJDJGS", laps->GetParmValue(), L"柱纵筋搭接个数", 2);
    }

    cell.AddLapParms(parms);
}

} // namespace column_steps
