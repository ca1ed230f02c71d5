// Column notation parsers: check, pattern choice and split of each parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/CPF_ZHU_BZJRegularExp.h"
#include "column/CPF_ZHU_GJRegularExp.h"
#include "column/CPF_ZHU_HZJRegularExp.h"
#include "column/CPF_ZHU_JJRegularExp.h"
#include "column/CPF_ZHU_QBZJRegularExp.h"
#include "column/RowTextContext.h"

namespace {

using Items = std::vector<std::wstring>;

Items ToItems(const CStringArray& a)
{
    Items out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a[i].GetString());
    return out;
}

struct LongCase
{
    const wchar_t* text;
    int check;
    int pattern;
    Items sideItems;  // B side and H side
    Items otherItems; // corner bars and all bars
};

const LongCase kLongCases[] = {
    {L"4B25+2B22", 1, 0, {L"4B25", L"2B22"}, {L"4B25", L"2B22"}},
    {L"#4B25+2B22+2B20", 1, 0, {L"#4B25", L"#2B22", L"#2B20"}, {L"#4B25", L"2B22", L"2B20"}},
    {L"4C16", 1, 0, {L"4C16"}, {L"4C16"}},
    {L"*4B25+2B22", 1, 1, {L"*4B25", L"2B22"}, {L"*4B25", L"2B22"}},
    {L"4B25+*2B22(2B20+2B18)", 1, 2, {L"4B25", L"*2B22", L"(2B20)", L"(2B18)"},
     {L"4B25", L"*2B22", L"(2B20)", L"(2B18)"}},
    {L"#4B25+2B22+*2B20(*2B18)", 1, 2, {L"#4B25", L"2B22", L"*2B20", L"(*2B18)"},
     {L"#4B25", L"2B22", L"*2B20", L"(*2B18)"}},
    {L"4B25(2B20)", 1, 2, {L"4B25", L"(2B20)"}, {L"4B25", L"(2B20)"}},
    {L"1234B25", 1, 0, {L"1234B25"}, {L"1234B25"}},
    {L"", 1, -1, {}, {}},
    // failing texts: mixed prefixes without a core group, blanks, a bracket
    // group not at the end, five-digit counts or diameters, lower-case grades
    {L"#4B25+*2B22", 0, -1, {}, {}},
    {L"4B25 +2B22", 0, -1, {}, {}},
    {L" 4B25", 0, -1, {}, {}},
    {L"4B25(2B20)+2B22", 0, -1, {}, {}},
    {L"12345B25", 0, 0, {L"12345B25"}, {L"12345B25"}},
    {L"4B12345", 0, 0, {L"4B12345"}, {L"4B12345"}},
    {L"4b25", 0, -1, {}, {}},
    {L"4B25+", 0, -1, {}, {}},
};

TEST(ColumnParsers, LongitudinalTextsCheckMatchAndSplitByParser)
{
    const std::pair<const wchar_t*, int> fields[] = {{L"bbzbj", 0}, {L"hbzbj", 0}, {L"jj", 1}, {L"qbzj", 1}};
    for (const LongCase& c : kLongCases)
    {
        tavrintest::RowTextContext ctx;
        ctx.rows.resize(1);
        for (const auto& f : fields) ctx.rows[0][f.first] = c.text;
        CPF_ZHU_BZJRegularExp b(&ctx);
        CPF_ZHU_HZJRegularExp h(&ctx);
        CPF_ZHU_JJRegularExp j(&ctx);
        CPF_ZHU_QBZJRegularExp q(&ctx);
        CPF_ZHU_BZJRegularExp* parsers[] = {&b, &h, &j, &q};
        const std::string label = CString(c.text).ToUtf8();
        EXPECT_EQ(c.pattern, b.Match(c.text)) << label;
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(c.check, parsers[k]->Check(0)) << label << " parser " << k;
            CStringArray out;
            parsers[k]->Split(0, out);
            EXPECT_EQ(fields[k].second ? c.otherItems : c.sideItems, ToItems(out)) << label << " parser " << k;
        }
    }
}

