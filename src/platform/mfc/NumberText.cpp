#include "platform/mfc/NumberText.h"
#include "platform/mfc/Blanks.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <string>
#include <utility>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

const wchar_t* SkipDigits(const wchar_t* p)
{
    while (IsDigit(*p)) ++p;
    return p;
}

// The value of a number's text of ASCII characters, correctly rounded and in
// the "C" locale whatever the host set.
double ValueOf(const char* first, const char* last)
{
    double value = 0;
    const std::from_chars_result r = std::from_chars(first, last, value);
    if (r.ec == std::errc() && r.ptr == last) return value;
    // Beyond the doubles either way: the C reader gives infinity or 0 for it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(std::string(first, last).c_str(), nullptr, c);
}

}   // namespace

const wchar_t* numbertext::Read(const wchar_t* text, double& value, Form form)
{
    value = 0;
    if (!text) return text;
    const wchar_t* p = text;
    const bool negative = *p == L'-';
    if (*p == L'+' || *p == L'-') ++p;
    const wchar_t* digits = p;
    p = SkipDigits(p);
    const wchar_t* wholeEnd = p;
    bool any = p > digits;
    if (form != Form::Whole && *p == L'.') {
        const wchar_t* fraction = p + 1;
        const wchar_t* end = SkipDigits(fraction);
        if (any || end > fraction) {
            any = true;
            p = end;
        }
    }
    if (!any) return text;
    if (form == Form::Full && (*p == L'e' || *p == L'E')) {
        const wchar_t* q = p + 1;
        if (*q == L'+' || *q == L'-') ++q;
        if (IsDigit(*q)) p = SkipDigits(q);
    }
    // Most numbers are a few digits alone.
    if (p == wholeEnd && p - digits <= 18) {
        long long whole = 0;
        for (const wchar_t* d = digits; d < p; ++d) whole = whole * 10 + (*d - L'0');
        value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        return p;
    }
    char small[64];
    std::string large;
    char* narrow = small;
    const size_t length = static_cast<size_t>(p - digits);
    if (length > sizeof small) {
        large.resize(length);
        narrow = &large[0];
    }
    for (size_t i = 0; i < length; ++i) narrow[i] = static_cast<char>(digits[i]);
    const double magnitude = ValueOf(narrow, narrow + length);
    value = negative ? -magnitude : magnitude;
    return p;
}

bool numbertext::ReadWhole(const wchar_t* text, double& value, Form form)
{
    if (!text) return false;
    const wchar_t* start = blanks::Skip(text);
    double read = 0;
    const wchar_t* end = Read(start, read, form);
    if (end == start || *blanks::Skip(end)) return false;
    value = read;
    return true;
}

