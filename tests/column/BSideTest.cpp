// B-side middle bars: rows, names, parameters, the count pass and bad texts.
#include <gtest/gtest.h>

#include <map>

#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/RecordingColumnContext.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;

class BSide : public tavrintest::ColumnFixture
{
protected:
    // Floors 0..n-1 over a foundation layer, or 1..n without one.
    void Floors(int type, std::vector<const wchar_t*> texts, bool foundation, int method = 1)
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i)
            rows.push_back(FloorRow(static_cast<int>(i) + (foundation ? 0 : 1), texts[i]));
        Column(type, method, rows);
        if (foundation) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        access().parms.Add(L"DJ2", L"40*d", L"", 1);
        access().parms.Add(L"jtsz", L"1", L"", 2);
    }

    std::vector<ScriptRun>& Analyse(void (CPF_KJZHU_BZJAnalyse::*entry)(CBizContext_PF_ZHU*) = nullptr)
    {
        Start();
        m_analysis = std::make_unique<CPF_KJZHU_BZJAnalyse>(&context());
        if (entry)
            (m_analysis.get()->*entry)(&context());
        else
            m_analysis->Analyse(&context());
        return context().runs;
    }

    static std::string V(const ScriptRun& r, const wchar_t* name) { return r.parms.GetValue(name).ToUtf8(); }
    static std::string Script(const ScriptRun& r) { return r.script.ToUtf8(); }

    void TearDown() override
    {
        m_analysis.reset();
        ColumnFixture::TearDown();
    }

    std::unique_ptr<CPF_KJZHU_BZJAnalyse> m_analysis;
};

TEST_F(BSide, RowsAreNamedAndIndexedPerFloor)
{
    Floors(211, {L"4B25", L"4B25+2B22", L"4B25"}, true);
    const std::vector<ScriptRun>& runs = Analyse();
    ASSERT_EQ(4u, runs.size());
    // Both B faces: every item counts twice.
    // The foundation layer's bars are dowels named after the floor above.
    EXPECT_EQ("1.B边插筋 1", V(runs[0], L"GJLB"));
    EXPECT_EQ("8", V(runs[0], L"GJSL"));
    EXPECT_EQ("柱\\框架柱\\基础层插筋.js", Script(runs[0]));
    EXPECT_EQ("21", V(runs[0], L"INDEX1"));
    EXPECT_EQ("12101", V(runs[0], L"INDEX0"));
    // The extra bars below the top floor: a dowel named as a main bar.
    EXPECT_EQ("1.B边纵筋 1", V(runs[1], L"GJLB"));
    EXPECT_EQ("4", V(runs[1], L"GJSL"));
    EXPECT_EQ("22", V(runs[1], L"d"));
    EXPECT_EQ("柱\\数据变化\\下层钢筋多出.js", Script(runs[1]));
    EXPECT_EQ("22101", V(runs[1], L"INDEX0"));
    EXPECT_EQ("1.B边纵筋 2", V(runs[2], L"GJLB"));
    EXPECT_EQ("22102", V(runs[2], L"INDEX0"));
    EXPECT_EQ("2.B边纵筋 1", V(runs[3], L"GJLB"));
    // Top row: the floor's own lengths and no densified length above.
    EXPECT_EQ("0", V(runs[3], L"xlxcds"));
    EXPECT_EQ(context().GetXlccdFormula(2).ToUtf8(), V(runs[3], L"scxlccd"));
    EXPECT_EQ(context().GetXlxcdFormula(2).ToUtf8(), V(runs[2], L"xlxcds"));
    EXPECT_EQ(context().GetXlccdFormula(2).ToUtf8(), V(runs[2], L"scxlccd"));
    EXPECT_EQ("0.000", V(runs[2], L"cz"));
    EXPECT_EQ("0", V(runs[2], L"IsLSQSCJ_ZLL")); // the template's default only
}

TEST_F(BSide, LapsOfTheMiddleFloorSurviveTheSecondLink)
{
    // Three floors without a foundation layer: floors 1 and 2 are linked, then
    // 0 and 1 on copies of floor 1's cells, which keep their upper lap.
    Floors(211, {L"4B25", L"4B22", L"4B20"}, false);
    const std::vector<ScriptRun>& runs = Analyse();
    ASSERT_EQ(3u, runs.size());
    // Floor -> (lap above, lap below).
    const std::map<std::string, std::pair<std::string, std::string>> laps = {
        {"0", {"40*22", "0"}}, {"1", {"40*20", "40*25"}}, {"2", {"0", "40*22"}}};
    for (const ScriptRun& r : runs)
    {
        const std::string floor = V(r, L"RowNum");
        EXPECT_EQ(laps.at(floor).first, V(r, L"DJZS")) << floor;
        EXPECT_EQ(laps.at(floor).second, V(r, L"DJZX")) << floor;
    }
    m_analysis.reset();

    // Five floors get no laps.
    Floors(211, {L"4B28", L"4B25", L"4B22", L"4B20", L"4B20"}, false);
    for (const ScriptRun& r : Analyse())
    {
        EXPECT_EQ("0", V(r, L"DJZS"));
        EXPECT_EQ("0", V(r, L"DJZX"));
    }
}

