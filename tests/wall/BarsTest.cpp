// Support bars, U bars and strengthening bars of a wall. Each fixture rule
// marks its row with its own name in "GSMS".
#include "platform/mfc/NumberText.h"
#include "tavrin/CCalcReport.h"
#include "wall/CJLQ_1Analyse.h"
#include "wall/WallFixture.h"

using namespace walltest;

namespace {

typedef std::vector<std::string> Rows;

class WallBars : public WallFixture
{
protected:
    // Runs the analysis (no folding) of wall 3002 (floor id 1, named "5") with
    // the spans and settings; the rows as "rule|name|count|INDEX1", the column
    // also after the rule where one is asked for.
    Rows Run(std::initializer_list<Fields> spans, std::initializer_list<std::pair<const wchar_t*, CString>> parms,
             CString* error = nullptr, const wchar_t* also = nullptr)
    {
        auto access = Access(3002);
        for (const Fields& span : spans) AddSpan(access.get(), span);
        for (const auto& p : parms) AddParm(access.get(), p.first, p.second, CString(), 1);
        CBizContext_JLQ ctx;
        ctx.Attach(access.get());
        ctx.Init();
        CJLQ_1Analyse analyse;
        EXPECT_EQ(1, analyse.Analyse(&ctx));
        if (error) *error = analyse.m_strErrorInfo;
        Rows rows;
        NDataModelDataSet* ds = ctx.GetResultDataSet();
        for (int r = 1; r <= ds->GetRowCount(); ++r)
            rows.push_back(U(ds->GetAsString(L"GSMS", r)) + (also ? "|" + U(ds->GetAsString(also, r)) : "") + "|" +
                           U(ds->GetAsString(L"GJLB", r)) + "|" +
                           U(ds->GetAsString(L"GS", r)) + "|" + U(ds->GetAsString(L"INDEX1", r)));
        return rows;
    }

    // The rows of one rule.
    static Rows Of(const Rows& rows, const std::string& rule)
    {
        Rows out;
        for (const std::string& r : rows)
            if (r.compare(0, rule.size() + 1, rule + "|") == 0) out.push_back(r);
        return out;
    }
};

// A strengthening table of the other-bar layout.
CString Table(std::initializer_list<std::initializer_list<const wchar_t*>> rows)
{
    CString xml = L"<DataSet><Field name=\"th\" type=\"3\"/><Field name=\"gj\" type=\"15\"/>"
                  L"<Field name=\"JTParms\" type=\"15\"/><Field name=\"JTFormula\" type=\"15\"/>"
                  L"<Field name=\"xl\" type=\"3\"/>";
    static const wchar_t* const kFields[] = {L"th", L"gj", L"JTParms", L"JTFormula", L"xl"};
    for (const auto& row : rows) {
        xml += L"<Row>";
        int i = 0;
        for (const wchar_t* value : row) {
            CString escaped = value;
            escaped.Replace(L"&", L"&amp;");
            escaped.Replace(L"<", L"&lt;");
            escaped.Replace(L">", L"&gt;");
            xml += CString(L"<Col name=\"") + kFields[i++] + L"\">" + escaped + L"</Col>";
        }
        xml += L"</Row>";
    }
    return xml + L"</DataSet>";
}

// Diagram parameters as a figure's XML ("parmName", "ParmValue").
CString Diagram(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> parms)
{
    CString xml = L"<DataSet><Field name=\"parmName\" type=\"15\"/><Field name=\"ParmValue\" type=\"15\"/>";
    for (const auto& p : parms)
        xml += CString(L"<Row><Col name=\"parmName\">") + p.first + L"</Col><Col name=\"ParmValue\">" + p.second +
               L"</Col></Row>";
    return xml + L"</DataSet>";
}

} // namespace

