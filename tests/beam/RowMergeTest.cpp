// Merging identical result rows of a beam ("HBGJ" = "1").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANGBiz.h"
#include "beam/ResultRows.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

using beamtest::ResultRows;

namespace {

// Merges the rows through a beam context that asks for it (or not).
int Merge(ResultRows& rows, const wchar_t* hbgj = L"1")
{
    CBizContext_PF_LIANG context;
    context.Attach(&rows);
    context.GetScriptParms().Add(L"HBGJ", hbgj);
    CPF_LIANGBiz biz;
    return biz.MergeIdenticalRows(&context);
}

} // namespace

TEST(RowMerge, SpanTextsOfTheMergedRows)
{
    struct Case { std::vector<int> spans; const char* name; };
    const Case cases[] = {
        {{1, 2, 3, 4}, "1~4.上通长筋 1"}, {{1, 2}, "1/2.上通长筋 1"},     {{1, 3}, "1/3.上通长筋 1"},
        {{1, 2, 4}, "1/2/4.上通长筋 1"},  {{1, 2, 3, 5}, "1~3/5.上通长筋 1"}, {{1, 3, 4, 5}, "1/3~5.上通长筋 1"},
    };
    for (const Case& c : cases) {
        ResultRows rows;
        for (auto span = c.spans.rbegin(); span != c.spans.rend(); ++span) rows.Add(*span, 2, 1.5);
        EXPECT_EQ(1, Merge(rows));
        ASSERT_EQ(std::vector<std::string>{c.name}, rows.Names());
        EXPECT_EQ(2 * static_cast<int>(c.spans.size()), rows.m_result.GetAsInteger(L"GS", 1));
    }
}

TEST(RowMerge, WeightsToHundredthsAndDiameterTolerance)
{
    ResultRows rows;
    rows.Add(1, 2, 1.234);
    rows.Add(2, 3, 2.341, 25.00005);
    rows.Add(3, 4, 9.0, 25.001);
    Merge(rows);
    ASSERT_EQ(2, rows.m_result.GetRowCount());
    EXPECT_EQ(3.57, rows.m_result.GetAsFloat(L"ZZ", 1));
    EXPECT_EQ(5, rows.m_result.GetAsInteger(L"GS", 1));
    EXPECT_EQ((std::vector<std::string>{"1/2.上通长筋 1", "3.上通长筋 1"}), rows.Names());
}

TEST(RowMerge, RowsDifferingInOneFieldStayApart)
{
    const struct { const wchar_t* field; const wchar_t* text; int number; } changes[] = {
        {L"GJJB", L"B", 0}, {L"JSGS", L"6000", 0}, {L"WG", L"1", 0},   {L"DJ", L"1", 0},
        {L"DJXS", nullptr, 2}, {L"JTGS", nullptr, 1}, {L"JT", nullptr, 19}, {L"INDEX1", nullptr, 2},
        {L"INDEX0", nullptr, 20102}, // another ordinal
    };
    for (const auto& change : changes) {
        ResultRows rows;
        rows.Add(1, 2, 1.0);
        int row = rows.Add(2, 2, 1.0);
        if (change.text)
            rows.m_result.SetAsString(change.field, row, change.text);
        else
            rows.m_result.SetAsInteger(change.field, row, change.number);
        Merge(rows);
        EXPECT_EQ(2, rows.m_result.GetRowCount()) << CString(change.field).ToUtf8();
    }
}

TEST(RowMerge, OnlyWhenTheBeamAsksForIt)
{
    ResultRows rows;
    rows.Add(2, 2, 1.0);
    rows.Add(1, 2, 1.0);
    EXPECT_EQ(0, Merge(rows, L"0"));
    EXPECT_EQ((std::vector<std::string>{"2.上通长筋 1", "1.上通长筋 1"}), rows.Names());
}

TEST(RowMerge, RowsOfDifferentDrawnEntitiesNeverMerge)
{
    // The graphic method stamps one copy of every row per entity handle.
    ResultRows rows(true);
    for (int span : {1, 2})
        for (const wchar_t* handle : {L"H1", L"H2"}) rows.Add(span, 2, 1.25, 25, 1, handle);
    Merge(rows);
    ASSERT_EQ(2, rows.m_result.GetRowCount());
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ("1/2.上通长筋 1", rows.Names()[row - 1]);
        EXPECT_EQ(4, rows.m_result.GetAsInteger(L"GS", row));
        EXPECT_EQ(2.5, rows.m_result.GetAsFloat(L"ZZ", row));
    }
    EXPECT_NE(rows.m_result.GetAsString(L"cadhandle", 1), rows.m_result.GetAsString(L"cadhandle", 2));
}

// A merged row's span is the number its name begins with, the name held to
// its form ("1.上通长筋 1"): one that is not ("上通长筋", "1/2.上通长筋") is
// noted, which stops the beam, never read as span 0 or 1. A row merged with
// none has its name read by no one.
// A row merges by the span its name begins with ("1.上通长筋 1"). A name out of
// that form (a row the user keeps, named freely) has no span: its rows stay as
// they are, unmerged, and nothing is noted against the beam.
TEST(RowMerge, OnlyARowNameInItsFormMerges)
{
    struct Case { const wchar_t* name; bool alike; int rowsLeft; };
    const Case cases[] = {
        {L"1.上通长筋 1", true, 1},   {L"上通长筋", true, 2}, {L"1/2.上通长筋", true, 2},
        {L"1abc.上通长筋", true, 2}, {L"1.", true, 2},        {L"1.上通长筋 1", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        numbertext::TakeUnread();
        ResultRows rows;
        rows.Add(2, 2, 1.0, c.alike ? 25 : 20);
        rows.Add(1, 2, 1.0);
        rows.m_result.SetAsString(L"GJLB", 1, c.name);
        rows.m_result.SetAsString(L"GJLB", 2, c.name);
        EXPECT_EQ(1, Merge(rows));
        EXPECT_TRUE(numbertext::TakeUnread().empty());
        EXPECT_EQ(c.rowsLeft, rows.m_result.GetRowCount());
    }
}

TEST(RowMerge, CategoryNames)
{
    struct Case { int code; const wchar_t* name; };
    const Case cases[] = {{1, L"上通长筋"}, {4, L"右支座负筋"}, {9, L"构造筋"}, {10, L"扭筋"}, {11, L""},
                          {17, L"其它钢筋"}, {27, L"构造腰筋"}, {28, L"翼部纵筋"}, {0, L""}, {29, L""}};
    for (const Case& c : cases) {
        CString name = L"stale";
        CPF_LIANGBiz::GetCategoryName(c.code, name);
        EXPECT_EQ(c.name, name) << c.code;
    }
}
