#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/CMap.h"

TEST(CString, FormatFollowsMfcWideConventions)
{
    CString name(L"箍筋");
    struct { CString got; const wchar_t* want; } cases[] = {
        {[&] { CString s; s.Format(L"%d.%s%2d", 1, (const wchar_t*)name, 1); return s; }(), L"1.箍筋 1"},
        {[&] { CString s; s.Format(L"%.f", 2.5); return s; }(), L"2"},
        {[&] { CString s; s.Format(L"%.f", 3.5); return s; }(), L"4"},
        {[&] { CString s; s.Format(L"%.3f|%.1f|%0.3f", 1.0 / 3, 6.0, 2.0); return s; }(), L"0.333|6.0|2.000"},
        {[&] { CString s; s.Format(L"%f", 420.0); return s; }(), L"420.000000"},
        {[&] { CString s; s.Format(L"%d~%d.", 3, 5); return s; }(), L"3~5."},
        {[&] { CString s; s.Format(L"%S|%c", "narrow", L'筋'); return s; }(), L"narrow|筋"},
        {[&] { CString s; s.Format(L"100%%"); return s; }(), L"100%"},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    CString big;
    big.Format(L"%s", std::wstring(5000, L'x').c_str());
    EXPECT_EQ(big.GetLength(), 5000);
}

// A CString handed to Format is written whole: a text of the project may
// hold a NUL, where a pointer to it would end. Width and precision count
// its characters, NUL among them; a stand-in for the NUL never shows.
TEST(CString, FormatWritesACStringWhole)
{
    const CString nul(std::wstring(L"2~3\0" L"999", 7));
    const CString mark(std::wstring(L"\xFDD0\0", 2));
    struct { CString got; std::wstring want; } cases[] = {
        {[&] { CString s; s.Format(L"floor %d is named \"%s\"", 2, nul); return s; }(), L"floor 2 is named \"" + nul.str() + L"\""},
        {[&] { CString s; s.Format(L"[%s|%s|%s]", nul, L"lit", CString(L"b")); return s; }(), L"[" + nul.str() + L"|lit|b]"},
        {[&] { CString s; s.Format(L"%9s|%-9s|%.4s", nul, nul, nul); return s; }(),
         L"  " + nul.str() + L"|" + nul.str() + L"  |" + nul.str().substr(0, 4)},
        {[&] { CString s; s.Format(L"\xFDD1%s%s", mark, nul); return s; }(), L"\xFDD1" + mark.str() + nul.str()},
        {[&] { CString s(L"a"); s.AppendFormat(L"%s%d", nul, 7); return s; }(), L"a" + nul.str() + L"7"},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.got.str(), c.want);
}

TEST(CString, SubstringsClampLikeMfc)
{
    CString s(L"4C25+2C22");
    EXPECT_EQ(s.Left(2), L"4C");
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Mid(5), L"2C22");
    EXPECT_EQ(s.Mid(20), L"");
    EXPECT_EQ(s.Mid(-3, 2), L"4C");
    EXPECT_EQ(s.Right(3), L"C22");
    EXPECT_EQ(s.Find(L'+'), 4);
    EXPECT_EQ(s.Find(L"C", 2), 6);
    EXPECT_EQ(s.Find(L"C", 50), -1);
    EXPECT_EQ(CString(L"上部筋").Left(1), L"上");
    // Second character of a figure number; the text after the first "." of a row name.
    EXPECT_EQ(CString(L"1002").Mid(1, 1), L"0");
    EXPECT_EQ(CString(L"5").Mid(1, 1), L"");
    CString row(L"3.箍筋 1");
    EXPECT_EQ(row.Mid(row.Find(L'.') + 1), L"箍筋 1");
}

TEST(CString, ReplaceTrimCaseAndCompare)
{
    CString s(L"d*d+dd");
    EXPECT_EQ(s.Replace(L"d", L"25"), 4);
    EXPECT_EQ(s, L"25*25+2525");
    CString t(L"  \t x y \r\n");
    EXPECT_EQ(CString(t).TrimLeft(), L"x y \r\n");
    EXPECT_EQ(t.Trim(), L"x y");
    CString u(L"c10@100");
    EXPECT_EQ(u.MakeUpper(), L"C10@100");
    EXPECT_TRUE(CString(L"2") <= CString(L"3"));
    EXPECT_TRUE(CString(L"JB") < CString(L"K"));
    EXPECT_EQ(CString(L"Index0").CompareNoCase(L"INDEX0"), 0);
    // The terminator reads as L'\0', as in MFC; beyond it is an error.
    EXPECT_EQ(CString(L"ab").GetAt(1), L'b');
    EXPECT_EQ(CString(L"5")[1], L'\0');
    EXPECT_EQ(CString().GetAt(0), L'\0');
    EXPECT_THROW(CString(L"ab").GetAt(3), CInvalidArgException);
    EXPECT_THROW(CString(L"ab").GetAt(-1), CInvalidArgException);
    EXPECT_THROW(CString(L"ab").SetAt(2, L'x'), CInvalidArgException);
    CString th(L"x");
    th = CString(L"5").GetAt(1);
    EXPECT_TRUE(th.IsEmpty());
    th = CString(L"3102").GetAt(1);
    EXPECT_EQ(th, L"1");
}

