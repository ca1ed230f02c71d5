#include "HostArgs.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>
#include "HostPrint.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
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
    std::vector<std::string> words;   // the names of those it needs, in order
    std::vector<std::string> places;  // the name of each place, the last repeated by "..."

    // The name of the place of the positional argument at.
    std::string PlaceOf(size_t at) const
    {
        if (at < places.size()) return places[at];
        return most == SIZE_MAX && !places.empty() ? places.back() : std::string();
    }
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
        std::string place = optional ? word.substr(1, word.size() - 2) : word;
        const size_t dots = place.find("...");
        if (dots != std::string::npos) place.erase(dots);
        count.places.push_back(place);
    }
    return count;
}

// The places of a usage that name a file or a folder: where "--" lets a name
// begin with "-". A component id's place takes "-5" as an id.
bool NamesAPath(const std::string& place)
{
    return place == "FOLDER" || place == "PROJECT.db";
}
const char kIdPlace[] = "COMPONENT_ID";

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

// The way to give a file whose name begins with "-", after "unknown option: "
// for argv[at]: the command line with "--" before its positional arguments,
// where that reads the argument as a file or folder the command takes (not
// as an id, nor as one left over); else nothing.
CString DashDashHint(int argc, char** argv, int at, bool allowCsv, const Arity& count)
{
    CString options, positional;
    size_t n = 0;
    bool ended = false, path = false;
    for (int i = 2; i < argc; ++i) {
        if (!ended && i != at && std::strcmp(argv[i], "--") == 0) {
            ended = true;
            continue;
        }
        if (!ended && i != at && allowCsv && std::strcmp(argv[i], "--csv") == 0) {
            options += L" " + ArgText(argv[i]);
            continue;
        }
        if (i == at) path = NamesAPath(count.PlaceOf(n));
        positional += L" " + ArgText(argv[i]);
        ++n;
    }
    if (!path || n < count.least || n > count.most) return CString();
    return L" (write -- before a file whose name begins with \"-\": tavrin " + ArgText(argv[1]) + options + L" --" +
           positional + L")";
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
// "--csv" where allowed, and "--help" or "-h", is an argument error. The
// count of the positional arguments is the command's usage's.
Args SplitArgs(int argc, char** argv, bool allowCsv)
{
    const Arity count = CountOf(Command(argv[1])->args);
    Args args;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        const char* arg = argv[i];
        const bool idPlace = count.PlaceOf(args.pos.size()) == kIdPlace;
        if (!options || arg[0] != '-' || (idPlace && std::isdigit(static_cast<unsigned char>(arg[1])))) {
            args.pos.push_back(arg);
        } else if (std::strcmp(arg, "--") == 0) {
            options = false;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            args.done = true;
            args.status = CommandHelp(argv[1]);
            return args;
        } else if (allowCsv && std::strcmp(arg, "--csv") == 0) {
            args.csv = true;
        } else {
            args.done = true;
            args.status = BadUsage(L"unknown option: " + ArgText(arg) + DashDashHint(argc, argv, i, allowCsv, count));
            return args;
        }
    }
    if (args.pos.size() < count.least || args.pos.size() > count.most) {
        args.done = true;
        args.status = WrongCount(argv[1], count, args.pos);
    }
    return args;
}

int ReadId(const char* arg, ComponentId& out)
{
    const CString text = ArgText(arg);
    double value = 0;
    if (!numbertext::ReadWhole(text.GetString(), value, numbertext::Form::Whole) ||
        value < rowranges::kFirstComponentId) {
        BadUsage(L"not a component id: " + text);
        return 0;
    }
    // The number read is whole and from 1 on: the text without its blanks,
    // its sign and the zeros before its digits is its digits, its value
    // exactly however large (a double holds it exactly only to 2^53).
    const std::wstring& whole = text.str();
    size_t to = whole.size();
    while (to > 0 && blanks::IsBlank(whole[to - 1])) --to;
    const size_t from = whole.find_first_not_of(L"+0", static_cast<size_t>(blanks::Skip(whole.c_str()) - whole.c_str()));
    out.digits = CString(whole.substr(from, to - from)).ToUtf8();
    static const std::string kMost = std::to_string(LLONG_MAX);
    const bool fits = out.digits.size() < kMost.size() || (out.digits.size() == kMost.size() && out.digits <= kMost);
    out.id = fits ? std::stoll(out.digits) : 0;
    return 1;
}

} // namespace host
