#pragma once
// The current folder moved to a folder for a test's life and put back after,
// for code that writes beside itself (the notation log "error_analyse.log").
#include <unistd.h>

#include <string>

namespace tavrintest {

class WorkingFolder
{
public:
    explicit WorkingFolder(const std::string& folder)
    {
        char buf[4096];
        if (::getcwd(buf, sizeof buf)) m_previous = buf;
        m_moved = ::chdir(folder.c_str()) == 0;
    }
    ~WorkingFolder()
    {
        if (m_moved && !m_previous.empty()) (void)!::chdir(m_previous.c_str());
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool Moved() const { return m_moved; }

private:
    std::string m_previous;
    bool m_moved = false;
};

} // namespace tavrintest
