// Top mid-span bar notation: forms, fallback to the continuous bars, rows and items.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "SpanTextContext.h"
#include "beam/CPF_LIANG_KZJRegularExp.h"

using beamtest::SpanTextContext;

namespace {

std::vector<std::string> Items(CPF_LIANG_KZJRegularExp& parser, int span, int row)
{
    CStringArray out;
    parser.GetRowItems(span, row, out);
    std::vector<std::string> items;
    for (int i = 0; i < out.GetSize(); ++i) items.push_back(out[i].ToUtf8());
    return items;
}

struct TextCase
{
    const wchar_t* text;
    int valid;
    int form;
    std::vector<std::vector<std::string>> rows; // items of rows 1..n
};

} // namespace

TEST(KZJParser, FormsRowsAndItems)
{
    const std::vector<TextCase> cases = {
        {L"4C25", 1, 0, {{"4C25"}}},
        {L"2C25+(2C12)", 1, 0, {{"2C25", "(2C12)"}}},
        {L"4C25/2C22", 1, 0, {{"4C25"}, {"2C22"}}},
        {L"2-4C25+2C20", 1, 0, {{"2-4C25", "2C20"}}},
        {L"4C25+4C25", 1, 0, {{"4C25", "4C25"}}},
        {L"6C25 4/2", 1, 1, {{"4C25"}, {"2C25"}}},
        {L"4C25+2C22 4/2", 1, 1, {{"4C25"}, {"2C22"}}},
        {L"4C25+2C22 3/3", 1, 1, {{"3C25"}, {"1C25", "2C22"}}},
        // Shape numbers beyond 5 only in the row-count form, carried by every item.
        {L"7-4C25", 0, -1, {}},
        {L"7-4C25 4", 1, 1, {{"7-4C25"}}},
        {L"3-4C25+2C22 3/3", 1, 1, {{"3-3C25"}, {"3-1C25", "3-2C22"}}},
        // Row counts that leave bars over or ask for more are no text of the form.
        {L"6C25 2/2", 0, 1, {}},
        {L"2C2 5", 0, 1, {}},
        {L"4C25+2C22 3/4", 0, 1, {}},
        {L"4C25/", 0, -1, {}},
        {L"4X25", 0, -1, {}},
        {L"4C25 ", 0, -1, {}},
        // Counts too large for an int.
        {L"99999999999C25", 0, 0, {}},
        {L"4C25 99999999999", 0, 1, {}},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        SpanTextContext ctx(1);
        ctx.Set(0, L"SBKZGJ", c.text);
        CPF_LIANG_KZJRegularExp parser(&ctx);
        EXPECT_EQ(c.valid, parser.Check(0));
        EXPECT_EQ(c.form, parser.GetPatternIndex(c.text));
        if (!c.valid) continue;
        ASSERT_EQ(static_cast<int>(c.rows.size()), parser.GetRowCount(0));
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(c.rows[r], Items(parser, 0, static_cast<int>(r) + 1)) << "row " << r + 1;
        EXPECT_TRUE(Items(parser, 0, static_cast<int>(c.rows.size()) + 1).empty());
    }
}

TEST(KZJParser, EmptyOrErectionOnlyTextsTakeTheContinuousBars)
{
    SpanTextContext ctx(4);
    ctx.Set(0, L"SBKZGJ", L"(2C12)").Set(1, L"SBKZGJ", L"").Set(2, L"SBKZGJ", L"2C25+(2C12)");
    ctx.Parm(L"stcj", L"2C22").Parm(L"xbtcj", L"4C20");
    CPF_LIANG_KZJRegularExp parser(&ctx);
    EXPECT_EQ(CString(L"2C22"), parser.GetSpanText(0));
    EXPECT_EQ(CString(L"2C22"), parser.GetSpanText(1));
    EXPECT_EQ(CString(L"2C25+(2C12)"), parser.GetSpanText(2));
    EXPECT_EQ(CString(L""), parser.GetSpanText(-1));
    EXPECT_EQ(CString(L""), parser.GetSpanText(4));
    EXPECT_EQ(0, parser.GetRowCount(4));

    // Foundation beams read their bottom continuous bars.
    SpanTextContext foundation(1, 131);
    foundation.Set(0, L"SBKZGJ", L"").Parm(L"stcj", L"2C22").Parm(L"xbtcj", L"4C20");
    EXPECT_EQ(CString(L"4C20"), CPF_LIANG_KZJRegularExp(&foundation).GetSpanText(0));

    EXPECT_EQ(1, CPF_LIANG_KZJRegularExp::IsAllInParentheses(L"(2C12)"));
    EXPECT_EQ(0, CPF_LIANG_KZJRegularExp::IsAllInParentheses(L"(2C12)+2C25"));
    EXPECT_EQ(0, CPF_LIANG_KZJRegularExp::IsAllInParentheses(L""));
}

TEST(KZJParser, EmptyTextsEverywhereAreValidAndHaveNoRows)
{
    SpanTextContext ctx(2);
    ctx.Set(0, L"SBKZGJ", L"").Parm(L"stcj", L"");
    CPF_LIANG_KZJRegularExp parser(&ctx);
    for (int span = 0; span < 2; ++span)
    {
        EXPECT_EQ(1, parser.Check(span));
        EXPECT_EQ(0, parser.GetRowCount(span));
    }
}
