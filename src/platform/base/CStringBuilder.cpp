#include "platform/base/CStringBuilder.h"
#include <cstdarg>

CStringBuilder& CStringBuilder::AppendFormat(const wchar_t* format, ...)
{
    CString piece;
    va_list args;
    va_start(args, format);
    piece.FormatV(format, args);
    va_end(args);
    m_s += piece.str();
    return *this;
}
