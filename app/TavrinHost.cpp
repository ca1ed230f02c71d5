// tavrin: the command-line host of the rebar engine. Its commands, their
// arguments and what each does are the table in HostArgs.cpp, which the
// usage, "tavrin help" and each command's --help are made of.
//
// Exit status: 0 success, 1 a calculation or a project operation failed, bill or
// results name a component not held whole, or a write to standard output or
// error failed, 2 bad usage, 130 calc interrupted.
#include <cstdio>
#include <string>
#include <vector>

#include "TavrinHost.h"

#include "HostArgs.h"
#include "HostCommands.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectDatabase.h"

namespace host {

namespace {

const char* const kIntro = "tavrin works out the reinforcing steel of the components of a project.\n\n";

const char* const kAbout =
    "\n"
    "Messages go to standard error, results to standard output. Exit status: 0 on\n"
    "success, 1 when a calculation or a project operation failed, or when bill or\n"
    "results name a component refused, short, not calculated, stale or calculated by\n"
    "another version of the engine, or when a write to standard output or standard\n"
    "error failed, 2 for bad usage, 130 when calc was interrupted (Ctrl-C).\n"
    "Logs are written to the folder named by TAVRIN_SYSDATA (default: the module's).\n";

int Dispatch(int argc, char** argv, const HostHooks& hooks)
{
    if (argc < 2) {
        Put(stderr, Usage());
        return 2;
    }
    const std::string cmd = argv[1];
    // "--help" and "-h" before any command are "help": "tavrin --help calc"
    // is calc's usage.
    if (cmd == "help" || cmd == "--help" || cmd == "-h") {
        if (argc == 2) {
            Put(stdout, kIntro + CommandList() + kAbout + "\n" + Usage());
            return 0;
        }
        std::vector<char*> asHelp(argv, argv + argc);
        asHelp[1] = const_cast<char*>("help");
        const Args args = SplitArgs(argc, asHelp.data(), false);
        return args.done ? args.status : CommandHelp(args.pos[0]);
    }
    if (cmd == "--version") {
        if (argc > 2) {
            CString problem = L"wrong number of arguments for --version:";
            for (int i = 2; i < argc; ++i) problem += L" \"" + ArgText(argv[i]) + L"\"";
            return BadUsage(problem + L" left over");
        }
        Put(stdout, "tavrin 0.1\n");
        return 0;
    }
    if (cmd == "create") return CmdCreate(argc, argv);
    if (cmd == "calc") return CmdCalc(argc, argv, hooks);
    if (cmd == "results") return CmdResults(argc, argv);
    if (cmd == "bill") return CmdBill(argc, argv, hooks);
    if (cmd == "upgrade") return CmdUpgrade(argc, argv);
    // An argument that begins with "-" is an option at the top level too.
    return BadUsage((cmd[0] == '-' ? L"unknown option: " : L"unknown command: ") + ArgText(argv[1]));
}

} // namespace

} // namespace host

int RunTavrin(int argc, char** argv, const HostHooks& hooks)
{
    // The engine's messages are lines of the host's too.
    host::HostMessages messages;
    CHostUi* const before = CHostUi::Install(&messages);
    int rc;
    numbertext::TakeAside();
    try {
        rc = host::Dispatch(argc, argv, hooks);
    } catch (...) {
        host::Err(host::ExceptionText());
        rc = 1;
    }
    // A value the command read as a number outside any component's
    // calculation (a result row's, a table's) that is none was read as 0:
    // what the command answered with it cannot stand.
    const std::vector<numbertext::Unread> unread = numbertext::TakeAside();
    if (!unread.empty()) {
        const numbertext::Unread& u = unread.front();
        CString value(u.what.c_str());
        if (!u.where.empty()) value += CString(L" (") + u.where.c_str() + L")";
        host::Err(L"a value read as a number is none: " + (value.IsEmpty() ? CString() : value + L" = ") + L"\"" +
                  host::Shown(CString(u.text.c_str())) + L"\"");
        rc = rc == 0 ? 1 : rc;
    }
    CProjectDatabase::Release();
    // A result or a message that did not reach its stream is no success.
    rc = host::Finished(rc);
    CHostUi::Install(before);
    return rc;
}
