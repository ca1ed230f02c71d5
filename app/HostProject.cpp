#include "HostProject.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include "HostArgs.h"
#include "HostPrint.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/script/CComError.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"

namespace host {

namespace {
// What the service's refusals advise, in the host's commands as a shell runs them.
CString Advised(const char* path)
{
    CProjectDatabase::SetUpgradeAdvice(L"upgrade it with: " + Suggested("upgrade", path));
    CProjectDatabase::SetRecoveryAdvice(Suggested("calc", path) + L" or " + Suggested("upgrade", path) +
                                        L" recovers it where the file and its folder can be written.");
    // The host has no read-only switch: the commands that only read say so.
    CProjectDatabase::SetReadOnlyAdvice(Suggested("bill", path) +
                                        L" reads it, and so does results given a component id; make the file and "
                                        L"its folder writable to calculate or upgrade it.");
    return ArgText(path);
}
} // namespace

void TellRemoved(const std::vector<std::pair<CString, long long>>& removed)
{
    long long total = 0;
    for (const auto& r : removed) total += r.second;
    Write(stderr, "rows of components the project does not have: " + std::to_string(total) + " removed");
    for (const auto& r : removed) Write(stderr, L"  " + r.first + L": " + CString(std::to_string(r.second)));
}

int OpenProject(const char* path, int readOnly)
{
    const CString file = Advised(path);
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->Open(file, readOnly)) {
        Err(db->GetLastError());
        return 0;
    }
    // An older project's open removed them with its steps: said as upgrade says it.
    if (!db->LastUpgrade().removed.empty()) TellRemoved(db->LastUpgrade().removed);
    return 1;
}

int UpgradeProject(const char* path, CProjectDatabase::Upgraded& done)
{
    const CString file = Advised(path);
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->Upgrade(file, done)) {
        Err(db->GetLastError());
        return 0;
    }
    return 1;
}

CString ExceptionText()
{
    try {
        throw;
    } catch (const CException& e) {
        CString text = e.GetMessageText();
        if (text.IsEmpty()) {
            wchar_t buf[512] = {0};
            if (e.GetErrorMessage(buf, 512)) text = buf;
        }
        return text.IsEmpty() ? CString(L"unknown error") : text;
    } catch (const CComError& e) {
        return e.ErrorMessage();
    } catch (const std::exception& e) {
        return CString(e.what());
    } catch (...) {
        return L"unknown error";
    }
}

void ReportBadRows(const std::vector<CString>& bad)
{
    if (bad.empty()) return;
    Write(stderr, "rows left out of the bill (values out of range): " + std::to_string(bad.size()));
    ListLines(bad);
}

int TellNotListed(const ComponentId& id)
{
    CProjectDatabase& db = *CProjectDatabase::Instance();
    std::vector<CString> bad;
    // One beyond the 64-bit integers is stored nowhere (and 0 would ask for all).
    if (id.id && !CProjectReport::ListBadRows(db, bad, 0, id.id)) {
        Err(db.GetLastError());
    } else if (!bad.empty()) {
        ReportBadRows(bad);
    } else {
        Err(L"no component " + CString(id.digits) + L" in the project");
    }
    return 1;
}

void ReportOrphanRows(const std::vector<CString>& orphans, const char* path)
{
    if (orphans.empty()) return;
    Write(stderr, L"rows left out of the bill (their component is not in the project; " +
                      Suggested("upgrade", path) + L" removes them):");
    ListLines(orphans);
}

} // namespace host
