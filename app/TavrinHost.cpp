// tavrin: the command-line host of the rebar engine.
//
//   tavrin create FOLDER PROJECT.db        project database from a project folder
//   tavrin calc PROJECT.db [ID...]         calculate components (all when no id)
//   tavrin results PROJECT.db ID [--csv]   result rows of one component
//   tavrin bill PROJECT.db [--csv]         weight by grade and diameter, and by family
//   tavrin upgrade PROJECT.db              bring an older project to this program's schema
//
// Exit status: 0 success, 1 a calculation or a project operation failed, or bill or
// results name a component not held whole, 2 bad usage.
#include <cstdio>
#include <string>

#include "TavrinHost.h"

#include "HostArgs.h"
#include "HostCommands.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "platform/steel/CProjectDatabase.h"

namespace host {

namespace {

const char* const kHelp =
    "tavrin works out the reinforcing steel of the components of a project.\n"
    "\n"
    "  create FOLDER PROJECT.db       build a project database from a project folder\n"
    "                                 (tables/*.sql, tables/*.csv, scripts/...)\n"
    "  calc PROJECT.db [ID...]        calculate the given components, or all of them,\n"
    "                                 and save their result rows in the project\n"
    "  results PROJECT.db ID [--csv]  list the result rows of a component, each with its\n"
    "                                 floor and multiplier, and the weight the bill\n"
    "                                 counts for it\n"
    "  bill PROJECT.db [--csv]        bill of quantities: weight by grade and diameter,\n"
    "                                 and by component family, and how many components\n"
    "                                 it holds whole; names the others\n"
    "  upgrade PROJECT.db             bring a project made by an older version to this\n"
    "                                 version's format (calc does it too), put back\n"
    "                                 triggers and indexes it lacks, remove rows of\n"
    "                                 components the project no longer has, and keep\n"
    "                                 a write-ahead log\n"
    "\n"
    "Messages go to standard error, results to standard output. Exit status: 0 on\n"
    "success, 1 when a calculation or a project operation failed, or when bill or\n"
    "results name a component refused, short, not calculated, stale or calculated by\n"
    "another version of the engine, 2 for bad usage.\n"
    "Logs are written to the folder named by TAVRIN_SYSDATA (default: the module's).\n";

int Dispatch(int argc, char** argv, const HostHooks& hooks)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kHelp, stdout);
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == "--version") {
        std::puts("tavrin 0.1");
        return 0;
    }
    if (cmd == "create") return CmdCreate(argc, argv);
    if (cmd == "calc") return CmdCalc(argc, argv, hooks);
    if (cmd == "results") return CmdResults(argc, argv);
    if (cmd == "bill") return CmdBill(argc, argv, hooks);
    if (cmd == "upgrade") return CmdUpgrade(argc, argv);
    return BadUsage(L"unknown command: " + ArgText(argv[1]));
}

} // namespace

} // namespace host

int RunTavrin(int argc, char** argv, const HostHooks& hooks)
{
    // The engine's messages are lines of the host's too.
    host::HostMessages messages;
    CHostUi* const before = CHostUi::Install(&messages);
    int rc;
    try {
        rc = host::Dispatch(argc, argv, hooks);
    } catch (...) {
        host::Err(host::ExceptionText());
        rc = 1;
    }
    CProjectDatabase::Release();
    CHostUi::Install(before);
    return rc;
}
