// The wall context: its parameter list, floor, lap forms, name numbering and
// the result row of one script run.
#include "tavrin/CCalcReport.h"
#include "wall/CJLQAnalyse.h"
#include "wall/WallFixture.h"

using namespace walltest;

namespace {

class WallContext : public WallFixture
{
protected:
    // A context on the wall, initialised after the test's changes.
    std::unique_ptr<CBizContext_JLQ> Context(CBizDataAccess* access)
    {
        std::unique_ptr<CBizContext_JLQ> ctx(new CBizContext_JLQ);
        ctx->Attach(access);
        ctx->Init();
        return ctx;
    }

    static CParms RunParms(const wchar_t* name, const wchar_t* d = L"12")
    {
        // The outputs come with every bar group's list, as the wall list carries them.
        CParms p;
        CBizContext::AddResultOutputs(p);
        p.SetValue(L"GJLB", name);
        p.SetValue(L"d", d);
        p.SetValue(L"JB", L"C");
        return p;
    }
};

} // namespace

TEST_F(WallContext, RepeatedNamesAreNumberedOnlyBySuccessfulRuns)
{
    auto access = Access(3002);
    auto ctx = Context(access.get());
    NDataModelDataSet* rows = ctx->GetResultDataSet();
    CParms first = RunParms(L"1.拉筋");
    ASSERT_EQ(1, ctx->ImpMacro(L"测试\\回名.js", first)) << ReadLog("macrolist.log");
    EXPECT_EQ(std::vector<std::string>({"1.拉筋"}), Column(rows, L"GJLB"));

    CParms failed = RunParms(L"1.拉筋");
    EXPECT_EQ(0, ctx->ImpMacro(L"测试\\失败.js", failed));
    EXPECT_EQ(1, rows->GetRowCount());
    EXPECT_EQ(std::vector<std::string>({"1.拉筋"}), Column(rows, L"GJLB"));

    for (int run = 0; run < 2; ++run) {
        CParms again = RunParms(L"1.拉筋");
        ASSERT_EQ(1, ctx->ImpMacro(L"测试\\回名.js", again));
    }
    EXPECT_EQ(std::vector<std::string>({"1.拉筋1", "1.拉筋2", "1.拉筋3"}), Column(rows, L"GJLB"));
    EXPECT_EQ("1.拉筋|3|3", U(ctx->m_gjlbNames.GetAt(0)));

    // Both log lines, byte for byte: the numbered name on success, the error on failure.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_NE(std::string::npos, log.find("图形法钢筋\\测试\\回名.js:1.拉筋\r\n"));
    EXPECT_NE(std::string::npos, log.find("图形法钢筋\\测试\\回名.js:1.拉筋3\r\n"));
    EXPECT_NE(std::string::npos, log.find("图形法钢筋\\测试\\失败.js:("));
}

TEST_F(WallContext, LapFormOfVerticalBarsAndDowelsComesFromTheLapCount)
{
    auto access = Access(3002);
    auto ctx = Context(access.get());
    struct Case { const wchar_t* name; const wchar_t* sjdj; const wchar_t* d; const char* djxs; };
    const Case cases[] = {
        {L"1.插筋", L"abc", L"12", "7"},      // not numeric: the form stays
        {L"1.插筋", L"2", L"12", "2"},
        {L"1.竖向内侧钢筋", L"1", L"30", "1"}, // the lap count, not the table's 2
        {L"1.水平内侧钢筋", L"1", L"30", "2"}, // the table: 26-50 gives 2
    };
    NDataModelDataSet* rows = ctx->GetResultDataSet();
    for (const Case& c : cases) {
        CParms p = RunParms(c.name, c.d);
        p.Add(L"SJDJ", c.sjdj, CString(), 1);
        p.Add(L"DJXS", L"7", CString(), 2);
        ASSERT_EQ(1, ctx->ImpMacro(L"测试\\回名.js", p)) << ReadLog("macrolist.log");
        EXPECT_EQ(c.djxs, U(rows->GetAsString(L"DJXS", rows->GetRowCount()))) << U(c.name) << U(c.sjdj);
    }
}

TEST_F(WallContext, LapFormTable)
{
    auto access = Access(3002);
    auto ctx = Context(access.get());
    EXPECT_EQ("1-25$1;26-50$2", U(ctx->GetLapFormTable()));
    EXPECT_EQ("1", U(ctx->LookupLapForm(L"25")));
    EXPECT_EQ("2", U(ctx->LookupLapForm(L"26")));
    EXPECT_EQ("1", U(ctx->LookupLapForm(L"60")));
}

TEST_F(WallContext, FloorAndMultiplier)
{
    struct Case { int comId; int floorId; int count; int found; };
    const Case cases[] = {
        {3006, 1, 1, 1}, // "5"
        {3001, 2, 3, 1}, // "2~4"
        {3004, 0, 1, 0}, // not in the table: the wall stands for itself
        {3005, 3, 1, 1}, // an empty name
    };
    for (const Case& c : cases) {
        auto access = Access(c.comId);
        auto ctx = Context(access.get());
        EXPECT_EQ(c.floorId, ctx->m_floorId) << c.comId;
        EXPECT_EQ(c.count, ctx->m_floorCount) << c.comId;
        EXPECT_EQ(c.found, ctx->ReadFloorCount() > 0) << c.comId;
    }
}

