// The bottom-bar notation: which texts pass, and which rows and items they give.
#include <gtest/gtest.h>
#include <vector>

#include "beam/CPF_LIANG_XBGJRegularExp.h"
#include "SpanTextContext.h"

namespace {

std::vector<CString> Rows(CPF_LIANG_XBGJRegularExp& parser, int span)
{
    // Written row j as "item,item", upper row first.
    std::vector<CString> rows;
    for (int j = 1; j <= parser.GetRowCount(span); ++j) {
        CStringArray items;
        parser.GetRowItems(span, j, items);
        CString joined;
        for (int i = 0; i < items.GetSize(); ++i) joined += (i ? L"," : L"") + items[i];
        rows.push_back(joined);
    }
    return rows;
}

TEST(XBGJParser, WrittenFormsGiveTheirRows)
{
    struct Case
    {
        const wchar_t* text;
        int pattern;
        std::vector<CString> rows; // written order: the first is the upper row
    } cases[] = {
        {L"4C25", 0, {L"4C25"}},
        {L"2C25/4C25", 0, {L"2C25", L"4C25"}},
        {L"6C25(-2)/4C25", 0, {L"6C25(-2)", L"4C25"}},
        // The mark after a space stays the item's, whatever the rows: no bar is
        // left to a row count that drops the rest.
        {L"4C25 (-2)", 0, {L"4C25 (-2)"}},
        {L"4C25+2C22 (-2)", 0, {L"4C25,2C22 (-2)"}},
        {L"6C25 (-2)/4C25", 0, {L"6C25 (-2)", L"4C25"}},
        {L"2C25+2C25", 0, {L"2C25,2C25"}},
        {L"6C25 2/4", 1, {L"2C25", L"4C25"}},
        {L"4C25+2C22 (-2)/4", 1, {L"2C25 (-2)", L"2C25,2C22"}},
        {L"2C25+2C25 4", 1, {L"4C25"}},
    };
    for (const Case& c : cases) {
        beamtest::SpanTextContext context(1);
        context.Set(0, L"XBGJ", c.text);
        CPF_LIANG_XBGJRegularExp parser(&context);
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(1, parser.Check(0));
        EXPECT_EQ(c.pattern, parser.GetPatternIndex(c.text));
        EXPECT_EQ(c.rows, Rows(parser, 0));
    }
}

TEST(XBGJParser, CheckRejectsMalformedAndOversizedTexts)
{
    struct Case
    {
        const wchar_t* text;
        int ok;
    } cases[] = {
        {L"", 1},
        {L"6C25 2(-2)/4", 0},
        // Row counts must take every bar written: "4C2 5" is a slip in "4C25",
        // not a row of four C2.
        {L"4C2 5", 0},
        {L"6C25 2", 0},
        {L"4C25 3/3/2", 0},
        {L"4C25 (-2)/0/2", 0},
        {L"2C25 X", 0},
        {L"4H25", 0},
        {L"99999999999C25", 0},
        {L"6C25 99999999999", 0},
        {L"2147483647C25", 1},
    };
    for (const Case& c : cases) {
        beamtest::SpanTextContext context(1);
        context.Set(0, L"XBGJ", c.text);
        CPF_LIANG_XBGJRegularExp parser(&context);
        EXPECT_EQ(c.ok, parser.Check(0)) << CString(c.text).ToUtf8();
    }
    beamtest::SpanTextContext context(1);
    context.Set(0, L"XBGJ", L"4C25");
    CPF_LIANG_XBGJRegularExp parser(&context);
    EXPECT_EQ(CString(), parser.GetSpanText(1));
    EXPECT_EQ(CString(), parser.GetSpanText(-1));
    EXPECT_EQ(0, parser.GetRowCount(1));
}

} // namespace
