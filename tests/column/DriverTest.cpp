// The column driver: chains by type code, floor order, the short top floor,
// the lap of a bar text and the merge of standard-floor rows.
#include "ColumnFixture.h"

#include <sstream>
#include "tavrin/CCalcReport.h"
#include "platform/mfc/NumberText.h"

using namespace columntest;

namespace {

// The steps of the last run, joined by blanks; only calls ("A::B") or all.
std::string Steps(const CPF_ZHUBiz& biz, bool callsOnly)
{
    std::ostringstream s;
    for (const CString& step : biz.GetSteps()) {
        if (callsOnly && step.Find(L"::") == -1) continue;
        if (s.tellp() > 0) s << ' ';
        s << Utf8(step);
    }
    return s.str();
}

int Calculate(CPF_ZHUBiz& biz, ColumnAccess& a)
{
    biz.SetDataAccess(&a);
    return biz.ExeCalculate();
}

// A storey is counted on the floor it lies on: the floor of its number, else
// the one its row names. A floor there that does not read or shares a storey
// with another refuses the column before any bar is worked out. Drawn, only
// the rows of the floor being drawn make rows, and only their floors count.
TEST_F(ColumnTest, StoreysOnAFloorThatCannotCountThemRefuseTheColumn)
{
    struct Case { const char* edit; int mode; int drawnFloor; const char* refusal; };
    const Case cases[] = {
        {"", 1, -1000, ""},
        {"UPDATE floor SET lcmc = '2~4 ' WHERE id = 12", 1, -1000, ""},
        // Storeys 2 and 3 are on no floor's name: their rows name floor 12.
        {"UPDATE floor SET lcmc = '2～4' WHERE id = 12", 1, -1000,
         "floor 12 is named \"2～4\", which is neither a floor number nor a range a~b of floor numbers with a ≤ b"},
        {"UPDATE floor SET lcmc = '4' WHERE id = 13", 1, -1000, "floors 12 (2~4) and 13 (4) both hold storey 4"},
        {"DELETE FROM floor WHERE id = 12", 1, -1000, "floor id 12 is not in the project"},
        {"UPDATE floor SET lcmc = '2～4' WHERE id = 12", 2, 12,
         "floor 12 is named \"2～4\", which is neither a floor number nor a range a~b of floor numbers with a ≤ b"},
        {"UPDATE floor SET lcmc = '2～4' WHERE id = 12", 2, 11, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CProjectDatabase::Instance()->Exec(CString(c.edit)));
        CLogFileContent::Instance()->SetFloorID(c.drawnFloor);
        CCalcReport::Instance()->Reset();
        ColumnAccess a(211, c.mode);
        AddFrameFloors(a);
        CPF_ZHUBiz biz;
        EXPECT_EQ(*c.refusal ? 0 : 1, Calculate(biz, a)) << c.edit;
        EXPECT_EQ(c.refusal, Utf8(CCalcReport::Instance()->GetRefusal())) << c.edit;
        if (*c.refusal) {
            EXPECT_EQ(0, a.result.GetRowCount()) << c.edit;
        }
        ASSERT_TRUE(CProjectDatabase::Instance()->Exec(CString(
            "DELETE FROM floor; INSERT INTO floor (id, lcmc, seq, bg, cg, ldmbg) VALUES (10, '0', 0, -1.5, 1.5, -0.3), "
            "(11, '1', 1, 0, 4.2, -0.3), (12, '2~4', 2, 4.2, 3.6, -0.3), (13, '5', 3, 15.0, 3.6, -0.3)")));
    }
    CLogFileContent::Instance()->SetFloorID(-1000);
    CCalcReport::Instance()->Reset();
}

TEST_F(ColumnTest, ChainOfEachTypeCode)
{
    const std::string link = "CPF_ZHUBiz::LinkMaxDia CPF_ZHUBiz::LinkMinDia ";
    const std::string tail = "CPF_KJZHU_QTGJAnalyse::Analyse CPF_KJZHU_JQDJAnalyse::Analyse";
    auto bars = [](const std::string& entry) {
        return "CPF_KJZHU_JJAnalyse::" + entry + " CPF_KJZHU_HZJAnalyse::" + entry + " CPF_KJZHU_BZJAnalyse::" +
               entry + " CPF_KJZHU_QBZJAnalyse::" + entry + " ";
    };
    struct Case { int code; std::string calls; };
    const Case cases[] = {
        {211, bars("Analyse") + link +
                  "CPF_KJZHU_GJAnalyse::Analyse CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups " + tail},
        {212, bars("AnalyseOnBeam") + link +
                  "CPF_KJZHU_GJAnalyse::Analyse CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups " + tail},
        {213, bars("AnalyseOnWall") + link +
                  "CPF_KJZHU_GJAnalyse::AnalyseOnWall CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups " + tail},
        {214, bars("AnalyseFrameSupporting") + link + "CPF_KJZHU_GJAnalyse::Analyse " + tail},
        {215, bars("AnalyseCoreColumn") + link + "CPF_KJZHU_GJAnalyse::AnalyseCoreColumn " + tail},
        {221, bars("AnalyseConstructional") + link + "CPF_KJZHU_GJAnalyse::AnalyseConstructional " + tail},
        {222, bars("AnalyseConstructionalOnWall") + link + "CPF_KJZHU_GJAnalyse::AnalyseConstructional " + tail},
        {223, bars("AnalyseConstructionalOnBeam") + link + "CPF_KJZHU_GJAnalyse::AnalyseConstructional " + tail},
        {231, "CPF_ANZHU_QBZJAnalyse::Analyse CPF_ANZHU_JJAnalyse::Analyse CPF_ANZHU_HZJAnalyse::Analyse "
              "CPF_ANZHU_BZJAnalyse::Analyse " + link +
                  "CPF_ANZHU_GJAnalyse::Analyse CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCore "
                  "CPF_KJZHU_QTGJAnalyse::Analyse CPF_ANZHU_LJAnalyse::Analyse CPF_KJZHU_JQDJAnalyse::Analyse"},
        {321, ""},
        {299, ""},
    };
    for (const Case& c : cases) {
        ColumnAccess a(c.code);
        AddFrameFloors(a);
        CPF_ZHUBiz biz;
        EXPECT_EQ(1, Calculate(biz, a));
        EXPECT_EQ(c.calls, Steps(biz, true)) << c.code;
        EXPECT_EQ(0, a.result.GetRowCount());
    }

    // Everything lives to the end of the chain and goes in reverse order; the
    // stirrups of a constructional column get the four bar analyses.
    ColumnAccess a(221);
    AddFrameFloors(a);
    CPF_ZHUBiz biz;
    Calculate(biz, a);
    const std::string all = Steps(biz, false);
    const std::string created =
        "new CPF_KJZHU_JJAnalyse CPF_KJZHU_JJAnalyse::AnalyseConstructional new CPF_KJZHU_HZJAnalyse";
    EXPECT_EQ(0u, all.find(created)) << all;
    EXPECT_NE(std::string::npos, all.find("new CPF_KJZHU_GJAnalyse(bars)")) << all;
    const std::string destroyed =
        "delete CPF_KJZHU_JQDJAnalyse delete CPF_KJZHU_QTGJAnalyse delete CPF_KJZHU_GJAnalyse(bars) "
        "delete CPF_KJZHU_QBZJAnalyse delete CPF_KJZHU_BZJAnalyse delete CPF_KJZHU_HZJAnalyse "
        "delete CPF_KJZHU_JJAnalyse";
    EXPECT_EQ(all.size() - destroyed.size(), all.rfind(destroyed)) << all;
}

TEST_F(ColumnTest, FloorsInOrderKeepTheirOwnValues)
{
    ColumnAccess a(211);
    const wchar_t* rows[][3] = {{L"3", L"13", L"400*400"}, {L"0", L"10", L"800*800"}, {L"1", L"11", L"700*700"},
                                {L"2", L"12", L"600*500"}};
    for (auto& r : rows) a.AddRow({{L"xh", r[0]}, {L"cc", r[1]}, {L"jmcc", r[2]}, {L"cg", L"3000"}});
    // A text field must not sort "10" before "2"; equal numbers keep their order.
    CPF_ZHUBiz biz;
    ASSERT_EQ(1, Calculate(biz, a));
    const int expected[][3] = {{0, 800, 800}, {1, 700, 700}, {2, 600, 500}, {3, 400, 400}};
    CBizContext_PF_ZHU* ctx = biz.GetContext();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], ctx->GetRowXh(i));
        EXPECT_EQ(expected[i][1], ctx->GetFloorBc(i)) << i;
        EXPECT_EQ(expected[i][2], ctx->GetFloorHc(i)) << i;
        EXPECT_EQ(expected[i][0], numbertext::Integer(ctx->GetFloorValue(L"xh", i)));
    }

    ColumnAccess text(211, 1, false);
    for (const wchar_t* xh : {L"10", L"2", L"0", L"2", L"-1"}) text.AddRow({{L"xh", xh}, {L"cc", L"11"}, {L"jmcc", L""}});
    text.input.SetAsString(L"jmcc", 2, L"first 2");
    text.input.SetAsString(L"jmcc", 4, L"second 2");
    CPF_ZHUBiz sorted;
    ASSERT_EQ(1, Calculate(sorted, text));
    const char* order[] = {"0", "-1", "2", "2", "10"};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(order[r - 1], Utf8(text.input.GetAsString(L"xh", r)));
    EXPECT_EQ("first 2", Utf8(text.input.GetAsString(L"jmcc", 3)));
    EXPECT_EQ("second 2", Utf8(text.input.GetAsString(L"jmcc", 4)));
}