TEST_F(WallContext, WallRowsCarryFloorNameAndMultiplier)
{
    // A floor the table lacks gives an empty floor name and the multiplier 1.
    struct Case { int comId; const char* name; int amount; };
    const Case cases[] = {{3001, "2~4.水平内侧钢筋", 3}, {3004, ".水平内侧钢筋", 1}, {3005, ".水平内侧钢筋", 1}};
    for (const Case& c : cases) {
        auto access = Access(c.comId);
        auto ctx = Context(access.get());
        CParms p;
        CJLQAnalyse::CJLQ_MatrixCell cell;
        cell.m_strGrade = L"C";
        cell.m_fDiameter = 12;
        cell.m_nSpacing = 200;
        cell.BuildCellParms(ctx.get(), p);
        ASSERT_EQ(1, ctx->ImpMacro(L"测试\\回名.js", p));
        NDataModelDataSet* rows = ctx->GetResultDataSet();
        EXPECT_EQ(c.name, U(rows->GetAsString(L"GJLB", 1))) << c.comId;
        EXPECT_EQ(c.amount, rows->GetAsInteger(L"ccAmount", 1)) << c.comId;
    }
}

TEST_F(WallContext, BarRulesAndLayoutCodes)
{
    auto access = Access(3002);
    AddParm(access.get(), L"sxjydsz", L"30226");                                        // no rows: by code
    AddParm(access.get(), L"spjydsz", L"99999");                                        // unlisted: empty
    AddParm(access.get(), L"sjdbmg", L"30207", VectorXml({{L"a", L"15*d"}}));           // its own row wins
    AddParm(access.get(), L"spjdbsz", L"30214");                                        // unlisted
    AddParm(access.get(), L"wcspj", L"30219", L"<not xml");                             // any code: "0"
    AddParm(access.get(), L"pjlx", L"30203");
    auto ctx = Context(access.get());
    const CParms& w = ctx->m_wallParms;
    struct Case { const wchar_t* name; const char* value; };
    const Case cases[] = {
        {L"wzcd", "bw-2*bhc"}, {L"wzcd1", ""}, {L"zjszqdwz", "15*d"}, {L"zdkd", ""}, {L"wspjwzcd", "0"},
        {L"sxjydsz", "2"},     {L"spjydsz", "3"}, {L"sjdbmg", "1"},   {L"spjdbsz", "2"}, {L"wcspj", "2"},
        {L"pjlx", "1"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, w.GetParm(c.name)) << U(c.name);
        EXPECT_EQ(c.value, U(w.GetValue(c.name))) << U(c.name);
    }
    EXPECT_EQ(2, w.GetParm(L"wzcd")->GetType());
    EXPECT_EQ(1, w.GetParm(L"MG1")->GetType());
    EXPECT_EQ(1, w.GetParm(L"DJ2")->GetType());
    // The placeholders gave way to the component's values.
    EXPECT_EQ("15", U(w.GetValue(L"bhc")));
    EXPECT_EQ("313", U(w.GetValue(L"ComType")));
}

TEST_F(WallContext, MissingLayoutSettingsAddNothing)
{
    auto access = Access(3002);
    auto ctx = Context(access.get());
    for (const wchar_t* name : {L"pjlx", L"sxjydsz", L"wzcd", L"wzcd1", L"CJGFJS1"})
        EXPECT_EQ(nullptr, ctx->m_wallParms.GetParm(name)) << U(name);
}

TEST_F(WallContext, SupportBarSetting)
{
    struct Case { CString attached; const char* kind; std::vector<const wchar_t*> added; };
    const Case cases[] = {
        {CString(L"30350|") + VectorXml({{L"cj1", L"1"}, {L"cj2", L"2"}}), "1", {}},
        {CString(L"30351|") + VectorXml({{L"cj1", L"1"}}), "2", {L"cj1"}},
        {CString(L"30850|") + VectorXml({{L"cj1", L"1"}, {L"cj2", L"2"}, {L"cj3", L"3"}}), "1",
         {L"cj1", L"cj2", L"cj3"}},
        // Without "|" the whole text is the table, and no kind.
        {VectorXml({{L"cj1", L"1"}}), nullptr, {L"cj1"}},
        {CString(L"30350|<broken"), "1", {}},
    };
    for (const Case& c : cases) {
        auto access = Access(3002);
        AddParm(access.get(), L"CJGFJS", L"1", c.attached);
        auto ctx = Context(access.get());
        const CParms& w = ctx->m_wallParms;
        if (c.kind)
            EXPECT_EQ(c.kind, U(w.GetValue(L"CJGFJS1")));
        else
            EXPECT_EQ(nullptr, w.GetParm(L"CJGFJS1"));
        for (const wchar_t* name : {L"cj1", L"cj2", L"cj3"}) {
            const bool expected = std::find(c.added.begin(), c.added.end(), name) != c.added.end();
            EXPECT_EQ(expected, w.GetParm(name) != nullptr) << U(c.attached) << U(name);
        }
        EXPECT_EQ(0, ctx->GetRowCount()); // no "CJ": no span
    }

    // "CJ" adds one span of category 6 carrying its notation, even when empty.
    for (const wchar_t* text : {L"C8@600", L""}) {
        auto access = Access(3002);
        AddParm(access.get(), L"CJGFJS", L"1", CString(L"30350|") + VectorXml({}));
        AddParm(access.get(), L"CJ", text);
        auto ctx = Context(access.get());
        ASSERT_EQ(1, ctx->GetRowCount());
        EXPECT_EQ(U(text), U(ctx->GetValue(0, L"GJXX")));
        EXPECT_EQ("6", U(ctx->GetValue(0, L"GJLB")));
        EXPECT_EQ(1, ctx->m_wallParms.GetParm(L"CJ")->GetType());
    }
}

