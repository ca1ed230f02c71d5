#include "HostArgs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "HostPrint.h"
#include "platform/os/OsFile.h"
#include "platform/steel/RowRanges.h"

namespace host {

const char* const kUsage =
    "usage: tavrin create FOLDER PROJECT.db\n"
    "       tavrin calc PROJECT.db [COMPONENT_ID...]\n"
    "       tavrin results PROJECT.db COMPONENT_ID [--csv]\n"
    "       tavrin bill PROJECT.db [--csv]\n"
    "       tavrin upgrade PROJECT.db\n"
    "       tavrin --help | --version\n";

CString ArgText(const char* arg)
{
    return OsFile::NameText(arg);
}

int BadUsage(const CString& problem)
{
    Err(problem);
    std::fputs(kUsage, stderr);
    return 2;
}

int WrongCount(const char* command)
{
    return BadUsage(CString("wrong number of arguments for ") + CString(command));
}

// Any option but "--csv" where allowed is an argument error.
Args SplitArgs(int argc, char** argv, bool allowCsv)
{
    Args args;
    for (int i = 2; i < argc; ++i) {
        if (allowCsv && std::strcmp(argv[i], "--csv") == 0) {
            args.csv = true;
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            args.status = BadUsage(L"unknown option: " + ArgText(argv[i]));
            return args;
        } else {
            args.pos.push_back(argv[i]);
        }
    }
    return args;
}

bool ParseId(const char* s, long long& out)
{
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (!*s || *end || errno == ERANGE || v < rowranges::kFirstComponentId) return false;
    out = v;
    return true;
}

} // namespace host
