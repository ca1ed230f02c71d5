#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingOwner.h"
#include "wizard/CXDF_GJAnalyse.h"

namespace {

using tavrin_test::RecordingOwner;
using V = std::vector<std::wstring>;
typedef CXDF_GJAnalyse::CXDF_GJCell Cell;

// The fields of a cell a test compares, with its leg count, arrangement and lx.
struct CellView
{
    std::wstring JB;
    int count, d10, dense1, dense2, spacing1, spacing2, legs1, nonDense, legs2, legType;
    std::wstring formMark, spacingType;
    int z, T;
    std::wstring lx;
    bool operator==(const CellView& o) const
    {
        return JB == o.JB && count == o.count && d10 == o.d10 && dense1 == o.dense1 && dense2 == o.dense2
               && spacing1 == o.spacing1 && spacing2 == o.spacing2 && legs1 == o.legs1 && nonDense == o.nonDense
               && legs2 == o.legs2 && legType == o.legType && formMark == o.formMark && spacingType == o.spacingType
               && z == o.z && T == o.T && lx == o.lx;
    }
};
std::ostream& operator<<(std::ostream& os, const CellView& c)
{
    return os << "{" << WideToUtf8(c.JB) << " n" << c.count << " d" << c.d10 << "/10 dense " << c.dense1 << "," << c.dense2
              << " sp " << c.spacing1 << "," << c.spacing2 << "," << c.nonDense << " legs " << c.legs1 << "," << c.legs2
              << " type " << c.legType << " mark " << WideToUtf8(c.formMark) << " st " << WideToUtf8(c.spacingType)
              << " z" << c.z << " T" << c.T << " lx " << WideToUtf8(c.lx) << "}";
}
std::vector<CellView> View(CXDF_GJAnalyse& a, RecordingOwner& owner)
{
    std::vector<CellView> v;
    for (Cell* c : a.GetCells())
    {
        CString lx;
        const int t = c->GetArrangement(&owner, &lx);
        v.push_back({c->GetJB().str(), c->GetCount(), static_cast<int>(c->GetDiameter() * 10 + 0.5), c->GetDenseCount1(),
                     c->GetDenseCount2(), c->GetSpacing1(), c->GetSpacing2(), c->GetLegs1(), c->GetNonDenseSpacing(),
                     c->GetLegs2(), c->GetLegType(), c->GetFormMark().str(), c->GetSpacingType().str(),
                     c->GetLegCount(), t, lx.str()});
    }
    return v;
}

TEST(GJAnalyse, NotationToCells)
{
    const struct { const wchar_t* text; int form; std::vector<CellView> cells; } cases[] = {
        {L"A8@100/200(2)", 0, {{L"A", 0, 80, 0, 0, 100, 0, 2, 200, 2, 0, L"0", L"2", 2, 1, L"1"}}},
        {L"10A8@100(4-2)/200(4)", 0, {{L"A", 10, 80, 10, 0, 100, 0, 4, 200, 4, 2, L"0", L"2", 4, 2, L"2"}}},
        {L"A8@100(6-3)", 0, {{L"A", 0, 80, 0, 0, 100, 0, 6, 0, 2, 3, L"0", L"0", 6, 3, L"3"}}},
        // five legs without a setup row: combined type "1"
        {L"A8@100(5)", 0, {{L"A", 0, 80, 0, 0, 100, 0, 5, 0, 2, 0, L"0", L"0", 5, 1, L"1"}}},
        // the arrangement type of 4 legs from the setup when the notation gives none
        {L"C10-150(4)", 0, {{L"C", 0, 100, 0, 0, 150, 0, 4, 0, 2, 0, L"0", L"0", 4, 3, L"3"}}},
        // a leg type outside the known arrangements falls back to the setup
        {L"A8@100(4-3)", 0, {{L"A", 0, 80, 0, 0, 100, 0, 4, 0, 2, 3, L"0", L"0", 4, 3, L"3"}}},
        {L"A8", 0, {{L"A", 0, 80, 0, 0, 0, 0, 2, 0, 2, 0, L"0", L"2", 2, 1, L"1"}}},
        {L"A8.5@100", 0, {{L"A", 0, 85, 0, 0, 100, 0, 2, 0, 2, 0, L"0", L"0", 2, 1, L"1"}}},
        {L"A10@100(4)+A8@200(2)",
         1,
         {{L"A", 0, 100, 0, 0, 100, 0, 4, 0, 2, 0, L"1", L"0", 4, 3, L"3"},
          {L"A", 0, 80, 0, 0, 0, 0, 2, 200, 2, 0, L"1", L"1", 2, 1, L"1"}}},
        // the second stirrup keeps its own legs and arrangement
        {L"A10@100(4-2)+A8@200(6-1)",
         1,
         {{L"A", 0, 100, 0, 0, 100, 0, 4, 0, 2, 2, L"1", L"0", 4, 2, L"2"},
          {L"A", 0, 80, 0, 0, 0, 0, 6, 200, 6, 1, L"1", L"1", 6, 1, L"1"}}},
        // the legs written at the end hold for the three-zone stirrup
        {L"10A8@100/8A8@150/A8@200(4)", 2, {{L"A", 0, 80, 10, 8, 100, 150, 4, 200, 4, 0, L"0", L"2", 4, 3, L"3"}}},
        {L"10A8@100/8A8@150/A8@200", 2, {{L"A", 0, 80, 10, 8, 100, 150, 2, 200, 2, 0, L"0", L"2", 2, 1, L"1"}}},
        // counts, spacings and legs beyond the int range saturate
        {L"99999999999A8@99999999999(99999999999)", 0,
         {{L"A", 2147483647, 80, 2147483647, 0, 2147483647, 0, 2147483647, 0, 2, 0, L"0", L"0", 2147483647, 1, L"1"}}},
        {L"A8@100(4-12)", -1, {}},
        // lower case reads as upper case
        {L"a8@100", 0, {{L"A", 0, 80, 0, 0, 100, 0, 2, 0, 2, 0, L"0", L"0", 2, 1, L"1"}}},
        {L"10A8@100/8A10@150/A8@200", -1, {}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.combinedTypes[4] = L"3";
        CXDF_GJAnalyse a(&owner);
        a.ParseNotation(c.text);
        a.SetCellSpacingTypes();
        EXPECT_EQ(c.form, a.GetForm()) << std::wstring(c.text);
        EXPECT_EQ(c.cells, View(a, owner)) << std::wstring(c.text);
    }
}

TEST(GJAnalyse, ParsesAccumulateAndAnEmptyTextKeepsTheForm)
{
    RecordingOwner owner;
    CXDF_GJAnalyse a(&owner);
    a.ParseNotation(L"A10@100(4)+A8@200(2)");
    a.ParseNotation(L"A8@150");
    ASSERT_EQ(3, a.GetCells().GetSize());
    EXPECT_EQ(0, a.GetForm());
    EXPECT_EQ(150, a.GetCells()[2]->GetSpacing1());
    EXPECT_EQ(100, a.GetCells()[0]->GetSpacing1());
    a.ParseNotation(L"");
    EXPECT_EQ(0, a.GetForm());
    EXPECT_EQ(3, a.GetCells().GetSize());
    a.ParseNotation(L"x");
    EXPECT_EQ(-1, a.GetForm());
    a.ClearCells();
    EXPECT_TRUE(a.GetCells().IsEmpty());
}

TEST(GJAnalyse, AnUnmatchedSpecMakesAnEmptyTwoLegCell)
{
    RecordingOwner owner;
    CXDF_GJAnalyse a(&owner);
    CStringArray specs;
    specs.Add(L"x");
    a.CellsFromZones(specs);
    a.SetCellSpacingTypes();
    EXPECT_EQ((std::vector<CellView>{{L"", 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, L"0", L"2", 2, 1, L"1"}}), View(a, owner));
    specs.RemoveAll();
    a.CellsFromZones(specs);
    a.CellsFromPlus(specs);
    EXPECT_EQ(1, a.GetCells().GetSize());
}

TEST(GJAnalyse, StirrupSpecFields)
{
    const struct { const wchar_t* spec; int result; V values; } cases[] = {
        {L"10A8@100(4-2)", 1, {L"10", L"A", L"8", L"100", L"4", L"2"}},
        {L"A8", 1, {L"0", L"A", L"8", L"0", L"2", L"0"}},
        {L"B12.5 -150(6)", 1, {L"0", L"B", L"12.5", L"150", L"6", L"0"}},
        {L"C10150", 1, {L"0", L"C", L"10150", L"0", L"2", L"0"}},
        {L"x", 0, {}},
    };
    const V names = {L"GJSL", L"JB", L"d", L"jj", L"ZS", L"ZSLX"};
    for (const auto& c : cases)
    {
        CParms parms;
        parms.Add(L"old", L"1");
        EXPECT_EQ(c.result, CXDF_GJAnalyse::ParseStirrupSpec(c.spec, parms));
        V values;
        for (CParm* p : parms)
            values.push_back(p->GetParmValue().str());
        EXPECT_EQ(c.values, values) << std::wstring(c.spec);
        if (c.result)
        {
            EXPECT_EQ(L"肢数类型", parms.GetParm(L"ZSLX")->GetCaption().str());
            EXPECT_EQ(1, parms.GetParm(L"JB")->GetType());
            EXPECT_EQ(2, parms.GetParm(L"d")->GetType());
        }
    }
}

// The leg-shape scripts a cell of z legs and arrangement T runs.
TEST(GJAnalyse, LegShapeSuffixesAsTable)
{
    const std::wstring o1 = L"B|箍筋\\外侧钢筋1#.js", s3 = L"B|箍筋\\单肢箍3#.js", i2 = L"B|箍筋\\内侧钢筋2#.js",
                       i4 = L"B|箍筋\\内侧钢筋4#.js";
    const struct { int z; int T; V scripts; } cases[] = {
        {0, 1, {}},          {1, 1, {s3}},         {2, 1, {o1}},         {3, 1, {o1, s3}},
        {4, 1, {o1, i2}},    {4, 2, {i2}},         {5, 1, {o1, s3, i2}}, {5, 2, {o1, s3, i2}},
        {6, 3, {o1, i2, i4}}, {6, 1, {o1, i2}},    {10, 1, {o1, i2}},    {11, 1, {s3, i2}},
        {12, 1, {i2}},       {12, 11, {}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.combinedTypes[c.z] = std::to_wstring(c.T);
        CXDF_GJAnalyse a(&owner);
        Cell cell;
        cell.SetSpacing1(100);
        cell.SetLegs1(c.z);
        cell.SetLegs2(c.z);
        CParms parms;
        parms.Add(L"GJLB", L"");
        EXPECT_EQ(c.scripts.empty() ? 0 : 1, a.RunLegScripts(&owner, &cell, L"B", parms, L"N"));
        V scripts;
        for (const auto& r : owner.runs)
            scripts.push_back(r.script);
        EXPECT_EQ(c.scripts, scripts) << "z " << c.z << " T " << c.T;
    }
}

std::wstring Seen(const tavrin_test::RecordedRun& r, const wchar_t* name)
{
    auto it = r.seen.find(name);
    return it == r.seen.end() ? L"<none>" : it->second;
}

TEST(GJAnalyse, RunnerLists)
{
    RecordingOwner owner;
    owner.parms.Add(L"sbj", L"3B20");
    owner.parms.Add(L"xbj", L"");
    owner.parms.Add(L"zspj", L"9B25");
    owner.parms.Add(L"yspj", L"2B25");
    owner.parms.Add(L"dlg", L"600");
    owner.parms.Add(L"dlk", L"400");
    owner.parms.Add(L"GJLB", L"working");
    owner.watch = {L"GJLB", L"Nz", L"zs", L"lx", L"Hb", L"Bb", L"D", L"d", L"GJSL", L"jmgs", L"fjmjj", L"jj"};
    const CString before = owner.parms.GetParmMacro();

    CXDF_GJAnalyse a(&owner);
    a.ParseNotation(L"12A10@100/200(4)");
    Cell* cell = a.GetCells()[0];

    a.RunCountedLegScripts(cell, L"外箍", L"C");
    ASSERT_EQ(2u, owner.runs.size()); // outer and inner of four legs
    EXPECT_EQ(L"外箍", owner.runs[0].name);
    EXPECT_EQ(L"箍筋", Seen(owner.runs[0], L"GJLB")); // left at the stirrup name
    EXPECT_EQ(L"4", Seen(owner.runs[0], L"Nz"));      // 3 bars clamped up to the legs
    EXPECT_EQ(L"4", Seen(owner.runs[0], L"zs"));
    EXPECT_EQ(L"10.0", Seen(owner.runs[0], L"d"));
    EXPECT_EQ(L"12", Seen(owner.runs[0], L"GJSL"));
    EXPECT_EQ(L"12", Seen(owner.runs[0], L"jmgs"));
    EXPECT_EQ(L"200", Seen(owner.runs[0], L"fjmjj"));

    owner.runs.clear();
    a.RunFoldedBeamLegScripts(cell, L"箍筋", L"F");
    EXPECT_EQ(L"箍筋", Seen(owner.runs[0], L"GJLB"));
    EXPECT_EQ(L"7", Seen(owner.runs[0], L"Nz")); // 9 bars clamped down to 2 x 4 - 1
    owner.runs.clear();
    a.RunFoldedBeamLegScripts(cell, L"角托处附加箍筋", L"F");
    EXPECT_EQ(L"角托处附加箍筋", Seen(owner.runs[0], L"GJLB"));
    EXPECT_EQ(L"F|箍筋\\外侧钢筋1#.js", owner.runs[0].script);

    owner.runs.clear();
    EXPECT_EQ(1, a.RunStripFootingLegScripts(&owner, cell, L"S"));
    EXPECT_EQ(L"箍筋", owner.runs[0].name);
    EXPECT_EQ(L"600", Seen(owner.runs[0], L"Hb"));
    EXPECT_EQ(L"400", Seen(owner.runs[0], L"Bb"));
    EXPECT_EQ(L"4", Seen(owner.runs[0], L"Nz"));

    owner.runs.clear();
    CParms list;
    CStringArray names;
    names.Add(L"zspj");
    names.Add(L"yspj");
    names.Add(L"none");
    cell->AddBarCountParms(&owner, list, names);
    EXPECT_EQ(L"7", list.GetValue(L"Nz").str());
    EXPECT_EQ(L"25.000000", list.GetValue(L"D").str());
    EXPECT_EQ(L"箍筋计算要用大D", list.GetParm(L"D")->GetCaption().str());
    EXPECT_EQ(1, a.RunLegScripts(&owner, cell, L"T", list, L"基础梁箍筋"));
    EXPECT_EQ(L"基础梁箍筋", Seen(owner.runs[0], L"GJLB"));
    EXPECT_EQ(L"基础梁箍筋", owner.runs[0].name);

    EXPECT_EQ(before, owner.parms.GetParmMacro()); // no runner touches the working parameters
}

TEST(GJAnalyse, InputListOrderAndTypes)
{
    RecordingOwner owner;
    CXDF_GJAnalyse a(&owner);
    a.ParseNotation(L"A8@100(4-2)");
    CParms list;
    a.GetCells()[0]->AddCountParms(&owner, list);
    V names;
    for (CParm* p : list)
        names.push_back(p->GetParmName().str());
    const V expected = {L"jmgs", L"jmgs1", L"jmgs2", L"jj", L"jmjj", L"jmjj1", L"jmjj2", L"fjmjj", L"zs", L"lx",
                        L"GJLB", L"JB", L"d", L"GJSL", L"GJJT", L"expression", L"jtgs", L"DJ", L"cd", L"GJ_weight",
                        L"CDEXPRESSION", L"gjth", L"GJ_LENGTH", L"countExpression", L"g_DWeight", L"wg", L"Nz"};
    EXPECT_EQ(expected, names);
    EXPECT_EQ(L"2", list.GetValue(L"lx").str());
    EXPECT_EQ(1, list.GetParm(L"wg")->GetType());
    EXPECT_EQ(L"弯勾", list.GetParm(L"wg")->GetCaption().str());
    EXPECT_EQ(L"4", list.GetValue(L"Nz").str()); // no bars: 0 clamped up to the legs

    CParms strip;
    a.GetCells()[0]->AddStripFootingParms(&owner, strip);
    EXPECT_EQ(L"Hb", strip.GetAt(8)->GetParmName().str());
    EXPECT_EQ(L"Bb", strip.GetAt(9)->GetParmName().str());
    EXPECT_EQ(L"zs", strip.GetAt(10)->GetParmName().str());
    EXPECT_EQ(L"Nz", strip.GetAt(12)->GetParmName().str());
    EXPECT_EQ(L"GJLB", strip.GetAt(13)->GetParmName().str());
}

TEST(GJAnalyse, InitKeepsGradeCountAndDiameter)
{
    Cell cell;
    cell.SetJB(L"C");
    cell.SetCount(5);
    cell.SetDiameter(10);
    cell.SetLegs1(6);
    cell.SetSpacing2(150);
    cell.SetFormMark(L"1");
    cell.Init();
    EXPECT_EQ(L"C", cell.GetJB().str());
    EXPECT_EQ(5, cell.GetCount());
    EXPECT_EQ(10.0, cell.GetDiameter());
    EXPECT_EQ(2, cell.GetLegs1());
    EXPECT_EQ(0, cell.GetSpacing2());
    EXPECT_EQ(L"0", cell.GetFormMark().str());
}

// Strip footing: the first count rule whose condition holds, per cell.
TEST(GJAnalyse, StripFootingRules)
{
    const std::wstring dir = L"条基\\箍筋\\根数\\", outer = L"|箍筋\\外侧钢筋1#.js";
    const struct { const wchar_t* text; V scripts; } cases[] = {
        {L"A8@150", {dir + L"非悬挑端单个间距根数.js" + outer}},
        {L"A8@100/200(2)", {dir + L"非悬挑端根数.js" + outer}},
        {L"10A8@100/200(2)", {dir + L"加密根数已知非悬挑端根数1.js" + outer}},
        {L"10A8@100/8A8@150/A8@200(2)", {dir + L"加密根数已知非悬挑端根数2.js" + outer}},
        {L"A10@100(2)+A8@200(2)", {dir + L"加密根数.js" + outer, dir + L"非加密根数.js" + outer}},
        // No spacing leaves the type "2" of creation: a count is the dense count of rule 3, and
        // a cell of neither a count nor a spacing gives no stirrup to count, so it runs nothing.
        {L"10A8", {dir + L"加密根数已知非悬挑端根数1.js" + outer}},
        {L"A8", {}},
        {L"", {}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"gj", c.text);
        CXDF_GJAnalyse a(&owner);
        EXPECT_EQ(1, a.Analyse());
        V scripts;
        for (const auto& r : owner.runs)
            scripts.push_back(r.script);
        EXPECT_EQ(c.scripts, scripts) << std::wstring(c.text);
    }
}

} // namespace
