#pragma once
// A program killed at any moment of a write: SQLite's own file system, under
// a file system of the test's that counts every change SQLite makes to a file
// (a write, a truncation, a sync, a file deleted) and kills the process
// (SIGKILL) before the change it is told to stop at. Stopping before each
// change in turn leaves every state of the files a kill can leave. Made the
// default file system in a child process only: the test's own process goes
// on with SQLite's.
#include <csignal>
#include <cstring>
#include <sqlite3.h>

namespace hosttest {
namespace stopatwrite {

// The count of changes so far, and the one to stop before (0: none).
inline long long g_changes = 0;
inline long long g_stopBefore = 0;
inline sqlite3_vfs* g_real = nullptr;

inline void Change()
{
    if (++g_changes == g_stopBefore) std::raise(SIGKILL);
}

// A file of SQLite's file system, kept right after the one of this.
struct File {
    sqlite3_file base;
};
inline sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }
inline const sqlite3_io_methods* Of(sqlite3_file* f) { return Real(f)->pMethods; }

inline int Close(sqlite3_file* f) { return Of(f)->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return Of(f)->xRead(Real(f), b, n, at); }
inline int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at)
{
    Change();
    return Of(f)->xWrite(Real(f), b, n, at);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size)
{
    Change();
    return Of(f)->xTruncate(Real(f), size);
}
inline int Sync(sqlite3_file* f, int flags)
{
    Change();
    return Of(f)->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->xFileSize(Real(f), size); }
inline int Lock(sqlite3_file* f, int l) { return Of(f)->xLock(Real(f), l); }
inline int Unlock(sqlite3_file* f, int l) { return Of(f)->xUnlock(Real(f), l); }
inline int Reserved(sqlite3_file* f, int* out) { return Of(f)->xCheckReservedLock(Real(f), out); }
inline int Control(sqlite3_file* f, int op, void* arg) { return Of(f)->xFileControl(Real(f), op, arg); }
inline int Sector(sqlite3_file* f) { return Of(f)->xSectorSize(Real(f)); }
inline int Device(sqlite3_file* f) { return Of(f)->xDeviceCharacteristics(Real(f)); }
inline int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return Of(f)->xShmMap(Real(f), page, size, extend, out);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Of(f)->xShmLock(Real(f), offset, n, flags); }
inline void ShmBarrier(sqlite3_file* f) { Of(f)->xShmBarrier(Real(f)); }
inline int ShmUnmap(sqlite3_file* f, int remove) { return Of(f)->xShmUnmap(Real(f), remove); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Of(f)->xFetch(Real(f), at, n, out); }
inline int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Of(f)->xUnfetch(Real(f), at, p); }

inline const sqlite3_io_methods kMethods = {3,        Close,    Read,       Write,   Truncate, Sync,
                                            FileSize, Lock,     Unlock,     Reserved, Control, Sector,
                                            Device,   ShmMap,   ShmLock,    ShmBarrier, ShmUnmap, Fetch,
                                            Unfetch};

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    const int rc = g_real->xOpen(g_real, name, Real(f), flags, outFlags);
    f->pMethods = Real(f)->pMethods ? &kMethods : nullptr;
    return rc;
}

inline int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    Change();
    return g_real->xDelete(g_real, name, syncDir);
}

// Makes the counting file system SQLite's default, to stop before the change
// stopBefore (0: never). Once a process.
inline void Install(long long stopBefore)
{
    static sqlite3_vfs vfs;
    g_real = sqlite3_vfs_find(nullptr);
    vfs = *g_real;
    vfs.zName = "tavrin-stop-at-write";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    g_changes = 0;
    g_stopBefore = stopBefore;
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace stopatwrite
} // namespace hosttest
