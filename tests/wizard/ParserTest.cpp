// The bar-text parsers of the wizard: one table of (form, text) to the list
// each leaves, one of typing slips no form may read, and the two multi-row
// readers no form selects.
#include <gtest/gtest.h>
#include <string>

#include "platform/base/CQvRegex.h"
#include "wizard/CXDF_RegularExp.h"
#include "wizard/WizardFixture.h"
#include "platform/mfc/NumberText.h"

using wizardtest::Flat;

namespace {

struct Case
{
    int form;
    const wchar_t* text;
    const char* before; // "" or "name=value" already in the list
    int matched;
    const char* after;
};

CParms ListOf(const char* before)
{
    CParms parms;
    std::string s = before;
    if (!s.empty()) {
        const size_t eq = s.find('=');
        parms.Add(CString(s.substr(0, eq).c_str()), CString(s.substr(eq + 1).c_str()), L"", 2);
    }
    return parms;
}

TEST(WizardParser, FormsLeaveTheirParametersInOrder)
{
    const Case cases[] = {
        {1, L"2C25", "", 1, "GJSL=2,JB=C,d=25,jj=0,jmjj=0"},
        {1, L"C12@200", "", 1, "GJSL=0,JB=C,d=12,jj=200,jmjj=200"},
        {1, L"C12-200", "", 1, "GJSL=0,JB=C,d=12,jj=200,jmjj=200"},
        {1, L"C12  -200", "", 1, "GJSL=0,JB=C,d=12,jj=200,jmjj=200"},
        {1, L"C12.5", "", 1, "GJSL=0,JB=C,d=12.5,jj=0,jmjj=0"},
        // Form 1 has no prefix: its notation does not take the whole text.
        {1, L"G4C12", "", 0, ""},
        {2, L"G4C12", "", 1, "GJSL=4,JB=C,d=12,jj=0,jmjj=0"},
        {2, L"N2C25", "", 1, "GJSL=2,JB=C,d=25,jj=0,jmjj=0"},
        {5, L"N2C25@150", "", 1, "GJSL=2,JB=C,d=25,jj=150,jmjj=150"},
        {7, L"4C16", "", 1, "GJSL=4,JB=C,d=16,jj=0,jmjj=0"},
        {3, L"N2C16#250", "", 1, "GJSL=2,JB=C,d=16,clk=250"},
        {3, L"N2C16", "", 1, "GJSL=2,JB=C,d=16,clk=0"},
        {4, L"A8@100/200(2)", "", 1, "GJSL=0,JB=A,d=8,jj=100,jmjj=100,fjmjj=200"},
        {4, L"A8@100", "", 1, "GJSL=0,JB=A,d=8,jj=100,jmjj=100,fjmjj=100"},
        {4, L"A8", "x=1", 0, ""},
        {6, L"C10@150*300", "", 1, "GJSL=0,JB=C,d=10,jj1=150,jj2=300"},
        {6, L"C10@150", "", 1, "GJSL=0,JB=C,d=10,jj1=150,jj2=150"},
        // Form 8 scales the count the list holds and never clears it.
        {8, L"3C12", "gjsl=4", 1, "gjsl=3*4,GJSL=3,JB=C,d=12,jj=0,jmjj=0"},
        {8, L"C12", "gjsl=4", 1, "gjsl=4,GJSL=0,JB=C,d=12,jj=0,jmjj=0"},
        {8, L"3C12", "GJSL=9", 1, "GJSL=9,GJSL=3,JB=C,d=12,jj=0,jmjj=0"},
        {8, L"abc", "x=1", 0, "x=1"},
        {1, L"abc", "x=1", 0, ""},
        // Lower case matches nothing; the item step upper-cases first.
        {1, L"c12@200", "", 0, ""},
        // A second spacing and legs are the stirrup form's alone: any other
        // form would drop them.
        {1, L"A8@100/200(2)", "", 0, ""},
        {1, L"6A8(2)", "", 0, ""},
        {2, L"C14@150(2)", "", 0, ""},
        {6, L"C10@150*300/200", "", 0, ""},
        {4, L"C12@150/250(4-1)", "", 1, "GJSL=0,JB=C,d=12,jj=150,jmjj=150,fjmjj=250"},
        {4, L"C12@150(4-1)/250(2)", "", 1, "GJSL=0,JB=C,d=12,jj=150,jmjj=150,fjmjj=250"},
        // Blanks around the separators and at the ends.
        {1, L" C10 @ 150 ", "", 1, "GJSL=0,JB=C,d=10,jj=150,jmjj=150"},
        {4, L"A8 @ 100 / 200 (2)", "", 1, "GJSL=0,JB=A,d=8,jj=100,jmjj=100,fjmjj=200"},
        {6, L"C10@150 * 300", "", 1, "GJSL=0,JB=C,d=10,jj1=150,jj2=300"},
        // Any other form parses as form 1.
        {9, L"2C25@100", "", 1, "GJSL=2,JB=C,d=25,jj=100,jmjj=100"},
        {0, L"2C25", "", 1, "GJSL=2,JB=C,d=25,jj=0,jmjj=0"},
    };
    CXDF_RegularExp parser;
    EXPECT_EQ(1, parser.Check(0));
    for (const Case& c : cases) {
        CParms parms = ListOf(c.before);
        EXPECT_EQ(c.matched, CXDF_RegularExp::ParseByForm(tavrin::ItemForm(c.form), c.text, &parms)) << c.form << " " << CString(c.text).ToUtf8();
        EXPECT_EQ(c.after, Flat(parms)) << c.form << " " << CString(c.text).ToUtf8();
    }
}

// A slip in typing would be read as some other bar (spacing 15 for "C10@15O",
// 1 for "C10@1e15", 5 bars for "4.5C16"): every form refuses it.
TEST(WizardParser, FormsRefuseTypingSlips)
{
    const wchar_t* const slips[] = {
        L"C10@15O", L"C10@1,50", L"4C16,", L"C10@1E15", L"4.5C16", L"C10@150 ABC", L"X C10@150", L"-C10@150",
        L"C10@150 0", L"A8@100/200(2)X", L"C10@150*300*", L"2C16#250#", L"N2C25@150;", L"C10@@150", L"",
    };
    for (int form = 1; form <= 8; ++form)
        for (const wchar_t* text : slips) {
            CParms parms;
            parms.Add(L"x", L"1");
            EXPECT_EQ(0, CXDF_RegularExp::ParseByForm(tavrin::ItemForm(form), text, &parms)) << form << " " << CString(text).ToUtf8();
            EXPECT_EQ(form == 8 ? "x=1" : "", Flat(parms)) << form << " " << CString(text).ToUtf8();
        }
    CParms rows;
    for (const wchar_t* text : {L"4C25+2C22/2C2O", L"4C25+", L"4C25,2C22", L"C25 4/2.5", L"C25 4/2 ABC"}) {
        EXPECT_EQ(0, CXDF_RegularExp::ParseMultiRowBars(text, &rows)) << CString(text).ToUtf8();
        EXPECT_EQ(0, CXDF_RegularExp::ParseCountBar(text, &rows)) << CString(text).ToUtf8();
    }
    EXPECT_EQ(0, CXDF_RegularExp::ParseRowCounts(L"C25 4/2.5", &rows));
}

// What a form leaves unread of a text it reads only without its tail, so that
// the message can say it; nothing where the form reads the text, or where the
// text would not read without the tail either.
TEST(WizardParser, TailAFormDoesNotRead)
{
    const struct { int form; const wchar_t* text; const char* tail; } cases[] = {
        {1, L"C10@150/200", "/200"},
        {2, L"C14@150(2)", "(2)"},
        {1, L"A8@100/200(4-1)", "/200(4-1)"},
        {1, L" C10 @ 150 / 200 ", "/200"},
        {3, L"2C16#250(2)", "(2)"},
        {4, L"C10@150/200(2)", ""},
        {1, L"C10@150", ""},
        {1, L"C10@15O/200", ""},
        {1, L"C10@150/200/300", ""},
        {1, L"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tail, CXDF_RegularExp::UnreadTail(tavrin::ItemForm(c.form), c.text).ToUtf8()) << c.form << " " << CString(c.text).ToUtf8();
}

// The anchorage and diameter lookups read the first bar of a text whose bars
// their own items read whole.
TEST(WizardParser, FirstBarOfALongerText)
{
    const struct { int form; const wchar_t* text; const char* after; } cases[] = {
        {2, L"2C22+2C20", "GJSL=2,JB=C,d=22,jj=0,jmjj=0"},
        {1, L"G4C12", "GJSL=0,JB=G,d=4,jj=0,jmjj=0"},
        {4, L"C8@100(4-1)", "GJSL=0,JB=C,d=8,jj=100,jmjj=100,fjmjj=100"},
    };
    for (const auto& c : cases) {
        CParms parms;
        EXPECT_EQ(1, CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm(c.form), c.text, &parms));
        EXPECT_EQ(c.after, Flat(parms)) << CString(c.text).ToUtf8();
    }
}

TEST(WizardParser, NamedParsersAreTheForms)
{
    typedef int (*Parser)(CString, CParms*);
    const Parser parsers[] = {CXDF_RegularExp::ParseBarSpec,          CXDF_RegularExp::ParsePrefixedBarSpec,
                              CXDF_RegularExp::ParseHangerBarSpec,    CXDF_RegularExp::ParseStirrupSpec,
                              CXDF_RegularExp::ParsePrefixedBarSpec2, CXDF_RegularExp::ParseTwoSpacingSpec,
                              CXDF_RegularExp::ParseBarSpec2,         CXDF_RegularExp::ParseBarSpecScaled};
    for (int form = 1; form <= 8; ++form) {
        for (const wchar_t* text : {L"N2C25@150", L"2C16#250", L"A8@100/200(2)", L"C10@150*300"}) {
            CParms named, byForm;
            EXPECT_EQ(CXDF_RegularExp::ParseByForm(tavrin::ItemForm(form), text, &byForm), parsers[form - 1](text, &named));
            EXPECT_EQ(Flat(byForm), Flat(named)) << form;
        }
    }
}

TEST(WizardParser, CaptionsAndTypes)
{
    CParms parms;
    ASSERT_EQ(1, CXDF_RegularExp::ParseStirrupSpec(L"A8@100/200", &parms));
    const char* const captions[] = {"数量", "类型", "直径", "间距", "加密间距", "非加密间距"};
    const int types[] = {2, 1, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(captions[i], parms.GetAt(i)->GetCaption().ToUtf8());
        EXPECT_EQ(types[i], parms.GetAt(i)->GetType());
    }
    CParms two, hanger;
    CXDF_RegularExp::ParseTwoSpacingSpec(L"C10@150*300", &two);
    EXPECT_EQ("间距1", two.GetParm(L"jj1")->GetCaption().ToUtf8());
    EXPECT_EQ("间距2", two.GetParm(L"jj2")->GetCaption().ToUtf8());
    CXDF_RegularExp::ParseHangerBarSpec(L"2C16#250", &hanger);
    EXPECT_EQ("次梁宽", hanger.GetParm(L"clk")->GetCaption().ToUtf8());
}

TEST(WizardParser, BadTextsAnswerWithinLimits)
{
    // Many kilobytes: no grade letter, or one far away; the answer is a plain match or none.
    CParms parms;
    EXPECT_EQ(0, CXDF_RegularExp::ParseBarSpec(CString(std::wstring(60000, L'1').c_str()), &parms));
    // Thousands of digits before the bar, or after it.
    EXPECT_EQ(0, CXDF_RegularExp::ParseBarSpec(CString((std::wstring(3000, L'1') + L"x2C12").c_str()), &parms));
    EXPECT_EQ("", Flat(parms));
    EXPECT_EQ(0, CXDF_RegularExp::ParseBarSpec(CString((L"2C12@" + std::wstring(3000, L'1') + L"O").c_str()), &parms));
    const int m = CXDF_RegularExp::ParseMultiRowBars(CString((std::wstring(20000, L'+') + L"C12").c_str()), &parms);
    EXPECT_TRUE(m == 0 || m == 1);
    // A count beyond the int range stays text here; readers saturate it.
    ASSERT_EQ(1, CXDF_RegularExp::ParseBarSpec(L"99999999999C12", &parms));
    EXPECT_EQ("99999999999", parms.GetValue(L"GJSL").ToUtf8());
    EXPECT_EQ(2147483647, numbertext::Integer(parms.GetValue(L"GJSL")));
}

TEST(WizardParser, MultiRowReaders)
{
    CParms rows;
    ASSERT_EQ(1, CXDF_RegularExp::ParseCountBar(L"C12", &rows));
    EXPECT_EQ("GJSL=1,JB=C,d=12", Flat(rows));

    // First item of the first row, the last first item of a later row, then
    // the further items of the first row and of the later rows.
    ASSERT_EQ(1, CXDF_RegularExp::ParseMultiRowBars(L"4C25+2C22/2C20+2C18@100", &rows));
    EXPECT_EQ("4C25@100=1,2C20@100=2,2C22@100=1,2C18@100=2", Flat(rows));
    ASSERT_EQ(1, CXDF_RegularExp::ParseMultiRowBars(L"4C25/2C25/2C20", &rows));
    EXPECT_EQ("4C25=1,2C20=2", Flat(rows));
    EXPECT_EQ(0, CXDF_RegularExp::ParseMultiRowBars(L"xyz", &rows));
    EXPECT_EQ("", Flat(rows));

    // Row counts keep what the list held.
    CParms counts;
    counts.Add(L"x", L"1");
    ASSERT_EQ(1, CXDF_RegularExp::ParseRowCounts(L"C25 4/2/2", &counts));
    EXPECT_EQ("x=1,4C25=1,2C25=2,2C25=2", Flat(counts));
    CParms prefixed;
    ASSERT_EQ(1, CXDF_RegularExp::ParseRowCounts(L"N6C25 4/2@100", &prefixed));
    EXPECT_EQ("N4C25@100=1,N2C25@100=2", Flat(prefixed));
    CParms none;
    ASSERT_EQ(1, CXDF_RegularExp::ParseRowCounts(L"C25", &none));
    EXPECT_EQ("", Flat(none));
}

TEST(WizardParser, IsMatchTakesTheWholeText)
{
    const CString p1 = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?";
    EXPECT_EQ(1, CXDF_RegularExp::IsMatch(p1, L"2C25@100"));
    EXPECT_EQ(0, CXDF_RegularExp::IsMatch(p1, L"2C25@100x"));
    EXPECT_EQ(0, CXDF_RegularExp::IsMatch(p1, L""));
}

} // namespace
