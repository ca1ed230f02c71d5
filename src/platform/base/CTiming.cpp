#include "platform/base/CTiming.h"
#include <cstring>
#include "platform/os/CodePage.h"
#include "platform/os/OsTime.h"

CTiming::Sink CTiming::s_sink = nullptr;

namespace {

bool IsValidUtf8(const unsigned char* s)
{
    while (*s) {
        int extra = *s < 0x80 ? 0 : (*s & 0xE0) == 0xC0 ? 1 : (*s & 0xF0) == 0xE0 ? 2 : (*s & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) return false;
        for (int k = 1; k <= extra; ++k)
            if ((s[k] & 0xC0) != 0x80) return false;
        s += extra + 1;
    }
    return true;
}

CString Decode(const void* text, bool wide)
{
    if (!text) return CString();
    if (wide) return CString(static_cast<const wchar_t*>(text));
    const char* n = static_cast<const char*>(text);
    if (IsValidUtf8(reinterpret_cast<const unsigned char*>(n))) return CString(n);
    return CString(CodePage::GbkToWide(n, std::strlen(n)));
}

} // namespace

CTiming::Sink CTiming::SetSink(Sink sink)
{
    Sink previous = s_sink;
    s_sink = sink;
    return previous;
}

void CTiming::Start()
{
    m_running = true;
    m_start = OsTime::GetTickCount();
}

void CTiming::Stop()
{
    m_running = false;
    const DWORD elapsed = OsTime::TicksBetween(m_start, OsTime::GetTickCount());
    if (s_sink) s_sink(Decode(m_name, m_nameWide), Decode(m_tag, m_tagWide), elapsed, m_write);
}