TEST_F(WallContext, LapPositionByLapCount)
{
    struct Case { const wchar_t* list; const wchar_t* sjdj; const char* value; };
    const Case cases[] = {
        {L"a$10;b$20", L"1", "10"}, {L"a$10;b$20", L"2", "20"}, {L"a$10", L"2", "0"},
        {L"a;b$20", L"1", "0"},     {L"", L"1", "0"},
    };
    for (const Case& c : cases) {
        auto access = Access(3002);
        AddParm(access.get(), L"xlbgd", c.list);
        AddParm(access.get(), L"SJDJ", c.sjdj);
        auto ctx = Context(access.get());
        EXPECT_EQ(c.value, U(ctx->m_wallParms.GetValue(L"xlbgd"))) << U(c.list) << U(c.sjdj);
    }
}

TEST_F(WallContext, ResultRowColumnsAndErrorType)
{
    auto access = Access(3001);
    auto ctx = Context(access.get());
    // error: the row's mark; a null error, a run failed for its answer, which writes no row.
    // 3 bars of C12, 1000 mm, weigh 2.664 kg.
    struct Case { const wchar_t* gs; const wchar_t* cd; const wchar_t* zz; const wchar_t* th; const char* error; };
    const Case cases[] = {
        {L"3", L"1000", L"2.664", L"1", "0"}, {L"0", L"1000", L"2.664", L"1", "1"}, {L"3", L"-1", L"2.664", L"1", nullptr},
        {L"3", L"1000", L"0", L"1", "1"},   {L"3", L"1000", L"2.664", L"0", "1"},
    };
    NDataModelDataSet* rows = ctx->GetResultDataSet();
    for (const Case& c : cases) {
        CParms p = RunParms(L"Q");
        p.Add(L"GJLX", L"1", CString(), 2);
        p.Add(L"TQD", L"C30", CString(), 1);
        p.Add(L"t_gs", c.gs, CString(), 2);
        p.Add(L"t_cd", c.cd, CString(), 2);
        p.Add(L"t_zz", c.zz, CString(), 2);
        p.Add(L"t_th", c.th, CString(), 2);
        p.Add(L"t_L", L"1000", CString(), 2);
        const int before = rows->GetRowCount();
        CCalcReport::Instance()->Reset();
        if (!c.error) {
            // A negative length is no bar to mark: the run fails, named.
            EXPECT_EQ(0, ctx->ImpMacro(L"测试\\输出.js", p)) << U(c.cd);
            EXPECT_EQ(before, rows->GetRowCount());
            const std::vector<CString>& said = CCalcReport::Instance()->GetFailedAnswerTexts();
            ASSERT_EQ(1u, said.size());
            EXPECT_NE(std::string::npos, U(said[0]).find("输出.js set cd = " + U(c.cd) + ": below 0")) << U(said[0]);
            continue;
        }
        ASSERT_EQ(1, ctx->ImpMacro(L"测试\\输出.js", p));
        const int r = rows->GetRowCount(); // every other row stays, marked
        EXPECT_EQ(c.error, U(rows->GetAsString(L"errortype", r))) << U(c.gs) << U(c.cd) << U(c.zz) << U(c.th);
        EXPECT_EQ(U(c.gs), U(rows->GetAsString(L"GS", r)));
        EXPECT_EQ(U(c.th), U(rows->GetAsString(L"JT", r)));
        EXPECT_EQ("C", U(rows->GetAsString(L"GJJB", r)));
        EXPECT_EQ(12, rows->GetAsInteger(L"ZJ", r));
        EXPECT_EQ("0", U(rows->GetAsString(L"resulttype", r)));
        EXPECT_EQ("C30", U(rows->GetAsString(L"TQD", r)));
        EXPECT_EQ(2, rows->GetAsInteger(L"cc", r));
        EXPECT_EQ(3, rows->GetAsInteger(L"ccAmount", r));
    }
    EXPECT_EQ(4, rows->GetRowCount());
}