// A value's number is the text read whole, or none: 0, and the text noted.
// (A code's integer, held to its form, is CodeFormTest's.)
TEST(CString, CodesAndNumbers)
{
    struct { const wchar_t* text; double d; } cases[] = {
        {L"C30", 0}, {L"20.5", 20.5}, {L"  -7x", -7}, {L"+3", 3},
        {L"", 0}, {L"1.7", 1.7}, {L"abc", 0}, {L".5", 0.5}, {L"1e3", 1000},
        {L"1e-9", 1e-9}, {L"9e-7", 9e-7}, {L"0.000000001", 1e-9}, {L" 2.5E+2 ", 250},
        {L"-1.9e0", -1.9}, {L"1e21", 1e21}, {L"-1e21", -1e21},
        {L"1e999", HUGE_VAL}, {L"1e-999", 0}, {L"99999999999999999999", 1e20},
        {L"4E25@200", 4}, {L"2e3跨", 2}, {L"1.5e2x", 1.5}, {L"1e", 1}, {L"1e+", 1},
        {L"-", 0}, {L".", 0}, {L"0x10", 0}, {L"NaN", 0}, {L"inf", 0},
    };
    numbertext::TakeUnread();
    for (auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        double whole = 0;
        const bool number = numbertext::ReadWhole(c.text, whole) && std::isfinite(whole);
        EXPECT_DOUBLE_EQ(numbertext::Number(c.text, L"v"), number ? c.d : 0);
        const bool blank = !*blanks::Skip(c.text);
        EXPECT_EQ(number || blank ? 0u : 1u, numbertext::TakeUnread().size());
    }
}

TEST(CString, Utf8RoundTrip)
{
    const std::string u8 = "属于短柱，钢筋归并到了下层柱！";
    CString s(u8.c_str());
    EXPECT_EQ(s.GetLength(), 15);
    EXPECT_EQ(s.ToUtf8(), u8);
}

// The conversion takes ASCII sixteen characters at a time: every mix of ASCII and
// wider characters, at every position of a block and across its end, gives the
// bytes of the character-by-character form.
TEST(CString, Utf8OfEveryMixMatchesCharacterByCharacter)
{
    auto oneByOne = [](const std::wstring& w) {
        std::string out;
        for (wchar_t c : w) {
            const uint32_t cp = static_cast<uint32_t>(c);
            if (cp < 0x80) {
                out += static_cast<char>(cp);
            } else if (cp < 0x800) {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else if (cp < 0x110000) {
                out += static_cast<char>(0xF0 | (cp >> 18));
                out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                out += "\xEF\xBF\xBD";
            }
        }
        return out;
    };
    const wchar_t kChars[] = {L'a', L'\0', L'\x7F', L'\x80', L'\x7FF', L'\x800', L'\xD800', L'\xFFFF', L'\x3000',
                              L'\x94A2', static_cast<wchar_t>(0x10000), static_cast<wchar_t>(0x10FFFF),
                              static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)};
    std::mt19937 random(56);
    for (int round = 0; round < 3000; ++round) {
        std::wstring w(random() % 70, L'x');
        for (wchar_t& c : w)
            if (random() % 6 == 0)
                c = kChars[random() % (sizeof kChars / sizeof kChars[0])];
        EXPECT_EQ(WideToUtf8(w), oneByOne(w)) << round;
    }
}

TEST(Containers, ArrayBoundsAndMapWalk)
{
    CStringArray a;
    a.Add(L"a");
    a.InsertAt(0, CString(L"b"));
    EXPECT_EQ(a[0], L"b");
    EXPECT_THROW(a.GetAt(2), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(1, 2), CInvalidArgException);
    // Position 0 swapped for another script and restored.
    const CString kept = a.GetAt(0);
    a.SetAt(0, L"23106");
    EXPECT_EQ(a[0], L"23106");
    a.SetAt(0, kept);
    EXPECT_EQ(a[0], L"b");
    EXPECT_THROW(a.SetAt(2, L"x"), CInvalidArgException);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);

    // Arrays of owned pointers: insert after i (also at the end), swap, remove.
    int cells[4] = {0, 1, 2, 3};
    CArray<int*, int*> p;
    p.Add(&cells[0]);
    p.Add(&cells[2]);
    p.InsertAt(0 + 1, &cells[1]);
    p.InsertAt(p.GetSize(), &cells[3]);
    std::swap(p[0], p[3]);
    std::vector<int> order;
    for (int* c : p) order.push_back(*c);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 0}));
    p.RemoveAt(1);
    EXPECT_EQ(p.GetSize(), 3);
    EXPECT_EQ(*p[1], 2);
    EXPECT_THROW(p.InsertAt(-1, &cells[0]), CInvalidArgException);
    CMap<int, int, int, int> m(10);
    m[3] = 30;
    m.SetAt(1, 10);
    POSITION pos = m.GetStartPosition();
    int k, v, sum = 0;
    while (pos) { m.GetNextAssoc(pos, k, v); sum += k * v; }
    EXPECT_EQ(sum, 100);
    EXPECT_FALSE(m.Lookup(2, v));
}
