#pragma once
// A scoped timer: measures the time from its construction to its destruction and
// hands it to the timing sink. Nothing in the engine reads these measures, so while
// no sink is installed (the normal case) a scope only stores its arguments: it reads
// no clock and copies no text. The names are not copied; pass literals or texts that
// outlive the scope.
//
// Names and tags may be wide or narrow. Narrow ones are decoded for the sink as UTF-8
// when they are valid UTF-8, else as GBK (some of the system's own literal names are
// GBK bytes).
#include "platform/mfc/CString.h"

class TAVRIN_API CTiming
{
public:
    // Receives every finished scope that was opened `active` while a sink was
    // installed: its name, its tag, the elapsed milliseconds and its `write` flag.
    typedef void (*Sink)(const CString& name, const CString& tag, DWORD elapsedMs, bool write);

    CTiming(const wchar_t* name, bool active, const wchar_t* tag, bool write)
        : m_name(name), m_tag(tag), m_nameWide(true), m_tagWide(true), m_write(write) { if (s_sink && active) Start(); }
    CTiming(const char* name, bool active, const char* tag, bool write)
        : m_name(name), m_tag(tag), m_nameWide(false), m_tagWide(false), m_write(write) { if (s_sink && active) Start(); }
    CTiming(const char* name, bool active, const wchar_t* tag, bool write)
        : m_name(name), m_tag(tag), m_nameWide(false), m_tagWide(true), m_write(write) { if (s_sink && active) Start(); }
    CTiming(const wchar_t* name, bool active, const char* tag, bool write)
        : m_name(name), m_tag(tag), m_nameWide(true), m_tagWide(false), m_write(write) { if (s_sink && active) Start(); }
    ~CTiming() { if (m_running) Stop(); }
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    // Installs the sink (null removes it) and returns the previous one. Scopes opened
    // while there was no sink are not reported.
    static Sink SetSink(Sink sink);

private:
    void Start();
    void Stop();

    const void* m_name;
    const void* m_tag;
    bool m_nameWide;
    bool m_tagWide;
    bool m_write;
    bool m_running = false;
    DWORD m_start = 0;
    static Sink s_sink;
};
