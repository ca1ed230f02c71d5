#pragma once
// A wide string with the MFC CString operations the system uses. wchar_t is
// UTF-32 here, so one Chinese character is one unit for Left, Mid and GetLength.
#include <string>
#include <functional>
#include <cstdarg>
#include <cwchar>
#include <type_traits>
#include <utility>
#include "platform/mfc/MfcTypes.h"

class TAVRIN_API CString
{
public:
    CString() = default;
    CString(const wchar_t* s) : m_s(s ? s : L"") {}
    CString(const wchar_t* s, int length) : m_s(s ? std::wstring(s, length < 0 ? 0 : length) : std::wstring()) {}
    CString(wchar_t ch, int repeat = 1) : m_s(repeat > 0 ? repeat : 0, ch) {}
    CString(const std::wstring& s) : m_s(s) {}
    CString(std::wstring&& s) noexcept : m_s(std::move(s)) {}
    // Narrow texts are taken as UTF-8 (the process code page on our machines).
    CString(const char* utf8);
    CString(const std::string& utf8);

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // As MFC, the terminator may be read: GetAt(GetLength()) is L'\0', so testing the
    // first character of an empty text, or the second of a one-character text, answers
    // no character instead of failing. Any other index outside the text raises
    // CInvalidArgException (SetAt: any index outside the text). Mid(i, 1) is the form
    // that never raises.
    wchar_t GetAt(int i) const;
    void SetAt(int i, wchar_t ch);
    wchar_t operator[](int i) const { return GetAt(i); }
    operator const wchar_t*() const { return m_s.c_str(); }
    const wchar_t* GetString() const { return m_s.c_str(); }
    const std::wstring& str() const { return m_s; }
    std::wstring& str() { return m_s; }
    std::string ToUtf8() const;

    // MFC clamps out-of-range arguments instead of failing; so do we.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* set) const;
    CString SpanExcluding(const wchar_t* set) const;
    CString Tokenize(const wchar_t* tokens, int& start) const;

    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* set) const;

    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Remove(wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Insert(int index, wchar_t ch);
    int Delete(int index, int count = 1);

    // Without the blanks of the one set (Blanks.h) or the characters given.
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* set);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // printf-style, as MFC's wide Format: %s and %c take wide arguments, %S a narrow text.
    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormat(const wchar_t* format, ...);
    // The same with a CString for a %s: the text is written whole, a NUL in
    // it included (a text of the project may hold one, and a pointer to it
    // would end there), so hand Format the CString, not its GetString().
    template <class... A, class = std::enable_if_t<(std::is_same_v<A, CString> || ...)>>
    void Format(const wchar_t* format, const A&... args)
    {
        FormatWhole(std::index_sequence_for<A...>(), format, args...);
    }
    template <class... A, class = std::enable_if_t<(std::is_same_v<A, CString> || ...)>>
    void AppendFormat(const wchar_t* format, const A&... args)
    {
        CString tail;
        tail.Format(format, args...);
        m_s += tail.m_s;
    }

    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    CString& operator=(const wchar_t* s) { m_s = s ? s : L""; return *this; }
    // Assigning L'\0' (the terminator GetAt answers past the end) empties the text, as in MFC.
    CString& operator=(wchar_t ch) { if (ch) m_s.assign(1, ch); else m_s.clear(); return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
    CString& operator+=(wchar_t ch) { m_s += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_s + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_s); }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_s + b); }
    friend CString operator+(wchar_t a, const CString& b) { return CString(a + b.m_s); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
    friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return b.m_s < a.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b.m_s < a.m_s); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a.m_s < b.m_s); }
    friend bool operator<(const CString& a, const wchar_t* b) { return a.m_s.compare(b ? b : L"") < 0; }
    friend bool operator>(const CString& a, const wchar_t* b) { return a.m_s.compare(b ? b : L"") > 0; }
    friend bool operator<=(const CString& a, const wchar_t* b) { return a.m_s.compare(b ? b : L"") <= 0; }
    friend bool operator>=(const CString& a, const wchar_t* b) { return a.m_s.compare(b ? b : L"") >= 0; }

private:
    // A text argument of Format: its characters (up to a NUL for a pointer).
    struct FormatText {
        const wchar_t* text = nullptr;
        size_t length = 0;
        bool whole = false;     // a CString's: written whole
    };
    static FormatText TextOf(const CString& s) { return {s.m_s.data(), s.m_s.size(), true}; }
    static FormatText TextOf(const wchar_t* s) { return {s, s ? std::wcslen(s) : 0, false}; }
    template <class T>
    static FormatText TextOf(const T&) { return {}; }
    // A character none of the texts holds, to stand for a NUL of a CString's
    // while the C library formats (which ends a text at its NUL); held[i]
    // gets the text of a CString that holds a NUL with it in place. 0 when
    // no CString holds a NUL.
    static wchar_t StandInForNul(const wchar_t* format, const FormatText* texts, std::wstring* held, size_t count);
    static const wchar_t* Passed(const CString& s, const std::wstring& held)
    {
        return held.empty() ? s.m_s.c_str() : held.c_str();
    }
    template <class T>
    static const T& Passed(const T& value, const std::wstring&) { return value; }
    template <size_t... I, class... A>
    void FormatWhole(std::index_sequence<I...>, const wchar_t* format, const A&... args)
    {
        const FormatText texts[] = {TextOf(args)...};
        std::wstring held[sizeof...(A)];
        const wchar_t standIn = StandInForNul(format, texts, held, sizeof...(A));
        Format(format, Passed(args, held[I])...);
        if (standIn)
            for (wchar_t& c : m_s)
                if (c == standIn) c = L'\0';
    }

    std::wstring m_s;
};

typedef CString CStringW;

namespace std {
template <> struct hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
}

// The decimal text of an integer, as "%d" writes it, without a formatted print
// (parameter lists are filled with many of them for every script run).
inline CString IntToCString(long long value)
{
    wchar_t buffer[24];
    wchar_t* end = buffer + 24;
    wchar_t* p = end;
    unsigned long long u = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<wchar_t>(L'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0) *--p = L'-';
    return CString(std::wstring(p, end));
}


// The offset of the first byte of a text that is not UTF-8 (an overlong
// form, a surrogate, a value beyond Unicode, a cut sequence), or npos. A NUL
// is UTF-8, but no value may hold one: with nul, it counts as bad too.
TAVRIN_API size_t FirstNonUtf8Byte(const char* s, size_t n, bool nul);

// UTF-8 ↔ wide, without locale dependence.
TAVRIN_API std::wstring Utf8ToWide(const std::string& s);
TAVRIN_API std::string WideToUtf8(const std::wstring& s);
TAVRIN_API std::string WideToUtf8(const wchar_t* s, size_t length);
// The same bytes written into room the caller keeps (out has room for 4 *
// length bytes), for writers that convert long texts over and over; the bytes written.
TAVRIN_API size_t WideToUtf8Into(char* out, const wchar_t* s, size_t length);