TEST(ColumnParsers, TextsSplitAgainGiveTheFirstItemsAfterWhatTheListHeld)
{
    // Each text is split once a way: later splits, in the other order, append
    // the same items to what the list already holds.
    const std::pair<const wchar_t*, int> fields[] = {{L"bbzbj", 0}, {L"hbzbj", 0}, {L"jj", 1}, {L"qbzj", 1}};
    const size_t n = sizeof(kLongCases) / sizeof(kLongCases[0]);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            const LongCase& c = kLongCases[pass == 0 ? i : n - 1 - i];
            tavrintest::RowTextContext ctx;
            ctx.rows.resize(1);
            for (const auto& f : fields) ctx.rows[0][f.first] = c.text;
            CPF_ZHU_QBZJRegularExp q(&ctx);
            CPF_ZHU_BZJRegularExp b(&ctx);
            CPF_ZHU_BZJRegularExp* parsers[] = {&q, &b};
            for (int k = 0; k < 2; ++k) {
                CStringArray out;
                out.Add(L"held");
                parsers[k]->Split(0, out);
                Items want = {L"held"};
                for (const std::wstring& item : k == 0 ? c.otherItems : c.sideItems) want.push_back(item);
                EXPECT_EQ(want, ToItems(out)) << CString(c.text).ToUtf8() << " pass " << pass << " parser " << k;
            }
        }
}

TEST(ColumnParsers, EachParserReadsItsOwnFieldAndRowsOutsideReadEmpty)
{
    tavrintest::RowTextContext ctx;
    ctx.rows = {{{L"bbzbj", L"4B25"}, {L"hbzbj", L"2B20"}, {L"jj", L"4B28"}, {L"qbzj", L"12B22"}}};
    CPF_ZHU_BZJRegularExp b(&ctx);
    CPF_ZHU_HZJRegularExp h(&ctx);
    CPF_ZHU_JJRegularExp j(&ctx);
    CPF_ZHU_QBZJRegularExp q(&ctx);
    EXPECT_EQ(CString(L"4B25"), b.GetText(0));
    EXPECT_EQ(CString(L"2B20"), h.GetText(0));
    EXPECT_EQ(CString(L"4B28"), j.GetText(0));
    EXPECT_EQ(CString(L"12B22"), q.GetText(0));
    // The context answers "0" outside its rows; the parsers read nothing there.
    for (int row : {-1, 1})
    {
        EXPECT_EQ(CString(), b.GetText(row));
        EXPECT_EQ(1, b.Check(row));
        CStringArray out;
        b.Split(row, out);
        EXPECT_EQ(0, out.GetSize());
    }
}

TEST(ColumnParsers, StirrupNotation)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"A10@100/200", 1}, {L"LA8-150", 1}, {L"C12.5@100", 1}, {L"B8@100", 1},
        {L"A10", 0}, {L"A10@", 0}, {L"4A10@100", 0}, {L"A10@100/", 0}, {L"LL8@100", 0},
    };
    for (const auto& c : cases)
    {
        tavrintest::RowTextContext ctx;
        ctx.rows = {{{L"KJ", c.first}, {L"jdygj", L"anything"}}};
        CPF_ZHU_GJRegularExp gj(&ctx);
        const std::string label = CString(c.first).ToUtf8();
        EXPECT_EQ(c.second, gj.Check(0)) << label;
        EXPECT_EQ(c.second ? 0 : -1, gj.Match(c.first)) << label;
        CStringArray kj, jd, kj2;
        gj.SplitKJ(0, kj);
        gj.SplitKJ(0, kj2, 7);
        gj.SplitJdygj(0, jd, 7);
        EXPECT_EQ(c.second ? Items{c.first} : Items{}, ToItems(kj)) << label;
        EXPECT_EQ(ToItems(kj), ToItems(kj2));
        EXPECT_EQ(Items{L"anything"}, ToItems(jd)); // unchecked
        EXPECT_EQ(1, gj.HasKJ(0));
    }
    tavrintest::RowTextContext ctx;
    ctx.rows = {{{L"KJ", L""}}};
    CPF_ZHU_GJRegularExp gj(&ctx);
    EXPECT_EQ(1, gj.Check(0));
    EXPECT_EQ(0, gj.HasKJ(0));
    EXPECT_EQ(0, gj.HasKJ(3));
    EXPECT_EQ(CString(), gj.GetJdygjText(3));
}

} // namespace
