#include <gtest/gtest.h>

#include "common/CRegularExp.h"

namespace {

class ItemParser : public CRegularExp
{
public:
    ItemParser() : CRegularExp(nullptr) {}
    int Check(int) override { return 1; }
};

TEST(CRegularExpParseBarSpec, ReadsCountGradeAndDiameter)
{
    struct Case { const wchar_t* text; int result; int count; const wchar_t* grade; const wchar_t* diameter; };
    const Case cases[] = {
        {L"4C25", 1, 4, L"C", L"25"},
        {L"C25", 1, 1, L"C", L"25"},
        {L"2A6.5", 1, 2, L"A", L"6.5"},
        {L"12G32", 1, 12, L"G", L"32"},
        {L"25", 0, -7, L"?", L"?"},     // no grade letter: outputs untouched
        {L"4H25", 0, -7, L"?", L"?"},   // H is no grade
        {L"", 0, -7, L"?", L"?"},
    };
    ItemParser parser;
    for (const Case& c : cases) {
        int count = -7;
        CString grade = L"?";
        CString diameter = L"?";
        EXPECT_EQ(c.result, parser.ParseBarSpec(c.text, count, grade, diameter)) << c.text;
        EXPECT_EQ(c.count, count) << c.text;
        EXPECT_EQ(CString(c.grade), grade) << c.text;
        EXPECT_EQ(CString(c.diameter), diameter) << c.text;
    }
}

} // namespace
