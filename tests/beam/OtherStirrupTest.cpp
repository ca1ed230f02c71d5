// Other stirrups: the rows each span lists, every item a cell with the row's
// figure, parameters, formula and coefficient, its count script chosen by the
// beam type's stirrup rules and the weight script after it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_FJGJAnalyse.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "platform/steel/CPfLiang.h"
#include "tavrin/CCalcReport.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell QTCell;

const char* const kWeight = "柱\\箍筋\\其他箍筋总重.js";
const std::string kCount = "梁\\框架梁\\箍筋\\根数\\";

CString Escape(const CString& text)
{
    CString s = text;
    s.Replace(L"&", L"&amp;");
    s.Replace(L"<", L"&lt;");
    s.Replace(L">", L"&gt;");
    return s;
}

// Figure parameters as a row's "JTParms".
CString FigureParms(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& parms)
{
    CString xml = L"<DataSet><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
    for (const auto& p : parms)
        xml += CString(L"<Row><Col name=\"parmName\">") + p.first + L"</Col><Col name=\"ParmValue\">" + p.second +
               L"</Col></Row>";
    return xml + L"</DataSet>";
}

struct OtherRow
{
    const wchar_t* th;
    const wchar_t* gj;
    CString parms;
    const wchar_t* formula;
    const wchar_t* xl;
};

// A span's "qtgjcontent".
CString Content(const std::vector<OtherRow>& rows)
{
    CString xml = L"<DataSet><Field name=\"th\" type=\"3\"/><Field name=\"gj\"/><Field name=\"JTParms\"/>"
                  L"<Field name=\"JTFormula\"/><Field name=\"xl\" type=\"3\"/>";
    for (const OtherRow& r : rows)
        xml += CString(L"<Row><Col name=\"th\">") + r.th + L"</Col><Col name=\"gj\">" + r.gj +
               L"</Col><Col name=\"JTParms\">" + Escape(r.parms) + L"</Col><Col name=\"JTFormula\">" +
               Escape(r.formula) + L"</Col><Col name=\"xl\">" + r.xl + L"</Col></Row>";
    return xml + L"</DataSet>";
}

SpanRow Span(const CString& content, const wchar_t* a12 = L"150")
{
    return {{L"KC", L"6000"},    {L"JM", L"300*600"}, {L"A1", a12},  {L"A2", a12},
            {L"A3", L"150"},     {L"A4", L"150"},     {L"BG", L"3.0"}, {L"KJ", L"C8@100/200(2)"},
            {CPfLiang::qtgjcontent, content.GetString()}};
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

// Every value of the name, in list order.
std::vector<std::string> Values(const CParms& parms, const wchar_t* name)
{
    std::vector<std::string> out;
    for (int i = 0; i < parms.GetSize(); ++i)
        if (parms.GetAt(i)->GetParmName() == name) out.push_back(parms.GetAt(i)->GetParmValue().ToUtf8());
    return out;
}

class OtherStirrupTest : public RecordingBeamFixture
{
protected:
    RecordingBeamContext& Beam(int type, const std::vector<SpanRow>& spans)
    {
        RecordingBeamContext& ctx = MakeBeam(type, spans, {{L"KZDJ", L"0"}, {L"kwgjd", L"1"},
                                                           {L"GJWG", L"10|11.9|12|13|14|15|16"}});
        // The hook text replaces a "wg" the list holds.
        if (!ctx.GetScriptParms().GetParm(L"wg")) ctx.GetScriptParms().Add(L"wg", L"0");
        return ctx;
    }
};

} // namespace

