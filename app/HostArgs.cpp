#include "HostArgs.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>
#include <sys/stat.h>
#include "HostPrint.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/OsFile.h"
#include "platform/steel/RowRanges.h"

namespace host {

namespace {

// What an argument's place takes: a file or a folder that is there, or a
// file that the command makes, where "--" lets a name begin with "-"; a
// component id, which takes "-5" as an id; a command's name.
enum class Takes { File, Folder, NewFile, Id, Command };
// How many arguments a place takes: one, none or one, any number.
enum class Many { One, Optional, Any };
struct Place {
    const char* word;   // as the usage names it
    Takes takes;
    Many many;
};

// The commands: their places, the options they take and what each does, one
// line of the description a line of its own. The usage, the list of --help,
// each command's --help and the reading of the arguments are made of them.
struct CommandText {
    const char* name;
    std::vector<Place> places;
    const char* options;   // after the places in the usage: "[--csv]", or none
    const char* what;
};
const CommandText kCommands[] = {
    {"create", {{"FOLDER", Takes::Folder, Many::One}, {"PROJECT.db", Takes::NewFile, Many::One}}, "",
     "build a project database from a project folder\n(tables/*.sql, tables/*.csv, scripts/...)"},
    {"calc", {{"PROJECT.db", Takes::File, Many::One}, {"COMPONENT_ID", Takes::Id, Many::Any}}, "",
     "calculate the given components, or all of them,\nand save their result rows in the project"},
    {"results", {{"PROJECT.db", Takes::File, Many::One}, {"COMPONENT_ID", Takes::Id, Many::One}}, "[--csv]",
     "list the result rows of a component, each with its\nfloor and multiplier, and the weight the bill\ncounts "
     "for it"},
    {"bill", {{"PROJECT.db", Takes::File, Many::One}}, "[--csv]",
     "bill of quantities: weight by grade and diameter,\nand by component family, and how many components\nit "
     "holds whole; names the others"},
    {"upgrade", {{"PROJECT.db", Takes::File, Many::One}}, "",
     "bring a project made by an older version to this\nversion's format (calc does it too), put back\ntriggers "
     "and indexes it lacks, remove rows of\ncomponents the project no longer has, and keep\na write-ahead log"},
    {"help", {{"COMMAND", Takes::Command, Many::Optional}}, "", "the usage of a command, or this help"},
};

// "PROJECT.db [COMPONENT_ID...]": the places and options of a command as its
// usage writes them.
std::string ArgsOf(const CommandText& c)
{
    std::string text;
    for (const Place& p : c.places) {
        const std::string word = p.word;
        text += (text.empty() ? "" : " ") +
                (p.many == Many::One ? word : "[" + word + (p.many == Many::Any ? "...]" : "]"));
    }
    return *c.options ? text + " " + c.options : text;
}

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

// How many positional arguments a command takes, and the place of each.
struct Arity {
    size_t least = 0, most = 0;
    std::vector<Place> places;   // the last repeated where it takes any number

