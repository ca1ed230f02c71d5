#include "HostArgs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include "HostPrint.h"
#include "platform/os/OsFile.h"
#include "platform/steel/RowRanges.h"

namespace host {

namespace {

// The commands: their arguments and what each does, one line of the
// description a line of its own. The usage, the list of --help and each
// command's --help are made of them.
struct CommandText {
    const char* name;
    const char* args;
    const char* what;
};
const CommandText kCommands[] = {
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
    {"help", "[COMMAND]", "the usage of a command, or this help"},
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

// The command of that name; null when there is none.
const CommandText* Command(const char* name)
{
    for (const auto& c : kCommands)
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

// How many positional arguments a command takes, read from its usage: a
// word in brackets is optional ("[--csv]" is an option, no argument), and
// "..." takes any number.
struct Arity {
    size_t least = 0, most = 0;
    std::vector<std::string> words;  // the names of those it needs, in order
};

Arity CountOf(const char* args)
{
    Arity count;
    std::istringstream in(args);
    for (std::string word; in >> word;) {
        if (word.rfind("[-", 0) == 0) continue;
        const bool optional = word[0] == '[';
        if (word.find("...") != std::string::npos) count.most = SIZE_MAX;
        else if (count.most != SIZE_MAX) ++count.most;
        if (!optional) {
            ++count.least;
            count.words.push_back(word);
        }
    }
    return count;
}

// "wrong number of arguments for create: PROJECT.db missing", or with the
// arguments left over named.
int WrongCount(const char* command, const Arity& count, const std::vector<const char*>& pos)
{
    CString problem = CString("wrong number of arguments for ") + CString(command) + L":";
    if (pos.size() < count.least) {
        for (size_t i = pos.size(); i < count.least; ++i) problem += L" " + CString(count.words[i]);
        return BadUsage(problem + L" missing");
    }
    for (size_t i = count.most; i < pos.size(); ++i) problem += L" \"" + ArgText(pos[i]) + L"\"";
    return BadUsage(problem + L" left over");
}

} // namespace

int CommandHelp(const char* name)
{
    const CommandText* c = Command(name);
    if (!c) return BadUsage(L"unknown command: " + ArgText(name));
    Put(stdout, std::string("usage: tavrin ") + c->name + " " + c->args + "\n\n" + Indented(c->what, ""));
    return 0;
}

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

// Every argument that begins with "-" before "--" is an option: any but
// "--csv" where allowed, and "--help", is an argument error. The count of the
// positional arguments is the command's usage's.
Args SplitArgs(int argc, char** argv, bool allowCsv)
{
    Args args;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        if (!options || argv[i][0] != '-') {
            args.pos.push_back(argv[i]);
        } else if (std::strcmp(argv[i], "--") == 0) {
            options = false;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            args.done = true;
            args.status = CommandHelp(argv[1]);
            return args;
        } else if (allowCsv && std::strcmp(argv[i], "--csv") == 0) {
            args.csv = true;
        } else {
            args.done = true;
            args.status = BadUsage(L"unknown option: " + ArgText(argv[i]) +
                                   L" (write -- before a file whose name begins with \"-\": tavrin " + ArgText(argv[1]) +
                                   L" -- " + ArgText(argv[i]) + L")");
            return args;
        }
    }
    const Arity count = CountOf(Command(argv[1])->args);
    if (args.pos.size() < count.least || args.pos.size() > count.most) {
        args.done = true;
        args.status = WrongCount(argv[1], count, args.pos);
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
