// Column bar cell: copying, bar text parsing and the shared parameter steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_ZHU_Cell.h"
#include "column/ColumnBarSteps.h"
#include "column/RecordingColumnContext.h"

namespace {

using tavrintest::FloorRow;
using BZJCell = CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell;

// Every field set to something other than its default.
void FillAll(CPF_ZHU_Cell& c)
{
    c.SetBarSpec(L"C28");
    c.m_nCount = 7;
    c.m_nRow = 2;
    c.m_nDiameter = 28;
    c.m_CJNamedByZJ = 1;
    c.m_CJ = 1;
    c.m_nBjmBend = 1;
    c.m_dBjmValue = 1.25;
    c.m_nWallTopDowel = 1;
    c.m_nSecondLap = 1;
    c.m_nBjmFlag = 1;
    c.m_nBjmShare = 1;
    c.m_Star = 1;
    c.m_CB = 1;
    c.m_nCore = 1;
    c.m_nDiaChange = 3;
    c.m_nFloorStar = 1;
    c.SetLowerLapSpec(L"B20");
    c.SetUpperLapSpec(L"B25");
    c.m_MG = L"11";
    c.m_BJM = L"1";
    c.m_strExtra = L"2";
}

void ExpectSameFields(const CPF_ZHU_Cell& a, const CPF_ZHU_Cell& b, bool laps, bool secondLap)
{
    EXPECT_EQ(a.GetBarSpec(), b.GetBarSpec());
    EXPECT_EQ(a.m_nCount, b.m_nCount);
    EXPECT_EQ(a.m_nRow, b.m_nRow);
    EXPECT_EQ(a.m_nDiameter, b.m_nDiameter);
    EXPECT_EQ(a.m_CJNamedByZJ, b.m_CJNamedByZJ);
    EXPECT_EQ(a.m_CJ, b.m_CJ);
    EXPECT_EQ(a.m_nBjmBend, b.m_nBjmBend);
    EXPECT_EQ(a.m_dBjmValue, b.m_dBjmValue);
    EXPECT_EQ(a.m_nWallTopDowel, b.m_nWallTopDowel);
    EXPECT_EQ(a.m_nBjmFlag, b.m_nBjmFlag);
    EXPECT_EQ(a.m_nBjmShare, b.m_nBjmShare);
    EXPECT_EQ(a.m_Star, b.m_Star);
    EXPECT_EQ(a.m_CB, b.m_CB);
    EXPECT_EQ(a.m_nCore, b.m_nCore);
    EXPECT_EQ(a.m_nDiaChange, b.m_nDiaChange);
    EXPECT_EQ(a.m_nFloorStar, b.m_nFloorStar);
    EXPECT_EQ(a.m_MG, b.m_MG);
    EXPECT_EQ(a.m_BJM, b.m_BJM);
    EXPECT_EQ(a.m_strExtra, b.m_strExtra);
    if (laps)
    {
        EXPECT_EQ(a.GetLowerLapSpec(), b.GetLowerLapSpec());
        EXPECT_EQ(a.GetUpperLapSpec(), b.GetUpperLapSpec());
    }
    EXPECT_EQ(secondLap ? a.m_nSecondLap : 0, b.m_nSecondLap);
}

TEST(ColumnCell, CopiesKeepEveryFieldAndTheBSideCopyStartsWithoutSecondLap)
{
    CPF_ZHU_Cell source;
    FillAll(source);
    CPF_ZHU_Cell assigned;
    assigned = source;
    ExpectSameFields(source, assigned, true, true);
    std::unique_ptr<CPF_ZHU_Cell> clone(source.Clone());
    ExpectSameFields(source, *clone, true, true);

    BZJCell side;
    FillAll(side);
    std::unique_ptr<CPF_ZHU_Cell> sideClone(side.Clone());
    EXPECT_NE(nullptr, dynamic_cast<BZJCell*>(sideClone.get()));
    // The lap bar texts survive a B-side copy; only the second-lap flag restarts.
    ExpectSameFields(side, *sideClone, true, false);
}

TEST(ColumnCell, CloneOfADerivedCellWithoutItsOwnCloneIsAPlainCell)
{
    struct Derived : CPF_ZHU_Cell
    {
    };
    Derived d;
    d.m_nCount = 3;
    std::unique_ptr<CPF_ZHU_Cell> c(d.Clone());
    EXPECT_EQ(nullptr, dynamic_cast<Derived*>(c.get()));
    EXPECT_EQ(3, c->m_nCount);
}

TEST(ColumnCell, DiameterAndGradeOfTheBarText)
{
    const struct
    {
        const wchar_t* barText;
        int diameter;
        const wchar_t* grade;
    } cases[] = {{L"B25", 25, L"B"}, {L"B25.5", 25, L"B"}, {L"G8", 8, L"G"}, {L"25", 0, L""}, {L"", 0, L""},
                 {L"H25", 0, L""}};
    for (const auto& c : cases)
    {
        CPF_ZHU_Cell cell;
        cell.m_nDiameter = 99;
        cell.SetBarSpec(c.barText);
        cell.ParseDiameter();
        EXPECT_EQ(c.diameter, cell.m_nDiameter) << CString(c.barText).ToUtf8();
        EXPECT_EQ(CString(c.grade), cell.GetGrade()) << CString(c.barText).ToUtf8();
    }
}

TEST(ColumnCell, ItemsMetAgainFillTheCellAsTheFirstTime)
{
    // Each item text is matched once: a second pass, in the other order, must
    // fill every field as the first did, and leave alone what the item does not name.
    struct Case
    {
        const wchar_t* item;
        int filled, count;
        const wchar_t* bar;
        int star, cb, core, diameter;
        const wchar_t* bjm;
    };
    const Case cases[] = {
        {L"4B25", 1, 4, L"B25", 7, 7, 7, 25, L"x"},      {L"*2C22", 1, 2, L"C22", 1, 7, 7, 22, L"1"},
        {L"#3B20", 1, 3, L"B20", 7, 1, 7, 20, L"x"},     {L"(2B18)", 1, 2, L"B18", 7, 7, 1, 18, L"x"},
        {L"(*2A8)", 1, 2, L"A8", 1, 7, 1, 8, L"1"},      {L"12B25.5", 1, 12, L"B25", 7, 7, 7, 25, L"x"},
        {L"x", 0, 9, L"K9", 7, 7, 7, 9, L"x"},           {L"", 0, 9, L"K9", 7, 7, 7, 9, L"x"},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 8; ++i) {
            const Case& c = cases[pass == 0 ? i : 7 - i];
            CPF_ZHU_Cell cell;
            cell.m_nRow = -1;
            cell.m_nCount = 9;
            cell.m_strBarSpec = L"K9";
            cell.m_nDiameter = 9;
            cell.m_Star = cell.m_CB = cell.m_nCore = 7;
            cell.m_BJM = L"x";
            const std::string label = CString(c.item).ToUtf8() + " pass " + std::to_string(pass);
            EXPECT_EQ(c.filled, column_steps::FillFromItem(cell, 3, c.item)) << label;
            EXPECT_EQ(c.filled ? 3 : -1, cell.m_nRow) << label;
            EXPECT_EQ(c.count, cell.m_nCount) << label;
            EXPECT_EQ(CString(c.bar), cell.m_strBarSpec) << label;
            EXPECT_EQ(c.star, cell.m_Star) << label;
            EXPECT_EQ(c.cb, cell.m_CB) << label;
            EXPECT_EQ(c.core, cell.m_nCore) << label;
            EXPECT_EQ(c.diameter, cell.m_nDiameter) << label;
            EXPECT_EQ(CString(c.bjm), cell.m_BJM) << label;
        }
}

TEST(ColumnCell, LapParametersUseTheLappedBarsGradeAndDiameter)
{
    CParms parms;
    parms.Add(L"JB", L"B", L"", 1);
    parms.Add(L"d", L"20", L"", 2);
    parms.Add(L"DJXS", L"1", L"", 2);
    parms.Add(L"DJ2", L"48*d", L"", 1);
    parms.Add(L"DJ3", L"56*d", L"", 1);

    CPF_ZHU_Cell none;
    none.AddLapParms(parms);
    EXPECT_EQ(CString(L"0"), parms.GetValue(L"DJZS"));
    EXPECT_EQ(CString(L"0"), parms.GetValue(L"DJZX"));

    CPF_ZHU_Cell lapped;
    lapped.SetUpperLapSpec(L"C25");
    lapped.SetLowerLapSpec(L"B22");
    lapped.AddLapParms(parms);
    EXPECT_EQ(CString(L"56*25"), parms.GetValue(L"DJZS"));
    EXPECT_EQ(CString(L"48*22"), parms.GetValue(L"DJZX"));
    EXPECT_EQ(1, parms.GetParm(L"DJZS")->GetType());
    // The cell's own grade and diameter stay in the list.
    EXPECT_EQ(CString(L"B"), parms.GetValue(L"JB"));
    EXPECT_EQ(CString(L"20"), parms.GetValue(L"d"));
}

class ColumnCellParms : public tavrintest::ColumnFixture
{
protected:
    // Three floors with their own floor ids, heights and node heights.
    void ThreeFloors(int type, int method)
    {
        std::vector<tavrintest::ColumnRow> rows = {FloorRow(1, L"4B25"), FloorRow(2, L"4B25"), FloorRow(3, L"4B25")};
        const wchar_t* cg[] = {L"3000", L"3300", L"3600"};
        const wchar_t* jdg[] = {L"500", L"600", L"700"};
        for (int i = 0; i < 3; ++i)
        {
            rows[i][L"cc"] = std::to_wstring(5 + i);
            rows[i][L"cg"] = cg[i];
            rows[i][L"jdg"] = jdg[i];
        }
        Column(type, method, rows);
        CParms& p = access().parms;
        p.Add(L"xlccd", L"a$Hn/3;b$Hn/6", L"", 4);
        p.Add(L"slccd", L"a$Hn/5;b$Hn/7", L"", 4);
        p.Add(L"fxlccd", L"a$500;b$600", L"", 4);
        p.Add(L"fslccd", L"a$700;b$800", L"", 4);
        p.Add(L"DJXS", L"x", L"", 2);
        p.Add(L"gzcjwzcd", L"20", L"", 2);
        if (method == 2)
            for (int id = 5; id <= 7; ++id) access().floorParms[id] = p;
    }

