// Ties: one per span, as many rows as the span's side and torsion bars, at
// their own spacing or twice the stirrups'.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_LJAnalyse.h"
#include "beam/CPF_LIANG_LJRegularExp.h"
#include "tavrin/CCalcReport.h"

using namespace beamtest;

namespace {

SpanRow Span(const wchar_t* tie, const wchar_t* side, const wchar_t* stirrup)
{
    return {{L"KC", L"6300"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"},    {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"CMLJ", tie},  {L"CMYJ", side}, {L"KJ", stirrup}};
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

class TieTest : public RecordingBeamFixture
{
};

} // namespace

TEST_F(TieTest, RowsAndSpacingOfEachSpan)
{
    struct Row
    {
        int span;
        const char* jj;
        const char* ps;
    };
    struct Case
    {
        const char* name;
        int type;
        std::vector<SpanRow> spans;
        std::vector<Row> rows;
        const char* message; // null: none
    };
    const wchar_t* dense = L"C8@100/200(2)";
    const std::vector<Case> cases = {
        {"own spacing missing: twice the stirrups'", 111, {Span(L"A6", L"G4C12+N2C14", dense)}, {{0, "400", "6"}}, nullptr},
        {"one stirrup spacing", 111, {Span(L"A6", L"G4C12", L"C8@150(2)")}, {{0, "300", "4"}}, nullptr},
        {"a written 0 is no spacing", 111, {Span(L"A6@0", L"G4C12", dense)}, {{0, "400", "4"}}, nullptr},
        {"first spacing", 111, {Span(L"A6@300", L"G4C12", dense)}, {{0, "300", "4"}}, nullptr},
        {"second spacing", 111, {Span(L"A6@200/400", L"G4C12", dense)}, {{0, "400", "4"}}, nullptr},
        {"a range counts in each of its spans", 111,
         {Span(L"A6@200", L"G4C12[1-3]", L""), Span(L"A6@200", L"N2C14", L""), Span(L"A6@200", L"", L""),
          Span(L"A6@200", L"", L"")},
         {{0, "200", "4"}, {1, "200", "6"}, {2, "200", "4"}}, nullptr},
        {"no stirrups to take a spacing from", 111,
         {Span(L"A6", L"G4C12", L""), Span(L"A6", L"G4C12", L"20C10")}, {}, "第2跨，拉筋没有间距"},
        {"bad side bars: no rows", 111, {Span(L"A6@200", L"G4C12+", dense), Span(L"A6@200", L"G4C12", dense)}, {},
         nullptr},
        {"foundation main beam", 131, {Span(L"A6@200", L"G2C12", dense)}, {{0, "200", "2"}}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingBeamContext& ctx = MakeBeam(c.type, c.spans);
        CPF_LIANG_LJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        ASSERT_EQ(c.rows.size(), ctx.calls.size());
        for (size_t i = 0; i < c.rows.size(); ++i)
        {
            const CParms& p = ctx.calls[i].parms;
            EXPECT_EQ(c.type == 131 ? "梁\\基础主梁\\梁拉筋.js" : "梁\\梁拉筋.js", ctx.calls[i].script.ToUtf8());
            EXPECT_EQ(c.rows[i].jj, Value(p, L"jj"));
            EXPECT_EQ(c.rows[i].ps, Value(p, L"ps"));
            EXPECT_EQ(std::to_string(c.rows[i].span + 1) + ".拉筋 1", Value(p, L"GJLB"));
            EXPECT_EQ("12", Value(p, L"INDEX1"));
        }
        if (c.message)
            EXPECT_EQ(0u, analysis.m_strErrorInfo.ToUtf8().rfind(c.message, 0)) << analysis.m_strErrorInfo.ToUtf8();
        else
            EXPECT_TRUE(analysis.m_strErrorInfo.IsEmpty()) << analysis.m_strErrorInfo.ToUtf8();
    }
}

// Of two spacings the ties take the second, and the first, which the
// notation writes and no tie reads, is named.
TEST_F(TieTest, OfTwoSpacingsTheFirstIsNamed)
{
    const wchar_t* dense = L"C8@100/200(2)";
    for (const wchar_t* tie : {L"A6@200/400", L"A6@400"})
    {
        SCOPED_TRACE(CString(tie).ToUtf8());
        CCalcReport::Instance()->Reset();
        RecordingBeamContext& ctx = MakeBeam(111, {Span(tie, L"G4C12", dense)});
        CPF_LIANG_LJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ("400", Value(ctx.calls[0].parms, L"jj"));
        std::vector<std::string> named;
        for (const CString& line : CCalcReport::Instance()->GetUnread()) named.push_back(line.ToUtf8());
        const std::vector<std::string> expected = {
            "input row 1, CMLJ = \"A6@200/400\": the spacing 200 is not read by this item: its ties take the second"};
        EXPECT_EQ(CString(tie) == L"A6@400" ? std::vector<std::string>{} : expected, named);
    }
}

TEST_F(TieTest, BadTieTextsStopTheTies)
{
    for (const wchar_t* text : {L"A6@", L"A6@200/", L"a6@200", L"6@200", L"A6@200 ", L"A6@99999999999"})
    {
        SCOPED_TRACE(CString(text).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, {Span(L"A6@200", L"G4C12", L""), Span(text, L"G4C12", L"")});
        CPF_LIANG_LJAnalyse analysis;
        EXPECT_EQ(0, analysis.Calculate(&ctx));
        EXPECT_EQ("第2跨，拉筋格式不正确", analysis.m_strErrorInfo.ToUtf8());
        EXPECT_TRUE(ctx.calls.empty());
    }
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"A6.5-150", L"", L"")});
    CPF_LIANG_LJRegularExp parser(&ctx);
    EXPECT_EQ(1, parser.Check(0));
    CPF_LIANG_LJAnalyse::CLIANG_LJMatrix matrix(&ctx);
    auto* cell = matrix.AddCell(0, 0, L"A6.5-150");
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ("A6.5", cell->GetText().ToUtf8());
    EXPECT_FLOAT_EQ(6.5f, cell->GetDiameter());
    EXPECT_EQ(150, cell->m_nFirstSpacing);
    EXPECT_EQ(0, cell->m_nSecondSpacing);
}
