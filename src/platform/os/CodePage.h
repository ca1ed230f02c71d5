#pragma once
// Narrow text ↔ wide text.
//
// The "ANSI code page" of the original platform (the thread's and the system's, which
// are the same here) is the character set of the locale that the environment names
// (LC_ALL, LC_CTYPE, LANG), looked up once without changing the process's own locale.
// When that locale is the plain C/POSIX one (ASCII), or cannot be read, UTF-8 is taken:
// ASCII is a subset of it and Chinese texts must survive a log round trip.
//
// Other code pages (GBK for the module's own narrow literals, UTF-16LE for files with a
// byte-order mark) convert through iconv; converters are opened once per code page.
// Conversions never fail: a byte sequence that is not valid in the source code page
// becomes U+FFFD, a character the target code page cannot hold becomes "?".
#include <string>
#include "platform/mfc/CString.h"

class CodePage
{
public:
    // The iconv name of the ANSI code page ("UTF-8" on our machines).
    static const char* AnsiName();
    static bool AnsiIsUtf8();

    static std::wstring AnsiToWide(const char* bytes, size_t length);
    static std::wstring AnsiToWide(const std::string& bytes) { return AnsiToWide(bytes.data(), bytes.size()); }
    static std::string WideToAnsi(const wchar_t* text, size_t length);
    static std::string WideToAnsi(const std::wstring& text) { return WideToAnsi(text.data(), text.size()); }

    static std::wstring GbkToWide(const char* bytes, size_t length) { return ToWide("GBK", bytes, length); }
    static std::wstring GbkToWide(const std::string& bytes) { return ToWide("GBK", bytes.data(), bytes.size()); }
    static std::string WideToGbk(const std::wstring& text) { return FromWide("GBK", text.data(), text.size()); }

    // UTF-16LE bytes without a byte-order mark (an odd last byte is dropped).
    static std::wstring Utf16LeToWide(const char* bytes, size_t length);

    // Any code page iconv knows, by its iconv name ("GBK", "UTF-8", "UTF-16LE", ...).
    // An unknown code page gives an empty result.
    static std::wstring ToWide(const char* codePage, const char* bytes, size_t length);
    static std::string FromWide(const char* codePage, const wchar_t* text, size_t length);
};
