// The irregular slab: its notation check and cells, the script each category
// and pair of support types chooses, and which rows are calculated.
#include "irregular/CPF_YIXING_BANAnalyse.h"
#include "irregular/CPF_YIXING_BANRegularExp.h"
#include "irregular/CPF_YIXING_FJAnalyse.h"
#include "irregular/IrregularFixture.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/CCalcReport.h"

using namespace irregulartest;

namespace {

class SlabAnalysisTest : public IrregularFixture
{
};

} // namespace

TEST_F(SlabAnalysisTest, CheckAndCells)
{
    struct Case
    {
        const wchar_t* text;
        int passes;
        int cells;
        int spacing, spacing2;
    } cases[] = {
        {L"C10@200", 1, 1, 200, 200}, {L"C10-200/150", 1, 1, 200, 150}, {L"8C12", 1, 1, 0, 0},
        {L"C10@200(4)/150(2)", 1, 1, 200, 200}, {L"C10", 0, 0, 0, 0}, {L"C10@", 0, 0, 0, 0},
        {L"0", 1, 0, 0, 0}, {L"", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto access = Component(4131);
        AddRow(access.get(), {{L"gjxx", c.text}});
        auto ctx = Context(access.get());
        CPF_YIXING_BANRegularExp parser(ctx.get());
        EXPECT_EQ(c.passes, parser.Check(0)) << U(c.text);
        CStringArray items;
        parser.Split(0, 0, items);
        CPF_YIXING_Analyse::CYIXING_Matrix m;
        for (int i = 0; i < items.GetSize(); ++i) m.AddItem(0, 0, items.GetAt(i));
        ASSERT_EQ(c.cells, m.GetCount()) << U(c.text);
        if (!c.cells) continue;
        EXPECT_EQ(c.spacing, m.GetAt(0)->GetSpacing()) << U(c.text);
        EXPECT_EQ(c.spacing2, m.GetAt(0)->GetSpacing2()) << U(c.text);
    }
}

TEST_F(SlabAnalysisTest, ABadRowStopsTheSlab)
{
    WorkInSysDataFolder();
    auto access = Component(4131);
    AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", L"7"}, {L"fbfw", L"1000"}});
    AddRow(access.get(), {{L"gjxx", L"C10@"}, {L"gjlb", L"7"}, {L"fbfw", L"1000"}});
    auto ctx = Context(access.get());
    CPF_YIXING_BANAnalyse analyse;
    EXPECT_EQ(0, analyse.Analyse(ctx.get()));
    EXPECT_EQ("第2跨，钢筋格式不正确", U(analyse.m_strErrorInfo));
    EXPECT_NE(std::string::npos, ErrorLog().find("第2跨，钢筋格式不正确"));
    EXPECT_TRUE(Keys().empty());

    // Rows without bars pass and give nothing.
    auto empty = Component(4131);
    AddRow(empty.get(), {{L"gjxx", L""}, {L"gjlb", L"7"}});
    AddRow(empty.get(), {{L"gjxx", L"0"}, {L"gjlb", L"7"}});
    auto ctx2 = Context(empty.get());
    CPF_YIXING_BANAnalyse nothing;
    EXPECT_EQ(0, nothing.Analyse(ctx2.get()));
    EXPECT_EQ("", U(nothing.m_strErrorInfo));
}

TEST_F(SlabAnalysisTest, ScriptsBySupportTypes)
{
    struct Case
    {
        bool graphic;
        const wchar_t* category;
        const wchar_t* z;
        const wchar_t* y;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> settings;
        const wchar_t* bzjc;
        const char* key; // null: no run
        // The input error the run reports: where and what; a code no rule takes
        // when the text says no more.
        const char* said = nullptr;
    } cases[] = {
        {false, L"1", L"4", L"4", {}, L"3600", "向导法宏\\异形板\\底筋1.js"},
        {false, L"1", L"4", L"4", {}, L"根据计算设置", nullptr},
        {false, L"2", L"1", L"1", {}, L"x", nullptr},
        {false, L"3", L"6", L"3", {}, L"3600", "向导法宏\\异形板\\面筋19.js"},
        {false, L"3", L"3", L"6", {}, L"3600", "向导法宏\\异形板\\面筋13.js"},
        // A support type no rule of the bar takes would lose it: said, and not run.
        {false, L"1", L"9", L"1", {}, L"3600", nullptr, "input row 1, zzlx = \"9\""},
        {false, L"3", L"1", L"9", {}, L"3600", nullptr, "input row 1, yzlx = \"9\""},
        {false, L"10", L"9", L"1", {}, L"", nullptr, "input row 1, zzlx = \"9\""},
        // 0 and empty keep the check's verdict: nothing is said.
        {false, L"1", L"0", L"1", {}, L"3600", "向导法宏\\"},
        {false, L"22", L"1", L"", {}, L"", "向导法宏\\"},
        {false, L"22", L"8", L"1", {}, L"", "向导法宏\\异形板\\跨中板带上部筋5.js"},
        {false, L"25", L"2", L"5", {}, L"", "向导法宏\\异形板\\柱上板带下部筋1.js"},
        {false, L"29", L"9", L"7", {}, L"", "向导法宏\\异形板\\温度筋1.js"},
        {false, L"29", L"9", L"9", {}, L"", "向导法宏\\异形板\\温度筋2.js"},
        {false, L"29", L"1", L"2", {}, L"", "向导法宏\\异形板\\温度筋2.js"},
        {false, L"5", L"4", L"1", {{L"BZWZ", L"2"}}, L"", "向导法宏\\异形板\\单挑支座负筋(中心线).js"},
        {false, L"5", L"5", L"1", {{L"BZWZ", L"2"}}, L"", "向导法宏\\异形板\\单挑支座负筋(中心线)2.js"},
        // A position of no known edge places no bar (and says so).
        {false, L"5", L"5", L"1", {{L"BZWZ", L"4"}}, L"", nullptr, "parameter BZWZ = \"4\": not a code the rules know"},
        {false, L"8", L"1", L"1", {{L"CJGFJS", L"2"}}, L"", "向导法宏\\异形板\\撑筋根数.js"},
        {true, L"8", L"1", L"1", {{L"CJGFJS", L"2"}, {L"cjlx", L"2"}}, L"", "图形法钢筋\\异形板\\撑筋2.js"},
        {false, L"34", L"1", L"1", {}, L"", "向导法宏\\异形板\\跨板单边支座负筋7.js|异形板\\跨板单边支座负筋6.js"},
        {false, L"38", L"1", L"1", {}, L"", "向导法宏\\异形板\\跨板负筋被打断(无挑出端).js"},
        {false, L"9", L"7", L"1", {}, L"", "向导法宏\\异形板\\跨板支座负筋1.js"},
        {false, L"10", L"6", L"1", {}, L"", "向导法宏\\异形板\\跨板单边支座负筋4.js"},
        {false, L"7", L"9", L"1", {}, L"", "向导法宏\\异形板\\分布筋2.js"},
        // Support types that are no number or beyond the int range find no rule;
        // nor does a category of the raft's.
        {false, L"1", L"x", L"1", {}, L"3600", nullptr, "input row 1, zzlx = \"x\""},
        {false, L"22", L"99999999999", L"1", {}, L"", nullptr, "input row 1, zzlx = \"99999999999\""},
        {false, L"x", L"1", L"1", {}, L"", nullptr, "input row 1, gjlb = \"x\""},
        {false, L"11", L"1", L"1", {}, L"", nullptr, "input row 1, gjlb = \"11\""},
        // Chairs of no known layout.
        {false, L"8", L"1", L"1", {{L"CJGFJS", L"5"}}, L"", nullptr, "parameter CJGFJS = \"5\""},
        {true, L"8", L"1", L"1", {{L"CJGFJS", L"2"}, {L"cjlx", L"4"}}, L"", nullptr, "parameter cjlx = \"4\""},
    };
    for (const Case& c : cases) {
        const std::string label = U(c.category) + " " + U(c.z) + "/" + U(c.y);
        CParms host;
        for (const auto& s : c.settings) host.Add(s.first, s.second, CString(), 1);
        auto access = c.graphic ? Graphic(4131, 2, host) : Component(4131);
        if (!c.graphic)
            for (const auto& s : c.settings) AddParm(access.get(), s.first, s.second, CString(), 1);
        AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", c.category}, {L"zzlx", c.z}, {L"yzlx", c.y},
                              {L"bzjc", c.bzjc}, {L"fbfw", L"1000"}});
        auto ctx = Context(access.get());
        ClearMacroLog();
        CCalcReport::Instance()->Reset();
        CPF_YIXING_BANAnalyse analyse;
        EXPECT_EQ(1, analyse.Analyse(ctx.get())) << label;
        // The net length is noted as no number only where it is none: the
        // words that leave it to the calculation are a length of 0.
        bool lengthNoted = false;
        for (const numbertext::Unread& u : numbertext::TakeUnread()) lengthNoted |= u.what == L"bzjc";
        EXPECT_EQ(CString(c.bzjc) == L"x", lengthNoted) << label;
        const std::vector<CString>& errors = CCalcReport::Instance()->GetInputErrorTexts();
        if (c.said) {
            std::string said = c.said;
            if (said.find("\": ") == std::string::npos) said += ": " + CString(CFieldCheck::kNoRule).ToUtf8();
            ASSERT_EQ(1u, errors.size()) << label;
            EXPECT_EQ(said, errors[0].ToUtf8()) << label;
        } else {
            EXPECT_TRUE(errors.empty()) << label;
        }
        const std::vector<std::string> keys = Keys();
        if (!c.key) {
            EXPECT_TRUE(keys.empty()) << label;
            continue;
        }
        ASSERT_EQ(1u, keys.size()) << label;
        EXPECT_EQ(c.key, keys[0]) << label;
    }
}

