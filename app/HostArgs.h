#pragma once
// The arguments of a command: its positional arguments and options, and the
// one way every argument error is told (exit status 2).
#include <string>
#include <vector>
#include "platform/mfc/CString.h"

namespace host {

// "usage: tavrin create FOLDER PROJECT.db" and a line for each other command.
const std::string& Usage();
// What the host's --help lists: each command, its arguments and what it does.
std::string CommandList();

// An argument as a text: a path is opened byte for byte, so its bytes that
// are not UTF-8 are kept (OsFile::NameText), and shown as "\xFF".
CString ArgText(const char* arg);

// One line saying what is wrong, the usage: 2, the exit status.
int BadUsage(const CString& problem);
// The command's usage and what it does, on standard output: 0; an unknown
// command is bad usage.
int CommandHelp(const char* name);

// A command's positional arguments and its "--csv" flag. An argument that
// begins with "-" is an option until "--", which ends the options: every
// argument after it is positional ("-x.db" is a file); in a component id's
// place, one that begins with "-" and a digit is the id ("-5", which the id's
// reader refuses), since no option begins so. As many positional arguments
// as the command's usage takes, or the count is wrong. With done, the command
// answers status at once: 2 when an argument was wrong (told already), 0
// when "--help" or "-h" asked for its usage (printed).
struct Args {
    bool done = false;
    int status = 0;
    std::vector<const char*> pos;
    bool csv = false;
};
Args SplitArgs(int argc, char** argv, bool allowCsv);

// A component id as the commands read it: a whole number's text, blanks at
// its ends aside, as the one number reader reads a whole number, from the
// first id a component may have (rowranges) on. One beyond the engine's int
// is no id it calculates, but another program may have stored it: commands
// name it as the project holds it (TellNotListed), one beyond the 64-bit
// integers too, which no project can hold.
struct ComponentId {
    long long id = 0;     // 0: beyond the 64-bit integers
    std::string digits;   // the id as lines name it ("no component 2147483648 ...")
};
// 1 read; 0 when the argument is none, told as bad usage ("not a component
// id: abc"; the command exits 2).
int ReadId(const char* arg, ComponentId& out);
// The same reading, untold: whether the argument is a component id.
bool IdOf(const char* arg, ComponentId& out);

// An argument as a POSIX shell takes it back from a line the host writes,
// escaped as Shown escapes it: as it is where every byte is one the shell
// reads as itself ("p.db"), else in single quotes ("'my p.db'"), each run of
// the characters that Shown would not write as themselves (a tab, ESC,
// U+202E, a byte that is not UTF-8, a backslash before "n") written by
// printf in octal, which Shown leaves as it is. False where no word can be
// written so: a name that ends in a line feed, which the shell's command
// substitution drops.
bool ShellWord(const char* arg, CString& word);
// A command line the host suggests, as a POSIX shell runs it from the
// terminal: each argument a ShellWord, and "--" before the positional ones
// where one begins with "-" ("tavrin upgrade -- -v4.db"). Empty where an
// argument has no ShellWord.
CString CommandLine(const char* command, const std::vector<const char*>& options,
                    const std::vector<const char*>& positional);
// A command on a project that the host suggests: its command line, or where
// there is none, the command in words ("tavrin's upgrade command on this
// file"), so that nothing shown as a command fails to run as written.
CString Suggested(const char* command, const char* path);

} // namespace host
