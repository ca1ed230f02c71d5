#include "platform/os/OsTime.h"
#include <cwchar>
#include <time.h>

DWORD OsTime::GetTickCount()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<DWORD>(ms); // keeps the low 32 bits: wraps like the original
}

namespace {

void AppendNumber(std::wstring& out, int value, int width, bool noPad)
{
    wchar_t buf[32];
    if (noPad)
        std::swprintf(buf, 32, L"%d", value);
    else
        std::swprintf(buf, 32, L"%0*d", width, value);
    out += buf;
}

} // namespace

CString OsTime::FormatTime(const wchar_t* format, const std::tm& time)
{
    std::wstring out;
    if (!format) return CString();
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        ++p;
        bool noPad = false;
        if (*p == L'#') {
            noPad = true;
            ++p;
        }
        switch (*p) {
        case L'\0': out += L'%'; --p; break; // a lone "%" at the end stays as it is
        case L'%': out += L'%'; break;
        case L'Y': AppendNumber(out, time.tm_year + 1900, 1, true); break;
        case L'y': AppendNumber(out, (time.tm_year + 1900) % 100, 2, noPad); break;
        case L'm': AppendNumber(out, time.tm_mon + 1, 2, noPad); break;
        case L'd': AppendNumber(out, time.tm_mday, 2, noPad); break;
        case L'H': AppendNumber(out, time.tm_hour, 2, noPad); break;
        case L'I': AppendNumber(out, time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12, 2, noPad); break;
        case L'M': AppendNumber(out, time.tm_min, 2, noPad); break;
        case L'S': AppendNumber(out, time.tm_sec, 2, noPad); break;
        case L'j': AppendNumber(out, time.tm_yday + 1, 3, noPad); break;
        default: {
            // Names of days and months and the like: the C library's, without the "#".
            wchar_t one[4] = {L'%', *p, 0, 0};
            if ((*p == L'E' || *p == L'O') && p[1]) {
                ++p;
                one[2] = *p;
            }
            wchar_t buf[256];
            size_t n = std::wcsftime(buf, 256, one, &time);
            out.append(buf, n);
            break;
        }
        }
    }
    return CString(std::move(out));
}

CString OsTime::FormatLocalTime(const wchar_t* format)
{
    const time_t now = ::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return FormatTime(format, local);
}