TEST_F(SlabAnalysisTest, RowsWithoutRangeOrCountAreSkipped)
{
    auto access = Component(4131);
    AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", L"7"}, {L"fbfw", L"0"}});
    AddRow(access.get(), {{L"gjxx", L"8C12"}, {L"gjlb", L"6"}, {L"fbfw", L"0"}});
    auto ctx = Context(access.get());
    CPF_YIXING_BANAnalyse analyse;
    EXPECT_EQ(1, analyse.Analyse(ctx.get()));
    EXPECT_EQ(std::vector<std::string>({"向导法宏\\异形板\\双挑支座负筋.js"}), Keys());
}

TEST_F(SlabAnalysisTest, GraphicRowsShareTheFirstBar)
{
    auto access = Graphic(4131, 2);
    AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", L"1"}, {L"zzlx", L"1"}, {L"yzlx", L"1"},
                          {L"bzjc", L"3600"}, {L"fbfw", L"1000"}, {L"gs", L"1"}});
    AddRow(access.get(), {{L"gjxx", L""}, {L"gjlb", L"3"}, {L"zzlx", L"4"}, {L"yzlx", L"4"}, {L"bzjc", L"3000"},
                          {L"fbfw", L"1000"}, {L"gs", L"2"}});
    AddRow(access.get(), {{L"gjxx", L""}, {L"gjlb", L"7"}, {L"zzlx", L"9"}, {L"yzlx", L"9"}, {L"fbfw", L"800"},
                          {L"gs", L"3"}});
    auto ctx = Context(access.get());
    CPF_YIXING_BANAnalyse analyse;
    EXPECT_EQ(1, analyse.Analyse(ctx.get()));
    EXPECT_EQ(std::vector<std::string>({"图形法钢筋\\异形板\\底筋2.js", "图形法钢筋\\异形板\\面筋2.js",
                                        "图形法钢筋\\异形板\\分布筋1.js"}),
              Keys());
    EXPECT_EQ(1, analyse.m_bParamsBuilt);
    // The last row's own fields, the first row's bar and name; the range is
    // not among the values later rows add again.
    EXPECT_EQ("1000", U(analyse.m_parms.GetValue(L"fbfw")));
    EXPECT_EQ("3", U(analyse.m_parms.GetValue(L"GJSL")));
    EXPECT_EQ("9", U(analyse.m_parms.GetValue(L"zzlx")));
    EXPECT_EQ("200", U(analyse.m_parms.GetValue(L"jj")));
    EXPECT_EQ("底筋", U(analyse.m_parms.GetValue(L"GJLB")));
}

