#pragma once
// Text, number and file helpers of the base library, called for every bar item.
#include <cwchar>

#include "platform/mfc/Blanks.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

namespace qvcommon {

// Appends to out the pieces of text between occurrences of separator, in order; out is
// not cleared. Empty pieces stay, also a last empty piece after a trailing separator:
// with "|", "a||b" gives a, "", b; "a|" gives a, ""; "|a" gives "", a. An empty text adds
// nothing and returns 0; otherwise 1. An empty separator (no caller passes one) adds
// the whole text as one piece.
TAVRIN_API int Split(const CString& text, const CString& separator, CStringArray& out);

// Splits a list of pairs: entries are separated by `outer`, and each entry holds two
// fields separated by `inner`; field 1 of entry j goes to first[j], field 2 to second[j]
// ("250|1001;300|1002" with ";" and "|" gives first 250, 300 and second 1001, 1002).
// Both lists are cleared first, so entry j of one always belongs to entry j of the other.
// Entries that are empty (a trailing or doubled outer separator) are skipped; an empty
// text is an empty list (result 1). An entry that does not hold exactly two fields
// makes the whole text malformed: result 0 and both lists left empty.
TAVRIN_API int Split(const CString& text, const CString& outer, const CString& inner,
                     CStringArray& first, CStringArray& second);

// 1 when the text is a plain decimal number: an optional leading "-", then "0" alone,
// or "0." and one or more digits, or a digit 1-9 followed by digits with at most one "."
// (a trailing "." allowed). Numeric: 0, -0, 0.5, 12, 12., 12.5. Not numeric: "", "-",
// "0.", "05", "00", ".5", "+5", "1.2.3", "1e5", " 5". A null pointer is not numeric.
TAVRIN_API int IsNumeric(const wchar_t* text);

// Reads a text that is a decimal number and nothing else, blanks around it
// allowed: an optional sign, digits with an optional fraction (".5", "12."
// too), an optional exponent ("1e5"); with whole, digits only after the sign.
// true with value set (possibly not finite: "1e999"); false for anything
// else ("", "NaN", "inf", "0x10", "12abc", "1,5"), value untouched.
TAVRIN_API bool ReadDecimal(const CString& text, double& value, bool whole = false);

// Whether every number written in the text lies in the int range, in which the
// calculation holds sizes, lengths and counts: a text that is one decimal
// number by its whole part (sign and exponent too: "-2147483648" fits, "3e9"
// does not); any other (a section "300*650", an offset "300(250)", a formula) by
// each run of digits, a fraction left out ("0.12345678901" fits) and a minus
// right before it counted. A number beyond the range would be held at its end
// and read as another size.
TAVRIN_API bool NumbersFitInt(const CString& text);

// The value of an arithmetic expression: decimal numbers (an exponent such as 1e-5 is
// read too), + - * / and parentheses, unary signs, blanks anywhere between tokens,
// calls of max and min (of no finite value when any argument is of none).
// Anything else (names, other operators, unbalanced parentheses, an empty text, a null
// pointer) makes the expression malformed and gives 0; nothing is thrown. A result that
// is not a finite number (a division by zero, an overflow) also gives 0, so a count or
// length built on it is 0 rather than a garbage number.
TAVRIN_API double Calc(const wchar_t* expression);
// The same evaluation for a text.
TAVRIN_API double CalcString(const CString& expression);
// The same evaluation, told: false, value untouched, where Calc gives 0 for
// a malformed expression or a result that is no finite number.
TAVRIN_API bool Evaluate(const wchar_t* expression, double& value);
// The same evaluation, telling a malformed expression from one that works
// out to no finite number ("1/0", "0/0", "1e308*10"); value is set for Value alone.
enum class Evaluation { Value, NotFinite, Malformed };
TAVRIN_API Evaluation EvaluateTold(const wchar_t* expression, double& value);

// True when a formula from the project's settings (a lap, anchorage or figure
// formula that a rule script evaluates) is plain arithmetic: decimal numbers,
// names (parameters, the diameter d), + - * /, unary signs, parentheses and
// calls of max, min, abs, sqrt, sin, cos, tan, round, ceil and floor, and of
// every function of the script engine's Math as Math.name (Math.pow), and its
// constants (Math.PI, Math.E, Math.SQRT2: scriptlex::kMathConstants); blanks
// between tokens. A blank text is arithmetic (it stands for 0). Anything else
// ("GJSL=777,56*d", another member, a string, "[") is not.
TAVRIN_API bool IsArithmeticFormula(const CString& formula);
// The same, giving the names of the values such a formula reads (not its
// functions, nor Math.PI), in their order, each as often as written. With
// anyFunction, a call may name any function (one the rule scripts define,
// "ceilCount(Ln/jj)").
TAVRIN_API bool IsArithmeticFormula(const CString& formula, CStringArray& names, bool anyFunction = false);
// Whether a formula is one the engine works out once each of the names
// joined by "|" in names is put in for it ("LaE(La)" among them is one name,
// as its readers put it in whole): arithmetic over those names alone, in the
// runs' grammar (IsArithmeticFormula with anyFunction: Math's functions and
// the shared scripts' own), as what qvcommon::Calc cannot read is worked out
// as a run works it out (QVCommon::WorkedOutLength). The check of a setting
// and the engine that evaluates it judge it by this alone.
TAVRIN_API bool IsFormulaOfNames(const CString& formula, const wchar_t* names);
// The same, giving the formula as the engine reads it, the one text a script
// is handed and the engine works out: each number as EngineNumberText gives
// it ("070" is 70, never the octal 56 the script engine would read; "8.0"
// stays), a "+" sign before a number or another sign left
// out ("+010*LW" is "10*LW"), blanks left out, names, calls and operators as
// written; one number alone is its one text ("-0" is 0). A number no finite
// double holds ("1e999") is in no formula, and neither is a word other readers
// take for a number ("inf", "nan", "e5": numbertext::IsNumberWord), here or
// in IsArithmeticFormula. A blank text reads as "".
TAVRIN_API bool ReadArithmeticFormula(const CString& formula, CString& reading, bool anyFunction = false);
// An unsigned number's text as a script is handed it: as written where the
// script engine reads it as the number reader does ("8.0", "5.6e1"), in its
// one text where it would read another number ("070", the octal 56 to it, is
// "70"). false, out untouched, for any other text (a sign, blanks, "1e999").
TAVRIN_API bool EngineNumberText(const std::wstring& text, std::wstring& out);
// True when a text is a formula as a result row describes a length, in figures
// or in words ("承台长-2*保护层+2*10d", "(净跨+低端max(5d,b/2))*斜度系数"): the
// grammar above, with "^" among the operators and any word for a name, a word
// followed by its arguments in parentheses for a call. A blank text is one.
TAVRIN_API bool IsFormulaInWords(const CString& formula);
// Whether a character ends a word of such a formula: a blank (Blanks.h), an
// operator, a parenthesis or a comma.
inline bool EndsFormulaWord(wchar_t c)
{
    return blanks::IsBlank(c) || (c && std::wcschr(L"+-*/^(),", c));
}

// Puts value in place of every occurrence of name in formula where the name
// stands whole: a letter (an ASCII one, or an ideograph the script engine takes
// in a name), a digit, "_" or "." right before or after it makes it part of
// another name, which keeps its text ("H" of "H1" or of "a.H" stays). The
// neighbours are those of the formula as given, so a value put in is never
// read for names again, and the order in which names are put in changes
// nothing where no name holds another's whole occurrence ("L+H+H1" with H1
// put in before or after H alike). Answers the number of places.
TAVRIN_API int ReplaceWholeName(CString& formula, const CString& name, const CString& value);

// Compares two reals: 0 when they differ by at most tolerance, -1 when a is smaller,
// 1 when a is larger.
TAVRIN_API int CompareDbl(double a, double b, double tolerance = 1e-6);

// value rounded to `digits` decimals (0 to 15), halves away from zero; a decimal half
// that the binary value misses by a rounding error still counts as a half (2.0005 to 3
// digits gives 2.001).
TAVRIN_API double GetNear(double value, int digits);

// value rounded to at most `digits` decimals (0 to 15), without trailing zeros or a
// trailing point: SimpleStr(1.570796, 2) is "1.57", SimpleStr(2.0, 2) is "2",
// SimpleStr(0.5, 2) is "0.5". A result that rounds to zero is "0" (never "-0").
TAVRIN_API CString SimpleStr(double value, int digits);

// The text of a number: at most 15 significant digits, the shortest such text, always
// in plain decimal notation (no exponent, so the text never holds a "-" other than the
// sign and splits safely): 3.14159265358979, 0.5, 12, -2.25. Not a finite number: "0".
TAVRIN_API CString CStr(double value);

// Appends the text to the file in the ANSI code page, creating the file when missing
// and clearing a read-only attribute first (OsFile::Append). Not governed by the
// calculation-log switch. 1 on success, 0 when the file cannot be written.
TAVRIN_API int AppendFileContent(const wchar_t* path, const CString& text);

} // namespace qvcommon
