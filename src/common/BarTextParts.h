#pragma once
// The parts of one bar text ("N2C10@150/200(2)": a mark, a count, the bar, a
// spacing, a second spacing, legs) and what an item does with each part it
// gives. A part is read when the item uses it or hands it to its rule script;
// a part its item's notation writes but the item leaves aside is named, and
// the text calculates as the item reads it; a part of no notation of the item
// would be dropped without a word, so such a text is refused, saying which.
#include <vector>

#include "platform/mfc/CString.h"

namespace tavrin {

// An item's notation form, 1 to 8 as the rebar-item step takes it (any other
// reads as 1), and beside it what the item reads beyond its form: bars laid
// at a spacing ("C10@150": slab and footing meshes, stair flights' bars)
// count by it, and a text without one gives them none.
// Stirrups an item counts from the text's count or its spacing ("10A8",
// "A8@150") take neither from anywhere else: a text with neither gives none.
// The constructor is explicit: an int does not turn into a form where a form
// is asked for, so each form is written out where it is made (ItemForm(1) for
// one that needs nothing beside it). An item step called with the form's
// number alone reads the form its caller set beside it (FormBeside), and
// ItemForm(number), needing nothing, where none was set.
struct ItemForm {
    int number;
    bool needsSpacing;
    bool needsCountOrSpacing;
    explicit constexpr ItemForm(int number, bool needsSpacing = false, bool needsCountOrSpacing = false)
        : number(number), needsSpacing(needsSpacing), needsCountOrSpacing(needsCountOrSpacing)
    {
    }
    friend constexpr bool operator==(const ItemForm& a, const ItemForm& b)
    {
        return a.number == b.number && a.needsSpacing == b.needsSpacing &&
               a.needsCountOrSpacing == b.needsCountOrSpacing;
    }
    friend constexpr bool operator!=(const ItemForm& a, const ItemForm& b) { return !(a == b); }
};

// What a reader says of a text that is not of its item's form.
inline constexpr const wchar_t kUnreadBar[] = L"not a bar text of its item's form";

// The words every line naming a part left unread ends with: a user (and a
// test) finds such lines by them.
inline constexpr const wchar_t kNotReadByItem[] = L"is not read by this item";

enum BarPart : unsigned
{
    kPartMark = 1,           // "N" or "G" before the bar
    kPartCount = 2,          // the count before the grade letter
    kPartSpacing = 4,        // after "@" or "-"
    kPartSecondSpacing = 8,  // after "/"
    kPartStarSpacing = 16,   // after "*"
    kPartLegs = 32,          // in parentheses, after the first spacing
    kPartSecondLegs = 64,    // in parentheses, after the second spacing
};

// How an item treats a bar text's parts.
struct BarReading
{
    unsigned reads = 0;                 // the parts it reads
    unsigned names = 0;                 // the parts its notation writes and it leaves unread
    const wchar_t* countFrom = nullptr; // the field its count comes from, as the user knows it, said with a count named
    bool needsSpacing = false;          // it counts its bars from the spacing, and no other way
    bool stopsAtLegs = false;           // its reader ends at the legs: what follows them is unread
    // Last, so that the readings written in full before it keep their order.
    bool needsCountOrSpacing = false;   // it counts its bars from the count or the spacing, and no other way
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

// What an item makes of a text: empty when every part it gives is read or
// named and it gives what the item needs; else why not ("its item reads no
// second spacing, and "/300" would be left unread"). The parts named go to
// named, one line each ("the count 2 is not read by this item: its count
// comes from GJGS"). A text of no one-bar form (the reader's own check judges
// it) gives an empty answer and names nothing.
CString SettleParts(const CString& text, const BarReading& reading, std::vector<CString>* named = nullptr);

// The parts a text its item takes (SettleParts finds no fault) gives and the
// item names unread (BarPart bits; a second spacing and its legs after legs
// where its reader ends at the legs). A part named reaches no run: its reader
// hands on what the text gives without it (no count; the first spacing as the
// second). 0 for a text of no one-bar form.
unsigned NamedParts(const CString& text, const BarReading& reading);

// "the <part> is not read by this item", and why where there is a reason.
CString NotRead(const CString& part, const CString& why = CString());

// "its item reads <reads>, and "<part>" would be left unread".
CString LeftUnread(const wchar_t* reads, const CString& part);

// Why a text that gives neither a count nor a spacing is refused by an item
// that counts its bars from one of them ("A8" for stirrups): its rule would
// count them by a spacing of 0.
inline constexpr const wchar_t kNeitherCountNorSpacing[] =
    L"its item counts its bars from a count or a spacing, and the text gives neither";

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