TEST_F(BSide, CoreColumnRoutesByXZLXAndKeepsTheNewType)
{
    const struct
    {
        const wchar_t* xzlx;
        int type;
        const char* rowZeroScript;
        const char* flag; // "IsLSQSCJ_ZLL" of row 0, "" when absent
    } cases[] = {
        {L"2", 213, "柱\\墙上柱\\基础层插筋.js", "1"},
        {L"3", 212, "柱\\梁上柱\\基础层插筋.js", "1"},
        {L"1", 211, "柱\\框架柱\\基础层插筋.js", "0"},
    };
    for (const auto& c : cases)
    {
        Floors(215, {L"4B25", L"4B25", L"4B25"}, true);
        access().parms.Add(L"XZLX", c.xzlx, L"", 2);
        const std::vector<ScriptRun>& runs = Analyse(&CPF_KJZHU_BZJAnalyse::AnalyseCoreColumn);
        EXPECT_EQ(c.type, context().GetComType());
        ASSERT_FALSE(runs.empty());
        const ScriptRun& first = runs.front();
        EXPECT_EQ("0", V(first, L"RowNum"));
        EXPECT_EQ(c.rowZeroScript, Script(first)) << c.type;
        EXPECT_EQ(c.flag, V(first, L"IsLSQSCJ_ZLL")) << c.type;
        // Rows above the first carry 0 (the template's default for a frame column).
        EXPECT_EQ("0", V(runs.back(), L"IsLSQSCJ_ZLL"));
        m_analysis.reset();
    }
}

TEST_F(BSide, SectionOffsetsLengthsAndLapCountFromTheFloorAbove)
{
    std::vector<ColumnRow> rows = {FloorRow(1, L"4B25"), FloorRow(2, L"4B25"), FloorRow(3, L"4B25", L"600*450")};
    Column(211, 1, rows);
    access().parms.Add(L"bjmwzcd", L"C+20", L"", 2);
    access().parms.Add(L"gzjmcd", L"a$1.5*搭接长度;b$层高/6", L"", 2);
    access().parms.Add(L"gzdjcs", L"2", L"", 2);
    Start();
    auto parmsOf = [&](CPF_ZHU_Cell& cell) {
        CParms parms;
        context().AddRowParms(cell.m_nRow, parms);
        CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell::AddResultParmsOf(cell, &context(), parms);
        return parms;
    };
    CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell cell;
    cell.SetBarSpec(L"B25");
    cell.ParseDiameter();
    cell.m_nCount = 4;
    cell.m_nRow = 1;
    cell.m_dBjmValue = 1.25;
    EXPECT_EQ(CString(L"0+20"), parmsOf(cell).GetValue(L"bjmwzcd"));
    cell.m_Star = 1; // offset against the floor above
    EXPECT_EQ(CString(L"150+20"), parmsOf(cell).GetValue(L"bjmwzcd"));
    cell.m_Star = 0;
    cell.m_BJM = L"1"; // against the floor below
    CParms parms = parmsOf(cell);
    EXPECT_EQ(CString(L"0+20"), parms.GetValue(L"bjmwzcd"));
    EXPECT_EQ(CString(L"1.250"), parms.GetValue(L"cz"));
    EXPECT_EQ(CString(L"1.5*DJ"), parms.GetValue(L"scgzjmcd1"));
    EXPECT_EQ(CString(L"cg/6"), parms.GetValue(L"scgzjmcd2"));
    EXPECT_EQ(1, context().GetRowParms(2)->GetParm(L"gzjmcd")->GetType());
    EXPECT_EQ(CString(L"2"), parms.GetValue(L"SJDJGS"));
    EXPECT_EQ(context().GetXlxcdFormula(2), parms.GetValue(L"xlxcds"));
    EXPECT_EQ(context().GetFxlccdFormula(2), parms.GetValue(L"scfxlccd"));
    // A section-change bend copy is named a dowel of its own floor.
    cell.m_BJM.Empty();
    cell.m_nBjmBend = 1;
    EXPECT_EQ(CString(L"2.B边插筋 4"), parmsOf(cell).GetValue(L"GJLB"));
    cell.m_nBjmBend = 0;
    cell.m_nSecondLap = 1;
    EXPECT_EQ(CString(L"2.楼层B边插筋 5"), parmsOf(cell).GetValue(L"GJLB"));
    cell.m_nSecondLap = 0;
    cell.m_CJ = 1;
    EXPECT_EQ(CString(L"3.B边插筋 6"), parmsOf(cell).GetValue(L"GJLB"));
    cell.m_nRow = 2; // the top floor names its dowels after itself
    EXPECT_EQ(CString(L"3.B边插筋 1"), parmsOf(cell).GetValue(L"GJLB"));
}

