// Floor queries of the column context: lap forms, counts, legs, positions,
// clear heights and the storey-pair test.
#include <string>
#include <vector>

#include "ColumnFixture.h"
#include "platform/mfc/NumberText.h"

using namespace columntest;

namespace {

TEST(ColumnLapForm, LookupByDiameter)
{
    struct Case { const wchar_t* d; const wchar_t* table; const char* form; };
    const Case cases[] = {
        {L"22", L"6-14$2;16-25$1", "1"},
        {L"14.5", L"6-14$2;16-25$1", "1"},  // in no range: the default
        {L"14", L"6-14$2;16-25$1", "2"},
        {L"6", L"6-14$2;16-25$1", "2"},
        {L"12", L"", "1"},
        {L"12", L"6$2;10-14;10-14$3", "3"}, // malformed entries are skipped
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.form, Utf8(CBizContext_PF_ZHU::LookupLapForm(c.d, c.table))) << Utf8(c.d) << Utf8(c.table);
}

// A range that is no two whole numbers is left out, and noted at every
// lookup, the table's parsing kept between lookups or not: each calculation
// that reads the table is stopped by it, not the first alone.
TEST(ColumnLapForm, ARangeThatIsNoTwoWholeNumbersIsNotedAtEveryLookup)
{
    numbertext::TakeUnread();
    const wchar_t* const kRanges[] = {L"16abc-25", L"14.5-25", L"16-2 5"};
    for (const wchar_t* range : kRanges) {
        const CString table = L"6-14$2;" + CString(range) + L"$3";
        for (int lookup = 0; lookup < 2; ++lookup) {
            SCOPED_TRACE(Utf8(range) + " lookup " + std::to_string(lookup));
            EXPECT_EQ("1", Utf8(CBizContext_PF_ZHU::LookupLapForm(L"22", table)));
            const std::vector<numbertext::Unread> unread = numbertext::TakeUnread();
            ASSERT_EQ(1u, unread.size());
            EXPECT_EQ(std::wstring(range), unread.front().text);
        }
    }
    // Blanks at the ends of a range are no part of it.
    EXPECT_EQ("3", Utf8(CBizContext_PF_ZHU::LookupLapForm(L"22", L"6-14$2; 16-25 $3")));
    EXPECT_TRUE(numbertext::TakeUnread().empty());
}

TEST_F(ColumnTest, SideBarCountsAreClampedByTheLegs)
{
    ColumnAccess a(211);
    a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"kjzh", L"4*3"}, {L"kjzhlx", L"4"}});
    a.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"kjzh", L"4"}, {L"kjzhlx", L"2*3"}});
    auto ctx = Context(a);
    struct Case { const wchar_t* b; const wchar_t* h; int bOut; int hOut; int total; };
    const Case cases[] = {{L"7", L"2", 5, 3, 5}, {L"2", L"2", 3, 3, 4}, {L"4", L"0", 4, 3, 4}};
    for (const Case& c : cases) {
        ctx->SetFloorValue(L"BBZJSL", 0, c.b);
        ctx->SetFloorValue(L"HBZJSL", 0, c.h);
        EXPECT_EQ(c.bOut, ctx->GetBBZJSL(0, 3)) << Utf8(c.b);
        EXPECT_EQ(c.hOut, ctx->GetHBZJSL(0, 3)) << Utf8(c.h);
        EXPECT_EQ(c.total, ctx->GetSideBarTotal(0, 3)) << Utf8(c.b);
    }
    EXPECT_EQ(-1, ctx->GetBBZJSL(2, 3));
    EXPECT_EQ(-1, ctx->GetSideBarTotal(-1, 3));
    // No side-bar pass has written row 2's count, so it reads n.
    EXPECT_EQ(3, ctx->GetBBZJSL(1, 3));

    // Legs "4*3" and "4"; leg types "4" and "2*3"; the stirrup form with its unused argument.
    EXPECT_EQ(4, ctx->GetBLegCount(0));
    EXPECT_EQ(3, ctx->GetHLegCount(0));
    EXPECT_EQ(-1, ctx->GetBLegCount(1));
    EXPECT_EQ(-1, ctx->GetHLegCount(1));
    EXPECT_EQ(1, ctx->GetBLegType(0));
    EXPECT_EQ(1, ctx->GetHLegType(0, 7));
    EXPECT_EQ(2, ctx->GetBLegType(1, 7));
    EXPECT_EQ(3, ctx->GetHLegType(1));
}