namespace {

// The whole number a code in its form begins with: 0 for one that begins
// with a letter ("C30"). Only codes are read so (CodeInteger).
double Leading(const wchar_t* code)
{
    double value = 0;
    numbertext::Read(code, value, numbertext::Form::Whole);
    return value;
}

int IntegerOf(double v)
{
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// A handful is enough to name what stopped a component; a loop over a bad
// table must not grow the list without end.
constexpr size_t kUnreadKept = 8;
thread_local std::vector<numbertext::Unread> t_unread;
// How many notes this thread made (Note), and how many before the call
// that began last outside a calculation (BeginCall).
thread_local unsigned long long t_noted = 0;
thread_local unsigned long long t_callBegan = 0;
// Components being calculated on this thread (numbertext::Calculation).
thread_local int t_calculating = 0;
// What was noted outside a component's calculation (SetAside).
thread_local std::vector<numbertext::Unread> t_aside;
// The innermost cache being built on this thread (numbertext::Keeping).
thread_local numbertext::Keeping* t_keeping = nullptr;
// The tests' hook on the integers read (SetIntegerRead).
numbertext::IntegerRead g_integerRead = nullptr;
// The component's values with a fraction (WatchFractions).
thread_local std::vector<numbertext::Fraction> t_fractions;
// The input rows the fractions' rows number (WatchFractions).
thread_local const void* t_fractionRows = nullptr;

}   // namespace

double numbertext::Number(const wchar_t* text, const wchar_t* what)
{
    if (!text) return 0;
    double value = 0;
    if (ReadWhole(text, value) && std::isfinite(value)) return value;
    if (!*blanks::Skip(text)) return 0;
    Note(text, what);
    return 0;
}

bool numbertext::BelowZero(double number)
{
    // Half a thousandth rounds away from 0, as a figure's decimals are kept.
    return std::round(number * 1000) < 0;
}

bool numbertext::AboveZero(double number)
{
    return std::round(number * 1000) > 0;
}

void numbertext::Note(const wchar_t* text, const wchar_t* what)
{
    Note(text, what, nullptr);
}

void numbertext::Note(const wchar_t* text, const wchar_t* what, const wchar_t* where)
{
    Note(text, what, where, nullptr);
}

void numbertext::Note(const wchar_t* text, const wchar_t* what, const wchar_t* where, const wchar_t* problem)
{
    Note(Unread{what ? what : L"", text ? text : L"", where ? where : L"", problem ? problem : L""});
}

void numbertext::NoteAt(const wchar_t* text, const wchar_t* what, int row, const wchar_t* problem)
{
    Note(Unread{what ? what : L"", text ? text : L"", L"", problem ? problem : L"", row});
}

void numbertext::Note(const Unread& note)
{
    for (Keeping* k = t_keeping; k; k = k->m_outer) k->m_kept.Add(note);
    ++t_noted;
    if (t_unread.size() < kUnreadKept) t_unread.push_back(note);
}

void numbertext::Kept::Add(const Unread& note)
{
    // A value read for every row of a loop is one fault, kept once.
    for (const Unread& n : m_notes)
        if (n.what == note.what && n.text == note.text && n.where == note.where && n.problem == note.problem &&
            n.row == note.row)
            return;
    if (m_notes.size() < kUnreadKept) m_notes.push_back(note);
}

void numbertext::Kept::Replay() const
{
    for (const Unread& n : m_notes) Note(n);
}

numbertext::Keeping::Keeping(Kept& kept) : m_kept(kept), m_outer(t_keeping) { t_keeping = this; }

numbertext::Keeping::~Keeping() { t_keeping = m_outer; }

int numbertext::Integer(const wchar_t* text, const wchar_t* what)
{
    return IntegerOfNumber(Number(text, what), text ? text : L"", what);
}

int numbertext::IntegerAt(const wchar_t* text, const wchar_t* what, int row)
{
    return IntegerOfNumber(Number(text, what), text ? text : L"", what, row);
}

int numbertext::IntegerOfNumber(double number, const wchar_t* text, const wchar_t* what, int row)
{
    const int value = IntegerOf(number);
    if (!what) return value;
    // A number beyond the int range is no fraction dropped: the readers of
    // sizes and counts hold such a number to the range themselves.
    const bool dropped = number != value && std::fabs(number) < 2147483648.0;
    if (!g_integerRead && !(dropped && !t_fractions.empty())) return value;
    std::wstring written;
    if (!text) {
        // The shortest text that reads back as the number.
        char digits[64];
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, number);
        written.assign(digits, r.ptr);
    }
    const wchar_t* read = text ? text : written.c_str();
    if (g_integerRead) g_integerRead(what, read, value, row);
    // A reader that knows its row marks that row's value; one that does not,
    // every value of the name holding the text.
    if (dropped)
        for (Fraction& f : t_fractions)
            if (!f.readAsInteger && (row == 0 || f.row == row) && f.text == read && f.Names(what)) {
                f.readAsInteger = true;
                f.integer = value;
            }
    return value;
}

bool numbertext::Fraction::Names(const wchar_t* what) const
{
    if (row == 0) return field == what;
    size_t i = 0;
    for (; what[i] && i < field.size(); ++i)
        if (std::towlower(static_cast<wint_t>(what[i])) != std::towlower(static_cast<wint_t>(field[i]))) return false;
    return !what[i] && i == field.size();
}

void numbertext::WatchFractions(std::vector<Fraction> fractions, const void* inputRows)
{
    t_fractions = std::move(fractions);
    t_fractionRows = t_fractions.empty() ? nullptr : inputRows;
}

int numbertext::WatchedRow(const void* rows, int storedRow)
{
    return rows && rows == t_fractionRows ? storedRow : 0;
}

std::vector<numbertext::Fraction> numbertext::TakeFractions()
{
    std::vector<Fraction> taken;
    taken.swap(t_fractions);
    t_fractionRows = nullptr;
    return taken;
}

numbertext::IntegerRead numbertext::SetIntegerRead(IntegerRead hook)
{
    std::swap(hook, g_integerRead);
    return hook;
}

namespace {

// Whole numbers joined by "*" (at least two), then an optional "+" and one more;
// or a whole number alone.
bool IsCombinedType(const wchar_t* p)
{
    const wchar_t* end = SkipDigits(p);
    if (end == p) return false;
    if (!*end) return true;
    int factors = 1;
    for (p = end; *p == L'*'; p = end, ++factors)
        if ((end = SkipDigits(p + 1)) == p + 1) return false;
    if (factors < 2) return false;
    if (*p == L'+') {
        end = SkipDigits(p + 1);
        if (end == p + 1) return false;
        p = end;
    }
    return !*p;
}

}   // namespace

namespace {

// The concrete grades the rules know: the one list of them. A grade is one of
// them with its "C" or its digits alone ("30" is C30), or empty (none given);
// the check of the grade fields reads the same form.
const wchar_t kGradeCodes[] = L"C10,C15,C20,C25,C30,C35,C40,C45,C50,C55,C60,C65,C70,C75,C80";

}   // namespace