    CParms CellParms(int row)
    {
        CParms parms;
        context().AddRowParms(row, parms);
        CPF_ZHU_Cell cell;
        cell.SetBarSpec(L"B25");
        cell.ParseDiameter();
        cell.m_nRow = row;
        cell.m_nCount = 4;
        cell.FillResultParms(parms);
        parms.Add(L"jmjj", L"150", L"", 4);
        cell.AddInputParms(&context(), parms);
        return parms;
    }
};

TEST_F(ColumnCellParms, InputParametersOfBottomMiddleAndTopRows)
{
    ThreeFloors(211, 2);
    tavrintest::RecordingColumnContext& ctx = Start();

    const CParms bottom = CellParms(0);
    EXPECT_EQ(CString(L"0"), bottom.GetValue(L"jdgx"));
    EXPECT_EQ(CString(L"0"), bottom.GetValue(L"cgx"));
    EXPECT_EQ(ctx.GetSlccdFormula(0), bottom.GetValue(L"xcslccd"));
    EXPECT_EQ(ctx.GetXlccdFormula(0), bottom.GetValue(L"xcxlccd"));
    EXPECT_EQ(CString(L"600"), bottom.GetValue(L"jdgs"));
    EXPECT_EQ(CString(L"3300"), bottom.GetValue(L"cgsc"));
    EXPECT_EQ(CString(L"0"), bottom.GetValue(L"RowNum"));
    EXPECT_EQ(CString(L"150"), bottom.GetValue(L"jmjj")); // kept
    EXPECT_EQ(CString(L"100"), bottom.GetValue(L"fjmjj"));

    const CParms middle = CellParms(1);
    EXPECT_EQ(CString(L"500"), middle.GetValue(L"jdgx"));
    EXPECT_EQ(CString(L"3000"), middle.GetValue(L"cgx"));
    EXPECT_EQ(CString(L"700"), middle.GetValue(L"jdgs"));
    EXPECT_EQ(CString(L"3600"), middle.GetValue(L"cgsc"));
    EXPECT_EQ(ctx.GetSlccdFormula(0), middle.GetValue(L"xcslccd"));
    EXPECT_EQ(ctx.GetXlccdFormula(2), middle.GetValue(L"scxlccd"));
    EXPECT_EQ(ctx.GetXlccdFormula(1), middle.GetValue(L"xlccd"));
    EXPECT_EQ(4, middle.GetParm(L"xlccd")->GetType());
    EXPECT_EQ(CString(L"4"), middle.GetValue(L"cchy"));

    const CParms top = CellParms(2);
    EXPECT_EQ(CString(L"0"), top.GetValue(L"jdgs"));
    EXPECT_EQ(CString(L"0"), top.GetValue(L"scfslccd"));
    EXPECT_EQ(CString(L"0"), top.GetValue(L"scslccd"));
    EXPECT_EQ(nullptr, top.GetParm(L"cgsc"));
    EXPECT_EQ(ctx.GetXlccdFormula(2), top.GetValue(L"scxlccd"));
    EXPECT_EQ(CString(L"1"), top.GetValue(L"cchy"));
    EXPECT_EQ(CString(L"3000"), top.GetValue(L"jcgd"));
}

TEST_F(ColumnCellParms, GraphicMethodWritesTheLapFormToTheNeighbouringFloors)
{
    ThreeFloors(211, 2);
    Start();
    CellParms(0);
    // Row 0 and row 1 get the lap form, row 2 keeps its own.
    EXPECT_EQ(CString(L"1"), access().floorParms[5].GetValue(L"DJXS"));
    EXPECT_EQ(CString(L"1"), access().floorParms[6].GetValue(L"DJXS"));
    EXPECT_EQ(CString(L"x"), access().floorParms[7].GetValue(L"DJXS"));
    CellParms(2);
    EXPECT_EQ(CString(L"1"), access().floorParms[7].GetValue(L"DJXS"));
}

TEST_F(ColumnCellParms, ConstructionalColumnsEvaluateTheNonSeismicLength)
{
    ThreeFloors(221, 1);
    access().parms.SetValue(L"fxlccd", L"a$Hn/6*50%;b$Hn/6*50%");
    Start();
    const CParms parms = CellParms(1);
    // The floor's clear height the list holds (3300 high less the 600 joint),
    // worked into the number handed on: 2700/6*50/100.
    EXPECT_EQ("2700", parms.GetValue(L"Hn").ToUtf8());
    EXPECT_EQ("225", parms.GetValue(L"fxlccd").ToUtf8());
    EXPECT_EQ(4, parms.GetParm(L"fxlccd")->GetType());
    EXPECT_EQ(CString(L"3000"), parms.GetValue(L"jchd"));
    EXPECT_EQ(nullptr, parms.GetParm(L"jdgs")); // no non-connection lengths
    // The setting moves behind the parameters its formula may name.
    auto indexOf = [&parms](const wchar_t* name) {
        const auto& all = parms.GetParmsArray();
        return std::find(all.begin(), all.end(), parms.GetParm(name)) - all.begin();
    };
    EXPECT_GT(indexOf(L"gzcjwzcd"), indexOf(L"jchd"));
}

} // namespace
