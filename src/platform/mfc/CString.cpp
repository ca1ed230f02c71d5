#include "platform/mfc/CString.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <cwctype>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

size_t FirstNonUtf8Byte(const char* s, size_t n, bool nul)
{
    size_t i = 0;
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0 && nul)
            return i;
        int len;
        unsigned cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return i;
        }
        if (i + len > n)
            return i;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += len;
    }
    return std::string::npos;
}

std::wstring Utf8ToWide(const std::string& s)
{
    std::wstring out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        int extra;
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out += L'\xFFFD'; ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) { out += L'\xFFFD'; ++i; continue; }
        out += static_cast<wchar_t>(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

unsigned char* PutUtf8(unsigned char* o, wchar_t c)
{
    const uint32_t cp = static_cast<uint32_t>(c);
    if (cp < 0x80) {
        *o++ = static_cast<unsigned char>(cp);
    } else if (cp < 0x800) {
        *o++ = static_cast<unsigned char>(0xC0 | (cp >> 6));
        *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *o++ = static_cast<unsigned char>(0xE0 | (cp >> 12));
        *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        *o++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
        *o++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
        *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else {
        *o++ = 0xEF;
        *o++ = 0xBF;
        *o++ = 0xBD;
    }
    return o;
}

// True when the 16 characters at s are ASCII, with their bytes then at o.
bool PutAscii16(unsigned char* o, const wchar_t* s)
{
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4, "four lanes of 32 bits per vector");
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 12));
    const __m128i high = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), _mm_set1_epi32(~0x7F));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(high, _mm_setzero_si128())) != 0xFFFF)
        return false;
    // Every lane is below 0x80: both narrowings keep it as it is.
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), bytes);
    return true;
#else
    uint32_t any = 0;
    for (size_t k = 0; k < 16; ++k)
        any |= static_cast<uint32_t>(s[k]);
    if (any >= 0x80)
        return false;
    for (size_t k = 0; k < 16; ++k)
        o[k] = static_cast<unsigned char>(s[k]);
    return true;
#endif
}

} // namespace

size_t WideToUtf8Into(char* out, const wchar_t* s, size_t length)
{
    unsigned char* o = reinterpret_cast<unsigned char*>(out);
    const unsigned char* const begin = o;
    // Logged run texts are nearly all ASCII: taken sixteen characters at a time,
    // a block holding any other character one by one.
    constexpr size_t kBlock = 16;
    size_t i = 0;
    while (i + kBlock <= length) {
        if (PutAscii16(o, s + i)) {
            o += kBlock;
        } else {
            for (size_t k = 0; k < kBlock; ++k)
                o = PutUtf8(o, s[i + k]);
        }
        i += kBlock;
    }
    for (; i < length; ++i)
        o = PutUtf8(o, s[i]);
    return static_cast<size_t>(o - begin);
}

std::string WideToUtf8(const wchar_t* s, size_t length)
{
    // Written in place into room for the longest form, then cut to size: logs
    // hand whole rule scripts here, mostly ASCII.
    std::string out(length * 4, '\0');
    out.resize(WideToUtf8Into(&out[0], s, length));
    return out;
}

std::string WideToUtf8(const std::wstring& s)
{
    return WideToUtf8(s.data(), s.size());
}

CString::CString(const char* utf8) : m_s(utf8 ? Utf8ToWide(utf8) : std::wstring()) {}
CString::CString(const std::string& utf8) : m_s(Utf8ToWide(utf8)) {}

std::string CString::ToUtf8() const { return WideToUtf8(m_s); }

wchar_t CString::GetAt(int i) const
{
    if (i < 0 || i > GetLength())
        throw CInvalidArgException();
    return i == GetLength() ? L'\0' : m_s[static_cast<size_t>(i)];
}

void CString::SetAt(int i, wchar_t ch)
{
    if (i < 0 || i >= GetLength())
        throw CInvalidArgException();
    m_s[static_cast<size_t>(i)] = ch;
}

