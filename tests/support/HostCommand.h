#pragma once
// The command-line host run as a user runs it, by a shell command line: the
// helpers the host's tests share.
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tavrintest {

// A finished run of the host: its exit status and what it wrote to standard
// error and standard output. Error comes before output so that a run made as
// {status, err} keeps its message where the checks look for it.
struct HostRun {
    HostRun(int status = -1, std::string err = {}, std::string out = {})
        : status(status), err(std::move(err)), out(std::move(out))
    {
    }
    int status;
    std::string err;
    std::string out;
};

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

// Runs the host with the arguments (quoted as the shell takes them), in
// folder when one is given; its standard output and error kept apart.
inline HostRun Host(const std::string& args, const std::string& folder = "")
{
    namespace fs = std::filesystem;
    const fs::path errFile = fs::temp_directory_path() / ("tavrin-host-err-" + std::to_string(getpid()));
    const std::string in = folder.empty() ? "" : "cd '" + folder + "' && ";
    HostRun r;
    r.status = RunCommand(in + TAVRIN_HOST_EXE + " " + args + " 2>'" + errFile.string() + "'", r.out);
    std::ifstream text(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return r;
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
