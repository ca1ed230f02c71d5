// The vertical bars of a wall span: the rule of its two nodes, one or two
// laps, and the dowels. Each fixture rule marks its row with its own name.
#include "frame/CFieldCheck.h"
#include "tavrin/CCalcReport.h"
#include "wall/CJLQ_1Analyse.h"
#include "wall/WallFixture.h"

using namespace walltest;

namespace {

class WallVertical : public WallFixture
{
protected:
    // Runs the analysis (no folding) on one vertical span with the given
    // settings; the rows as "rule|name|count|INDEX1".
    std::vector<std::string> Run(Fields span, Fields parms)
    {
        auto access = Access(3002); // floor id 1, named "5"
        AddSpan(access.get(), span);
        for (const auto& p : parms) AddParm(access.get(), p.first, p.second);
        CBizContext_JLQ ctx;
        ctx.Attach(access.get());
        ctx.Init();
        CJLQ_1Analyse analyse;
        EXPECT_EQ(1, analyse.Analyse(&ctx));
        std::vector<std::string> rows;
        NDataModelDataSet* ds = ctx.GetResultDataSet();
        for (int r = 1; r <= ds->GetRowCount(); ++r)
            rows.push_back(U(ds->GetAsString(L"GSMS", r)) + "|" + U(ds->GetAsString(L"GJLB", r)) + "|" +
                           U(ds->GetAsString(L"GS", r)) + "|" + U(ds->GetAsString(L"INDEX1", r)));
        return rows;
    }
};

typedef std::vector<std::string> Rows;

} // namespace

TEST_F(WallVertical, RulesOfTheNodesLapsAndDowels)
{
    struct Case {
        const char* what;
        const wchar_t* lapMode; // "SJDJSZ"
        const wchar_t* top;
        const wchar_t* bottom;
        const wchar_t* length; // "LENGTH", also the span's "Ln"
        Rows rows;
        const char* said = nullptr; // the node no rule names, reported as its bars are lost
    };
    // Common settings: foundation dowels on ("S_dcqjs" 2), section-change dowels on
    // ("pjlx" 30201 → 1), xlbgd 500, jccd 300, "SJDJ" 2, "GJGS" 30.
    const Case cases[] = {
        {"one lap on the foundation", L"0", L"1", L"2", L"3000",
         {"上中下基|5.竖向内侧钢筋|30|3", "基础插筋|5.基础插筋|30|8"}},
        {"no length: the dowels alone", L"0", L"1", L"2", L"0", {"基础插筋|5.基础插筋|30|8"}},
        {"opening down to the lap position: nothing", L"0", L"3", L"2", L"500", {}},
        {"roof over a section change", L"0", L"0", L"4", L"3000",
         {"上顶下中|5.竖向内侧钢筋|30|3", "变截面插筋|5.楼层插筋|30|9"}},
        {"two laps on the foundation", L"1", L"1", L"2", L"3000",
         {"上中下基|5.竖向内侧钢筋1|15|3", "上中下基二次搭接|5.竖向内侧钢筋2|15|3", "基础插筋|5.基础插筋1|15|8",
          "二次搭接基础插筋|5.基础插筋2|15|8"}},
        {"two laps, no top and no bottom: one run of all bars", L"1", L"0", L"0", L"3000",
         {"上无下无|5.竖向内侧钢筋|30|3"}},
        // Threshold: xlbgd 500 + jccd 300 + the lap length of lap form 2 ("10*d", read as 10).
        {"two laps below the threshold: base row only", L"1", L"3", L"1", L"810", {"上洞下中|5.竖向内侧钢筋|15|3"}},
        {"two laps above the threshold", L"1", L"3", L"1", L"811",
         {"上洞下中|5.竖向内侧钢筋1|15|3", "上洞下中二次搭接|5.竖向内侧钢筋2|15|3"}},
        {"two laps over a section change", L"1", L"0", L"4", L"3000",
         {"上无下中|5.竖向内侧钢筋1|15|3", "上无下中二次搭接|5.竖向内侧钢筋2|15|3", "变截面插筋|5.楼层插筋1|15|9",
          "二次搭接变截面插筋|5.楼层插筋2|15|9"}},
        {"top node 5", L"0", L"5", L"2", L"3000", {}},
        {"bottom node 5", L"1", L"1", L"5", L"3000", {}},
        {"a top no rule covers", L"0", L"2", L"2", L"3000", {}, "input row 1, YZZLX = \"2\""},
        {"a bottom no rule covers", L"1", L"1", L"7", L"3000", {}, "input row 1, ZZZLX = \"7\""},
    };
    for (const Case& c : cases) {
        CCalcReport::Instance()->Reset();
        const Rows rows = Run({{L"GJXX", L"C14@200"},
                               {L"GJLB", L"3"},
                               {L"GJGS", L"30"},
                               {L"YZZLX", c.top},
                               {L"ZZZLX", c.bottom},
                               {L"LENGTH", c.length}},
                              {{L"SJDJSZ", c.lapMode},
                               {L"S_dcqjs", L"2"},
                               {L"pjlx", L"30201"},
                               {L"xlbgd", L"a$500;b$500"},
                               {L"jccd", L"300"},
                               {L"SJDJ", L"2"}});
        EXPECT_EQ(c.rows, rows) << c.what;
        const std::vector<CString>& errors = CCalcReport::Instance()->GetInputErrorTexts();
        if (!c.said) {
            EXPECT_TRUE(errors.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(1u, errors.size()) << c.what;
        EXPECT_EQ(std::string(c.said) + ": " + CString(CFieldCheck::kNoRule).ToUtf8(), errors[0].ToUtf8()) << c.what;
    }
}

TEST_F(WallVertical, DowelsOffRunTheMainBarsOnly)
{
    const Rows rows = Run({{L"GJXX", L"C14@200"}, {L"GJLB", L"4"}, {L"GJGS", L"30"}, {L"YZZLX", L"1"},
                           {L"ZZZLX", L"2"}, {L"LENGTH", L"3000"}},
                          {{L"S_dcqjs", L"1"}});
    EXPECT_EQ(Rows({"上中下基|5.竖向外侧钢筋|30|4"}), rows);
}

TEST_F(WallVertical, SecondLapKey)
{
    EXPECT_EQ("剪力墙\\竖向钢筋\\上中下基二次搭接.js", U(CJLQ_1Analyse::SecondLapKey(L"剪力墙\\竖向钢筋\\上中下基.js")));
}