TEST_F(BSide, CountPassFillsTheFloorTableAndBadTextsStopEverything)
{
    Floors(211, {L"4B25+2B22", L"#4B25+2B20+2B18", L""}, false);
    Analyse();
    EXPECT_EQ(CString(L"6"), context().GetFloorValue(L"BBZJSL", 0));
    EXPECT_EQ(CString(L"8"), context().GetFloorValue(L"BBZJSL", 1));
    m_analysis.reset();

    const wchar_t* bad[] = {L"4B25 +2B22", L"4B25(2B20)+2B22", L"#4B25+*2B22", L"12345B25", L"4B123456"};
    for (const wchar_t* text : bad)
    {
        Floors(211, {L"4B25", text, L"4B25"}, false);
        EXPECT_TRUE(Analyse().empty()) << CString(text).ToUtf8();
        EXPECT_EQ(CString(L"第2行，B一侧中部钢筋格式不正确"), m_analysis->m_strErrorInfo);
        EXPECT_EQ(1, m_analysis->IsEmpty());
        // The count pass at the start wrote nothing either.
        const CString count = context().GetFloorValue(L"BBZJSL", 0);
        EXPECT_TRUE(count.IsEmpty() || count == L"0") << count.ToUtf8();
        m_analysis.reset();
    }
    EXPECT_NE(std::string::npos, ErrorLog().find("第2行，B一侧中部钢筋格式不正确"));
}

TEST_F(BSide, TopFloorOfACornerColumnSplitsItsOuterBars)
{
    Floors(211, {L"6B25", L"6B25", L"#6B25"}, false);
    access().parms.Add(L"ZLX", L"21", L"", 2);
    std::map<std::string, int> bars;
    for (const ScriptRun& r : Analyse())
        if (V(r, L"RowNum") == "2") bars[Script(r)] += std::stoi(V(r, L"GJSL"));
    // The outer mark is the first face's: its 6 bars split 4 + 2, the other face's stay whole.
    EXPECT_EQ((std::map<std::string, int>{{"柱\\框架柱\\边柱、角柱\\顶层柱1.js", 4},
                                          {"柱\\框架柱\\边柱、角柱\\顶层柱2B.js", 2},
                                          {"柱\\框架柱\\顶层中柱.js", 6}}),
              bars);
}

TEST_F(BSide, GraphicTwoRowColumnOnAFoundationIsOneStorey)
{
    Floors(211, {L"4B25", L"4B25"}, true, 2);
    access().parms.SetValue(L"jtsz", L"2");
    const std::vector<ScriptRun>& runs = Analyse();
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ("1", V(runs[0], L"RowNum"));
    EXPECT_EQ("柱\\框架柱\\单层\\单层中柱.js", Script(runs[0]));
}

TEST_F(BSide, EntriesRunTheirTypesPasses)
{
    // On a wall the first floor's bars become wall-top dowels.
    Floors(213, {L"4B25", L"4B25", L"4B25"}, false);
    std::vector<ScriptRun>& wall = Analyse(&CPF_KJZHU_BZJAnalyse::AnalyseOnWall);
    ASSERT_EQ(3u, wall.size());
    // Named after the floor above, as every first-row bar of a wall column.
    EXPECT_EQ("柱\\墙上柱\\基础层插筋.js", Script(wall[1]));
    EXPECT_EQ("2.B边插筋 1", V(wall[1], L"GJLB"));
    EXPECT_EQ("1", V(wall[1], L"IsLSQSCJ_ZLL"));
    EXPECT_EQ("0", V(wall[2], L"IsLSQSCJ_ZLL"));
    m_analysis.reset();

    // Constructional columns of three floors lap their middle floor twice.
    Floors(221, {L"4B12", L"4B12", L"4B12"}, false);
    std::vector<std::string> scripts;
    for (const ScriptRun& r : Analyse(&CPF_KJZHU_BZJAnalyse::AnalyseConstructional)) scripts.push_back(Script(r));
    EXPECT_EQ((std::vector<std::string>{"柱\\构造柱\\底层柱.js", "柱\\构造柱\\中间层.js", "柱\\构造柱\\顶层.js",
                                        "柱\\构造柱\\二次搭接插筋.js"}),
              scripts);
}

} // namespace
