#pragma once
// The command-line host run as a user runs it, by a shell command line: the
// helpers the host's tests share.
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace tavrintest {

// Runs the shell command with its standard output read into out. The exit
// status; -1 when it could not be run or did not end normally.
inline int RunCommand(const std::string& cmd, std::string& out)
{
    out.clear();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A case's name as ctest lists it: its letters and digits, spaces as "_".
inline std::string CaseName(const char* text)
{
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        else if (*p == ' ') name += '_';
    return name;
}

// Names each case of a parameterized suite by its "name" member
// (INSTANTIATE_TEST_SUITE_P's last argument).
struct ByCaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return CaseName(info.param.name);
    }
};

} // namespace tavrintest
