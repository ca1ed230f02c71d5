#pragma once
// Millisecond ticks and local-time texts.
#include <ctime>
#include "platform/mfc/CString.h"

class OsTime
{
public:
    // Milliseconds since an arbitrary start (the monotonic clock), cut to 32 bits: it
    // wraps after about 49.7 days, like the original platform's tick count. Take
    // differences with TicksBetween (unsigned arithmetic), never compare ticks directly.
    static DWORD GetTickCount();
    static DWORD TicksBetween(DWORD start, DWORD end) { return end - start; }

    // The local time now, formatted with strftime-style conversions. Numeric fields
    // are formatted here, not by the C library, so that the "#" flag of the original
    // platform works: "%#m" is the month without a leading zero, and likewise "%#d",
    // "%#H", "%#I", "%#M", "%#S", "%#j", "%#y", "%#Y". "%%" is a percent sign; other
    // conversions go to wcsftime; every other character (Chinese text, full-width
    // punctuation, "\r\n\t") is copied as it stands.
    static CString FormatLocalTime(const wchar_t* format);
    static CString FormatTime(const wchar_t* format, const std::tm& time);
};