TEST_F(ColumnTest, BadFloorNumbersOrNoRows)
{
    for (const wchar_t* xh : {L"", L"2F"}) {
        ColumnAccess a(211, 1, false);
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}});
        a.AddRow({{L"xh", xh}, {L"cc", L"11"}});
        CPF_ZHUBiz biz;
        EXPECT_EQ(0, Calculate(biz, a));
        EXPECT_EQ(nullptr, biz.GetContext());
        EXPECT_NE(std::string::npos, ErrorLog().find("第2行")) << ErrorLog();
    }
    ColumnAccess empty(211);
    CPF_ZHUBiz biz;
    EXPECT_EQ(1, Calculate(biz, empty));
    EXPECT_EQ(0, biz.GetContext()->GetFloorTable().GetRowCount());
    EXPECT_EQ(0, empty.result.GetRowCount());
}

class ShortTopFloor : public ColumnTest
{
protected:
    // Storeys 1 and 2; the top storey is 3.0 m high, without node or bars.
    void Build(ColumnAccess& a, const wchar_t* upper, const wchar_t* lower)
    {
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"4200"}, {L"dbg", L"4.2"}, {L"dibg", L"0"},
                  {L"jdg", L"600"}, {L"jj", L"4C25"}});
        a.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"cg", L"3000"}, {L"dbg", L"7.2"}, {L"dibg", L"4.2"},
                  {L"jdg", L"0"}});
        a.parms.Add(L"ISDC", L"1", L"", 2);
        a.parms.Add(L"xlccd", CString(L"a$0;b$") + lower, L"", 4);
        a.parms.Add(L"slccd", CString(L"a$0;b$") + upper, L"", 4);
    }
};