TEST_F(OtherStirrupTest, RowsIntoCellsAndScripts)
{
    struct Call
    {
        std::string script;
        const char* name;
        const char* count;
        const char* diameter;
    };
    struct Case
    {
        const char* name;
        int type;
        std::vector<OtherRow> rows;
        std::vector<Call> calls;
    };
    const CString none = FigureParms({});
    const std::string weight = std::string("|") + kWeight;
    const std::vector<Case> cases = {
        {"a count without spacing is only weighed", 111, {{L"9002", L"2C10", none, L"L", L"1"}},
         {{kWeight, "1.其它钢筋 1", "2", "10.0"}}},
        {"items of a row numbered on; a stirrup figure names its rows so", 111,
         {{L"9302", L"C10@100/200+C8@200", none, L"L", L"1"}},
         {{kCount + "非悬挑端根数.js" + weight, "1.其它箍筋 1", "0", "10.0"},
          {kCount + "非悬挑端单个间距根数.js" + weight, "1.其它箍筋 2", "0", "8.0"}}},
        {"rows of a span share the numbering", 111,
         {{L"9002", L"2C10", none, L"L", L"1"}, {L"9002", L"3C12", none, L"L", L"1"}},
         {{kWeight, "1.其它钢筋 1", "2", "10.0"}, {kWeight, "1.其它钢筋 2", "3", "12.0"}}},
        // The foundation main beam counts with its own rules, by span position.
        {"a foundation main beam counts with its own rule", 131,
         {{L"9002", L"C10@100/200", none, L"L", L"1"}},
         {{"梁\\基础主梁\\箍筋\\非悬挑端\\单跨根数.js" + weight, "1.其它钢筋 1", "0", "10.0"}}},
        {"a tie beam without caps: the tie beam's rule", 144, {{L"9002", L"C10@200", none, L"L", L"1"}},
         {{"梁\\基础连梁\\箍筋根数\\单个间距.js" + weight, "1.其它钢筋 1", "0", "10.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBeamContext& ctx = Beam(c.type, {Span(Content(c.rows))});
        CPF_LIANG_GJAnalyse analysis;
        EXPECT_EQ(1, analysis.CalculateOtherStirrups(&ctx));
        EXPECT_EQ("", analysis.m_strErrorInfo.ToUtf8());
        ASSERT_EQ(c.calls.size(), ctx.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i) {
            const CParms& p = ctx.calls[i].parms;
            EXPECT_EQ(c.calls[i].script, ctx.calls[i].script.ToUtf8());
            EXPECT_EQ(c.calls[i].name, Value(p, L"GJLB"));
            EXPECT_EQ(c.calls[i].count, Value(p, L"GJSL"));
            EXPECT_EQ(c.calls[i].diameter, Value(p, L"d"));
            EXPECT_EQ("17", Value(p, L"INDEX1"));
            EXPECT_EQ("1", Value(p, L"DJXS"));
            EXPECT_EQ("1", Value(p, L"GJCOEF"));
        }
    }
}

// Each item is read as a stirrup text: "C10@100/200(2)+C8@200(2)" gives two
// cells, numbered 1 and 2, whose legs reach the scripts as "zs"; nothing of
// it is left unread. Legs of the dense zone beside others after the second
// spacing leave those unread: they are named.
TEST_F(OtherStirrupTest, ItemsReadTheirLegsAsZs)
{
    struct Case
    {
        const wchar_t* gj;
        std::vector<std::string> zs;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {L"C10@100/200(2)+C8@200(2)", {"2", "2"}, {}},
        {L"C10@100/200(4)+C8@200(2)", {"4", "2"}, {}},
        {L"C8@200(2)", {"2"}, {}},
        {L"C10@100(2)/200(4)", {"2"},
         {"input row 1, qtgjcontent row 1, gj = \"C10@100(2)/200(4)\": the leg count (4) after the second spacing is "
          "not read by this item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.gj).ToUtf8());
        CCalcReport::Instance()->Reset();
        RecordingBeamContext& ctx = Beam(111, {Span(Content({{L"9302", c.gj, FigureParms({}), L"L", L"1"}}))});
        CPF_LIANG_GJAnalyse analysis;
        EXPECT_EQ(1, analysis.CalculateOtherStirrups(&ctx));
        EXPECT_EQ("", analysis.m_strErrorInfo.ToUtf8());
        std::vector<std::string> zs, named;
        for (const auto& call : ctx.calls) zs.push_back(Value(call.parms, L"zs"));
        EXPECT_EQ(c.zs, zs);
        for (const CString& line : CCalcReport::Instance()->GetUnread()) named.push_back(line.ToUtf8());
        EXPECT_EQ(c.named, named);
    }
}

TEST_F(OtherStirrupTest, FigureParametersFormulaAndHooks)
{
    struct Case
    {
        const char* name;
        OtherRow row;
        const char* cd;         // the formula with the figure parameters put in
        const char* expression; // and then the beam's names
        std::vector<std::string> thWg;
        const char* wg;
    };
    const std::vector<Case> cases = {
        {"a compound value enters bracketed", {L"9302", L"2C10", FigureParms({{L"a", L"b-c"}, {L"L", L"500"}}), L"L+a", L"1"},
         "500+(b-c)", "500+(b-c)", {"3"}, "3*14*d"},
        {"whole names only: d inside names, La inside LaE",
         {L"9002", L"2C10", FigureParms({{L"width", L"200"}}), L"width+10*d+LaE+La+dd", L"1"},
         "200+10*d+LaE+La+dd", nullptr, {"0"}, "0"},
        {"1002 adds th_wg 2 after its own", {L"1002", L"2C10", FigureParms({}), L"L", L"1"}, "L", "L", {"0", "2"}, "0"},
        {"figure 0", {L"0", L"2C10", FigureParms({}), L"L", L"1"}, "L", "L", {"0"}, "0"},
        {"a one-digit figure", {L"7", L"2C10", FigureParms({}), L"L", L"1"}, "L", "L", {"0"}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBeamContext& ctx = Beam(111, {Span(Content({c.row}))});
        CPF_LIANG_GJAnalyse analysis;
        analysis.CalculateOtherStirrups(&ctx);
        ASSERT_EQ(1u, ctx.calls.size());
        const CParms& p = ctx.calls[0].parms;
        EXPECT_EQ(c.cd, Value(p, L"cd"));
        if (c.expression) {
            EXPECT_EQ(c.expression, Value(p, L"expression"));
        } else {
            // "d" and "La"/"LaE" take the bar's values; "width" and "dd" keep theirs.
            const std::string mgz = Value(p, L"MGZ");
            EXPECT_EQ("200+10*10.0+" + mgz + "+" + mgz + "+dd", Value(p, L"expression"));
        }
        EXPECT_EQ(c.thWg, Values(p, L"th_wg"));
        EXPECT_EQ(c.wg, Value(p, L"wg"));
    }
}

TEST_F(OtherStirrupTest, HookTextPicksTheComponentsHook)
{
    struct Case
    {
        const wchar_t* kz;
        const wchar_t* index;
        const char* wg;
    };
    // "KZDJ" not 0 counts from the list's start, 0 from its fifth entry.
    // Hook codes at the ends of the int range choose none.
    const Case cases[] = {{L"1", L"1", "3*10*d"}, {L"1", L"3", "3*12*d"}, {L"0", L"2", "3*15*d"},
                          {L"0", L"3", "3*16*d"},  {L"0", L"4", "0"},      {L"1", L"0", "0"},      {L"1", L"9", "0"},
                          {L"1", L"-2147483648", "0"}, {L"0", L"2147483647", "0"}};
    for (const Case& c : cases) {
        RecordingBeamContext& ctx =
            MakeBeam(111, {Span(L"")}, {{L"KZDJ", c.kz}, {L"kwgjd", c.index}, {L"GJWG", L"10|11.9|12|13|14|15|16"}});
        QTCell cell;
        cell.m_nFigureNumber = 9302;
        EXPECT_EQ(c.wg, cell.GetHookText(&ctx).ToUtf8()) << CString(c.kz).ToUtf8() << " " << CString(c.index).ToUtf8();
    }
}

TEST_F(OtherStirrupTest, BadRowsAreSaidAndTheOthersGoOn)
{
    struct Case
    {
        const char* name;
        std::vector<SpanRow> spans;
        size_t calls;
        const char* message;
    };
    const CString good = Content({{L"9002", L"2C10", FigureParms({}), L"L", L"1"}});
    const std::vector<Case> cases = {
        {"content that does not load", {Span(L"<DataSet"), Span(good)}, 1, "第1跨，其它钢筋qtgjcontent格式不正确，未计算"},
        // A text is read whole or not at all: its good parts are left out with it.
        {"an item of no stirrup form", {Span(Content({{L"9002", L"C10@0+2C10+C10x", FigureParms({}), L"L", L"1"}}))}, 0,
         "第1跨，其它钢筋C10@0格式不正确，未计算"},
        {"a count with decimals", {Span(Content({{L"9002", L"4.5C10", FigureParms({}), L"L", L"1"}})), Span(good)}, 1,
         "第1跨，其它钢筋4.5C10格式不正确，未计算"},
        {"figure parameters that do not load",
         {Span(Content({{L"9002", L"2C10", L"<Data", L"L", L"1"}, {L"9002", L"3C10", FigureParms({}), L"L", L"1"}}))},
         1, "第1跨，其它钢筋第1项的图形参数JTParms格式不正确，未计算"},
        {"a coefficient that is no number", {Span(Content({{L"9002", L"2C10", FigureParms({}), L"L", L"x"}}))}, 1,
         "第1跨，其它钢筋第1行的系数xl不是数字"},
        {"a coefficient with decimals", {Span(Content({{L"9002", L"2C10", FigureParms({}), L"L", L"1.5"}}))}, 1,
         "第1跨，其它钢筋第1行的系数xl不是整数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBeamContext& ctx = Beam(111, c.spans);
        CPF_LIANG_GJAnalyse analysis;
        EXPECT_EQ(1, analysis.CalculateOtherStirrups(&ctx));
        EXPECT_EQ(c.message, analysis.m_strErrorInfo.ToUtf8());
        EXPECT_EQ(c.calls, ctx.calls.size());
    }
}

TEST_F(OtherStirrupTest, CountRulesOfFrameBeams)
{
    struct Case
    {
        const wchar_t *cf, *pf, *st;
        int n1, n2;
        const char* script; // "" none
    };
    const Case cases[] = {
        {L"1", L"0", L"2", 0, 0, "悬挑端根数.js"},
        {L"0", L"0", L"0", 0, 0, "非悬挑端单个间距根数.js"},
        {L"0", L"0", L"2", 0, 0, "非悬挑端根数.js"},
        {L"0", L"0", L"2", 5, 0, "加密根数已知非悬挑端根数1.js"},
        {L"0", L"0", L"2", 5, 3, "加密根数已知非悬挑端根数2.js"},
        {L"0", L"1", L"0", 0, 0, "加密根数.js"},
        {L"0", L"1", L"1", 0, 0, "非加密根数.js"},
        {L"0", L"0", L"1", 0, 0, ""},
    };
    RecordingBeamContext& ctx = Beam(111, {Span(L"")});
    CPF_LIANG_GJAnalyse analysis;
    for (const Case& c : cases) {
        QTCell cell;
        cell.SetText(L"C10");
        cell.ParseDiameter();
        cell.m_strCantilever = c.cf;
        cell.m_strPlus = c.pf;
        cell.m_strSpacingType = c.st;
        cell.m_nKnownDenseCount = c.n1;
        cell.m_nKnownDenseCount2 = c.n2;
        cell.m_nDenseSpacing = 100;
        CString script;
        const std::string want = *c.script ? kCount + c.script + "|" + kWeight : "";
        EXPECT_EQ(*c.script ? 1 : 0, analysis.ChooseOtherStirrupCountScript(&ctx, &cell, script));
        EXPECT_EQ(want, script.ToUtf8());
        // No rule: nothing runs, not even the weight script.
        ctx.calls.clear();
        analysis.RunOtherStirrupCell(&ctx, &cell);
        ASSERT_EQ(*c.script ? 1u : 0u, ctx.calls.size());
    }
}

TEST_F(OtherStirrupTest, FigureParametersReachTheBeamsLaterRuns)
{
    SpanRow span = Span(Content({{L"9002", L"2C10", FigureParms({{L"L1", L"450"}}), L"L1", L"1"}}));
    span[L"cljj"] = L"2C10(2)";
    RecordingBeamContext& ctx = Beam(111, {span});
    CPF_LIANG_GJAnalyse stirrups;
    stirrups.CalculateOtherStirrups(&ctx);
    CPF_LIANG_FJGJAnalyse additional;
    additional.Calculate(&ctx);
    ASSERT_EQ(2u, ctx.calls.size());
    EXPECT_EQ("450", Value(ctx.calls[1].parms, L"L1"));
}

TEST_F(OtherStirrupTest, CellParametersOfTheFigure)
{
    for (int type : {111, 113}) {
        SCOPED_TRACE(type);
        RecordingBeamContext& ctx = Beam(type, {Span(L"")});
        ctx.GetScriptParms().Add(L"kzjmcdz", L"0.4*LaE", CString(), CParm::NUMBER);
        QTCell cell;
        cell.SetText(L"C10");
        cell.ParseDiameter();
        cell.m_nFigureNumber = 9302;
        cell.m_nSequence = 3;
        cell.m_nCountCoefficient = 2;
        cell.m_strFormula = L"2*(B+H)";
        cell.m_FigureParms.Add(L"B", L"260", CString(), CParm::NUMBER);
        CParms parms;
        cell.BuildParms(&ctx, parms);
        // The frame-supporting beam's anchorage into the support under its own name.
        EXPECT_EQ(type == 113 ? "0.4*LaE" : "", Value(parms, L"kjjmcd"));
        EXPECT_EQ("260", Value(parms, L"B"));
        EXPECT_EQ("2*(B+H)", Value(parms, L"cd"));
        EXPECT_EQ("2*(B+H)", Value(parms, L"expression"));
        EXPECT_EQ("9302", Value(parms, L"gjth"));
        EXPECT_EQ("2", Value(parms, L"GJCOEF"));
        EXPECT_EQ("1.其它箍筋 3", Value(parms, L"GJLB"));
        EXPECT_EQ("3*14*d", Value(parms, L"wg"));
        EXPECT_EQ("11703", Value(parms, L"INDEX0"));
    }
}

TEST_F(OtherStirrupTest, TieBeamOnAPileCapTakesTheCapsCountRule)
{
    struct Case
    {
        const wchar_t *left, *right;
        const char* count;
    };
    const Case cases[] = {
        {L"4", L"1", "梁\\基础连梁\\箍筋根数\\承台内有箍筋\\单跨\\单个间距一端承台.js"},
        {L"4", L"4", "梁\\基础连梁\\箍筋根数\\承台内有箍筋\\单跨\\单个间距两端承台.js"},
        {L"1", L"1", "梁\\基础连梁\\箍筋根数\\单个间距.js"},
    };
    for (const Case& c : cases) {
        SpanRow span = Span(Content({{L"9002", L"C10@200", FigureParms({}), L"L", L"1"}}));
        span[CPfLiang::zzzType] = c.left;
        span[CPfLiang::yzzType] = c.right;
        RecordingBeamContext& ctx = Beam(144, {span});
        CPF_LIANG_GJAnalyse analysis;
        analysis.CalculateOtherStirrups(&ctx);
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ(std::string(c.count) + "|" + kWeight, ctx.calls[0].script.ToUtf8());
    }
}
