// tavrin upgrade PROJECT.db: brings a project made by an older version to this
// version's format, puts back triggers it lacks, removes rows of components
// the project no longer has, and keeps a write-ahead log.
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
    if (args.status) return args.status;
    if (args.pos.size() != 1) return WrongCount("upgrade");
    if (!OpenProject(args.pos[0], 0)) return 1;
    CProjectDatabase& db = *CProjectDatabase::Instance();
    Write(stderr, std::string(args.pos[0]) + ": schema version " + std::to_string(db.GetSchemaVersion()));
    // A trigger another program dropped would let a deleted component's rows stay.
    std::vector<CString> restored;
    if (!db.RestoreTriggers(restored)) {
        Err(db.GetLastError());
        return 1;
    }
    for (const CString& name : restored) Write(stderr, L"trigger " + name + L" put back");
    // A project another program switched to a rollback journal keeps writers
    // waiting for the component being calculated: back to the log.
    if (!db.UseWriteAheadLog()) {
        Err(db.GetLastError());
        return 1;
    }
    return RemoveOrphanRows(db);
}

} // namespace host