TEST_F(ShortTopFloor, MergedIntoTheFloorBelowOnlyWhenItsZonesFillIt)
{
    struct Case { const wchar_t* upper; const wchar_t* lower; int rows; };
    const Case cases[] = {
        {L"1500", L"1200", 2},             // 2700 < 3000
        {L"1200", L"1500", 2},             // the lower alone: 1500
        {L"max(Hn/6,2000)", L"1200", 1},   // 3200 >= 3000
    };
    for (const Case& c : cases) {
        ColumnAccess a(211);
        Build(a, c.upper, c.lower);
        CPF_ZHUBiz biz;
        Calculate(biz, a);
        ASSERT_EQ(c.rows, a.input.GetRowCount()) << Utf8(c.upper);
        if (c.rows == 1) {
            EXPECT_EQ("7.2", Utf8(a.input.GetAsString(L"dbg", 1)));
            EXPECT_EQ("2", Utf8(a.input.GetAsString(L"xh", 1)));
            EXPECT_EQ("0", Utf8(a.input.GetAsString(L"jdg", 1)));
        }
    }

    // Never merged: two rows on a foundation layer, or without the setting.
    for (const wchar_t* setting : {L"IsExistJc_G", L"ISDC"}) {
        ColumnAccess a(211);
        Build(a, L"2000", L"1200");
        if (CString(setting) == L"ISDC")
            a.parms.SetValue(L"ISDC", L"0");
        else
            a.parms.Add(setting, L"1", L"", 2);
        CPF_ZHUBiz biz;
        Calculate(biz, a);
        EXPECT_EQ(2, a.input.GetRowCount()) << Utf8(setting);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShortTopFloor, TellsTheUserOnlyOnTheFloorBeingCalculated)
{
    struct Case { int floor; bool logs; size_t boxes; };
    const Case cases[] = {{12, true, 1}, {11, true, 0}, {12, false, 0}};
    for (const Case& c : cases) {
        m_sysData->WriteSwitch(c.logs ? "1" : "0");
        CLogFileContent::Release();
        CLogFileContent::Instance()->SetFloorID(c.floor);
        m_ui.Clear();
        ColumnAccess a(211);
        Build(a, L"2000", L"1200");
        CPF_ZHUBiz biz;
        Calculate(biz, a);
        ASSERT_EQ(c.boxes, Messages().size()) << c.floor << c.logs;
        if (c.boxes) {
            EXPECT_EQ(CString(L"属于短柱，钢筋归并到了下层柱！"), Messages()[0].text);
            EXPECT_EQ(CString(L""), Messages()[0].caption);
        }
    }
    CLogFileContent::Instance()->SetFloorID(-1000);
}

TEST_F(ColumnTest, FirstRowWithoutHeightLosesItsBars)
{
    ColumnAccess a(211);
    a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"0"}, {L"jj", L"4C25"}, {L"kj", L"C10@100"}});
    a.AddRow({{L"xh", L"2"}, {L"cc", L"12"}, {L"cg", L"3000"}, {L"jj", L"4C25"}});
    CPF_ZHUBiz biz;
    Calculate(biz, a);
    ASSERT_EQ(2, a.input.GetRowCount());
    EXPECT_EQ("", Utf8(a.input.GetAsString(L"jj", 1)));
    EXPECT_EQ("", Utf8(a.input.GetAsString(L"kj", 1)));
    EXPECT_EQ("4C25", Utf8(a.input.GetAsString(L"jj", 2)));
}

