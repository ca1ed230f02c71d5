// tavrin upgrade PROJECT.db: brings a project made by an older version to this
// version's format, puts back triggers it lacks and indexes it lacks or holds
// changed, removes rows of components the project no longer has, keeps a
// write-ahead log, and names what of the engine's tables it cannot make the
// engine's again. All of it is checked before anything is written, and
// written in one transaction: refused, the file is as it was.
#include <cstdio>
#include <string>
#include "HostArgs.h"
#include "HostCommands.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "platform/steel/CProjectDatabase.h"

namespace host {

int CmdUpgrade(int argc, char** argv)
{
    const Args args = SplitArgs(argc, argv, false);
    if (args.done) return args.status;
    CProjectDatabase::Upgraded done;
    if (!UpgradeProject(args.pos[0], done)) return 1;
    CProjectDatabase& db = *CProjectDatabase::Instance();
    Write(stderr, ArgText(args.pos[0]) + L": schema version " + Int(db.GetSchemaVersion()));
    // The schema's own triggers and indexes another program dropped or
    // changed: without its trigger a deleted component's rows would stay.
    for (const CString& entry : done.restored) Write(stderr, entry + L" put back");
    // Rows a program left of components it deleted with foreign keys off.
    TellRemoved(done.removed);
    return 0;
}

} // namespace host
