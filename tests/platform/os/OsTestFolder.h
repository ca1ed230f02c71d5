#pragma once
// A fresh temporary folder per test, removed afterwards.
#include <cstdlib>
#include <string>
#include <unistd.h>
#include "platform/mfc/CString.h"

class OsTestFolder
{
public:
    OsTestFolder()
    {
        char tmpl[] = "/tmp/tavrin-os-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        m_path = made ? made : "";
    }
    ~OsTestFolder()
    {
        if (!m_path.empty()) std::system(("chmod -R u+w '" + m_path + "' && rm -rf '" + m_path + "'").c_str());
    }
    const std::string& path() const { return m_path; }
    // The folder joined with a name written the system's way ("\x.log").
    CString Join(const wchar_t* name) const { return CString(m_path) + name; }

private:
    std::string m_path;
};
