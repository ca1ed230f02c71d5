// The column script run: parameters completed, the floor filter of the graphic
// method, the result row with its floor id, and the script log.
#include "ColumnFixture.h"

using namespace columntest;

namespace {

const wchar_t* const kBars = L"柱\\测试\\纵筋.js";
const wchar_t* const kStirrups = L"柱\\测试\\箍筋.js";

// The parameters of one bar group on a floor, as an analysis builds them.
CParms Group(CBizContext_PF_ZHU& ctx, int row, const wchar_t* name, const wchar_t* count)
{
    CParms p;
    ctx.AddRowParms(row, p);
    ctx.AddFloorParms(row, p);
    p.Add(L"GJLB", name, L"", 1);
    p.Add(L"JB", L"C", L"", 1);
    p.Add(L"d", L"25", L"", 2);
    p.Add(L"count", count, L"", 2);
    p.Add(L"RowNum", row, L"", 2);
    return p;
}

TEST_F(ColumnTest, WritesOneRowStampedWithItsFloor)
{
    ColumnAccess a(211);
    AddFrameFloors(a);
    auto ctx = Context(a);
    CParms p = Group(*ctx, 2, L"2.B边纵筋 1", L"4");
    ASSERT_EQ(1, ctx->ImpMacro(kBars, p));
    ASSERT_EQ(1, a.result.GetRowCount());
    struct Expect { const wchar_t* column; const char* value; };
    const Expect expects[] = {
        {L"GJLB", "2.B边纵筋 1"}, {L"GJJB", "C"}, {L"ZJ", "25"}, {L"GS", "4"}, {L"CD", "3000"}, {L"ZZ", "46.2"},
        {L"TH", "1"}, {L"JT", "1"}, {L"JSGS", "Hn"}, {L"JTFormula", "cd"}, {L"resulttype", "0"},
        {L"errortype", "0"}, {L"cc", "12"}, {L"ccAmount", "1"}, {L"TQD", "0"},
    };
    for (const Expect& e : expects) EXPECT_EQ(e.value, Utf8(a.result.GetAsString(e.column, 1))) << Utf8(e.column);
    // Without parameters of its own the row takes the figure's (none here: an empty set).
    EXPECT_EQ(0u, Utf8(a.result.GetAsString(L"JTParms", 1)).find("<DataSet>"));
    EXPECT_EQ(CString(L"3.85"), p.GetValue(L"GJBZ"));
    ASSERT_EQ(1u, a.resultRows.size());
    EXPECT_EQ(std::make_pair(1, 12), a.resultRows[0]);

    // "JTParms" and "JTFormula" the group brings replace the figure's.
    CParms own = Group(*ctx, 1, L"1.B边纵筋 1", L"4");
    own.Add(L"JTParms", L"<DataSet/>", L"", 1);
    own.Add(L"JTFormula", L"L+10*d", L"", 1);
    ASSERT_EQ(1, ctx->ImpMacro(kBars, own));
    EXPECT_EQ("<DataSet/>", Utf8(a.result.GetAsString(L"JTParms", 2)));
    EXPECT_EQ("L+10*d", Utf8(a.result.GetAsString(L"JTFormula", 2)));
    EXPECT_EQ(nullptr, own.GetParm(L"JTParms"));
    EXPECT_EQ(11, a.result.GetAsInteger(L"cc", 2));

    // A bar without weight per metre is flagged.
    CParms heavy = Group(*ctx, 1, L"1.B边纵筋 2", L"4");
    heavy.Add(L"d", L"32", L"", 2);
    ASSERT_EQ(1, ctx->ImpMacro(kBars, heavy));
    EXPECT_EQ("1", Utf8(a.result.GetAsString(L"errortype", 3)));
}

TEST_F(ColumnTest, NoRowForNoBarsAFailedScriptOrNoScript)
{
    LogsOn();
    ColumnAccess a(211);
    AddFrameFloors(a);
    auto ctx = Context(a);
    CParms none = Group(*ctx, 2, L"2.角筋 1", L"0");
    EXPECT_EQ(0, ctx->ImpMacro(kBars, none));
    // The foundation layer's clear height is 3600: a length of 0 needs a floor without height.
    a.input.SetAsString(L"cg", 3, L"");
    a.input.SetAsString(L"jdg", 3, L"");
    CParms shortRow = Group(*ctx, 2, L"2.角筋 2", L"4");
    shortRow.SetValue(L"Hn", L"0");
    EXPECT_EQ(0, ctx->ImpMacro(kBars, shortRow));
    CParms broken = Group(*ctx, 2, L"2.角筋 3", L"4");
    EXPECT_EQ(0, ctx->ImpMacro(L"柱\\测试\\错误.js", broken));
    EXPECT_EQ(0, a.result.GetRowCount());
    EXPECT_TRUE(a.resultRows.empty());

    const std::string log = ReadLog("macrolist.log");
    EXPECT_NE(std::string::npos, log.find("平法宏\\柱\\测试\\纵筋.js:2.角筋 1\r\n")) << log;
    EXPECT_NE(std::string::npos, log.find("平法宏\\柱\\测试\\错误.js:(")) << log;

    // An empty script list runs nothing and logs nothing.
    const size_t before = ReadLog("macrolist.log").size();
    CParms empty = Group(*ctx, 2, L"2.角筋 4", L"4");
    EXPECT_EQ(0, ctx->ImpMacro(L"", empty));
    EXPECT_EQ(before, ReadLog("macrolist.log").size());
}

TEST_F(ColumnTest, StirrupCountRoundedByTheRule)
{
    struct Case { const wchar_t* rule; bool dense; const char* formula; int count; const char* spacing; };
    // (3150 - 100) / 200 = 15.25 and / 100 = 30.5.
    const Case cases[] = {
        {L"2", false, "Math.floor((Ln-100)/jj)", 15, "200"},
        {L"2", true, "Math.floor((Ln-100)/jmjj)", 30, "100"},
        {L"1", false, "Math.ceil((Ln-100)/jj)", 16, "200"},
        {L"1", true, "Math.ceil((Ln-100)/jmjj)", 31, "100"},
        {L"3", true, "Math.round((Ln-100)/jmjj)", 31, "100"},
        {L"", false, "Math.round((Ln-100)/jj)", 15, "200"},
    };
    for (const Case& c : cases) {
        ColumnAccess a(211);
        AddFrameFloors(a);
        auto ctx = Context(a);
        CParms p = Group(*ctx, 1, L"1.箍筋 1", L"0");
        p.Add(L"GJ_rule", c.rule, L"", 2);
        p.Add(L"gjgs", L"(Ln-100)/jbjl", L"", 4);
        p.Add(L"jbjl", L"jj", L"", 4);
        p.Add(L"Ln", L"3150", L"", 2);
        p.Add(L"jj", L"200", L"", 2);
        if (c.dense) p.Add(L"jmjj", L"100", L"", 2);
        ASSERT_EQ(1, ctx->ImpMacro(kStirrups, p)) << Utf8(c.rule);
        EXPECT_EQ(c.formula, Utf8(p.GetValue(L"gjgs")));
        EXPECT_EQ(c.count, a.result.GetAsInteger(L"GS", 1)) << Utf8(c.rule) << c.dense;
        EXPECT_EQ(c.spacing, Utf8(a.result.GetAsString(L"GSMS", 1)));
        EXPECT_EQ(CString(L"gjgs"), p.GetAt(p.GetCount() - 2)->GetParmName());
    }

    // Not a stirrup: the formula stays as it is.
    ColumnAccess a(211);
    AddFrameFloors(a);
    auto ctx = Context(a);
    CParms p = Group(*ctx, 1, L"1.拉筋 1", L"3");
    p.Add(L"gjgs", L"(Ln-100)/jbjl", L"", 4);
    p.Add(L"jbjl", L"200", L"", 2);
    p.Add(L"Ln", L"3150", L"", 2);
    ctx->ImpMacro(kBars, p);
    EXPECT_EQ("(Ln-100)/jbjl", Utf8(p.GetValue(L"gjgs")));
    EXPECT_EQ(nullptr, p.GetParm(L"juli"));
}

TEST_F(ColumnTest, GraphicMethodKeepsTheCurrentFloorsGroupsOnly)
{
    ColumnAccess a(211, 2);
    AddFrameFloors(a);
    auto ctx = Context(a);
    CLogFileContent::Instance()->SetFloorID(12);
    struct Case { int row; const wchar_t* dowels; const wchar_t* dbg; const wchar_t* dibg; int written; };
    const Case cases[] = {
        {2, L"0", L"7800", L"4200", 1},
        {1, L"0", L"4200", L"0", 0},     // another floor
        {1, L"1", L"4200", L"0", 1},     // dowels of row 1 belong to the floor above
        {2, L"0", L"4210", L"4200", 0},  // 10 mm apart: no floor
        {2, L"0", L"4211", L"4200", 1},
    };
    for (const Case& c : cases) {
        CParms p = Group(*ctx, c.row, L"2.角筋 1", L"4");
        p.SetValue(L"IsLSQSCJ_ZLL", c.dowels);
        p.Add(L"dbg", c.dbg, L"", 2);
        p.Add(L"dibg", c.dibg, L"", 2);
        EXPECT_EQ(c.written, ctx->IsRowOfCurrentFloor(p)) << c.row << Utf8(c.dbg);
        EXPECT_EQ(c.written, ctx->ImpMacro(kBars, p)) << c.row << Utf8(c.dbg);
    }
    EXPECT_EQ(3, a.result.GetRowCount());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(12, a.result.GetAsInteger(L"cc", r));
    CLogFileContent::Instance()->SetFloorID(-1000);
}

TEST_F(ColumnTest, FloorIdOfTheRowFromItsNumber)
{
    ColumnAccess a(211);
    AddFrameFloors(a);
    a.AddRow({{L"xh", L"7"}, {L"cc", L"13"}, {L"cg", L"3600"}, {L"dbg", L"15"}, {L"dibg", L"11.4"},
              {L"jdg", L"600"}, {L"jmcc", L"500*500"}});
    auto ctx = Context(a);
    // Dowels of row 1 go to the floor of row 2's number; a number the project
    // lacks keeps the row's own floor and is told once.
    CParms dowels = Group(*ctx, 1, L"1.插筋 1", L"4");
    dowels.SetValue(L"IsLSQSCJ_ZLL", L"1");
    ASSERT_EQ(1, ctx->ImpMacro(kBars, dowels));
    EXPECT_EQ(12, a.result.GetAsInteger(L"cc", 1));
    for (int i = 0; i < 2; ++i) {
        CParms top = Group(*ctx, 4, L"7.角筋 1", L"4");
        ASSERT_EQ(1, ctx->ImpMacro(kBars, top));
    }
    EXPECT_EQ(13, a.result.GetAsInteger(L"cc", 2));
    const std::string log = ErrorLog();
    const size_t first = log.find("层号7");
    EXPECT_NE(std::string::npos, first) << log;
    EXPECT_EQ(std::string::npos, log.find("层号7", first + 1)) << log;
}

} // namespace