TEST_F(WallBars, SupportBarScriptBySetting)
{
    struct Case { const wchar_t* cjgfjs; const wchar_t* kind; Rows rows; };
    const Case cases[] = {
        {L"2", L"2", {}},
        {L"1", L"2", {"撑筋1|5.撑筋|4|6"}},
        {L"1", L"1", {"撑筋2|5.撑筋|4|6"}},
        {L"1", L"", {"撑筋2|5.撑筋|4|6"}},
    };
    for (const Case& c : cases) {
        const Rows rows = Run({{{L"GJXX", L"4C8@600"}, {L"GJLB", L"6"}, {L"LENGTH", L"3000"}}},
                              {{L"CJGFJS", c.cjgfjs}, {L"CJGFJS1", c.kind}});
        EXPECT_EQ(c.rows, rows) << U(c.cjgfjs) << "/" << U(c.kind);
    }
}

TEST_F(WallBars, HorizontalUBars)
{
    // spjydsz and spjdbsz hold codes: one no rule lists gives 3 and 2.
    struct Case { const char* what; std::initializer_list<Fields> spans; Rows uBars; };
    const Case cases[] = {
        {"both ends at an opening", {{{L"GJXX", L"C12@200"}, {L"GJLB", L"1"}, {L"GJGS", L"5"}, {L"ZZZLX", L"3"},
                                      {L"YZZLX", L"3"}}},
         {"U型钢筋|1.U型钢筋|10|7"}},
        {"left end only", {{{L"GJXX", L"C12@200"}, {L"GJLB", L"2"}, {L"GJGS", L"5"}, {L"ZZZLX", L"3"},
                            {L"YZZLX", L"1"}}},
         {"U型钢筋|1.U型钢筋|5|7"}},
        {"ends 8: once per wall",
         {{{L"GJXX", L"C12@200"}, {L"GJLB", L"1"}, {L"GJGS", L"5"}, {L"ZZZLX", L"8"}},
          {{L"GJXX", L"C12@200"}, {L"GJLB", L"2"}, {L"GJGS", L"6"}, {L"YZZLX", L"8"}}},
         {"U型钢筋|1.U型钢筋|5|7"}},
        {"additional bars have none", {{{L"GJXX", L"C12@200"}, {L"GJLB", L"10"}, {L"GJGS", L"5"}, {L"ZZZLX", L"3"},
                                        {L"YZZLX", L"3"}}},
         {}},
    };
    for (const Case& c : cases) {
        const Rows rows = Run(c.spans, {{L"spjydsz", L"30299"}, {L"spjdbsz", L"30299"}});
        EXPECT_EQ(c.uBars, Of(rows, "U型钢筋")) << c.what;
    }
}

TEST_F(WallBars, VerticalUBarsAtTheTopNode)
{
    struct Case { const wchar_t* top; const wchar_t* bottom; const wchar_t* length; Rows uBars; };
    const Case cases[] = {
        {L"1", L"1", L"500", {"U型钢筋|1.U型钢筋|30|7"}}, // not above xlbgd
        {L"1", L"1", L"501", {}},
        {L"3", L"3", L"1", {"U型钢筋|1.U型钢筋|60|7"}},
        {L"3", L"3", L"0", {}},
        {L"5", L"1", L"500", {}},
    };
    for (const Case& c : cases) {
        const Rows rows = Run({{{L"GJXX", L"C14@200"}, {L"GJLB", L"4"}, {L"GJGS", L"30"}, {L"YZZLX", c.top},
                                {L"ZZZLX", c.bottom}, {L"LENGTH", c.length}}},
                              {{L"sxjydsz", L"30299"}, {L"xlbgd", L"a$500;b$500"}, {L"SJDJ", L"1"}});
        EXPECT_EQ(c.uBars, Of(rows, "U型钢筋")) << U(c.top) << U(c.bottom) << U(c.length);
    }
}