bool numbertext::InForm(const wchar_t* code, CodeForm form)
{
    if (!code) code = L"";
    switch (form) {
    case CodeForm::Grade: {
        if (!*code) return true;
        const wchar_t* digits = code[0] == L'C' ? code + 1 : code;
        const wchar_t* end = SkipDigits(digits);
        if (end == digits || *end) return false;
        // One of the grades, its digits as the list writes them.
        const size_t n = static_cast<size_t>(end - digits);
        for (const wchar_t* entry = kGradeCodes; *entry;) {
            const wchar_t* next = std::wcschr(entry, L',');
            const wchar_t* stop = next ? next : entry + std::wcslen(entry);
            if (static_cast<size_t>(stop - entry) == n + 1 && std::wcsncmp(entry + 1, digits, n) == 0) return true;
            entry = next ? next + 1 : stop;
        }
        return false;
    }
    case CodeForm::CombinedType: return IsCombinedType(code);
    case CodeForm::RowName: {
        const wchar_t* end = SkipDigits(code);
        return end > code && end[0] == L'.' && end[1];
    }
    case CodeForm::LapLength: {
        const wchar_t* end = SkipDigits(code);
        return end > code && (!*end || (end[0] == L'*' && end[1] == L'd' && !end[2]));
    }
    }
    return false;
}

const wchar_t* numbertext::FormProblem(CodeForm form)
{
    switch (form) {
    case CodeForm::Grade: return L"not a concrete grade the rules know (C10 to C80, with its \"C\" or its digits alone)";
    case CodeForm::CombinedType:
        return L"not a combined type (a whole number, or whole numbers joined by \"*\" with an optional \"+\" and "
               L"one more)";
    case CodeForm::RowName: return L"not a row name (its span number, \".\", the bar's name)";
    case CodeForm::LapLength: return L"not a lap length (a whole number times d, or a whole number)";
    }
    return L"not a code";
}

bool numbertext::HoldToForm(const wchar_t* code, CodeForm form, const wchar_t* what, const wchar_t* where)
{
    if (InForm(code, form)) return true;
    Note(code, what, where, FormProblem(form));
    return false;
}

int numbertext::CodeInteger(const wchar_t* code, CodeForm form, const wchar_t* what, const wchar_t* where)
{
    return HoldToForm(code, form, what, where) ? IntegerOf(Leading(code)) : 0;
}

std::vector<numbertext::Unread> numbertext::TakeUnread()
{
    std::vector<Unread> taken;
    taken.swap(t_unread);
    return taken;
}

bool numbertext::AnyUnread()
{
    return !t_unread.empty() && (t_calculating > 0 || t_noted > t_callBegan);
}

numbertext::Calculation::Calculation()
{
    ++t_calculating;
}

numbertext::Calculation::~Calculation()
{
    --t_calculating;
}

void numbertext::BeginCall()
{
    if (t_calculating == 0) t_callBegan = t_noted;
}

void numbertext::SetAside()
{
    for (Unread& u : t_unread)
        if (t_aside.size() < kUnreadKept) t_aside.push_back(std::move(u));
    t_unread.clear();
}

std::vector<numbertext::Unread> numbertext::TakeAside()
{
    SetAside();
    std::vector<Unread> taken;
    taken.swap(t_aside);
    return taken;
}

bool numbertext::Canonical(const wchar_t* text, std::wstring& canonical)
{
    double value = 0;
    if (!ReadWhole(text, value) || !std::isfinite(value)) return false;
    if (value == 0) value = 0;   // "-0" is 0
    const double magnitude = std::fabs(value);
    char digits[400];
    const bool fixed = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21);
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value,
                                                 fixed ? std::chars_format::fixed : std::chars_format::scientific);
    std::wstring out;
    bool exponent = false, exponentDigit = false;
    for (const char* c = digits; c < r.ptr; ++c) {
        if (*c == 'e') {
            exponent = true;
            out += L'e';
            continue;
        }
        // "1e-07" is written "1e-7" and "1e21" "1e+21", as a script writes them.
        if (exponent && !exponentDigit) {
            if (*c == '+' || *c == '-') {
                out += static_cast<wchar_t>(*c);
                continue;
            }
            if (*c == '0' && c + 1 < r.ptr) continue;
            exponentDigit = true;
        }
        out += static_cast<wchar_t>(*c);
    }
    canonical.swap(out);
    return true;
}

bool numbertext::IsNumberWord(const wchar_t* word, size_t length)
{
    if (!word || length < 2) return false;
    if (word[0] == L'e' || word[0] == L'E') {
        size_t i = 1;
        while (i < length && IsDigit(word[i])) ++i;
        if (i == length) return true;
    }
    static const wchar_t* const kWords[] = {L"inf", L"infinity", L"nan"};
    for (const wchar_t* w : kWords) {
        size_t i = 0;
        while (i < length && w[i] && std::towlower(static_cast<wint_t>(word[i])) == static_cast<wint_t>(w[i])) ++i;
        if (i == length && !w[i]) return true;
    }
    return false;
}