TEST_F(ColumnTest, SectionFactsWhileTheAnalysesRunAreThoseReadAfresh)
{
    // Kept per row while the analyses run: every row, in any order and again,
    // rows out of range too, must read as outside them; afterwards changed rows read anew.
    ColumnAccess a(211);
    a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"4200"}, {L"kjzh", L"4*3"}, {L"kjzhlx", L"4"},
              {L"jmcc", L"600*600"}, {L"QBZJ", L"12C25"}});
    a.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"cg", L"3600"}, {L"kjzh", L"4"}, {L"kjzhlx", L"2*3"},
              {L"jmcc", L"800"}, {L"QBZJ", L""}});
    a.AddRow({{L"xh", L"3"}, {L"cc", L"12"}, {L"cg", L"3300"}, {L"kjzh", L"5*6"}, {L"kjzhlx", L"3*2"},
              {L"jmcc", L"500*400"}, {L"QBZJ", L"8B20"}});
    auto ctx = Context(a);
    auto facts = [&](int row) {
        std::string out;
        for (int v : {ctx->GetBLegCount(row), ctx->GetHLegCount(row), ctx->GetBLegType(row), ctx->GetHLegType(row),
                      ctx->IsCircularSection(row), ctx->GetQBZJDiameter(row), ctx->GetTotalHeight()})
            out += std::to_string(v) + ",";
        return out;
    };
    std::vector<std::string> afresh;
    for (int row = -1; row <= 3; ++row) afresh.push_back(facts(row));
    EXPECT_EQ("4,3,1,1,0,25,11100,", afresh[1]);
    EXPECT_EQ("-1,-1,2,3,1,-1,11100,", afresh[2]);
    {
        CBizContext_PF_ZHU::FloorFactsScope analyses(ctx.get());
        for (int row : {2, 0, 1, -1, 3, 2, 0, 1})
            EXPECT_EQ(afresh[static_cast<size_t>(row + 1)], facts(row)) << row;
    }
    a.input.SetAsString(L"kjzh", 1, L"2*2");
    a.input.SetAsString(L"QBZJ", 1, L"4C32");
    a.input.SetAsString(L"cg", 3, L"3000");
    const std::string changed = facts(0);
    EXPECT_EQ("2,2,1,1,0,32,10800,", changed);
    CBizContext_PF_ZHU::FloorFactsScope scope(ctx.get());
    EXPECT_EQ(changed, facts(0));
}

