// tavrin create FOLDER PROJECT.db: a project database from a project folder.
#include <cstdio>
#include "HostArgs.h"
#include "HostCommands.h"
#include "HostPrint.h"
#include "platform/steel/CProjectFolderLoader.h"

namespace host {

int CmdCreate(int argc, char** argv)
{
    const Args args = SplitArgs(argc, argv, false);
    if (args.done) return args.status;
    CString error;
    if (!CProjectFolderLoader::CreateFromFolder(ArgText(args.pos[0]), ArgText(args.pos[1]), error)) {
        Err(error);
        return 1;
    }
    Write(stderr, L"created " + ArgText(args.pos[1]) + L" from " + ArgText(args.pos[0]));
    return 0;
}

} // namespace host