TEST_F(ColumnTest, LapOfTheFirstBarOfAText)
{
    CParms p;
    p.Add(L"DJXS", L"1", L"", 2);
    p.Add(L"DJ3", L"46*d", L"", 2);
    CPF_ZHUBiz biz;
    struct Case { const wchar_t* text; double lap; };
    const Case cases[] = {{L"4C25", 46 * 25}, {L"*2C22+2C25", 46 * 22}, {L"", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.lap, biz.GetBarSpecLap(&p, c.text)) << Utf8(c.text);
    EXPECT_DOUBLE_EQ(0, biz.GetBarSpecLap(nullptr, L"4C25"));
    p.SetValue(L"DJXS", L"2");
    EXPECT_DOUBLE_EQ(250, biz.GetBarSpecLap(&p, L"4C25"));
}

TEST(ColumnNames, RebarKindsAndFloorRanges)
{
    const char* names[] = {"全部纵筋", "角筋", "B边纵筋", "H边纵筋", "箍筋", "拉筋", "其它钢筋"};
    for (int k = 19; k <= 25; ++k) EXPECT_EQ(names[k - 19], Utf8(CPF_ZHUBiz::GetRebarKindName(k)));
    // Joint-core stirrup rows of merged floors keep their name.
    EXPECT_EQ("节点域箍筋", Utf8(CPF_ZHUBiz::GetRebarKindName(26)));
    EXPECT_EQ("", Utf8(CPF_ZHUBiz::GetRebarKindName(27)));

    // A name that stands for no storeys ("6~7~9", "3abc~5") gives no range.
    struct Case { const wchar_t* text; int lo; int hi; };
    const Case cases[] = {{L"3~5", 3, 5}, {L"4", 4, 4}, {L"", -7, -7}, {L"6~7~9", -7, -7}, {L"3abc~5", -7, -7}};
    for (const Case& c : cases) {
        int lo = -7, hi = -7;
        CPF_ZHUBiz::ParseFloorRange(c.text, lo, hi);
        EXPECT_EQ(c.lo, lo) << Utf8(c.text);
        EXPECT_EQ(c.hi, hi) << Utf8(c.text);
    }
}

TEST_F(ColumnTest, EqualRowsOfAStandardFloorBecomeOne)
{
    // The project's standard floor is 2~4.
    struct Row { const wchar_t* name; const wchar_t* grade; int storey; const wchar_t* zz; const wchar_t* kind = L"20"; };
    auto fill = [](ColumnAccess& a, std::initializer_list<Row> rows) {
        for (const Row& r : rows) {
            const int n = a.result.InsertRow(0);
            a.result.SetAsString(L"GJLB", n, r.name);
            a.result.SetAsString(L"GJJB", n, r.grade);
            a.result.SetAsString(L"ZJ", n, L"25");
            a.result.SetAsInteger(L"GS", n, 4);
            a.result.SetAsString(L"ZZ", n, r.zz);
            a.result.SetAsString(L"TH", n, L"1");
            a.result.SetAsString(L"INDEX1", n, r.kind);
            a.result.SetAsString(L"INDEX2", n, CString(std::to_wstring(r.storey).c_str()));
            a.result.SetAsString(L"INDEX0", n, CString(std::to_wstring(r.storey * 10000 + 2000 + 1).c_str()));
        }
    };
    CPF_ZHUBiz biz;
    {
        ColumnAccess a(321);
        fill(a, {{L"2.角筋 1", L"C", 2, L"46.205"}, {L"3.角筋 1", L"C", 3, L"46.205"},
                 {L"4.角筋 1", L"C", 4, L"46.2"}, {L"5.角筋 1", L"C", 5, L"46.2"}});
        biz.SetDataAccess(&a);
        ASSERT_EQ(1, biz.MergeFloorRows());
        ASSERT_EQ(2, a.result.GetRowCount());
        EXPECT_EQ("2~4.角筋 1", Utf8(a.result.GetAsString(L"GJLB", 1)));
        EXPECT_EQ(12, a.result.GetAsInteger(L"GS", 1));
        EXPECT_NEAR(138.62, a.result.GetAsFloat(L"ZZ", 1), 1e-9);
        EXPECT_EQ("5.角筋 1", Utf8(a.result.GetAsString(L"GJLB", 2)));
    }
    {
        // A different grade on storey 3 stops the merge: nothing renamed.
        ColumnAccess a(321);
        fill(a, {{L"2.角筋 1", L"C", 2, L"46.2"}, {L"3.角筋 1", L"B", 3, L"46.2"}, {L"4.角筋 1", L"C", 4, L"46.2"}});
        biz.SetDataAccess(&a);
        biz.MergeFloorRows();
        ASSERT_EQ(3, a.result.GetRowCount());
        EXPECT_EQ("2.角筋 1", Utf8(a.result.GetAsString(L"GJLB", 1)));
    }
    {
        // Rows of other kinds between them, one named as they are, are passed over and kept.
        ColumnAccess a(321);
        fill(a, {{L"2.角筋 1", L"C", 2, L"46.2"}, {L"3.角筋 1", L"C", 3, L"46.2", L"21"},
                 {L"3.箍筋 1", L"C", 3, L"1.5", L"23"}, {L"3.角筋 1", L"C", 3, L"46.2"},
                 {L"4.角筋 1", L"C", 4, L"46.2", L"21"}, {L"4.角筋 1", L"C", 4, L"46.2"}});
        biz.SetDataAccess(&a);
        biz.MergeFloorRows();
        ASSERT_EQ(3, a.result.GetRowCount());
        const char* const want[] = {"2~4.角筋 1", "3~4.角筋 1", "3.箍筋 1"};
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(want[r - 1], Utf8(a.result.GetAsString(L"GJLB", r))) << r;
        EXPECT_EQ(12, a.result.GetAsInteger(L"GS", 1));
        EXPECT_EQ(21, a.result.GetAsInteger(L"INDEX1", 2));
    }
    {
        // Names without a floor number are left alone.
        ColumnAccess a(321);
        fill(a, {{L"角筋 1", L"C", 2, L"46.2"}, {L"角筋 1", L"C", 3, L"46.2"}});
        biz.SetDataAccess(&a);
        biz.MergeFloorRows();
        EXPECT_EQ(2, a.result.GetRowCount());
    }
}

} // namespace