TEST_F(ColumnTest, FloorPositions)
{
    struct Case { std::vector<const wchar_t*> xh; const wchar_t* foundation; std::vector<int> positions; };
    const Case cases[] = {
        {{L"0", L"1", L"2", L"3"}, L"1", {0, 2, 4, 1}},
        {{L"1", L"2", L"3"}, nullptr, {5, 4, 1}},
        {{L"1", L"2", L"3"}, L"0", {5, 4, 1}},
        {{L"0", L"1", L"2", L"3"}, nullptr, {0, 2, 4, 1}},  // xh 0 is the foundation layer anyway
        {{L"2"}, nullptr, {1}},                               // one row is the top floor
        {{L"2", L"1", L"3", L"4"}, nullptr, {5, 3, 4, 1}},  // the storey numbered 1 in the middle
    };
    for (const Case& c : cases) {
        ColumnAccess a(211);
        for (const wchar_t* xh : c.xh) a.AddRow({{L"xh", xh}, {L"cc", L"11"}});
        if (c.foundation) a.parms.Add(L"IsExistJc_G", c.foundation, L"", 2);
        auto ctx = Context(a);
        for (size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_EQ(c.positions[i], ctx->GetFloorPosition(static_cast<int>(i))) << "case " << (&c - cases) << " row " << i;
    }
}

TEST_F(ColumnTest, ClearHeightByMethodAndCase)
{
    struct Case { int type; int mode; int row; int hn; const char* what; };
    const Case cases[] = {
        {211, 1, 0, 4200 - 0 - 600, "foundation layer: storey 1's top less the foundation's, less its node"},
        {221, 1, 0, 0, "constructional column on the foundation layer"},
        {221, 2, 0, 0, "constructional column on the foundation layer, graphic"},
        {211, 1, 1, 4200 - 0 - 600, "on the foundation layer: tops' difference less the node"},
        {211, 1, 2, 3600 - 600, "middle storey: height less node"},
        {211, 2, 1, 4200 - 600, "graphic, on the foundation layer: tops' difference"},
        {211, 2, 3, 3600 - 600, "graphic: top less bottom"},
    };
    for (const Case& c : cases) {
        ColumnAccess a(c.type, c.mode);
        AddFrameFloors(a);
        a.parms.Add(L"IsExistJc_G", L"1", L"", 2);
        auto ctx = Context(a);
        EXPECT_EQ(c.hn, ctx->GetClearHeight(c.type, c.row)) << c.what;
    }

    // A column on a beam without foundation layer takes its bottom row's height from row 1.
    ColumnAccess beam(212);
    beam.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"4200"}, {L"jdg", L"500"}});
    beam.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"cg", L"3300"}, {L"jdg", L"600"}});
    beam.AddRow({{L"xh", L"3"}, {L"cc", L"12"}, {L"cg", L"3000"}, {L"jdg", L"600"}});
    auto ctx = Context(beam);
    EXPECT_EQ(5, ctx->GetFloorPosition(0));
    EXPECT_EQ(3300 - 600, ctx->GetClearHeight(212, 0));
    EXPECT_EQ(3000 - 600, ctx->GetClearHeight(212, 2));

    // One row: its own height less the node; in the graphic method from the elevations.
    ColumnAccess one(211, 2);
    one.AddRow({{L"xh", L"3"}, {L"cc", L"12"}, {L"cg", L"3600"}, {L"dbg", L"2.01"}, {L"dibg", L"-1.5"},
                {L"jdg", L"500"}});
    auto single = Context(one);
    // 2.01 m is 2010 mm, not 2009.
    EXPECT_EQ(2010, single->GetTopElevation(0));
    EXPECT_EQ(3510 - 500, single->GetClearHeight(211, 0));

    ColumnAccess none(211);
    EXPECT_EQ(0, Context(none)->GetClearHeight(211, 0));

    // Texts beyond the int range saturate, elevations in millimetres included.
    ColumnAccess huge(211);
    huge.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"99999999999"}, {L"dbg", L"99999999"},
                 {L"dibg", L"-99999999"}, {L"jdg", L"-99999999999"}});
    auto big = Context(huge);
    EXPECT_EQ(2147483647, big->GetTopElevation(0));
    EXPECT_EQ(-2147483647 - 1, big->GetBottomElevation(0));
    EXPECT_EQ(2147483647, big->GetClearHeight(211, 0));
    EXPECT_EQ(2147483647, big->GetTotalHeight());
}

TEST_F(ColumnTest, EmptyHeightsAndCoversReadAsLeftOut)
{
    // An empty height or elevation is 0 as a missing one is, and a floor's
    // cover of 0 is none given: the column's own, in either method.
    for (int mode : {1, 2}) {
        ColumnAccess a(211, mode);
        a.parms.Add(L"bhc", L"25", L"", 2);
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L""}, {L"dbg", L""}, {L"dibg", L""}, {L"bhc", L"0"},
                  {L"jdg", L"500"}});
        a.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"cg", L"3000"}, {L"dbg", L"3"}, {L"dibg", L""}, {L"bhc", L""},
                  {L"jdg", L"500"}});
        a.AddRow({{L"xh", L"3"}, {L"cc", L"12"}, {L"cg", L"3000"}, {L"dbg", L"6"}, {L"dibg", L"3"}, {L"bhc", L"30"},
                  {L"jdg", L"500"}});
        auto ctx = Context(a);
        EXPECT_EQ(0, ctx->GetFloorHeight(0)) << mode;
        EXPECT_EQ(0, ctx->GetFirstFloorHeight()) << mode;
        EXPECT_EQ(0, ctx->GetTopElevation(0)) << mode;
        EXPECT_EQ(0, ctx->GetBottomElevation(1)) << mode;
        EXPECT_EQ(6000, ctx->GetTotalHeight()) << mode;
        EXPECT_EQ(25, ctx->GetCover(0)) << mode;
        EXPECT_EQ(25, ctx->GetCover(1)) << mode;
        EXPECT_EQ(30, ctx->GetCover(2)) << mode;
    }
    // The graphic method's clear height of a floor whose bottom is empty: from 0.
    ColumnAccess g(211, 2);
    g.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"3000"}, {L"dbg", L"3"}, {L"dibg", L""}, {L"jdg", L"500"}});
    EXPECT_EQ(3000 - 500, Context(g)->GetClearHeight(211, 0));
}

