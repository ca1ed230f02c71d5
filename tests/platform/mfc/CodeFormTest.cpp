// A code read by the integer it begins with is held to the form its data
// writes it in: in its form it gives that integer; out of it ("2abc", "x")
// it gives 0 and is noted with what its form is not, so that the component
// reading it stops instead of taking a prefix for the code.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"

namespace {

using numbertext::CodeForm;

TEST(CodeForm, EachCodeInItsFormOrNoted)
{
    struct Case
    {
        CodeForm form;
        const wchar_t* code;
        int integer;   // in its form; -1: out of it
    } const cases[] = {
        // As the set-up table writes them.
        {CodeForm::CombinedType, L"2", 2},       {CodeForm::CombinedType, L"2*2", 2},
        {CodeForm::CombinedType, L"1*1+1", 1},   {CodeForm::CombinedType, L"3*3", 3},
        {CodeForm::CombinedType, L"2*2*2", 2},   {CodeForm::CombinedType, L"x", -1},
        {CodeForm::CombinedType, L"2abc", -1},   {CodeForm::CombinedType, L"2*", -1},
        {CodeForm::CombinedType, L"*2", -1},     {CodeForm::CombinedType, L"2**2", -1},
        {CodeForm::CombinedType, L"1*1+", -1},   {CodeForm::CombinedType, L" 2*2", -1},
        {CodeForm::CombinedType, L"2*2 ", -1},   {CodeForm::CombinedType, L"2+1", -1},
        {CodeForm::CombinedType, L"1*1+1+1", -1}, {CodeForm::CombinedType, L"2.5", -1},
        {CodeForm::CombinedType, L"-2", -1},     {CodeForm::CombinedType, L"", -1},
        {CodeForm::CombinedType, L"２*２", -1},
        // A concrete grade reads as 0 in a number's place, as the rules take it.
        {CodeForm::Grade, L"C30", 0},            {CodeForm::Grade, L"", 0},
        {CodeForm::Grade, L"C", -1},             {CodeForm::Grade, L"C30a", -1},
        {CodeForm::Grade, L"30", 30},            {CodeForm::Grade, L" C30", -1},
        {CodeForm::Grade, L"30a", -1},           {CodeForm::Grade, L"c30", -1},
        // One of the grades the rules know (numbertext::kGradeCodes), and no other.
        {CodeForm::Grade, L"C80", 0},            {CodeForm::Grade, L"10", 10},
        {CodeForm::Grade, L"C33", -1},           {CodeForm::Grade, L"33", -1},
        {CodeForm::Grade, L"030", -1},           {CodeForm::Grade, L"C5", -1},
        // A result row's span number.
        {CodeForm::RowName, L"1.箍筋 1", 1},     {CodeForm::RowName, L"12.上通长筋", 12},
        {CodeForm::RowName, L"箍筋", -1},        {CodeForm::RowName, L"1.", -1},
        {CodeForm::RowName, L"1/2.箍筋", -1},    {CodeForm::RowName, L"1e2.箍筋", -1},
        // A lap length as the lap settings write it.
        {CodeForm::LapLength, L"49*d", 49},      {CodeForm::LapLength, L"0", 0},
        {CodeForm::LapLength, L"1.2*49*d", -1},  {CodeForm::LapLength, L"49*d+10", -1},
        {CodeForm::LapLength, L"d*49", -1},      {CodeForm::LapLength, L"49abc", -1},
    };
    numbertext::TakeUnread();
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.code).ToUtf8());
        const bool inForm = c.integer >= 0;
        EXPECT_EQ(inForm, numbertext::InForm(c.code, c.form));
        EXPECT_EQ(inForm ? c.integer : 0, numbertext::CodeInteger(c.code, c.form, L"f", L"t row 3"));
        const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
        ASSERT_EQ(inForm ? 0u : 1u, noted.size());
        if (inForm) continue;
        EXPECT_EQ(L"f", noted[0].what);
        EXPECT_EQ(c.code, noted[0].text);
        EXPECT_EQ(L"t row 3", noted[0].where);
        EXPECT_EQ(numbertext::FormProblem(c.form), noted[0].problem);
    }
}

// A cache that kept a code's note replays it with what its form is not.
TEST(CodeForm, AKeptNoteKeepsItsProblem)
{
    numbertext::TakeUnread();
    numbertext::Kept kept;
    {
        numbertext::Keeping keeping(kept);
        numbertext::HoldToForm(L"x", CodeForm::CombinedType, L"combinedType", L"gj_setup row 4");
    }
    numbertext::TakeUnread();
    kept.Replay();
    const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
    ASSERT_EQ(1u, noted.size());
    EXPECT_EQ(numbertext::FormProblem(CodeForm::CombinedType), noted[0].problem);
}

}   // namespace
