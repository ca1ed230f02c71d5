#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingOwner.h"
#include "wizard/CXDF_CellAnalyse.h"
#include "wizard/CXDF_CellRegularExp.h"

namespace {

using tavrin_test::RecordingOwner;
using V = std::vector<std::wstring>;

V RowItems(const wchar_t* text, int row)
{
    CXDF_CellRegularExp re;
    CStringArray out;
    re.GetRowItems(text, row, out);
    V v;
    for (const CString& s : out)
        v.push_back(s.str());
    return v;
}

TEST(CellRegularExp, RowItemsAsTable)
{
    const struct { const wchar_t* text; int row; V items; } cases[] = {
        {L"4B25/2B25", 1, {L"4B25"}},
        {L"4B25/2B25", 2, {L"2B25"}},
        {L"4B25/2B25", 3, {}},
        {L"4B25/2B25", 0, {}},
        {L"6B25 4/2", 1, {L"4B25"}},
        {L"6B25 4/2", 2, {L"2B25"}},
        {L"6B25 4/2", 3, {}},
        {L"N6B16 4/2", 2, {L"N2B16"}},
        {L"N2B16+2B18/2B20", 1, {L"N2B16", L"2B18"}},
        {L"N2B16+2B18/2B20", 2, {L"2B20"}},
        {L"4B25+2B22/4B25/2B20", 3, {L"2B20"}},
        {L"4B25.5/2B25", 1, {}}, // decimal diameters fit neither form
        {L"4b25", 1, {}},
        {L"4B25//2B25", 1, {}},
        {L"B25", 1, {}},
        {L"", 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.items, RowItems(c.text, c.row)) << std::wstring(c.text) << " row " << c.row;

    CXDF_CellRegularExp re;
    EXPECT_EQ(0, re.Match(L"4B25/2B25"));
    EXPECT_EQ(1, re.Match(L"6B25 4/2"));
    EXPECT_EQ(-1, re.Match(L"4B25.5"));
    EXPECT_EQ(2, re.GetRowCount(L"4B25/2B25"));
    EXPECT_EQ(0, re.GetRowCount(L""));
}

TEST(CellRegularExp, ManyRowsGiveEveryRowOrNone)
{
    std::wstring text = L"2B20";
    for (int i = 0; i < 1200; ++i)
        text += L"/2B20";
    CXDF_CellRegularExp re;
    CStringArray out;
    re.GetRowItems(text.c_str(), 1201, out);
    // Either the engine keeps every row or it gives up on the text: never a wrong row.
    EXPECT_LE(out.GetSize(), 1);
    if (out.GetSize() == 1)
    {
        EXPECT_EQ(L"2B20", out[0].str());
    }
}

struct Cell
{
    int row;
    int count;
    std::wstring bar;
    int torsion;
    bool operator==(const Cell& o) const
    {
        return row == o.row && count == o.count && bar == o.bar && torsion == o.torsion;
    }
};
std::ostream& operator<<(std::ostream& os, const Cell& c)
{
    return os << "{row " << c.row << ", " << c.count << " " << WideToUtf8(c.bar) << ", N" << c.torsion << "}";
}
std::vector<Cell> Cells(const CXDF_CellAnalyse::CellArray& cells)
{
    std::vector<Cell> v;
    for (CXDF_CellAnalyse::CXDF_Cell* c : cells)
        v.push_back({c->GetRow(), c->GetCount(), c->GetBarText().str(), c->GetTorsionFlag()});
    return v;
}

TEST(CellAnalyse, ParsedCellsCarryRowCountBarAndTorsion)
{
    RecordingOwner owner;
    CXDF_CellAnalyse a(&owner);
    CXDF_CellAnalyse::CellArray cells;
    a.ParseCells(cells, L"N2B16+2B18/2B20");
    EXPECT_EQ((std::vector<Cell>{{1, 2, L"B16", 1}, {1, 2, L"B18", 0}, {2, 2, L"B20", 0}}), Cells(cells));
    EXPECT_DOUBLE_EQ(16.0, cells[0]->GetDiameter());
    a.ParseCells(cells, L"99999999999B25"); // counts beyond the int range saturate
    EXPECT_EQ(2147483647, cells[3]->GetCount());
    a.DeleteCells(cells);
    EXPECT_TRUE(cells.IsEmpty());
}

TEST(CellAnalyse, CellOperations)
{
    CXDF_CellAnalyse::CXDF_Cell cell;
    cell.SetBarText(L"C12.5");
    cell.ParseDiameter();
    EXPECT_DOUBLE_EQ(12.5, cell.GetDiameter());
    EXPECT_EQ(L"C", cell.GetGrade().str());
    EXPECT_EQ(L"C12.5", cell.GetText().str()); // a count of 0 writes the bar alone
    cell.SetCount(3);
    cell.SetGroup(7);
    cell.SetTorsionFlag(1);
    EXPECT_EQ(7, cell.GetMark1());
    EXPECT_EQ(7, cell.GetMark2());
    EXPECT_EQ(L"3C12.5", cell.GetText().str());
    CXDF_CellAnalyse::CXDF_Cell* copy = cell.Clone();
    EXPECT_EQ(L"3C12.5", copy->GetText().str());
    EXPECT_EQ(1, copy->GetTorsionFlag());
    EXPECT_EQ(7, copy->GetGroup());
    delete copy;
    cell.SetBarText(L"x");
    cell.ParseDiameter();
    EXPECT_EQ(0.0, cell.GetDiameter());
    EXPECT_EQ(L"", cell.GetGrade().str());
}

// Right-support cells left after the through bars are taken off.
TEST(CellAnalyse, ThroughBarSubtractionAsTable)
{
    const struct { const wchar_t* support; const wchar_t* through; std::vector<Cell> left; } cases[] = {
        {L"4B25/2B25", L"2B25", {{1, 2, L"B25", 0}, {2, 2, L"B25", 0}}},
        {L"4B25/2B25", L"2B22", {{1, 4, L"B25", 0}, {2, 2, L"B25", 0}}},
        {L"4B25/2B25", L"2B25/2B25", {{1, 2, L"B25", 0}}},
        {L"2B25", L"4B25", {}},
        {L"4B25+2B22/4B25/2B20", L"2B25/2B25", {{1, 2, L"B25", 0}, {1, 2, L"B22", 0}, {2, 2, L"B25", 0}, {3, 2, L"B20", 0}}},
        // one through cell is shared by the support cells of its row, from the last
        {L"2B25+2B25", L"3B25", {{1, 1, L"B25", 0}}},
        {L"4B25", L"", {{1, 4, L"B25", 0}}},
        {L"", L"2B25", {}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"yspj", c.support);
        owner.parms.Add(L"stcj", c.through);
        CXDF_CellAnalyse a(&owner);
        EXPECT_EQ(1, a.AnalyseRightSupportBars());
        EXPECT_EQ(c.left, Cells(a.GetCells())) << std::wstring(c.support) << " less " << std::wstring(c.through);
    }
}

TEST(CellAnalyse, SupportCellsRunFourItemsWithTheirRow)
{
    RecordingOwner owner;
    owner.parms.Add(L"zspj", L"4B25/2B22");
    owner.parms.Add(L"stcj", L"2B25");
    owner.watch = {L"range"};
    CXDF_CellAnalyse a(&owner);
    a.AnalyseLeftSupportBars();
    ASSERT_EQ(8u, owner.runs.size());
    const V scripts = {L"折梁\\左支座负筋第一排1.js", L"折梁\\左支座负筋第一排2.js", L"折梁\\左支座负筋第二排1.js",
                       L"折梁\\左支座负筋第二排2.js"};
    const V names = {L"左支座负筋第一排", L"左支座负筋第一排", L"左支座负筋第二排", L"左支座负筋第二排"};
    for (size_t i = 0; i < 8; ++i)
    {
        const auto& r = owner.runs[i];
        EXPECT_EQ(scripts[i % 4], r.script);
        EXPECT_EQ(names[i % 4], r.name);
        EXPECT_EQ(tavrin::ItemForm(1), r.form);
        EXPECT_EQ(i < 4 ? L"2B25" : L"2B22", r.text);
        EXPECT_EQ(i < 4 ? L"1" : L"2", r.seen.at(L"range"));
    }
    CParm* range = owner.parms.GetParm(L"range");
    ASSERT_NE(nullptr, range);
    EXPECT_EQ(2, range->GetType());

    owner.runs.clear();
    owner.parms.Add(L"yspj", L"2B20");
    a.AnalyseRightSupportBars();
    ASSERT_EQ(4u, owner.runs.size());
    EXPECT_EQ(L"折梁\\右支座负筋第一排1.js", owner.runs[0].script);
    EXPECT_EQ(L"右支座负筋第二排", owner.runs[3].name);
}

struct WaistRun
{
    std::wstring name;
    std::wstring text;
    std::wstring range;
    bool operator==(const WaistRun& o) const { return name == o.name && text == o.text && range == o.range; }
};
std::ostream& operator<<(std::ostream& os, const WaistRun& r)
{
    return os << "{" << WideToUtf8(r.name) << " " << WideToUtf8(r.text) << " range " << WideToUtf8(r.range) << "}";
}

TEST(CellAnalyse, WaistLayersAndTheOrderOfTheirRuns)
{
    const std::wstring R1 = L"右折构造筋第一排", L1 = L"左折构造筋第一排", R2 = L"右折构造筋第二排",
                       L2 = L"左折构造筋第二排";
    const struct { const wchar_t* text; std::vector<WaistRun> runs; } cases[] = {
        {L"G1B12", {{R1, L"1B12", L"1"}, {L1, L"1B12", L"1"}}},
        {L"G2B12", {{R1, L"2B12", L"1"}, {L1, L"2B12", L"1"}}},
        // the parsed cell holds the last layer and runs before the clones
        {L"3B12", {{R2, L"1B12", L"2"}, {L2, L"1B12", L"2"}, {R1, L"2B12", L"1"}, {L1, L"2B12", L"1"}}},
        {L"G4B12", {{R2, L"2B12", L"2"}, {L2, L"2B12", L"2"}, {R1, L"2B12", L"1"}, {L1, L"2B12", L"1"}}},
        {L"G5B12",
         {{R2, L"1B12", L"2"}, {L2, L"1B12", L"2"}, {R1, L"2B12", L"1"}, {L1, L"2B12", L"1"}, {R2, L"2B12", L"2"},
          {L2, L"2B12", L"2"}}},
        {L"N4B16", {}},
        {L"G0B12", {{R1, L"B12", L"1"}, {L1, L"B12", L"1"}}}, // no layers: the scripts see the bar alone
        {L"G99999999B12", {}}, // more bars than a beam side holds: left out, no endless layers
        {L"4b12", {}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"yj", c.text);
        owner.watch = {L"range", L"isNJ"};
        CXDF_CellAnalyse a(&owner);
        EXPECT_EQ(1, a.AnalyseWaistBars());
        std::vector<WaistRun> runs;
        for (const auto& r : owner.runs)
        {
            runs.push_back({r.name, r.text, r.seen.at(L"range")});
            EXPECT_EQ(tavrin::ItemForm(2), r.form);
            EXPECT_EQ(L"0", r.seen.at(L"isNJ"));
            EXPECT_EQ(r.name.substr(5) == L"第一排" ? L"折梁\\" + r.name.substr(0, 2) + L"腰筋第一排.js"
                                                     : L"折梁\\" + r.name.substr(0, 2) + L"腰筋第二排.js",
                      r.script);
        }
        EXPECT_EQ(c.runs, runs) << std::wstring(c.text);
    }
}

TEST(CellAnalyse, TorsionWaistBarsSetTheirInputsAndRunNothing)
{
    RecordingOwner owner;
    owner.parms.Add(L"yj", L"N4B16");
    CXDF_CellAnalyse a(&owner);
    a.AnalyseWaistBars();
    EXPECT_TRUE(owner.runs.empty());
    EXPECT_EQ(L"1", owner.parms.GetValue(L"isNJ").str());
    EXPECT_EQ(L"1", owner.parms.GetValue(L"range").str()); // the first layer ran last
}

TEST(CellAnalyse, EntriesInTurnOnOneAnalysis)
{
    RecordingOwner owner;
    owner.parms.Add(L"zspj", L"4B25");
    owner.parms.Add(L"yspj", L"2B22/2B20");
    owner.parms.Add(L"stcj", L"2B25");
    owner.parms.Add(L"yj", L"G2B12");
    CXDF_CellAnalyse a(&owner);
    a.AnalyseLeftSupportBars();
    EXPECT_EQ((std::vector<Cell>{{1, 2, L"B25", 0}}), Cells(a.GetCells()));
    a.AnalyseRightSupportBars();
    EXPECT_EQ((std::vector<Cell>{{1, 2, L"B22", 0}, {2, 2, L"B20", 0}}), Cells(a.GetCells()));
    a.AnalyseWaistBars();
    EXPECT_EQ((std::vector<Cell>{{1, 2, L"B12", 0}}), Cells(a.GetCells()));
    ASSERT_EQ(4u + 8u + 2u, owner.runs.size());
    EXPECT_EQ(L"左支座负筋第一排", owner.runs[0].name);
    EXPECT_EQ(L"右支座负筋第一排", owner.runs[4].name);
    EXPECT_EQ(L"右折构造筋第一排", owner.runs[12].name);
}

} // namespace