// What a row's category reads of its text: the count, the spacing and a
// second spacing after "/" (a raft's notation writes a count or a spacing);
// a raft's chairs (8) and ties (20) a second spacing after "*", ties needing
// their spacing. What the notation writes and the row leaves unread is named
// and the row calculates (a slab's reader ends at legs); a text of no form
// of the row is reported with its row's field, and its row is not calculated.
TEST_F(SlabAnalysisTest, EachCategoryReadsNamesOrRefusesEachPart)
{
    struct Case
    {
        int type;
        const wchar_t* category;
        const wchar_t* text;
        const char* why;                // "" when the row calculates
        std::vector<std::string> named; // each "... is not read by this item"
        bool graphic = false;           // drawn: the rows give the counts
        const char* jj2 = nullptr;      // the second spacing a raft's run is handed (null: not judged)
    };
    const std::string notRead = " is not read by this item";
    const Case cases[] = {
        {4131, L"7", L"C10@200", "", {}},
        {4131, L"6", L"8C12", "", {}},
        {4131, L"1", L"8C12@200", "", {}},
        {4131, L"7", L"2C10@200", "", {}},
        {4131, L"7", L"C10@200/150", "", {}},
        {4131, L"7", L"C10@200(4)/150(2)", "",
         {"the leg count (4)" + notRead, "the second spacing 150" + notRead,
          "the leg count of the second spacing (2)" + notRead}},
        {4131, L"26", L"C10@200/150", "", {}},
        {4131, L"26", L"12C10@100/200", "", {}},
        {4131, L"26", L"C10@200(2)", "", {"the leg count (2)" + notRead}},
        {5631, L"20", L"C8@600*900", "", {}, false, "900"},
        {5631, L"20", L"C8@600", "", {}},
        {5631, L"20", L"10C8", "its item reads no count, and \"10\" would be left unread", {}},
        {5631, L"8", L"C12@1000*1500", "", {}, false, "1500"},
        // Named, so not handed on: the run is handed the first spacing in its place.
        {5631, L"11", L"C16@200*400", "", {"the spacing after \"*\" 400" + notRead}, false, "200"},
        {5631, L"11", L"20C16", "", {}},
        {4131, L"7", L"20C10", "", {"the count 20" + notRead + ": its count comes from gs"}, true},
        {4131, L"7", L"C10@200", "", {}, true},
    };
    for (const Case& c : cases) {
        ClearMacroLog();
        auto access = c.graphic ? Graphic(c.type, 2) : Component(c.type, c.type == 5631 ? 563 : 413);
        AddRow(access.get(), {{L"gjxx", c.text}, {L"gjlb", c.category}, {L"fbfw", L"1000"}, {L"bzjc", L"3000"},
                              {L"zzlx", L"1"}, {L"yzlx", L"1"}, {L"dbgzbh", L"387"}, {L"dbgzbh2", L"387"}, {L"gs", L"3"}});
        auto ctx = Context(access.get());
        CCalcReport::Instance()->Reset();
        if (c.type == 5631) {
            CPF_YIXING_FJAnalyse analyse;
            analyse.Analyse(ctx.get());
            if (c.jj2) {
                EXPECT_EQ(c.jj2, U(analyse.m_parms.GetValue(L"jj2"))) << U(c.text);
            }
        } else {
            CPF_YIXING_BANAnalyse analyse;
            analyse.Analyse(ctx.get());
        }
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        const std::string trace = U(c.text) + " in category " + U(c.category);
        std::vector<std::string> named;
        for (const CString& line : CCalcReport::Instance()->GetUnread())
            named.push_back(U(line).substr(("input row 1, gjxx = \"" + U(c.text) + "\": ").size()));
        EXPECT_EQ(c.named, named) << trace;
        if (!*c.why) {
            EXPECT_TRUE(said.empty()) << trace << ": " << (said.empty() ? "" : U(said[0]));
            continue;
        }
        ASSERT_EQ(1u, said.size()) << trace;
        EXPECT_EQ("input row 1, gjxx = \"" + U(c.text) + "\": not a bar text of its item's form: " + c.why, U(said[0]));
        EXPECT_TRUE(Keys().empty()) << trace;
    }
}