TEST_F(ColumnTest, StoreyPairsThroughWhichTheBarsRun)
{
    ColumnAccess a(211);
    AddFrameFloors(a);
    for (int r = 1; r <= 4; ++r) a.input.SetAsString(L"cg", r, L"3000");
    a.parms.Add(L"H_length", L"6", L"", 2);
    auto ctx = Context(a);
    EXPECT_EQ(1, ctx->CheckHLength(0));
    EXPECT_EQ(0, ctx->CheckHLength(1));
    EXPECT_EQ(1, ctx->CheckHLength(2));
    EXPECT_EQ(1, ctx->CheckHLength(3));

    a.AddRow({{L"xh", L"4"}, {L"cc", L"12"}, {L"cg", L"6000"}});
    EXPECT_EQ(0, ctx->CheckHLength(3));
    EXPECT_EQ(1, ctx->CheckHLength(4));

    // A height above the limit stops the pairing.
    a.input.SetAsString(L"cg", 3, L"6001");
    EXPECT_EQ(1, ctx->CheckHLength(1));
}

TEST_F(ColumnTest, TypeAndSingleFloorSettings)
{
    struct TypeCase { int type; const wchar_t* anzlx; int effective; };
    const TypeCase types[] = {{231, L"1", 211}, {231, L"2", 213}, {231, L"3", 212}, {231, L"4", 231},
                              {231, nullptr, 231}, {212, L"2", 212}};
    for (const TypeCase& c : types) {
        ColumnAccess a(c.type);
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}});
        if (c.anzlx) a.parms.Add(L"ANZLX", c.anzlx, L"", 2);
        EXPECT_EQ(c.effective, Context(a)->GetEffectiveType()) << c.type;
    }

    struct SingleCase { int type; int rows; bool foundation; int row; int single; };
    const SingleCase singles[] = {
        {211, 1, false, 0, 1}, {211, 2, true, 1, 1}, {211, 2, true, 0, 0}, {211, 2, false, 1, 0},
        {212, 2, true, 1, 0},  {223, 2, true, 1, 0}, {213, 2, true, 1, 1}, {211, 3, true, 1, 0},
    };
    for (const SingleCase& c : singles) {
        ColumnAccess a(c.type);
        for (int i = 0; i < c.rows; ++i) a.AddRow({{L"xh", i == 0 ? L"0" : L"1"}, {L"cc", L"11"}});
        // Whatever its value: the name alone counts.
        if (c.foundation) a.parms.Add(L"IsExistJc_G", L"0", L"", 2);
        EXPECT_EQ(c.single, Context(a)->IsSingleFloor(c.row)) << c.type << " " << c.rows << " " << c.row;
    }

    ColumnAccess pos(211);
    pos.AddRow({{L"xh", L"1"}, {L"cc", L"11"}});
    pos.AddRow({{L"xh", L"2"}, {L"cc", L"12"}});
    pos.floorParms[12].Add(L"ZLX", L"23", L"", 2);
    pos.floorParms[11].Add(L"ZLX", L"35", L"", 2);
    auto ctx = Context(pos);
    EXPECT_EQ(CString(L"C"), ctx->GetPositionLetter());  // the top floor's units digit
    EXPECT_EQ(1, ctx->GetPositionClass(1));
    EXPECT_EQ(2, ctx->GetPositionClass(0));
}

} // namespace
