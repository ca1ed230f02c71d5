#include "HostArgs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "HostPrint.h"
#include "platform/os/OsFile.h"
#include "platform/steel/RowRanges.h"

namespace host {

namespace {

// The commands: their arguments and what each does, one line of the
// description a line of its own. The usage, the list of --help and each
// command's --help are made of them.
const struct {
    const char* name;
    const char* args;
    const char* what;
} kCommands[] = {
    {"create", "FOLDER PROJECT.db",
     "build a project database from a project folder\n(tables/*.sql, tables/*.csv, scripts/...)"},
    {"calc", "PROJECT.db [COMPONENT_ID...]",
     "calculate the given components, or all of them,\nand save their result rows in the project"},
    {"results", "PROJECT.db COMPONENT_ID [--csv]",
     "list the result rows of a component, each with its\nfloor and multiplier, and the weight the bill\ncounts "
     "for it"},
    {"bill", "PROJECT.db [--csv]",
     "bill of quantities: weight by grade and diameter,\nand by component family, and how many components\nit "
     "holds whole; names the others"},
    {"upgrade", "PROJECT.db",
     "bring a project made by an older version to this\nversion's format (calc does it too), put back\ntriggers "
     "and indexes it lacks, remove rows of\ncomponents the project no longer has, and keep\na write-ahead log"},
};

// Each line of text after the indent.
std::string Indented(const char* text, const std::string& indent)
{
    std::string out = indent;
    for (const char* p = text; *p; ++p) {
        out += *p;
        if (*p == '\n') out += indent;
    }
    return out + "\n";
}

// A command's --help, on standard output: its usage and what it does.
int CommandHelp(const char* name)
{
    for (const auto& c : kCommands)
        if (std::strcmp(c.name, name) == 0)
            Put(stdout, std::string("usage: tavrin ") + c.name + " " + c.args + "\n\n" + Indented(c.what, ""));
    return 0;
}

} // namespace

const std::string& Usage()
{
    static const std::string usage = [] {
        std::string text;
        for (const auto& c : kCommands)
            text += std::string(text.empty() ? "usage: " : "       ") + "tavrin " + c.name + " " + c.args + "\n";
        return text + "       tavrin --help | --version | COMMAND --help\n";
    }();
    return usage;
}

std::string CommandList()
{
    std::string list;
    for (const auto& c : kCommands) list += std::string("  ") + c.name + " " + c.args + "\n" + Indented(c.what, "      ");
    return list;
}

CString ArgText(const char* arg)
{
    return OsFile::NameText(arg);
}

int BadUsage(const CString& problem)
{
    Err(problem);
    Put(stderr, Usage());
    return 2;
}

int WrongCount(const char* command)
{
    return BadUsage(CString("wrong number of arguments for ") + CString(command));
}

// Any option but "--csv" where allowed, and "--help", is an argument error.
Args SplitArgs(int argc, char** argv, bool allowCsv)
{
    Args args;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        if (!options) {
            args.pos.push_back(argv[i]);
        } else if (std::strcmp(argv[i], "--") == 0) {
            options = false;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            args.done = true;
            args.status = CommandHelp(argv[1]);
            return args;
        } else if (allowCsv && std::strcmp(argv[i], "--csv") == 0) {
            args.csv = true;
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            args.done = true;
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
