// tavrin upgrade PROJECT.db: brings a project made by an older version to this
// version's format, puts back triggers it lacks and indexes it lacks or holds
// changed, removes rows of components the project no longer has, keeps a
// write-ahead log, and names what of the engine's tables it cannot make the
// engine's again.
#include <cstdio>
#include <utility>
#include <vector>
#include "HostArgs.h"
#include "HostCommands.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "platform/steel/CProjectDatabase.h"

namespace host {

namespace {

// Rows a program left of components it deleted with foreign keys off go, and
// the user is told how many, table by table. 0, or 1 when they could not go.
int RemoveOrphanRows(CProjectDatabase& db)
{
    std::vector<std::pair<CString, long long>> removed;
    if (!db.RemoveOrphanRows(removed)) {
        Err(db.GetLastError());
        return 1;
    }
    long long total = 0;
    for (const auto& r : removed) total += r.second;
    Write(stderr, "rows of components the project does not have: " + std::to_string(total) + " removed");
    for (const auto& r : removed) Write(stderr, L"  " + r.first + L": " + CString(std::to_string(r.second)));
    return 0;
}

} // namespace

int CmdUpgrade(int argc, char** argv)
{
    const Args args = SplitArgs(argc, argv, false);
    if (args.done) return args.status;
    if (!OpenProject(args.pos[0], 0)) return 1;
    CProjectDatabase& db = *CProjectDatabase::Instance();
    Write(stderr, ArgText(args.pos[0]) + L": schema version " + Int(db.GetSchemaVersion()));
    // The schema's own triggers and indexes another program dropped or
    // changed: without its trigger a deleted component's rows would stay.
    std::vector<CString> restored;
    if (!db.RestoreSchemaEntries(restored)) {
        Err(db.GetLastError());
        return 1;
    }
    for (const CString& entry : restored) Write(stderr, entry + L" put back");
    // A project another program switched to a rollback journal keeps writers
    // waiting for the component being calculated: back to the log.
    if (!db.UseWriteAheadLog()) {
        Err(db.GetLastError());
        return 1;
    }
    if (RemoveOrphanRows(db)) return 1;
    // Another program's table definition, index or trigger stays another
    // program's: which rows it took cannot be known, nor whether that program
    // needs it. Said as calc would say it, with what to do.
    std::vector<CString> foreign;
    if (!db.ForeignSchema(foreign)) {
        Err(db.GetLastError());
        return 1;
    }
    for (const CString& line : foreign) Err(line);
    return foreign.empty() ? 0 : 1;
}

} // namespace host