CString CString::Left(int count) const
{
    if (count <= 0) return CString();
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return CString();
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* set) const
{
    size_t n = m_s.find_first_not_of(set ? set : L"");
    return CString(n == std::wstring::npos ? m_s : m_s.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* set) const
{
    size_t n = m_s.find_first_of(set ? set : L"");
    return CString(n == std::wstring::npos ? m_s : m_s.substr(0, n));
}

CString CString::Tokenize(const wchar_t* tokens, int& start) const
{
    if (start < 0 || start >= GetLength()) { start = -1; return CString(); }
    const wchar_t* set = tokens ? tokens : L"";
    size_t b = m_s.find_first_not_of(set, static_cast<size_t>(start));
    if (b == std::wstring::npos) { start = -1; return CString(); }
    size_t e = m_s.find_first_of(set, b);
    if (e == std::wstring::npos) e = m_s.size();
    start = static_cast<int>(e + 1);
    return CString(m_s.substr(b, e - b));
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0) start = 0;
    if (start >= GetLength()) return -1;
    size_t p = m_s.find(ch, static_cast<size_t>(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub) return -1;
    if (start < 0) start = 0;
    if (start > GetLength()) return -1;
    size_t p = m_s.find(sub, static_cast<size_t>(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(wchar_t ch) const
{
    size_t p = m_s.rfind(ch);
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const wchar_t* set) const
{
    size_t p = m_s.find_first_of(set ? set : L"");
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (!oldText || !*oldText) return 0;
    const std::wstring from(oldText);
    const std::wstring to(newText ? newText : L"");
    size_t p = m_s.find(from);
    if (p == std::wstring::npos) return 0;
    std::wstring out;
    out.reserve(m_s.size());
    size_t last = 0;
    int count = 0;
    while (p != std::wstring::npos) {
        out.append(m_s, last, p - last);
        out += to;
        last = p + from.size();
        ++count;
        p = m_s.find(from, last);
    }
    out.append(m_s, last, std::wstring::npos);
    m_s.swap(out);
    return count;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (auto& c : m_s)
        if (c == oldCh) { c = newCh; ++count; }
    return count;
}

int CString::Remove(wchar_t ch)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, const wchar_t* text)
{
    if (index < 0) index = 0;
    if (index > GetLength()) index = GetLength();
    if (text) m_s.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Insert(int index, wchar_t ch)
{
    const wchar_t t[2] = {ch, 0};
    return Insert(index, t);
}

int CString::Delete(int index, int count)
{
    if (index < 0) index = 0;
    if (count > 0 && index < GetLength())
        m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}


CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_s.size() && blanks::IsBlank(m_s[i])) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    size_t i = 0;
    while (i < m_s.size() && m_s[i] == ch) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(const wchar_t* set)
{
    size_t i = m_s.find_first_not_of(set ? set : L"");
    m_s.erase(0, i == std::wstring::npos ? m_s.size() : i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && blanks::IsBlank(m_s[n - 1])) --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    size_t n = m_s.size();
    while (n > 0 && m_s[n - 1] == ch) --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(const wchar_t* set)
{
    size_t i = m_s.find_last_not_of(set ? set : L"");
    m_s.resize(i == std::wstring::npos ? 0 : i + 1);
    return *this;
}

// Case mapping is ASCII-only, as the system's notations are ASCII letters; a
// locale-dependent towupper would make results depend on the host's settings.
CString& CString::MakeUpper()
{
    for (auto& c : m_s)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& c : m_s)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

// MFC's wide Format reads %s and %c as wide; glibc's wide printf reads them as
// narrow. Rewrite the conversions once so the C library does the rest.
static std::wstring TranslateFormat(const wchar_t* f)
{
    std::wstring out;
    if (!f) return out;
    while (*f) {
        if (*f != L'%') { out += *f++; continue; }
        out += *f++;
        if (*f == L'%') { out += *f++; continue; }
        // flags, width, precision: a width's and a precision's figures are copied through
        auto copyFigures = [&] {
            while (*f && (std::iswdigit(static_cast<wint_t>(*f)) || *f == L'*')) out += *f++;
        };
        while (*f && std::wcschr(L"-+ #0", *f)) out += *f++;
        copyFigures();
        if (*f == L'.') {
            out += *f++;
            copyFigures();
        }
        bool sized = false;
        if (f[0] == L'I' && f[1] == L'6' && f[2] == L'4') { out += L"ll"; f += 3; sized = true; }
        else if (f[0] == L'I' && f[1] == L'3' && f[2] == L'2') { f += 3; sized = true; }
        else {
            while (*f && std::wcschr(L"hlLqjzt", *f)) { out += *f++; sized = true; }
        }
        if (!*f) break;
        wchar_t conv = *f++;
        if (!sized && conv == L's') out += L"ls";
        else if (!sized && conv == L'c') out += L"lc";
        else if (conv == L'S') out += L's';
        else if (conv == L'C') out += L'c';
        else out += conv;
    }
    return out;
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    // A lone "%d" is by far the commonest format (counts, rows, millimetres):
    // written directly, without the library's formatting machinery.
    if (format && format[0] == L'%' && format[1] == L'd' && format[2] == L'\0') {
        va_list copy;
        va_copy(copy, args);
        const int value = va_arg(copy, int);
        va_end(copy);
        wchar_t digits[16];
        wchar_t* end = digits + 16;
        wchar_t* p = end;
        unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
        do {
            *--p = static_cast<wchar_t>(L'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) *--p = L'-';
        m_s.assign(p, static_cast<size_t>(end - p));
        return;
    }
    const std::wstring fmt = TranslateFormat(format);
    wchar_t small[256];
    va_list first;
    va_copy(first, args);
    const int written = std::vswprintf(small, 256, fmt.c_str(), first);
    va_end(first);
    if (written >= 0 && written < 256) {
        m_s.assign(small, static_cast<size_t>(written));
        return;
    }
    std::vector<wchar_t> buf(1024);
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        int n = std::vswprintf(buf.data(), buf.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buf.size()) {
            m_s.assign(buf.data(), static_cast<size_t>(n));
            return;
        }
        // vswprintf reports -1 both for a short buffer and for a bad conversion.
        if (buf.size() > (1u << 24)) { m_s.clear(); return; }
        buf.resize(buf.size() * 4);
    }
}

void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

wchar_t CString::StandInForNul(const wchar_t* format, const FormatText* texts, std::wstring* held, size_t count)
{
    auto holdsNul = [](const FormatText& t) { return t.whole && std::wmemchr(t.text, L'\0', t.length); };
    if (std::none_of(texts, texts + count, holdsNul)) return 0;
    // The noncharacters first (U+FDD0...): no text is meant to hold one.
    wchar_t standIn = 0xFDD0;
    auto heldBy = [&](wchar_t c) {
        if (format && std::wcschr(format, c)) return true;
        return std::any_of(texts, texts + count, [c](const FormatText& t) { return t.text && std::wmemchr(t.text, c, t.length); });
    };
    while (heldBy(standIn)) ++standIn;
    for (size_t i = 0; i < count; ++i)
        if (holdsNul(texts[i])) {
            held[i].assign(texts[i].text, texts[i].length);
            std::replace(held[i].begin(), held[i].end(), L'\0', standIn);
        }
    return standIn;
}

void CString::AppendFormat(const wchar_t* format, ...)
{
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_s += tail.m_s;
}

int CString::Compare(const wchar_t* other) const
{
    int c = m_s.compare(other ? other : L"");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const
{
    CString a(*this), b(other);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

// The number a text begins with, read whole ("1e-9" is 0.000000001); an int
// takes its whole part, cut toward 0 and held to the int's range.
