#pragma once
// Loads a project folder into a project database.
//
// Folder format (all text UTF-8; a UTF-8 byte-order mark is allowed and dropped):
//
//   <project>/
//     tables/*.sql     SQL statements, run in file-name order. Only INSERT,
//                      UPDATE, DELETE and SELECT on the project's data tables are
//                      allowed: no schema changes, no ATTACH, no PRAGMA, no
//                      transaction control, no writes to tv_project. A LF, a
//                      CR LF and a CR alone each end a line (a "--" comment
//                      too), for the lines a message names.
//     tables/*.csv     one file per table, named after it ("floor.csv"). The
//                      first line names the columns (any subset, any order; the
//                      others take their defaults, but for a key that stands for
//                      the row id, which no row may leave empty); every later
//                      line is a row.
//                      Lines end in LF or CR LF (a CR alone is refused).
//                      RFC 4180 quoting: fields with "," or line breaks in double
//                      quotes, a quote doubled inside. An empty unquoted field
//                      takes the column's default (NULL when it has none), an
//                      empty quoted field ("") is the empty text. Empty lines
//                      are skipped.
//     scripts/...      the rule-script tree: one file per script, the key being
//                      its path below scripts/ with "\" between the parts, e.g.
//                      scripts/平法宏/L.js → "平法宏\L.js".
//
// The files of tables/ are read in file-name order, .sql and .csv alike. Files
// and folders whose names start with "." are skipped; anything else under
// tables/ that is not a .sql or .csv file is refused. Other entries of
// the project folder itself (a README, scripts to run the demo) are not read.
//
// A statement of an SQL file that runs on and on (a recursive query without an
// end) is stopped and reported as "statement did not finish".
//
// Whichever file writes a row, a value that does not fit its column is refused,
// and so is a key of blanks alone (the one set, Blanks.h) and a value out of the range
// the commands after create read it in (rowranges: a component's id and floor
// id, a result row's figures), whose row they would leave out.
//
// Tables may come in any order: foreign keys are checked once, when everything
// is loaded. The whole load is one transaction: it succeeds entirely or leaves
// the database as it was. Every file must stay inside the folder: a symbolic link
// that leads out of it is refused, and so is a link to a folder inside scripts/
// (it is not followed); so are names that cannot form a key (with a "\" in them), two
// scripts whose keys differ only in ASCII case, and files that are not valid
// UTF-8.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class CProjectDatabase;

class TAVRIN_API CProjectFolderLoader
{
public:
    // Loads the folder into an open, writable project. 1 on success; 0 with the
    // reason in db.GetLastError() (naming the file and line).
    static int LoadFolder(CProjectDatabase& db, const CString& folder);
    // Creates the project file dbPath from the folder; nothing may exist at
    // dbPath, not even a symbolic link, and SQLite must be able to open it for
    // its length. The project is built in memory, written beside it and moved
    // into place once complete, so a failed or interrupted create leaves
    // nothing at dbPath, and SIGINT or SIGTERM nothing beside it. 1/0, the
    // reason in error.
    static int CreateFromFolder(const CString& folder, const CString& dbPath, CString& error);
    // Removes the scratch files that creates stopped by SIGKILL left in the
    // folder of the project at projectPath: only those whose process is gone
    // and whose lock nobody holds.
    static void RemoveLeftovers(const CString& projectPath);
};
