// Corner-bracket bars: the brackets of each span's break points, one bar row and
// one extra-stirrup row per bracket from the bars "zljt" carries.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_JTGJAnalyse.h"
#include "platform/steel/CPfLiang.h"

using namespace beamtest;

namespace {

SpanRow Span(const wchar_t* zdInfo, const wchar_t* kh, const wchar_t* kc = L"6000")
{
    return {{L"kh", kh},      {L"KC", kc},      {L"JM", L"300*600"}, {L"A1", L"150"},
            {L"A2", L"150"},  {L"A3", L"150"},  {L"A4", L"150"},     {CPfLiang::zdInfo, zdInfo}};
}

// The "zljt" data set with the bracket's bars and length.
CString Bars(const wchar_t* jtj, const wchar_t* fjkj)
{
    CString xml = L"<DataSet><Field name=\"ParmID\" type=\"3\"/><Field name=\"VectorID\" type=\"3\"/>"
                  L"<Field name=\"DataType\"/><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
    const wchar_t* rows[][3] = {{L"jtj", jtj, L"1"}, {L"fjkj", fjkj, L"1"}, {L"jtcd", L"300", L"1"}};
    for (auto& r : rows)
        xml += CString(L"<Row><Col name=\"DataType\">") + r[2] + L"</Col><Col name=\"parmName\">" + r[0] +
               L"</Col><Col name=\"ParmValue\">" + r[1] + L"</Col></Row>";
    return xml + L"</DataSet>";
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

struct Row
{
    const char* script;
    const char* name;
    const char* count;
    const char* diameter;
};

const char* const kBar = "梁\\框架梁\\角托钢筋.js";
const char* const kStirrup = "梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js";

class CornerBracketTest : public RecordingBeamFixture
{
protected:
    // A beam of type 121 whose "zljt" holds value and, as its invalid message, data.
    RecordingBeamContext& Beam(const std::vector<SpanRow>& spans, const wchar_t* value, const CString& data)
    {
        RecordingBeamContext& ctx = MakeBeam(121, spans);
        CParms& t = ctx.GetScriptParms();
        t.Remove(L"zljt");
        if (value) t.Add(L"zljt", value)->SetInvalidMsg(data);
        return ctx;
    }
};

} // namespace

TEST_F(CornerBracketTest, EveryBracketWritesItsBarsNumberedWithoutGaps)
{
    struct Case
    {
        const char* name;
        std::vector<SpanRow> spans;
        CString data;
        std::vector<Row> rows;
        const char* message;
    };
    const wchar_t* brackets = L"l;r;0$0.5$0.7|1$0.3$0.3|2$0.2$0.4";
    const std::vector<Case> cases = {
        {"equal angles skipped; a span of no length skipped; names from the index",
         {Span(brackets, L"5"), Span(brackets, L"6", L"0"), Span(L"l;r;0$0.1$0.2", L"7")},
         L"1|" + Bars(L"2C16", L"0"),
         {{kBar, "1.角托钢筋 1", "2", "16"}, {kBar, "1.角托钢筋 2", "2", "16"}, {kBar, "3.角托钢筋 1", "2", "16"}},
         ""},
        {"bars and extra stirrups", {Span(L"l;r;0$0.5$0.7", L"1")}, L"1|" + Bars(L"2C16", L"4C10"),
         {{kBar, "1.角托钢筋 1", "2", "16"}, {kStirrup, "1.角托附加箍筋 1", "4", "10"}}, ""},
        {"short break texts and entries name no bracket",
         {Span(L"l;r", L"1"), Span(L"l;r;0$0.5", L"2"), Span(L"", L"3")}, L"1|" + Bars(L"2C16", L"4C10"), {}, ""},
        // Without its bar an item's script would take the other item's.
        {"a bar that is no bar item", {Span(L"l;r;0$0.5$0.7", L"1")}, L"1|" + Bars(L"C16", L"4C10"),
         {{kStirrup, "1.角托附加箍筋 1", "4", "10"}}, "角托钢筋jtj格式不正确，未计算"},
        {"an extra stirrup that is no bar item", {Span(L"l;r;0$0.5$0.7", L"1")}, L"1|" + Bars(L"2C16", L"4CX"),
         {{kBar, "1.角托钢筋 1", "2", "16"}}, "角托附加箍筋fjkj格式不正确，未计算"},
        {"data that does not load", {Span(L"l;r;0$0.5$0.7", L"1")}, L"1|<Data", {}, "角托参数zljt的表格式不正确，角托钢筋未计算"},
        {"no number|data form", {Span(L"l;r;0$0.5$0.7", L"1")}, Bars(L"2C16", L"4C10"), {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBeamContext& ctx = Beam(c.spans, L"1", c.data);
        CPF_LIANG_JTGJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        EXPECT_EQ(c.message, analysis.m_strErrorInfo.ToUtf8());
        ASSERT_EQ(c.rows.size(), ctx.calls.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const CParms& p = ctx.calls[i].parms;
            EXPECT_EQ(c.rows[i].script, ctx.calls[i].script.ToUtf8());
            EXPECT_EQ(c.rows[i].name, Value(p, L"GJLB"));
            EXPECT_EQ(c.rows[i].count, Value(p, L"GJSL"));
            EXPECT_EQ(c.rows[i].diameter, Value(p, L"d"));
            EXPECT_EQ(c.rows[i].script == kBar ? "11" : "18", Value(p, L"INDEX1"));
            EXPECT_EQ("300", Value(p, L"jtcd"));
        }
    }
}

TEST_F(CornerBracketTest, AnglesAreMeasuredFromTheSquare)
{
    RecordingBeamContext& ctx = Beam({Span(L"l;r;0$0.5$0.7", L"1")}, L"1", L"1|" + Bars(L"2C16", L"0"));
    CPF_LIANG_JTGJAnalyse analysis;
    analysis.Calculate(&ctx);
    ASSERT_EQ(1u, ctx.calls.size());
    EXPECT_EQ("1.071", Value(ctx.calls[0].parms, L"zjtangle"));
    EXPECT_EQ("0.871", Value(ctx.calls[0].parms, L"yjtangle"));
    EXPECT_EQ("600", Value(ctx.calls[0].parms, L"Hb"));
    EXPECT_EQ("300", Value(ctx.calls[0].parms, L"Bb"));
}

TEST_F(CornerBracketTest, NoBracketDataWritesNothing)
{
    const CString data = L"1|" + Bars(L"2C16", L"4C10");
    for (const wchar_t* value : {L"2", static_cast<const wchar_t*>(nullptr)}) {
        RecordingBeamContext& ctx = Beam({Span(L"l;r;0$0.5$0.7", L"1")}, value, data);
        CPF_LIANG_JTGJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        EXPECT_TRUE(ctx.calls.empty());
        EXPECT_EQ("", analysis.m_strErrorInfo.ToUtf8());
    }
}

TEST_F(CornerBracketTest, BarsTakeTheAnchorageOfTheirGradeAndDiameter)
{
    RecordingBeamContext& ctx = Beam({Span(L"l;r;0$0.5$0.7", L"1")}, L"1", L"1|" + Bars(L"2C16", L"4A10"));
    CParms& t = ctx.GetScriptParms();
    ASSERT_NE(nullptr, t.GetParm(L"TQD"));
    // Anchorage of every grade 40 d, as numbers: the bars' lists carry them as texts.
    for (const wchar_t* name : {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6"}) {
        t.Remove(name);
        t.Add(name, L"40*d", CString(), CParm::NUMBER);
    }
    CPF_LIANG_JTGJAnalyse analysis;
    analysis.Calculate(&ctx);
    ASSERT_EQ(2u, ctx.calls.size());
    EXPECT_EQ("640", Value(ctx.calls[0].parms, L"MGZ"));
    EXPECT_EQ("400", Value(ctx.calls[1].parms, L"MGZ"));
    ASSERT_NE(nullptr, ctx.calls[0].parms.GetParm(L"MG1"));
    EXPECT_EQ(CParm::TEXT, ctx.calls[0].parms.GetParm(L"MG1")->GetType());
}
