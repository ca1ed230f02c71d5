#pragma once
// The parts of one bar text ("N2C10@150/200(2)": a mark, a count, the bar, a
// spacing, a second spacing, legs) and whether an item reads each part it
// gives. A part an item does not read would be dropped without a word: the
// text would calculate as another one. Such a text is refused, saying which
// part would be left unread.
#include "platform/mfc/CString.h"

namespace tavrin {

// What a reader says of a text that is not of its item's form.
inline constexpr const wchar_t kUnreadBar[] = L"not a bar text of its item's form";

enum BarPart : unsigned
{
    kPartMark = 1,           // "N" or "G" before the bar
    kPartCount = 2,          // the count before the grade letter
    kPartSpacing = 4,        // after "@" or "-"
    kPartSecondSpacing = 8,  // after "/"
    kPartStarSpacing = 16,   // after "*"
    kPartLegs = 32,          // in parentheses
};

// How an item reads a bar text.
struct BarReading
{
    unsigned reads = 0;               // the parts it reads
    const wchar_t* countFrom = nullptr; // what its count comes from, as the user knows it, where the text's would be dropped
    bool countOrSpacing = false;      // it counts its bars by one of them, and would drop the other
    bool needsSpacing = false;        // it counts its bars from the spacing, and no other way
};

// The parts one bar text writes ("" for a part it leaves out), each with its
// separator: "N", "2", "@150", "(2)", "/200" or "*600", "(2)".
struct BarParts
{
    CString mark, count, spacing, legs, second, secondLegs;
};

// The parts of a text of one bar (blanks aside, lower case read as upper);
// false for a text of no one-bar form.
bool ReadBarParts(const CString& text, BarParts& parts);

// Empty when the item reads every part the text gives and the text gives
// what the item needs; else why it does not ("its item reads no second
// spacing, and "/300" would be left unread"). A text of no one-bar form
// (the reader's own check judges it) gives an empty answer.
CString UnreadPart(const CString& text, const BarReading& reading);

// "its item reads <reads>, and "<part>" would be left unread".
CString LeftUnread(const wchar_t* reads, const CString& part);

// kUnreadBar, followed by why when there is a reason.
CString UnreadBarProblem(const CString& why);

// What is said of an empty bar text in a row of a table that gives the
// bar's figure (or length) and count: the row means a bar, and would make none.
inline constexpr const wchar_t kEmptyBarOfRow[] =
    L"empty, while its row gives the bar's shape and count: the row's bars are left out";

// Whether a table row's bar text is empty while the row gives a figure and a
// count (neither empty nor "0"): a row that would be dropped without a word.
bool EmptyBarOfRow(const CString& text, const CString& figure, const CString& count);

} // namespace tavrin