TEST_F(WallBars, StrengtheningBars)
{
    const CString straight = Diagram({{L"L", L"3000"}});
    const CString two = Diagram({{L"L", L"100"}, {L"H", L"1000"}, {L"Lx", L"7"}});
    CString error;
    CCalcReport::Instance()->Reset();
    const Rows rows = Run({},
                          {{L"SXJQJ", Table({{L"1", L"4C16", straight, L"L", L"2"},
                                             {L"1101", L"C12@200", two, L"L+H+Math.PI*0", L"1"},
                                             {L"5", L"C12", straight, L"L", L"1"},
                                             {L"1", L"C12@200", straight, L"L", L"1"},
                                             {L"1", L"x12", straight, L"L", L"1"}})},
                           {L"JYZJJ", Table({{L"5", L"C10@150", straight, L"L", L"2"}})},
                           {L"sxjjl", L"jmjj/2"},
                           {L"QIANGCD", L"3000|80|1500"}},
                          &error, L"WG");
    // "expression|th_wg|name|count|INDEX1": the fixture rule writes the display
    // expression into "GSMS" and the figure's hook digit into "WG".
    const Rows expected = {
        "3000|0|5.竖向加强筋1|8|9",          // 4 bars × xl 2; figure 1 has no second digit
        // Parameters replaced whole-word ("Lx" is not "L"); figure 1101 gives the hook digit 1.
        "(100+1000+Math.PI*0)|1|5.竖向加强筋2|21|9",
        // (3000-200/2*2)/200 = 14, (1500-200/2*2)/200 = 6.5 → 7; 80 skipped.
        "3000|0|5.竖向加强筋3|21|9",
        // start 150/2: (3000-150)/150 = 19, (1500-150)/150 = 9, × xl 2; kind 1 is stored as 7.
        "3000|0|5.墙底加腋加强筋|56|7",
    };
    EXPECT_EQ(expected, rows);
    // "C12" has neither count nor spacing: a message, no bar; "x12" is no notation
    // at all: no bar, and the way down to it (table, row, field) is named.
    EXPECT_EQ("SXJQJ第5行，钢筋格式不正确", U(error));
    std::vector<std::string> reported;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) reported.push_back(U(text));
    EXPECT_EQ((std::vector<std::string>{"SXJQJ第3行，加强筋没有根数也没有间距",
                                        "parameter SXJQJ row 5, gj = \"x12\": SXJQJ第5行，钢筋格式不正确"}),
              reported);

    // A length that is no number is named, and the wall's runs stop there:
    // its rows would be made with the length read as 0. So a component's
    // calculation reads it (outside one, a note is its caller's alone).
    numbertext::TakeUnread();
    const numbertext::Calculation calculation;
    const Rows named = Run({}, {{L"SXJQJ", Table({{L"1", L"C12@200", straight, L"L", L"1"}})},
                                {L"QIANGCD", L"3000|abc"}});
    EXPECT_EQ(Rows{}, named);
    const std::vector<numbertext::Unread> unread = numbertext::TakeUnread();
    ASSERT_FALSE(unread.empty());
    EXPECT_EQ(L"abc", unread[0].text);
}

TEST_F(WallBars, StrengtheningEdges)
{
    const CString straight = Diagram({{L"L", L"3000"}});
    struct Case { const wchar_t* lengths; const wchar_t* start; CString table; Rows rows; };
    const Case cases[] = {
        // A piece shorter than twice the start distance counts no bar.
        {L"150", L"100", Table({{L"1", L"C12@200", straight, L"L", L"1"}}), {"3000|0|5.竖向加强筋|0|9"}},
        // No start distance reads as 0.
        {L"1000", nullptr, Table({{L"1", L"C12@200", straight, L"L", L"1"}}), {"3000|0|5.竖向加强筋|5|9"}},
        {L"1000", L"0", L"<broken", {}},
        {L"1000", L"0", Table({}), {}},
    };
    for (const Case& c : cases) {
        std::initializer_list<std::pair<const wchar_t*, CString>> withStart = {
            {L"SXJQJ", c.table}, {L"QIANGCD", c.lengths}, {L"sxjjl", c.start ? c.start : L""}};
        std::initializer_list<std::pair<const wchar_t*, CString>> withoutStart = {{L"SXJQJ", c.table},
                                                                                  {L"QIANGCD", c.lengths}};
        EXPECT_EQ(c.rows, Run({}, c.start ? withStart : withoutStart, nullptr, L"WG")) << U(c.lengths);
    }
}
