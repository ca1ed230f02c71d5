#include "platform/os/CodePage.h"
#include <cerrno>
#include <clocale>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <strings.h>

namespace {

std::string DetectAnsiName()
{
    // The environment's locale, read without touching the process's own (a library
    // must not call setlocale behind its host's back).
    locale_t loc = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    std::string name;
    if (loc != static_cast<locale_t>(0)) {
        const char* cs = ::nl_langinfo_l(CODESET, loc);
        if (cs) name = cs;
        ::freelocale(loc);
    }
    if (name.empty() || name == "ANSI_X3.4-1968" || strcasecmp(name.c_str(), "ASCII") == 0 ||
        strcasecmp(name.c_str(), "US-ASCII") == 0)
        name = "UTF-8";
    return name;
}

const std::string& AnsiNameString()
{
    static const std::string name = DetectAnsiName();
    return name;
}

bool IsUtf8Name(const char* n)
{
    return strcasecmp(n, "UTF-8") == 0 || strcasecmp(n, "UTF8") == 0;
}

// One iconv descriptor per (direction, code page), opened on first use.
class Converters
{
public:
    ~Converters()
    {
        for (auto& kv : m_open)
            if (kv.second != reinterpret_cast<iconv_t>(-1)) ::iconv_close(kv.second);
    }
    iconv_t Get(const char* codePage, bool toWide)
    {
        std::string key = (toWide ? "<" : ">") + std::string(codePage);
        auto it = m_open.find(key);
        if (it == m_open.end()) {
            iconv_t cd = toWide ? ::iconv_open("WCHAR_T", codePage) : ::iconv_open(codePage, "WCHAR_T");
            it = m_open.emplace(std::move(key), cd).first;
        }
        if (it->second != reinterpret_cast<iconv_t>(-1))
            ::iconv(it->second, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        return it->second;
    }

private:
    std::map<std::string, iconv_t> m_open;
};

Converters& TheConverters()
{
    thread_local Converters c;
    return c;
}

} // namespace

const char* CodePage::AnsiName()
{
    return AnsiNameString().c_str();
}

bool CodePage::AnsiIsUtf8()
{
    static const bool utf8 = IsUtf8Name(AnsiName());
    return utf8;
}

std::wstring CodePage::AnsiToWide(const char* bytes, size_t length)
{
    if (!bytes || length == 0) return std::wstring();
    if (AnsiIsUtf8()) return Utf8ToWide(std::string(bytes, length));
    return ToWide(AnsiName(), bytes, length);
}

std::string CodePage::WideToAnsi(const wchar_t* text, size_t length)
{
    if (!text || length == 0) return std::string();
    if (AnsiIsUtf8()) return WideToUtf8(text, length);
    return FromWide(AnsiName(), text, length);
}

std::wstring CodePage::Utf16LeToWide(const char* bytes, size_t length)
{
    std::wstring out;
    if (!bytes) return out;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    const size_t units = length / 2;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        uint32_t u = b[2 * i] | (b[2 * i + 1] << 8);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            uint32_t lo = b[2 * i + 2] | (b[2 * i + 3] << 8);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                ++i;
                continue;
            }
        }
        out += (u >= 0xD800 && u <= 0xDFFF) ? L'\xFFFD' : static_cast<wchar_t>(u);
    }
    return out;
}

std::wstring CodePage::ToWide(const char* codePage, const char* bytes, size_t length)
{
    std::wstring out;
    if (!codePage || !bytes || length == 0) return out;
    iconv_t cd = TheConverters().Get(codePage, true);
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.reserve(length);
    char* in = const_cast<char*>(bytes);
    size_t inLeft = length;
    wchar_t buf[1024];
    while (inLeft > 0) {
        char* o = reinterpret_cast<char*>(buf);
        size_t oLeft = sizeof buf;
        size_t r = ::iconv(cd, &in, &inLeft, &o, &oLeft);
        const int err = errno;
        out.append(buf, (sizeof buf - oLeft) / sizeof(wchar_t));
        if (r != static_cast<size_t>(-1)) continue;
        if (err == E2BIG) continue;
        out += L'\xFFFD';
        if (err == EILSEQ) {
            ++in;
            --inLeft;
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            break; // EINVAL: a sequence cut off at the end
        }
    }
    return out;
}

std::string CodePage::FromWide(const char* codePage, const wchar_t* text, size_t length)
{
    std::string out;
    if (!codePage || !text || length == 0) return out;
    iconv_t cd = TheConverters().Get(codePage, false);
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.reserve(length * 2);
    char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text));
    size_t inLeft = length * sizeof(wchar_t);
    char buf[4096];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = ::iconv(cd, &in, &inLeft, &o, &oLeft);
        const int err = errno;
        out.append(buf, sizeof buf - oLeft);
        if (r != static_cast<size_t>(-1)) continue;
        if (err == E2BIG) continue;
        if (err != EILSEQ && err != EINVAL) break;
        out += '?';
        in += sizeof(wchar_t);
        inLeft = inLeft >= sizeof(wchar_t) ? inLeft - sizeof(wchar_t) : 0;
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Close a stateful encoding's shift sequence.
    char* o = buf;
    size_t oLeft = sizeof buf;
    ::iconv(cd, nullptr, nullptr, &o, &oLeft);
    out.append(buf, sizeof buf - oLeft);
    return out;
}
