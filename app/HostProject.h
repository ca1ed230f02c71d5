#pragma once
// The project a command works on: opening it, and what every command that
// reads its rows says of those the bill leaves out.
#include <utility>
#include <vector>
#include "HostArgs.h"
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectDatabase.h"

namespace host {

// Opens the project file (readOnly: for a command that only reads it); a
// failure is told, and so are the rows an older project's upgrade removed.
// 1/0.
int OpenProject(const char* path, int readOnly);
// Opens the project file and brings it up to date (CProjectDatabase::Upgrade);
// a failure is told. 1/0.
int UpgradeProject(const char* path, CProjectDatabase::Upgraded& done);
// The rows of components the project does not have an upgrade removed:
// how many, then table by table.
void TellRemoved(const std::vector<std::pair<CString, long long>>& removed);

// The text of whatever a calculation or a command let escape; called in a
// catch block.
CString ExceptionText();

// Stored rows out of range are no part of the bill: named, as bill and
// results both say them.
void ReportBadRows(const std::vector<CString>& bad);

// An id the project lists no component for: named as one whose id or floor
// id is out of range (written by another program) where it is one, else as
// no component of the project. Read in the command's read. 1, the status.
int TellNotListed(const ComponentId& id);

// Result rows of components the project does not have are no part of the
// bill: named, with the way to remove them.
void ReportOrphanRows(const std::vector<CString>& orphans, const char* path);

} // namespace host
