#pragma once

#include <string>
#include <vector>

#include "platform/mfc/MfcTypes.h"

// The one reader of a number's text. Every function that turns a text into a
// number reads it here, so that "1e-9", "0.000000001" and "1E-9" are one number
// wherever they arrive (the script engine writes numbers below 1e-6, and from
// 1e21 up, in exponent form).
namespace numbertext {

// How much of a number's text a reading takes.
enum class Form
{
    Whole,      // an optional sign and digits
    Decimal,    // and a fraction ("2.5", ".5", "5.")
    Full,       // and an exponent ("2.5e-3", "1E21"): "e" with digits after it
};

// Reads the number that starts at text (no blanks skipped) in the given form
// and answers where the reading stopped: text itself, with value 0, when no
// number starts there. A magnitude beyond the doubles reads as infinite, one
// below them as 0.
TAVRIN_API const wchar_t* Read(const wchar_t* text, double& value, Form form = Form::Full);

// Whether the text, blanks at its ends aside (Blanks.h), is a number's text
// whole in the given form; value gets the number then, and is untouched else.
TAVRIN_API bool ReadWhole(const wchar_t* text, double& value, Form form = Form::Full);

// A value's number, where a calculation reads one: the text, blanks at its
// ends aside (Blanks.h), read whole in the Full form. A text of nothing but
// blanks is no value and reads as 0, as an empty cell always has. Any other
// text that is not a finite number's text whole ("2 .98", "16abc", "0x10",
// "1e999") reads as 0 and is noted (TakeUnread), with what names it (a field,
// a table's column): the calculation entry refuses the component that read it
// and names the text, so no prefix of a text is ever taken for its number.
TAVRIN_API double Number(const wchar_t* text, const wchar_t* what = nullptr);

// Whether a number the calculation worked out is below 0 as it keeps it: to
// the 3 decimals of a figure, so that what the rounding of floating-point
// arithmetic leaves of 0 ("0.3-0.1-0.2" works out to -2.8e-17) is 0, while
// -1 is below 0. No number (NaN) is not below 0.
TAVRIN_API bool BelowZero(double number);
// Whether such a number is above 0 as it keeps it: what rounding leaves of
// 0 ("0.1+0.2-0.3" works out to 5.6e-17) is 0, which no size may be. No
// number (NaN) is not above 0.
TAVRIN_API bool AboveZero(double number);

// The integer of a value's number: Number's whole part toward zero ("20.5" is
// 20, "1e3" is 1000; "20abc" is no number and is noted as Number notes it),
// held to the int range. A fraction it drops of a value watched
// (WatchFractions) marks that value.
TAVRIN_API int Integer(const wchar_t* text, const wchar_t* what = nullptr);

// The integer of a cell of the component's input rows (row from 1), which
// the reader read from that row: as Integer, but a fraction it drops marks
// that row's value alone (WatchFractions). Another row that holds the same
// number is another value, which its own readers decide on.
TAVRIN_API int IntegerAt(const wchar_t* text, const wchar_t* what, int row);

// The integer of a number already read of a value it names (what; text: the
// value as it was read, null for the shortest text that reads back as the
// number): the same as Integer of that text, told the same (SetIntegerRead,
// WatchFractions); row: the input row it was read from, as IntegerAt's, or 0
// where the reader does not know one. For readers that hold the number rather
// than its text (a real cell of a data set).
TAVRIN_API int IntegerOfNumber(double number, const wchar_t* text, const wchar_t* what, int row = 0);

// Called with each integer Integer reads of a value it names (what): the text
// and the integer the calculation decides with, and the input row the reader
// said it read it from (IntegerAt; 0: none said). Tests learn from the engine
// itself what it read a field as, and hold the rule scripts to it. Returns the
// hook it replaces; null: none.
using IntegerRead = void (*)(const wchar_t* what, const wchar_t* text, int value, int row);
TAVRIN_API IntegerRead SetIntegerRead(IntegerRead hook);

// A value of the component being calculated whose number has a fraction,
// by where the component keeps it: a cell of its input rows (row from 1), or
// a parameter or shape parameter of that name (row 0), with its text as the
// calculation reads it. A reading of it as an integer (Integer,
// IntegerOfNumber: the reader names the field, and reads that text; a reader
// of an input row says which, IntegerAt) marks it readAsInteger, with the
// integer: the component is then calculated again
// with the value written as that integer, so that the engine and the rule
// scripts read one value. A number the calculation worked out itself is read
// from no such place, whatever its number: it is none of the component's
// values.
struct Fraction
{
    std::wstring field;
    std::wstring text;
    int row = 0;
    bool readAsInteger = false;
    int integer = 0;
    // Whether a reader's name for a value names its field: an input row's
    // field whatever its case, as the rows match their fields.
    TAVRIN_API bool Names(const wchar_t* what) const;
};

// The values of the component being calculated that Integer watches (the
// last call's replaced): one for each value that has a fraction, so that what
// is kept never outgrows the component. inputRows: the component's input rows
// (a data set) whose rows the fractions' rows number, for WatchedRow.
TAVRIN_API void WatchFractions(std::vector<Fraction> fractions, const void* inputRows = nullptr);
// The row a data set's reader names when it reads its stored row storedRow as
// an integer (IntegerAt): that row where rows are the input rows watched, 0
// for any other data set, whose rows are no values of the component.
TAVRIN_API int WatchedRow(const void* rows, int storedRow);
// The values watched, each marked as it was read; forgets them.
TAVRIN_API std::vector<Fraction> TakeFractions();

// Notes a text that a caller read itself (a range, a list entry) and found to
// be no number of the form it reads, as Number notes one: the calculation
// entry refuses the component and names it.
TAVRIN_API void Note(const wchar_t* text, const wchar_t* what);

// The forms of the codes read by the integer they begin with (CodeInteger),
// each as its data writes it. A code is in its form whole: no blanks around it.
enum class CodeForm
{
    Grade,          // a concrete grade: "C" and its digits ("C30"), its digits alone ("30"),
                    // or empty (none given)
    CombinedType,   // a stirrup set-up's combination: a whole number, or whole numbers
                    // joined by "*" with an optional "+" and one more ("2", "2*2", "1*1+1")
    RowName,        // a result row's name: its span number, ".", the bar's name ("1.箍筋 1")
    LapLength,      // a lap length as the lap settings write it: a whole number times d
                    // ("49*d"), or a whole number alone ("0")
};

// Whether a code is written in the form.
TAVRIN_API bool InForm(const wchar_t* code, CodeForm form);

// What a code out of its form is not, as a refusal says it ("not a combined type ...").
TAVRIN_API const wchar_t* FormProblem(CodeForm form);

// Whether a code is written in its form; one that is not is noted (Note,
// with what names it, where its project-wide row, and the form's problem),
// so that the component reading it stops.
TAVRIN_API bool HoldToForm(const wchar_t* code, CodeForm form, const wchar_t* what, const wchar_t* where = nullptr);

// The integer a code begins with, where a code is read so by design: a
// concrete grade "C30" in a number's place reads as 0, a combined type "2*2"
// as 2. The code is held to its form first (HoldToForm): one out of it reads
// as 0 and is noted, so that no prefix of a text that is no such code
// ("2abc", "x") is ever taken for it.
TAVRIN_API int CodeInteger(const wchar_t* code, CodeForm form, const wchar_t* what, const wchar_t* where = nullptr);

// A text Number or Integer could not read, with what named it. where names
// the row of a project-wide table that holds it ("rebar_setting row 29"),
// empty for a component's own value: such a value is the project's fault,
// named once for all the components it stops.
struct Unread
{
    std::wstring what;
    std::wstring text;
    std::wstring where;
    std::wstring problem;   // what it is not; empty: not a number
    int row = 0;            // the component's input row (from 1) that holds it; 0: none said
};

// Notes a text of a project-wide table's row that does not read, as Note
// does, with where that row is.
TAVRIN_API void Note(const wchar_t* text, const wchar_t* what, const wchar_t* where);
// The same for a text that is not what its reader takes, with what it is not
// (a code out of its form).
TAVRIN_API void Note(const wchar_t* text, const wchar_t* what, const wchar_t* where, const wchar_t* problem);
// The same for a text of the component's input rows, of the field what of
// row (from 1), so that it is named in that row.
TAVRIN_API void NoteAt(const wchar_t* text, const wchar_t* what, int row, const wchar_t* problem);
// The note itself, as those above make it.
TAVRIN_API void Note(const Unread& note);

// The notes a reading made, kept with what it read: a value read once and
// kept (a cache of a family, a table, a generation) is used by many
// calculations, and each that uses it must be stopped as the first was, in
// whatever order they run. Replay notes them again for the one using it now.
class TAVRIN_API Kept
{
public:
    bool Empty() const { return m_notes.empty(); }
    void Add(const Unread& note);
    void Replay() const;
    const std::vector<Unread>& Notes() const { return m_notes; }

private:
    std::vector<Unread> m_notes;
};

// While it lives, what this thread notes is kept in kept as well (and in
// the Kept of every Keeping around it): the building of a cache runs inside
// one, and the cache replays kept with each use.
class TAVRIN_API Keeping
{
public:
    explicit Keeping(Kept& kept);
    ~Keeping();
    Keeping(const Keeping&) = delete;
    Keeping& operator=(const Keeping&) = delete;

private:
    friend void Note(const Unread& note);
    Kept& m_kept;
    Keeping* m_outer;
};

// The texts this thread noted since the last call, oldest first (a few at
// most: the first of them stops the component), and forgets them.
TAVRIN_API std::vector<Unread> TakeUnread();

// Whether this thread noted a text since the last TakeUnread: a reading of
// the component being calculated named a value, which stops it, so no rule
// script may run for it any more (it would be handed what was named).
// Outside a component's calculation (Calculation) a note is its call's:
// only one made since the call began (BeginCall) counts, so that nothing
// an earlier call read carries to a later one.
TAVRIN_API bool AnyUnread();

// While it lives, this thread calculates one component: the notes of its
// readings are the component's, until its verdict takes them.
class TAVRIN_API Calculation
{
public:
    Calculation();
    ~Calculation();
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;
};

// A call that obeys what its readings noted (a run of a rule script, the
// text of one) begins. Outside a calculation, what earlier calls noted is
// theirs (their callers take it, TakeUnread), and this call does not obey it.
TAVRIN_API void BeginCall();

// Sets what this thread noted so far aside: a reading made outside any
// component's calculation (before one begins, or after its notes were
// taken) is not a component's fault, and is never dropped either. The
// command that ran it takes them (TakeAside) and fails, naming the first.
TAVRIN_API void SetAside();
// The texts set aside and noted since, oldest first; forgets them.
TAVRIN_API std::vector<Unread> TakeAside();

// The one text of a number however it is written: "+1", "1.0", "1e0" and
// " 1 " are all "1"; "2.50" is "2.5", "-0" is "0". Values that compare a
// number's text with a digit text ("1", "0") then compare numbers. true, with
// canonical set, when the text (blanks at its ends aside) is a finite number's
// text whole, in the Full form; false, canonical untouched, for anything else
// ("", "0x10", "2E22@200", "1e999", "56*d"). The text is the one a script
// writes for the number: digits alone below 1e21, an exponent below 1e-6
// ("1e-7") and from 1e21 up ("1e+21").
TAVRIN_API bool Canonical(const wchar_t* text, std::wstring& canonical);

// Whether a word is one that other readers take for a number, or for a piece
// of one, and this reader does not: "inf", "infinity" and "nan" in any case
// (the C library reads them), and an exponent without its digits before it
// ("e5", "E21"). A value that writes a number so is no number, and a formula
// naming such a word names no value.
TAVRIN_API bool IsNumberWord(const wchar_t* word, size_t length);

}   // namespace numbertext
