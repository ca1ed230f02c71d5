#pragma once
// Moments of the engine's work on a project that another program's write can
// fall into: a writer asking for the project's write lock, holding it, or
// finding a schema step another program ran while it waited; and a
// calculation that has taken its components' prints and reads them next.
// Nobody watches them in the module. A test installs a watch of its own, as it
// installs a recording host UI, to put another program's write at such a
// moment or to see two programs contend for one project.
#include <vector>
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CProjectWatch
{
public:
    virtual ~CProjectWatch() = default;
    virtual void WriteLock(CProjectDatabase::WriteLockStep) {}
    // At the end of each take of prints (CInputFingerprint::Take), with the
    // components taken.
    virtual void InputsTaken(const std::vector<int>&) {}

    // The installed watch, or one that does nothing.
    static CProjectWatch& Current();
    // Installs watch (not owned; it must outlive its installation; null
    // removes it) and returns the one installed before (null: none).
    static CProjectWatch* Install(CProjectWatch* watch);
};
