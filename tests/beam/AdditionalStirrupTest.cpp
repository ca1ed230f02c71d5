// Additional stirrups: items into cells, the bar of a count alone taken from the
// span's stirrups, the pieces each cell runs by its legs and its span's ends,
// the notation check, and items that would be weighed as no bar.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_FJGJAnalyse.h"
#include "beam/CPF_LIANG_FJGJRegularExp.h"
#include "platform/steel/CPfLiang.h"
#include "tavrin/CCalcReport.h"

using namespace beamtest;

namespace {

const char* const kCount = "梁\\附加箍筋根数.js|";
const char* const kFrame = "梁\\框架梁\\箍筋\\长度\\";
const char* const kVariable = "梁\\框架梁\\箍筋\\长度\\变截面\\";

SpanRow Span(const wchar_t* cljj, const wchar_t* kj = L"C8@100/200(2)", const wchar_t* jm = L"300*600",
             const wchar_t* a12 = L"150")
{
    return {{L"KC", L"6000"}, {L"JM", jm},     {L"A1", a12},     {L"A2", a12}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"}, {L"KJ", kj},      {L"cljj", cljj}};
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

// One expected run: its piece's length script and the row it writes.
struct PieceRun
{
    const char* folder;
    const char* piece;
    const char* name;
};

class AdditionalStirrupTest : public RecordingBeamFixture
{
protected:
    // The fixture's rebar setup composes 4 legs as type 3; a case may ask for another.
    void SetCombinedType(RecordingBeamContext& ctx, const wchar_t* legs, const wchar_t* type)
    {
        NDataModelDataSet* setup = ctx.GetSetupDataSet();
        ASSERT_NE(nullptr, setup);
        for (int r = 1; r <= setup->GetRowCount(); ++r)
            if (setup->GetAsString(L"combinedzs", r) == legs) setup->SetAsString(L"combinedType", r, type);
    }

    void ExpectRuns(const RecordingBeamContext& ctx, const std::vector<PieceRun>& runs)
    {
        ASSERT_EQ(runs.size(), ctx.calls.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::string(kCount) + runs[i].folder + runs[i].piece, ctx.calls[i].script.ToUtf8());
            EXPECT_EQ(runs[i].name, Value(ctx.calls[i].parms, L"GJLB"));
            EXPECT_EQ("15", Value(ctx.calls[i].parms, L"INDEX1"));
        }
    }
};

} // namespace

TEST_F(AdditionalStirrupTest, ItemsRunThePiecesOfTheirLegs)
{
    struct Case
    {
        const char* name;
        SpanRow span;
        const wchar_t* combined4; // null: the fixture's 3
        const char* count, *bar, *diameter, *legs, *lx;
        std::vector<PieceRun> runs;
    };
    const std::vector<Case> cases = {
        {"a count alone takes bar and legs of the stirrups", Span(L"8", L"A8@100/200(4)"), nullptr, "8", "A", "8.0",
         "4", "3", {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"}, {kFrame, "内侧钢筋2#.js", "1.附加箍筋 2"}}},
        {"4 legs composed as type 2: the inner hoop alone", Span(L"2C10(4)"), L"2", "2", "C", "10.0", "4", "2",
         {{kFrame, "内侧钢筋2#.js", "1.附加箍筋 1"}}},
        {"4 legs composed as type 1: outer and inner", Span(L"2C10(4)"), L"1", "2", "C", "10.0", "4", "1",
         {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"}, {kFrame, "内侧钢筋2#.js", "1.附加箍筋 2"}}},
        {"6 legs of type 3: three pieces numbered on", Span(L"2C10(6-3)"), nullptr, "2", "C", "10.0", "6", "3",
         {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"},
          {kFrame, "内侧钢筋2#.js", "1.附加箍筋 2"},
          {kFrame, "内侧钢筋4#.js", "1.附加箍筋 3"}}},
        {"5 legs: the single leg as well", Span(L"C12(5)"), nullptr, "1", "C", "12.0", "5", "1",
         {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"},
          {kFrame, "单肢箍3#.js", "1.附加箍筋 2"},
          {kFrame, "内侧钢筋2#.js", "1.附加箍筋 3"}}},
        {"a free end of constant height", Span(L"6", L"C8@100/200(2)", L"300*600", L"0"), nullptr, "6", "C", "8.0",
         "2", "1", {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"}}},
        {"a free end of variable height", Span(L"6", L"C8@100/200(2)", L"300*600/400", L"0"), nullptr, "6", "C",
         "8.0", "2", "1", {{kVariable, "外侧钢筋1#.js", "1.附加箍筋 1"}}},
        {"no legs: no piece, no row", Span(L"2C10(0)"), nullptr, "", "", "", "", "", {}},
        {"a count of 0 places nothing", Span(L"0"), nullptr, "", "", "", "", "", {}},
        {"an item of 0 places nothing", Span(L"0C10+2C10"), nullptr, "2", "C", "10.0", "2", "1",
         {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBeamContext& ctx = MakeBeam(111, {c.span});
        if (c.combined4) SetCombinedType(ctx, L"4", c.combined4);
        CPF_LIANG_FJGJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        EXPECT_EQ("", analysis.m_strErrorInfo.ToUtf8());
        ExpectRuns(ctx, c.runs);
        for (const ScriptCall& call : ctx.calls) {
            EXPECT_EQ(c.count, Value(call.parms, L"GJSL"));
            EXPECT_EQ(c.bar, Value(call.parms, L"JB"));
            EXPECT_EQ(c.diameter, Value(call.parms, L"d"));
            EXPECT_EQ(c.legs, Value(call.parms, L"zs"));
            EXPECT_EQ(c.lx, Value(call.parms, L"lx"));
            EXPECT_EQ("6000", Value(call.parms, L"Lz"));
        }
    }
}

TEST_F(AdditionalStirrupTest, RowsFollowTheStirrupAnalysisRowsOfTheSpan)
{
    // The special-section pass numbered one additional-stirrup row of span 2.
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L""), Span(L"2C10(2)")});
    ctx.SetWorkInt(L"fjgj", 1, 2);
    CPF_LIANG_FJGJAnalyse analysis;
    EXPECT_EQ(1, analysis.CalculateGraphic(&ctx) * analysis.Calculate(&ctx));
    ExpectRuns(ctx, {{kFrame, "外侧钢筋1#.js", "2.附加箍筋 2"}});
    EXPECT_EQ("21502", Value(ctx.calls[0].parms, L"INDEX0"));
}

TEST_F(AdditionalStirrupTest, GraphicMethodReadsTheDrawnStirrupsAfterTheSameCheck)
{
    SpanRow drawn = Span(L""), count = Span(L""), bad = Span(L"");
    drawn[CPfLiang::cljj2] = L"2C10(2)";
    count[CPfLiang::cljj2] = L"3";
    bad[CPfLiang::cljj2] = L"2C10(";
    RecordingBeamContext& ctx = MakeBeam(111, {drawn, bad, count});
    CPF_LIANG_FJGJAnalyse analysis;
    EXPECT_EQ(1, analysis.CalculateGraphic(&ctx));
    // A drawn text that is no notation is said, not dropped silently.
    EXPECT_EQ("第2跨，图形附加箍筋格式不正确，未计算", analysis.m_strErrorInfo.ToUtf8());
    ExpectRuns(ctx, {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"}, {kFrame, "外侧钢筋1#.js", "3.附加箍筋 1"}});
    ASSERT_EQ(2u, ctx.calls.size());
    EXPECT_EQ("C", Value(ctx.calls[1].parms, L"JB"));
    EXPECT_EQ("8.0", Value(ctx.calls[1].parms, L"d"));
    EXPECT_EQ("3", Value(ctx.calls[1].parms, L"GJSL"));
}

TEST_F(AdditionalStirrupTest, ACountWithoutAStirrupBarWritesNoRowAndSaysSo)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C10(2)"), Span(L"4", L"")});
    CPF_LIANG_FJGJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    EXPECT_EQ("第2跨，附加箍筋只有根数，本跨箍筋没有钢筋可取，未计算", analysis.m_strErrorInfo.ToUtf8());
    ExpectRuns(ctx, {{kFrame, "外侧钢筋1#.js", "1.附加箍筋 1"}});
}

TEST_F(AdditionalStirrupTest, BadTextsStopBothOperationsBeforeAnyRow)
{
    for (const wchar_t* text : {L"2C10(4", L"2C10(4-12)", L"C10+", L"2c10", L"99999999999"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C10(2)"), Span(text)});
        CPF_LIANG_FJGJAnalyse analysis;
        EXPECT_EQ(0, analysis.Calculate(&ctx));
        EXPECT_EQ(0, analysis.CalculateGraphic(&ctx));
        EXPECT_EQ("第2跨，负加箍筋格式不正确", analysis.m_strErrorInfo.ToUtf8());
        EXPECT_TRUE(ctx.calls.empty());
    }
}

// A leg type the legs do not come in gives way to the settings' type, as
// the notation has it: the item runs, and the type is named.
TEST_F(AdditionalStirrupTest, LegTypesOfLegsOfNoKindsAreNamed)
{
    for (const wchar_t* text : {L"2C10(4-3)", L"2C10(2-1)", L"2C10(4-1)"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, {Span(L"2C10(2)"), Span(text)});
        CCalcReport::Instance()->Reset();
        CPF_LIANG_FJGJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        EXPECT_EQ("", analysis.m_strErrorInfo.ToUtf8());
        EXPECT_GE(ctx.calls.size(), 2u); // both spans ran
        std::vector<std::string> named;
        for (const CString& line : CCalcReport::Instance()->GetUnread()) named.push_back(line.ToUtf8());
        const std::string type = CString(text).ToUtf8().substr(7, 1);
        EXPECT_EQ(CString(text) == L"2C10(4-1)"
                      ? std::vector<std::string>{}
                      : std::vector<std::string>{"input row 2, cljj = \"" + CString(text).ToUtf8() + "\": the leg type " +
                                                 type + " is not read by this item: its legs come in no such kind"},
                  named);
    }
}

TEST(AdditionalStirrupNotation, StirrupTextsGiveBarAndLegs)
{
    struct Case
    {
        const wchar_t* text;
        const char *bar, *spacing, *legs;
    };
    const Case cases[] = {
        {L"A8@100/200(4)", "A8", "200", "4"},
        {L"C10@150", "C10", "150", "2"},
        {L"C10-100(6)/200", "C10", "200", "6"},
        {L"C10@100(4)+C8@200(2)", "C10", "200", "2"},
        {L"13C10@100/8C10@150/C10@200(4)", "C10", "200", "4"},
        {L"2C10@100/200(4)x", "A", "200", "2"},
        {L"", "A", "200", "2"},
        {L"20C10", "A", "200", "2"},
    };
    for (const Case& c : cases) {
        CString bar, spacing, legs;
        CPF_LIANG_FJGJAnalyse::CLIANG_FJGJMatrix::ParseStirrupText(c.text, bar, spacing, legs);
        EXPECT_EQ(c.bar, bar.ToUtf8()) << CString(c.text).ToUtf8();
        EXPECT_EQ(c.spacing, spacing.ToUtf8()) << CString(c.text).ToUtf8();
        EXPECT_EQ(c.legs, legs.ToUtf8()) << CString(c.text).ToUtf8();
    }
}

TEST(AdditionalStirrupNotation, CopiesKeepLegsAndAValidLegsType)
{
    CPF_LIANG_FJGJAnalyse::CLIANG_FJGJMatrixCell cell;
    cell.SetText(L"C10");
    cell.SetCount(2);
    cell.m_nLegs = 4;
    cell.m_nLegsType = 3; // not valid for 4 legs
    cell.m_strCantilever = L"1";
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_MatrixCell> copy(cell.Clone());
    auto* c = dynamic_cast<CPF_LIANG_FJGJAnalyse::CLIANG_FJGJMatrixCell*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(4, c->m_nLegs);
    EXPECT_EQ(0, c->m_nLegsType);
    EXPECT_EQ("0", c->m_strCantilever.ToUtf8());
    EXPECT_EQ("C10", c->GetText().ToUtf8());
}
