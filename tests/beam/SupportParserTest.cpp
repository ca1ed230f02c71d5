// Support-bar notation of both sides: forms, rows, items and explicit lengths.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "SpanTextContext.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"

using beamtest::SpanTextContext;

namespace {

template <typename Parser>
std::vector<std::string> Items(Parser& parser, int span, int row)
{
    CStringArray out;
    parser.GetRowItems(span, row, out);
    std::vector<std::string> items;
    for (int i = 0; i < out.GetSize(); ++i) items.push_back(out[i].ToUtf8());
    return items;
}

struct SupportCase
{
    const wchar_t* text;
    int valid;
    int form;
    int rows;
    std::vector<std::vector<std::string>> items; // rows 1..n
    std::vector<std::string> lengths;            // rows 1..n
};

} // namespace

TEST(SupportParser, FormsRowsItemsAndLengths)
{
    const std::vector<SupportCase> cases = {
        {L"", 1, -1, 0, {}, {}},
        {L"4C25", 1, 0, 1, {{"4C25"}}, {""}},
        {L"4C25 2/2", 1, 1, 2, {{"2C25"}, {"2C25"}}, {"", ""}},
        {L"4C25/2C22 -2500", 1, 0, 2, {{"4C25 -2500"}, {"2C22"}}, {"2500", ""}},
        {L"4C25+2C22/2C20 -2500/2000", 1, 0, 2, {{"4C25 -2500", "2C22 -2500"}, {"2C20 -2000"}}, {"2500", "2000"}},
        {L"4C25+2C22 2/4 -3000/2500", 1, 1, 2, {{"2C25 -3000"}, {"2C25 -2500", "2C22 -2500"}}, {"3000", "2500"}},
        // Equal grade and diameter pool their bars in the row-count form.
        {L"2C25+2C25 4", 1, 1, 1, {{"4C25"}}, {""}},
        // Row counts must take every bar written, each row one at least: else
        // the text (a blank slipped into "2C22+2C20") is no text of the form.
        {L"2C25 2/2", 0, 1, 2, {}, {}},
        {L"4C25 2", 0, 1, 1, {}, {}},
        {L"2C22+2C2 0", 0, 1, 1, {}, {}},
        {L"4C25 4/0 -2500/2000", 0, 1, 2, {}, {}},
        {L"4C25 -", 0, -1, -1, {}, {}},
        {L"4C25/", 0, -1, -1, {}, {}},
        {L"4C25 2/", 0, -1, -1, {}, {}},
        {L"4C25 -99999999999", 0, 0, 1, {}, {}},
    };
    for (const SupportCase& c : cases)
    {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        SpanTextContext ctx(2);
        ctx.Set(1, L"SBYZZGJ", c.text).Set(1, L"SBZZZGJ", c.text);
        CPF_LIANG_YZZFJRegularExp right(&ctx);
        CPF_LIANG_ZZZFJRegularExp left(&ctx);
        EXPECT_EQ(c.valid, right.Check(1));
        EXPECT_EQ(c.valid, left.Check(1));
        EXPECT_EQ(c.form, right.GetPatternIndex(c.text));
        EXPECT_EQ(c.rows, right.GetRowCount(1));
        if (!c.valid) continue;
        for (size_t r = 0; r < c.items.size(); ++r)
        {
            const int row = static_cast<int>(r) + 1;
            EXPECT_EQ(c.items[r], Items(right, 1, row)) << "row " << row;
            EXPECT_EQ(c.items[r], Items(left, 1, row)) << "row " << row;
            EXPECT_EQ(c.lengths[r], right.GetExtensionLength(1, row).ToUtf8()) << "row " << row;
        }
        EXPECT_TRUE(Items(right, 1, static_cast<int>(c.items.size()) + 1).empty());
        EXPECT_EQ(std::string(), right.GetExtensionLength(1, static_cast<int>(c.items.size()) + 1).ToUtf8());
    }
}

TEST(SupportParser, EachSideReadsItsOwnColumnAndSpansOutsideTheBeam)
{
    SpanTextContext ctx(2);
    ctx.Set(0, L"SBYZZGJ", L"4C25 -1800").Set(0, L"SBZZZGJ", L"2C20 -1500");
    CPF_LIANG_YZZFJRegularExp right(&ctx);
    CPF_LIANG_ZZZFJRegularExp left(&ctx);
    EXPECT_EQ(CString(L"1800"), right.GetExtensionLength(0, 1));
    EXPECT_EQ(CString(L"1500"), left.GetExtensionLength(0, 1));
    EXPECT_EQ(CString(L""), right.GetExtensionLength(1, 1));
    for (int span : {-1, 2})
    {
        EXPECT_EQ(CString(L"0"), right.GetExtensionLength(span, 1));
        EXPECT_EQ(CString(L""), right.GetSpanText(span));
        EXPECT_EQ(1, right.Check(span));
        EXPECT_EQ(0, right.GetRowCount(span));
    }
}