    // The place of the positional argument at; null beyond the last.
    const Place* PlaceOf(size_t at) const
    {
        if (at < places.size()) return &places[at];
        return most == SIZE_MAX ? &places.back() : nullptr;
    }
    // Whether the argument at names what its place reads, and it is there: a
    // file, or a folder. A file the command makes is none (create refuses
    // one that is there).
    bool NamesOneThere(size_t at, const char* arg) const
    {
        const Place* p = PlaceOf(at);
        struct stat st;
        if (!p || ::stat(arg, &st) != 0) return false;
        return p->takes == Takes::File ? S_ISREG(st.st_mode) : p->takes == Takes::Folder && S_ISDIR(st.st_mode);
    }
    bool TakesAnId(size_t at) const
    {
        const Place* p = PlaceOf(at);
        return p && p->takes == Takes::Id;
    }
};

Arity CountOf(const CommandText& c)
{
    Arity count;
    count.places = c.places;
    for (const Place& p : c.places) {
        if (p.many == Many::One) ++count.least;
        count.most = p.many == Many::Any || count.most == SIZE_MAX ? SIZE_MAX : count.most + 1;
    }
    return count;
}

// "wrong number of arguments for create: PROJECT.db missing", or with the
// arguments left over named.
int WrongCount(const char* command, const Arity& count, const std::vector<const char*>& pos)
{
    CString problem = CString("wrong number of arguments for ") + CString(command) + L":";
    if (pos.size() < count.least) {
        for (size_t i = pos.size(); i < count.least; ++i) problem += L" " + CString(count.places[i].word);
        return BadUsage(problem + L" missing");
    }
    for (size_t i = count.most; i < pos.size(); ++i) problem += L" \"" + ArgText(pos[i]) + L"\"";
    return BadUsage(problem + L" left over");
}

// The way to give a file whose name begins with "-", after "unknown option: "
// for argv[at]: the command line with "--" before its positional arguments,
// given only where following it reads every argument as its place takes it:
// argv[at] as the file or folder it names, which is there (a mistyped option
// names none), each in a component id's place as an id, and none missing or
// left over ("tavrin calc --csv p.db" gets none: "p.db" would be read as a
// component id). Else nothing; the words alone where no command line can
// give the name (ShellWord).
CString DashDashHint(int argc, char** argv, int at, bool allowCsv, const Arity& count)
{
    std::vector<const char*> options, positional;
    bool ended = false, path = false;
    for (int i = 2; i < argc; ++i) {
        if (!ended && i != at && std::strcmp(argv[i], "--") == 0) {
            ended = true;
            continue;
        }
        if (!ended && i != at && allowCsv && std::strcmp(argv[i], "--csv") == 0) {
            options.push_back(argv[i]);
            continue;
        }
        if (i == at) path = count.NamesOneThere(positional.size(), argv[i]);
        ComponentId id;
        if (count.TakesAnId(positional.size()) && !IdOf(argv[i], id)) return CString();
        positional.push_back(argv[i]);
    }
    if (!path || positional.size() < count.least || positional.size() > count.most) return CString();
    const CString line = CommandLine(argv[1], options, positional);
    return L" (write -- before a file whose name begins with \"-\"" + (line.IsEmpty() ? CString() : L": " + line) + L")";
}

} // namespace

int CommandHelp(const char* name)
{
    const CommandText* c = Command(name);
    if (!c) return BadUsage(L"unknown command: " + ArgText(name));
    Put(stdout, std::string("usage: tavrin ") + c->name + " " + ArgsOf(*c) + "\n\n" + Indented(c->what, ""));
    return 0;
}

const std::string& Usage()
{
    static const std::string usage = [] {
        std::string text;
        for (const auto& c : kCommands)
            text += std::string(text.empty() ? "usage: " : "       ") + "tavrin " + c.name + " " + ArgsOf(c) + "\n";
        return text + "       tavrin --help | --version | COMMAND --help\n";
    }();
    return usage;
}

std::string CommandList()
{
    std::string list;
    for (const auto& c : kCommands) list += std::string("  ") + c.name + " " + ArgsOf(c) + "\n" + Indented(c.what, "      ");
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
    const Arity count = CountOf(*Command(argv[1]));
    Args args;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        const char* arg = argv[i];
        const bool idPlace = count.TakesAnId(args.pos.size());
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

bool IdOf(const char* arg, ComponentId& out)
{
    const CString text = ArgText(arg);
    double value = 0;
    if (!numbertext::ReadWhole(text.GetString(), value, numbertext::Form::Whole) ||
        value < rowranges::kFirstComponentId)
        return false;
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
    return true;
}

int ReadId(const char* arg, ComponentId& out)
{
    if (IdOf(arg, out)) return 1;
    BadUsage(L"not a component id: " + ArgText(arg));
    return 0;
}

bool ShellWord(const char* arg, CString& word)
{
    // Bytes a POSIX shell takes as themselves anywhere in an argument.
    static const char kPlain[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./:@%+=,";
    const std::string bytes = arg;
    if (!bytes.empty() && bytes.find_first_not_of(kPlain) == std::string::npos) {
        word = ArgText(arg);
        return true;
    }
    // In single quotes every byte is itself but the quote, which ends them:
    // it is written '\''. The name is held as Shown sees it (a byte that is
    // not UTF-8 as a character of its own), so the characters it would
    // escape are the ones written by printf.
    const std::wstring name = ArgText(arg).str();
    std::wstring quoted = L"'";
    for (size_t i = 0; i < name.size();) {
        if (ShownAsItIs(name, i)) {
            quoted += name[i] == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, name[i]);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < name.size() && !ShownAsItIs(name, end)) ++end;
        // A command substitution drops the line feeds its output ends in: the
        // character after one is written with it, and a name that ends in one
        // cannot be written.
        if (name[end - 1] == L'\n') {
            if (end == name.size()) return false;
            ++end;
        }
        std::string octal;
        for (unsigned char b : OsFile::NameBytes(CString(name.substr(i, end - i)))) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "\\%03o", b);
            octal += digits;
        }
        quoted += L"'\"$(printf '" + CString(octal).str() + L"')\"'";
        i = end;
    }
    word = CString(quoted + L"'");
    return true;
}

CString CommandLine(const char* command, const std::vector<const char*>& options,
                    const std::vector<const char*>& positional)
{
    CString line = L"tavrin " + CString(command), word;
    for (const char* o : options) {
        if (!ShellWord(o, word)) return CString();
        line += L" " + word;
    }
    for (const char* p : positional)
        if (p[0] == '-') {
            line += L" --";
            break;
        }
    for (const char* p : positional) {
        if (!ShellWord(p, word)) return CString();
        line += L" " + word;
    }
    return line;
}

CString Suggested(const char* command, const char* path)
{
    const CString line = CommandLine(command, {}, {path});
    return line.IsEmpty() ? L"tavrin's " + CString(command) + L" command on this file" : line;
}

} // namespace host
