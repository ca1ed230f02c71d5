// The numbered timing clocks: one process-wide table, created empty when the
// module loads and emptied (ReleaseAllClock) and destroyed when it unloads.
#include "tavrin/QVCommon.h"
#include "common/ClockArithmetic.h"
#include "common/ModuleHandle.h"

#include "platform/mfc/CMap.h"
#include "platform/os/OsTime.h"

namespace {

typedef CMap<int, int, QVCommon::ClockInfo_*, QVCommon::ClockInfo_*> ClockTable;

ClockTable* g_clocks = nullptr;
bool g_clocksGone = false;   // after unload nothing may recreate the table

// A static initialiser in another file may start a clock before this file's
// holder ran; the table is then made on that first use.
ClockTable* Clocks()
{
    if (!g_clocks && !g_clocksGone)
        g_clocks = new ClockTable(10);
    return g_clocks;
}

// Load creates the table; unload releases every clock, then the table.
struct ClockTableHolder
{
    ClockTableHolder() { Clocks(); }
    ~ClockTableHolder()
    {
        QVCommon::ReleaseAllClock();
        delete g_clocks;
        g_clocks = nullptr;
        g_clocksGone = true;
    }
} g_clockTableHolder;

QVCommon::ClockInfo_* Find(int id)
{
    QVCommon::ClockInfo_* info = nullptr;
    ClockTable* table = Clocks();
    if (table)
        table->Lookup(id, info);
    return info;
}

CString LineOf(int id, const QVCommon::ClockInfo_& info)
{
    CString line;
    line.Format(L"clock[%d]'s sum is (%d) \t%s \r\n", id, info.sum, info.name);
    return line;
}

} // namespace

namespace QVCommon {

void BeginClock(int id, const CString& name)
{
    const DWORD now = OsTime::GetTickCount();
    ClockTable* table = Clocks();
    if (!table)
        return;
    ClockInfo_* info = nullptr;
    if (table->Lookup(id, info) && info) {
        info->start = static_cast<int>(now);
        if (!name.IsEmpty())
            info->name = name;
        return;
    }
    info = new ClockInfo_;
    info->start = static_cast<int>(now);
    info->sum = 0;
    info->name = name;
    table->SetAt(id, info);
}

void EndClock(int id)
{
    const DWORD now = OsTime::GetTickCount();
    ClockInfo_* info = Find(id);
    if (!info)
        return;
    info->sum = tavrin::ClockSumAfter(info->sum, info->start, now);
}

void ShowClockInterval(int id)
{
    const ClockInfo_* info = Find(id);
    if (!info)
        return;
    AppendFileContent(tavrin::SysDataFile(L"\\macrolist.log"), LineOf(id, *info));
}

void ShowAllClock()
{
    CString all;
    if (ClockTable* table = Clocks()) {
        POSITION pos = table->GetStartPosition();
        while (pos) {
            int id = 0;
            ClockInfo_* info = nullptr;
            table->GetNextAssoc(pos, id, info);
            if (info)
                all += LineOf(id, *info);
        }
    }
    AppendFileContent(tavrin::SysDataFile(L"\\macrolist.log"), all);
}

void ReleaseAllClock()
{
    if (!g_clocks)
        return;
    POSITION pos = g_clocks->GetStartPosition();
    while (pos) {
        int id = 0;
        ClockInfo_* info = nullptr;
        g_clocks->GetNextAssoc(pos, id, info);
        delete info;
    }
    g_clocks->RemoveAll();
}

} // namespace QVCommon
