#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CInputFingerprint.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <sqlite3.h>
#include "platform/mfc/NumberText.h"
#include "platform/os/OsFile.h"
#include "platform/steel/CWriteGuard.h"
#include "platform/steel/CProjectWatch.h"
#include "platform/steel/ExactSums.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelSql.h"

// The schema is compiled into the library, so a project never depends on where
// the sources were.
__asm__(
    ".pushsection .rodata\n"
    ".balign 16\n"
    ".globl tv_steel_schema_text\n"
    ".hidden tv_steel_schema_text\n"
    "tv_steel_schema_text:\n"
    ".incbin \"" TAVRIN_SCHEMA_FILE "\"\n"
    ".byte 0\n"
    ".popsection\n");
extern "C" const char tv_steel_schema_text[];

namespace {

const char kFormat[] = "Tavrin17 project";
// Another program's write lock is waited for this long; a calculation holds it
// only while it writes a batch of saves.
const int kBusyTimeoutMs = 10000;
const int kLockRetryMs = 10;
// SQLite's count of the memory it holds takes a lock at every allocation, and
// nothing here reads it. Set before SQLite's first use (the module's load);
// where it came after, SQLite refuses it and keeps counting.
[[maybe_unused]] const int g_memoryNotCounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// A schema version as stored: a whole number, blanks at its ends aside;
// "11abc" and "11.5" are none.
bool ReadVersion(const CString& text, int& version)
{
    double read = 0;
    if (!numbertext::ReadWhole(text, read, numbertext::Form::Whole) || read < INT_MIN || read > INT_MAX) return false;
    version = static_cast<int>(read);
    return true;
}

// The steps of schema.sql by version.
const std::map<int, std::string>& SchemaSteps()
{
    static const std::map<int, std::string> steps = [] {
        std::map<int, std::string> m;
        const std::string text = tv_steel_schema_text;
        const std::string mark = "-- @version ";
        size_t pos = text.find(mark);
        while (pos != std::string::npos) {
            if (pos != 0 && text[pos - 1] != '\n') {
                pos = text.find(mark, pos + 1);
                continue;
            }
            const size_t from = pos + mark.size(), end = text.find('\n', from);
            int version = 0;
            ReadVersion(CString(Utf8ToWide(text.substr(from, end == std::string::npos ? end : end - from))), version);
            size_t next = pos;
            do {
                next = text.find(mark, next + 1);
            } while (next != std::string::npos && text[next - 1] != '\n');
            m[version] = text.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
            pos = next;
        }
        return m;
    }();
    return steps;
}

CString Quote(const CString& path)
{
    return L"\"" + path + L"\"";
}

// The owner's write bit is the file's read-only attribute (as in os/); root
// could write anyway, but a file marked read-only is not ours to change.
bool MarkedReadOnly(const std::string& native, const struct stat& st)
{
    return ::access(native.c_str(), W_OK) != 0 || (st.st_mode & S_IWUSR) == 0;
}

// A database's tables, each with its columns, in the order they were made.
using TableColumns = std::vector<std::pair<std::string, std::vector<std::string>>>;

// SQLite's names ignore ASCII case.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The tables of a connection's main database. SQLite's result code.
int ReadTables(sqlite3* db, TableColumns& out)
{
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT m.name, c.name FROM sqlite_schema m, pragma_table_info(m.name, 'main') c "
                                    "WHERE m.type = 'table' ORDER BY m.rowid, c.cid",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (out.empty() || out.back().first != table) out.emplace_back(table, std::vector<std::string>());
        out.back().second.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// An entry of a database's schema: its name, its table and its SQL text
// (none for the index a table's own UNIQUE or PRIMARY KEY makes).
struct Entry {
    std::string name, table, sql, type;
};
using Entries = std::vector<Entry>;

// The entries of one type ('trigger', 'table', 'index'; null: of every
// type) of a connection's main database, in the order they were made.
// SQLite's result code.
int ReadEntries(sqlite3* db, const char* type, Entries& out)
{
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, tbl_name, sql, type FROM sqlite_schema WHERE ?1 IS NULL OR type = ?1 "
                                    "ORDER BY rowid",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_bind_text(stmt, 1, type, -1, SQLITE_STATIC);
    auto text = [&](int col) {
        const unsigned char* t = sqlite3_column_text(stmt, col);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        out.push_back({text(0), text(1), text(2), text(3)});
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const Entry* Named(const Entries& in, const std::string& name)
{
    auto it = std::find_if(in.begin(), in.end(), [&](const Entry& e) { return SameName(e.name, name); });
    return it == in.end() ? nullptr : &*it;
}

// Names joined by char(31), as the query below lists them; none for NULL.
std::vector<std::string> SplitNames(const unsigned char* joined)
{
    std::vector<std::string> names;
    if (!joined) return names;
    const std::string list = reinterpret_cast<const char*>(joined);
    for (size_t at = 0; at <= list.size();) {
        const size_t end = std::min(list.find('\x1f', at), list.size());
        names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// The tables with a foreign key to component, in the order they were made,
// each with its column naming the component, its columns and their declared
// types, those declared TEXT, and its primary key. SQLite's result code.
int ReadComponentTables(sqlite3* db, std::vector<CProjectDatabase::ComponentTable>& out)
{
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT m.name, f.\"from\", (SELECT group_concat(c.name, char(31)) FROM "
                                    "pragma_table_info(m.name) c WHERE upper(c.type) = 'TEXT'), "
                                    "(SELECT group_concat(c.name, char(31)) FROM pragma_table_info(m.name) c), "
                                    "(SELECT group_concat(k.name, char(31)) FROM (SELECT c.name FROM "
                                    "pragma_table_info(m.name) c WHERE c.pk > 0 ORDER BY c.pk) k), "
                                    "(SELECT count(*) = 1 AND max(upper(c.type) = 'INTEGER') FROM "
                                    "pragma_table_info(m.name) c WHERE c.pk > 0), "
                                    "(SELECT group_concat(c.type, char(31)) FROM pragma_table_info(m.name) c) "
                                    "FROM sqlite_schema m, pragma_foreign_key_list(m.name) f WHERE m.type = 'table' "
                                    "AND f.\"table\" = 'component' ORDER BY m.rowid, f.id",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        CProjectDatabase::ComponentTable t;
        t.table = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        t.column = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        t.texts = SplitNames(sqlite3_column_text(stmt, 2));
        t.columns = SplitNames(sqlite3_column_text(stmt, 3));
        t.key = SplitNames(sqlite3_column_text(stmt, 4));
        t.rowidKey = sqlite3_column_int(stmt, 5) != 0;
        t.types = SplitNames(sqlite3_column_text(stmt, 6));
        out.push_back(std::move(t));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct Schema {
    TableColumns tables;
    // Each by its newest definition, as SQLite stores it: a dump restored,
    // VACUUM and the steps run on an older project store the same text.
    Entries triggers, definitions, indexes;
    Entries all;   // of every type, views too
    std::vector<CProjectDatabase::ComponentTable> components;
    std::vector<CProjectDatabase::NumberColumn> numbers;
};

// The columns declared INTEGER or REAL, in the schema's order. SQLite's result code.
int ReadNumberColumns(sqlite3* db, std::vector<CProjectDatabase::NumberColumn>& out)
{
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT m.name, c.name, upper(c.type) = 'REAL', c.\"notnull\" OR c.pk > 0 "
                                    "FROM sqlite_schema m, pragma_table_info(m.name, 'main') c "
                                    "WHERE m.type = 'table' AND upper(c.type) IN ('INTEGER', 'REAL') "
                                    "ORDER BY m.rowid, c.cid",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        out.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                       reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), sqlite3_column_int(stmt, 2) != 0,
                       sqlite3_column_int(stmt, 3) != 0});
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What a project of the version has: what its steps make, read from a
// database in memory that ran them, so that the schema is the only list.
const Schema& ExpectedSchema(int version)
{
    static std::map<int, Schema> byVersion;
    auto it = byVersion.find(version);
    if (it != byVersion.end())
        return it->second;
    Schema schema;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) == SQLITE_OK) {
        bool made = CInputFingerprint::RegisterSqlFunction(db, nullptr) != 0;
        for (const auto& step : SchemaSteps())
            if (step.first <= version && made)
                made = sqlite3_exec(db, step.second.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (made) {
            ReadTables(db, schema.tables);
            ReadEntries(db, "trigger", schema.triggers);
            ReadEntries(db, "table", schema.definitions);
            ReadEntries(db, "index", schema.indexes);
            ReadEntries(db, nullptr, schema.all);
            ReadComponentTables(db, schema.components);
            ReadNumberColumns(db, schema.numbers);
        }
    }
    sqlite3_close_v2(db);
    return byVersion.emplace(version, std::move(schema)).first->second;
}

// Triggers have names of their own; tables, indexes and views share theirs.
bool SameNameSpace(const Entry& a, const Entry& b)
{
    return SameName(a.name, b.name) && (a.type == "trigger") == (b.type == "trigger");
}

// What each step makes, by version: every entry there after any statement
// of the step that was not there before it, a table it makes and renames
// within the step too, read from a database in memory that runs the steps
// statement by statement, so that the steps are the only list.
const std::map<int, Entries>& StepEntries()
{
    static const std::map<int, Entries> made = [] {
        std::map<int, Entries> byVersion;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) == SQLITE_OK &&
            CInputFingerprint::RegisterSqlFunction(db, nullptr)) {
            Entries before, now;
            for (const auto& step : SchemaSteps()) {
                ReadEntries(db, nullptr, before);
                Entries& seen = byVersion[step.first];
                for (const char* sql = step.second.c_str(); sql && *sql;) {
                    sqlite3_stmt* stmt = nullptr;
                    if (sqlite3_prepare_v2(db, sql, -1, &stmt, &sql) != SQLITE_OK) break;
                    if (!stmt) continue;
                    while (sqlite3_step(stmt) == SQLITE_ROW) {
                    }
                    sqlite3_finalize(stmt);
                    ReadEntries(db, nullptr, now);
                    for (const Entry& e : now) {
                        auto same = [&](const Entry& o) { return SameNameSpace(e, o); };
                        if (!e.sql.empty() && std::none_of(before.begin(), before.end(), same) &&
                            std::none_of(seen.begin(), seen.end(), same))
                            seen.push_back(e);
                    }
                }
            }
        }
        sqlite3_close_v2(db);
        return byVersion;
    }();
    return made;
}

bool OnTableOf(const TableColumns& tables, const std::string& table)
{
    return std::any_of(tables.begin(), tables.end(), [&](const auto& t) { return SameName(t.first, table); });
}

CString Wide(const std::string& utf8)
{
    return CString(Utf8ToWide(utf8));
}

CString Listed(const Entries& entries)
{
    std::string names;
    for (const Entry& e : entries) names += (names.empty() ? "\"" : ", \"") + e.name + "\" on " + e.table;
    return Wide(names);
}

// The kinds of what a project holds of the engine's tables that its
// schema version did not make (NotTheSchemas).
enum SchemaKind : unsigned {
    kTableDefinitions = 1,   // a table made again with a definition of its own
    kOthersTriggers = 2,     // a trigger the schema did not make, or made with another text
    kOthersIndexes = 4,      // an index the schema did not make
    kOwnMissing = 8,         // an index or a trigger of the schema missing
    kNamesHeld = 16,         // an entry of another program's under the name of one of the schema's
    kEveryKind = 31,
};

// The project's entry under the name of the schema's entry own, in its name
// space (null: none).
const Entry* Holding(const Entries& all, const Entry& own)
{
    auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return SameNameSpace(e, own); });
    return it == all.end() ? nullptr : &*it;
}

// Whether an entry of the project is the schema's entry own: its name, its
// type, its table and its definition.
bool IsOwn(const Entry& have, const Entry& own)
{
    return have.type == own.type && SameName(have.name, own.name) && SameName(have.table, own.table) &&
           have.sql == own.sql;
}

// What to do with an entry of another program's under a name the engine
// gives one of its own: SQLite renames only a table.
std::string RenameOrDrop(const Entry& e)
{
    return e.type == "table" ? "rename it (ALTER TABLE " + steelsql::QuotedName(e.name) +
                                   " RENAME TO a name of that program's) or drop it"
                             : "drop it (SQLite renames no " + e.type +
                                   "; make it again under another name where that program needs it)";
}

// The schema's indexes or triggers of which the project has nothing under
// their name (all: its entries of every type), named in one line; orChanged
// words it as the indexes always were.
void SayOwnMissing(const char* type, const char* types, const Entries& own, const Entries& all, bool orChanged,
                   std::vector<CString>& said)
{
    Entries missing;
    for (const Entry& e : own)
        if (!e.sql.empty() && !Holding(all, e)) missing.push_back(e);
    if (missing.empty()) return;
    const bool one = missing.size() == 1;
    said.push_back(L"the project's " + Wide(one ? type : types) + L" " + Listed(missing) + (one ? L" is" : L" are") +
                   (orChanged ? L" missing or not the engine's" : L" missing") +
                   L", so no calculation is saved: upgrade makes the engine's again");
}

// An entry of another program's that holds the name of one of the schema's
// (an index of its own under the name of one of the engine's, on any table;
// a table, a view or an index under it; a trigger under the name of one of
// the schema's triggers, on a table of that program's) is named, one line
// each: an upgrade would take it for the engine's, or drop it. A name the
// schema of kept no longer gives (a later step drops the entry) is that
// program's to keep. An index that differs from the schema's only in its
// definition is another program's too: nothing tells whose it is.
void NamesHeld(const Entries& all, const Schema& schema, const Schema& kept, const wchar_t* command,
               std::vector<CString>& said)
{
    const bool upgrading = std::wstring(command) == L"upgrade";
    for (const Entry& own : schema.all) {
        if (own.sql.empty() || (own.type != "index" && own.type != "trigger") || !Holding(kept.all, own)) continue;
        const Entry* held = Holding(all, own);
        // A trigger on the engine's tables is named as another program's trigger there.
        if (!held || IsOwn(*held, own) || (held->type == "trigger" && OnTableOf(schema.tables, held->table))) continue;
        const bool onTable = held->type == "index" || held->type == "trigger";
        said.push_back(Wide("the project's " + held->type + " \"" + held->name + "\" is another program's" +
                            (onTable ? ", on " + held->table : std::string()) + ", under the name of the engine's " +
                            own.type + " on " + own.table + ", so no calculation is saved while it holds it: " +
                            RenameOrDrop(*held) +
                            (upgrading ? ", then upgrade again" : ", then upgrade, which makes the engine's again")));
    }
}

// What of the engine's tables is not what the schema makes, of the kinds
// asked, one line for each (ForeignSchema), each ending with what to do and
// the command to run again ("calculate", "upgrade"); the names held judged
// against the schema of kept (NamesHeld). SQLite's result code.
int NotTheSchemas(sqlite3* db, const Schema& schema, const Schema& kept, unsigned kinds, const wchar_t* command,
                  std::vector<CString>& said)
{
    said.clear();
    const CString again = CString(L", then ") + command + L" again";
    Entries triggers, tables, indexes, all;
    for (auto read : {std::make_pair("trigger", &triggers), std::make_pair("table", &tables),
                      std::make_pair("index", &indexes)})
        if (const int rc = ReadEntries(db, read.first, *read.second); rc != SQLITE_OK)
            return rc;
    if (const int rc = ReadEntries(db, nullptr, all); rc != SQLITE_OK)
        return rc;

    // A table made again with a definition of its own (a UNIQUE ... ON
    // CONFLICT REPLACE, a default, a CHECK, a column's type) stores other
    // rows than the engine writes, without a word. Its text is compared as
    // SQLite keeps it, which a dump restored, VACUUM and the schema's steps
    // on an older project leave as the steps wrote it. A table missing is
    // refused when the project is opened.
    for (const Entry& own : schema.definitions) {
        const Entry* found = Named(tables, own.name);
        if (!(kinds & kTableDefinitions) || !found || found->sql == own.sql) continue;
        said.push_back(L"the project's table " + Wide(own.name) +
                       L" is not the engine's: another program made it again with a definition of its own, which "
                       L"can change, drop or add rows while a calculation saves them, so no calculation is saved "
                       L"while it stands; upgrade does not make it again, as the rows saved under that definition "
                       L"cannot be vouched for: restore the project from a copy made before the change" + again);
    }

    // Every index the schema did not make on the engine's tables is named, a
    // plain one too: a UNIQUE or partial one can make a save fail or drop
    // rows (an INSERT OR REPLACE takes out every row it meets), and telling
    // the harmless ones apart would mean reading another program's SQL.
    // The index a table's own constraint makes is the table's.
    Entries foreign;
    for (const Entry& i : indexes)
        if (!i.sql.empty() && !Named(schema.indexes, i.name) && OnTableOf(schema.tables, i.table))
            foreign.push_back(i);
    if ((kinds & kOthersIndexes) && !foreign.empty())
        said.push_back(CString(foreign.size() == 1
                                   ? L"the project has an index the engine did not make on a table of its own: "
                                   : L"the project has indexes the engine did not make on tables of its own: ") +
                       Listed(foreign) +
                       (foreign.size() == 1
                            ? L"; it can drop or refuse rows while a calculation saves them, so no calculation is "
                              L"saved while it is there: drop it"
                            : L"; they can drop or refuse rows while a calculation saves them, so no calculation is "
                              L"saved while they are there: drop them") +
                       again);
    // The schema's own, missing: a trigger that takes a component's rows
    // along, or an index a read relies on, is as much the schema as a table.
    if (kinds & kOwnMissing) {
        SayOwnMissing("index", "indexes", schema.indexes, all, true, said);
        SayOwnMissing("trigger", "triggers", schema.triggers, all, false, said);
    }
    if (kinds & kNamesHeld) NamesHeld(all, schema, kept, command, said);

    Entries alien;
    for (const Entry& t : triggers) {
        const Entry* own = Named(schema.triggers, t.name);
        if (OnTableOf(schema.tables, t.table) && !(own && own->sql == t.sql)) alien.push_back(t);
    }
    if ((kinds & kOthersTriggers) && !alien.empty())
        said.push_back(CString(alien.size() == 1 ? L"the project has a trigger the engine did not make on a table of its own: "
                                                 : L"the project has triggers the engine did not make on tables of its own: ") +
                       Listed(alien) +
                       (alien.size() == 1 ? L"; it can change, drop or add rows while a calculation saves them, so no calculation is "
                                            L"saved while it is there: drop it"
                                          : L"; they can change, drop or add rows while a calculation saves them, so no calculation is "
                                            L"saved while they are there: drop them") +
                       again);
    return SQLITE_OK;
}

// The folder of a file path ("." for a bare name).
std::string FolderOf(const std::string& native)
{
    const std::filesystem::path folder = std::filesystem::path(native).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool FolderWritable(const std::string& native)
{
    return ::access(FolderOf(native).c_str(), W_OK | X_OK) == 0;
}

// A journal beside the file that SQLite would roll back (a hot one): a write
// left unfinished, which only a program that can write the folder rolls back.
// Told as SQLite tells it: a journal kept in PERSIST mode has its header
// zeroed on commit (TRUNCATE empties it), and one beside an empty file is
// deleted, not rolled back. SQLite also passes over the journal of a live
// writer (by its lock), left out here: it is asked where the file or its
// folder cannot be written, which no writer writes.
bool HotJournal(const std::string& native)
{
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || st.st_size == 0) return false;
    const std::string journal = native + "-journal";
    if (::stat(journal.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
    FILE* f = std::fopen(journal.c_str(), "rb");
    // SQLite takes a journal it cannot open to look into for a hot one.
    if (!f) return true;
    const int first = std::fgetc(f);
    std::fclose(f);
    return first > 0;
}

// A project with a write-ahead log (the file's read and write versions, 2)
// and no log beside it: nothing of it is anywhere but in the file.
bool LogModeWithoutLog(const std::string& native)
{
    unsigned char header[20] = {0};
    FILE* f = std::fopen(native.c_str(), "rb");
    const bool read = f && std::fread(header, 1, sizeof header, f) == sizeof header;
    if (f) std::fclose(f);
    struct stat st;
    return read && header[18] == 2 && header[19] == 2 && ::stat((native + "-wal").c_str(), &st) != 0;
}

// A path as an SQLite URI's path (file:...): every byte but the unreserved
// ones and "/" written as %XX.
std::string UriPath(const std::string& native)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : native) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Another program's foreign keys to the engine's tables (of today's
// schema, which a step may make) that the upgrade writes (writes: whether
// it writes the rows of a table; steps: whether steps run, which write any),
// one line for them all (none: nothing): rebuilding such a table, or
// deleting or changing its rows, sets off their actions on that program's
// rows, or is refused by them. SQLite drops a key only with its table.
// SQLite's result code.
int ForeignKeysInto(sqlite3* db, const Schema& schema, bool steps, const std::function<bool(const std::string&)>& writes,
                    std::vector<CString>& said)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT m.name, f.id, f.\"from\", f.\"table\", f.\"to\", f.on_update, f.on_delete "
                                    "FROM sqlite_schema m, pragma_foreign_key_list(m.name) f WHERE m.type = 'table' "
                                    "ORDER BY m.rowid, f.id, f.seq",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    struct Key {
        std::string table, parent, from, to, actions;
        long long id;
    };
    std::vector<Key> keys;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int col) { return steelsql::ColumnUtf8(stmt, col); };
        const std::string table = text(0), parent = text(3);
        if (OnTableOf(schema.tables, table) || !OnTableOf(schema.tables, parent)) continue;
        const long long id = sqlite3_column_int64(stmt, 1);
        if (keys.empty() || keys.back().table != table || keys.back().id != id) {
            std::string actions;
            if (text(6) != "NO ACTION") actions += " ON DELETE " + text(6);
            if (text(5) != "NO ACTION") actions += " ON UPDATE " + text(5);
            keys.push_back({table, parent, "", "", actions, id});
        }
        Key& k = keys.back();
        k.from += (k.from.empty() ? "" : ", ") + text(2);
        if (sqlite3_column_type(stmt, 4) != SQLITE_NULL) k.to += (k.to.empty() ? "" : ", ") + text(4);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return rc;
    if (!steps)
        keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const Key& k) { return !writes(k.parent); }), keys.end());
    if (keys.empty())
        return SQLITE_OK;
    std::string list;
    for (const Key& k : keys)
        list += (list.empty() ? "" : ", ") + k.table + " (" + k.from + ") to " + k.parent +
                (k.to.empty() ? "" : " (" + k.to + ")") + k.actions;
    const bool one = keys.size() == 1;
    std::string why;
    if (steps)
        why = one ? "a step that rebuilds, changes or deletes rows of that table sets off its action on that program's "
                    "rows, or is refused by it, so no step runs while it is there"
                  : "a step that rebuilds, changes or deletes rows of those tables sets off their actions on that "
                    "program's rows, or is refused by them, so no step runs while they are there";
    else
        why = one ? "the upgrade deletes the rows of components the project does not have from that table, which sets "
                    "off its action on that program's rows, or is refused by it, so nothing is removed while it is there"
                  : "the upgrade deletes the rows of components the project does not have from those tables, which "
                    "sets off their actions on that program's rows, or is refused by them, so nothing is removed while "
                    "they are there";
    said.push_back(Wide((one ? "another program's table has a foreign key to a table of the engine's: "
                             : "another program's tables have foreign keys to tables of the engine's: ") +
                        list + "; " + why +
                        (one ? ": SQLite drops a foreign key only with its table, so make that program's table again "
                               "without the key (or drop the table), then upgrade again; the key may be added back "
                               "once the upgrade is done"
                             : ": SQLite drops a foreign key only with its table, so make those programs' tables again "
                               "without the keys (or drop the tables), then upgrade again; the keys may be added back "
                               "once the upgrade is done")));
    return SQLITE_OK;
}

// The entries of the project (of any type) under a name that a step from
// the version after from up to to gives one of the engine's: the step would
// fail on it, or take it for the engine's. One line each, with the step and
// what to do. SQLite's result code.
int NamesTaken(sqlite3* db, int from, int to, std::vector<CString>& said)
{
    if (from >= to)
        return SQLITE_OK;
    Entries have;
    if (const int rc = ReadEntries(db, nullptr, have); rc != SQLITE_OK)
        return rc;
    const Entries& before = ExpectedSchema(from).all;
    for (const Entry& e : have) {
        auto clash = [&](const Entry& o) { return SameNameSpace(e, o); };
        if (std::any_of(before.begin(), before.end(), clash)) continue;
        // Replayed only for a project that has entries of its own.
        const std::map<int, Entries>& steps = StepEntries();
        for (auto step = steps.upper_bound(from); step != steps.end() && step->first <= to; ++step) {
            const int v = step->first;
            const Entries& made = step->second;
            auto own = std::find_if(made.begin(), made.end(), clash);
            if (own == made.end()) continue;
            said.push_back(Wide("the project has " + std::string(e.type == "index" ? "an " : "a ") + e.type + " \"" + e.name + "\" of another program's, and schema step " +
                                std::to_string(v) + " makes a " + own->type + " of the engine's under that name: " +
                                RenameOrDrop(e) + ", then upgrade again"));
            break;
        }
    }
    return SQLITE_OK;
}

// The rows of the engine's tables that refer to a row that is not there, in
// words. SQLite's result code.
int DanglingRows(sqlite3* db, std::set<std::string>& out)
{
    out.clear();
    TableColumns have;
    if (const int rc = ReadTables(db, have); rc != SQLITE_OK)
        return rc;
    for (const std::string& table : CProjectDatabase::EngineTables()) {
        if (!OnTableOf(have, table)) continue;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT rowid, parent FROM pragma_foreign_key_check(?1)", -1, &stmt, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            out.insert("the row " + steelsql::ColumnUtf8(stmt, 0) + " of " + table + " refers to a row of " +
                       steelsql::ColumnUtf8(stmt, 1) + " that is not there");
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return rc;
    }
    return SQLITE_OK;
}

CString UnfinishedWrite(const CString& path)
{
    return L"The project file " + Quote(path) +
           L" holds a write that a program left unfinished when it stopped, and it cannot be recovered here: ";
}

// What keeps this program from rolling back a write left unfinished: the
// file marked read-only, or its folder, where the journal goes once the
// write is rolled back, unwritable. Empty where nothing does.
CString KeptFromRecovery(const std::string& native)
{
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || MarkedReadOnly(native, st))
        return L"the file is read-only";
    if (!FolderWritable(native))
        return L"its folder cannot be written";
    return CString();
}

CProjectDatabase* g_instance = nullptr;

// Generations are numbered across the process, so that a cache kept for one
// never serves a project opened after the instance was released and made anew.
unsigned NewGeneration()
{
    static std::atomic<unsigned> last{0};
    return ++last;
}

} // namespace

CProjectDatabase* CProjectDatabase::Instance()
{
    if (!g_instance)
        g_instance = new CProjectDatabase();
    return g_instance;
}

void CProjectDatabase::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CProjectDatabase::CProjectDatabase() : m_generation(NewGeneration()) {}

void CProjectDatabase::Touch()
{
    m_generation = NewGeneration();
}

CProjectDatabase::~CProjectDatabase()
{
    Close();
}

int CProjectDatabase::GetCurrentSchemaVersion()
{
    const auto& steps = SchemaSteps();
    return steps.empty() ? 0 : steps.rbegin()->first;
}

const char* CProjectDatabase::GetSchemaText()
{
    return tv_steel_schema_text;
}

int CProjectDatabase::Fail(const CString& text)
{
    m_lastError = text;
    return 0;
}

sqlite3_stmt* CProjectDatabase::TakeStatement(std::string_view sql)
{
    auto it = m_idleStatements.find(sql);
    if (it == m_idleStatements.end()) return nullptr;
    sqlite3_stmt* stmt = it->second;
    m_idleStatements.erase(it);
    return stmt;
}

void CProjectDatabase::GiveBackStatement(const std::string& sql, sqlite3_stmt* stmt, unsigned connection)
{
    if (!stmt) return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // One idle statement per text is enough; one of an earlier connection is no use.
    if (connection != m_connection || !m_db || !m_idleStatements.emplace(sql, stmt).second)
        sqlite3_finalize(stmt);
}

void CProjectDatabase::DropStatements()
{
    for (auto& idle : m_idleStatements) sqlite3_finalize(idle.second);
    m_idleStatements.clear();
}

const std::vector<CProjectDatabase::ComponentTable>& CProjectDatabase::ComponentTables()
{
    return ExpectedSchema(GetCurrentSchemaVersion()).components;
}

const std::vector<std::string>& CProjectDatabase::EngineTables()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& t : ExpectedSchema(GetCurrentSchemaVersion()).tables) n.push_back(t.first);
        return n;
    }();
    return names;
}

const std::vector<CProjectDatabase::NumberColumn>& CProjectDatabase::NumberColumns()
{
    return ExpectedSchema(GetCurrentSchemaVersion()).numbers;
}

void CProjectDatabase::Close()
{
    // A batch not committed keeps nothing.
    m_batch = false;
    m_saves.clear();
    m_unsaved.clear();
    DropStatements();
    ++m_connection;
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.Empty();
    m_reading = false;
    m_readOnly = 0;
    m_unwritten = false;
    m_inputPrints = KeptPrints();
    m_keyTables = KeptKeyTables();
    m_version = 0;
    m_ownSchemaAt = -1;
    m_upgraded = Upgraded();
    m_generation = NewGeneration();
}

namespace {
// The longest name SQLite gives a file it keeps beside a project is the
// project's name and this: besides it only "-wal" and "-shm" (a super-journal
// would be longer, but only a transaction over attached files makes one, and
// the engine attaches none); the host's own scratch files are named apart.
const char kLongestBeside[] = "-journal";

// The full path SQLite opens for a path; empty where its file system cannot say.
// Where the system cannot look up a name on the way (one too long for it, the
// path so far too long, a folder it may not search), SQLite resolves no link
// past it and joins the rest as written: that is the path it measures.
std::string SqlitePath(const std::string& native)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || native.empty())
        return std::string();
    std::string full(native.size() + 8192, '\0');
    const int rc = vfs->xFullPathname(vfs, native.c_str(), static_cast<int>(full.size()), &full[0]) & 0xff;
    if (rc != SQLITE_OK && rc != SQLITE_CANTOPEN)
        return std::string();
    full.resize(std::strlen(full.c_str()));
    return full;
}

// SQLite opens a file by its full path, and keeps room in its file system's
// longest path (mxPathname) for the name of the journal beside it. The full
// path is the one it opens: with the symbolic links on the way resolved, so a
// short path through a link may reach a long one (the VFS says so with
// SQLITE_OK_SYMLINK, a success). The full path's length in bytes when that is
// what keeps the file from opening, with the most SQLite takes; 0 otherwise.
size_t PathBeyondSqlite(const std::string& native, size_t& most)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const std::string full = SqlitePath(native);
    if (!vfs || full.empty())
        return 0;
    most = static_cast<size_t>(vfs->mxPathname) - std::strlen(kLongestBeside);
    return full.size() > most ? full.size() : 0;
}

// The files SQLite keeps beside a project are named after the file it opens
// (links resolved, as for its full path), and the folder's file system
// names none longer than its own limit: a project's name leaves room for the
// longest of them. The name's length in bytes when it does not, with the
// most a name may be there; 0 otherwise.
size_t NameBeyondFolder(const std::string& native, size_t& most, size_t& folderMost)
{
    std::string full = SqlitePath(native);
    if (full.empty()) full = native;
    const size_t slash = full.rfind('/');
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : full.substr(0, slash);
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= static_cast<long>(std::strlen(kLongestBeside)))
        return 0;
    folderMost = static_cast<size_t>(limit);
    most = folderMost - std::strlen(kLongestBeside);
    return name.size() > most ? name.size() : 0;
}
} // namespace

CString CProjectDatabase::PathTooLong(const CString& path)
{
    size_t most = 0;
    const size_t length = PathBeyondSqlite(OsFile::NameBytes(path), most);
    if (!length)
        return CString();
    return L"its full path is " + CString(std::to_string(length)) + L" bytes long, and SQLite opens none longer than " +
           CString(std::to_string(most)) + L" bytes";
}

CString CProjectDatabase::NameTooLong(const CString& path)
{
    size_t most = 0, folderMost = 0;
    const size_t length = NameBeyondFolder(OsFile::NameBytes(path), most, folderMost);
    if (!length)
        return CString();
    return L"its name is " + CString(std::to_string(length)) + L" bytes long, and a project's name can be no longer "
           L"than " + CString(std::to_string(most)) + L" bytes there: the file system names none longer than " +
           CString(std::to_string(folderMost)) + L" bytes, and the journal SQLite keeps beside the file is named with " +
           CString(std::to_string(std::strlen(kLongestBeside))) + L" more (\"" + CString(kLongestBeside) + L"\")";
}

CString CProjectDatabase::TooLongFor(const CString& path, bool making)
{
    CString why = PathTooLong(path);
    if (!why.IsEmpty())
        return why + (making ? L"; give a shorter path" : L"; move it to a shorter path");
    why = NameTooLong(path);
    if (!why.IsEmpty())
        return why + (making ? L"; give a shorter name" : L"; give it a shorter name");
    why = OsFile::TooLong(OsFile::NameBytes(path));
    return why.IsEmpty() ? why : why + L"; give a shorter path";
}

int CProjectDatabase::OpenConnection(const CString& path, int flags, const std::string& uri)
{
    Close();
    sqlite3* db = nullptr;
    const std::string native = OsFile::NameBytes(path);
    // One thread uses a connection: SQLite need not lock it at every call.
    int rc = sqlite3_open_v2(uri.empty() ? native.c_str() : uri.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        CString msg(Utf8ToWide(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        if (db)
            sqlite3_close_v2(db);
        // SQLite says only that it cannot open it.
        const CString tooLong = PathTooLong(path);
        if (!tooLong.IsEmpty())
            msg = tooLong + L"; move it to a shorter path";
        return Fail(L"Cannot open the project file " + Quote(path) + L": " + msg);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 0);
    m_db = db;
    m_path = path;
    // The schema's steps record the prints of components' inputs with it; the
    // views read the rows' numbers and sum them with the others (RowRanges.h,
    // ExactSums.h).
    if (!CInputFingerprint::RegisterSqlFunction(db, this) || exactsums::Register(db) != SQLITE_OK ||
        rowranges::Register(db) != SQLITE_OK || !steelsql::AddNulSearch(db)) {
        Close();
        return Fail(L"Cannot open the project file " + Quote(path) + L": the program's SQL functions cannot be added.");
    }
    // Enforced on every connection: component rows never outlive their component.
    if (!steelsql::Exec(*this, "PRAGMA foreign_keys = ON")) {
        CString reason = m_lastError;
        Close();
        return Fail(reason);
    }
    return 1;
}

// A step rebuilds a table (losing what another program's definition of it
// kept, a column of its own, and the indexes on it), writes its rows
// (setting off another program's triggers on it, or the actions of another
// program's foreign keys to it, or refused by them, or by a UNIQUE index),
// makes tables, indexes and triggers under names of the schema's; the
// removal of rows of components the project does not have deletes rows:
// before any of it, the engine's tables, the triggers and indexes on them
// and the foreign keys to the tables written are held to what the
// project's own version made, and a project another program changed is
// named as calc names one of today's version, nothing of it changed.
// Indexes and triggers of the version missing, or an index changed, change
// no row a step writes; upgrade puts them back.
int CProjectDatabase::HeldToItsVersion(int version, int toVersion)
{
    std::vector<CString> said;
    if (const int rc = NotTheSchemas(m_db, ExpectedSchema(version), ExpectedSchema(toVersion),
                                     kTableDefinitions | kOthersTriggers | kOthersIndexes | kNamesHeld, L"upgrade", said);
        rc != SQLITE_OK)
        return ReadFailure(rc);
    if (const int rc = NamesTaken(m_db, version, toVersion, said); rc != SQLITE_OK)
        return ReadFailure(rc);
    // With no step to run, only the tables rows are removed from are written.
    int failed = SQLITE_OK;
    auto removesFrom = [&](const std::string& parent) {
        for (const ComponentTable& t : ComponentTables()) {
            if (!SameName(t.table, parent)) continue;
            const std::string sql = "SELECT 1 FROM " + steelsql::QuotedName(t.table) + " WHERE " +
                                    steelsql::QuotedName(t.column) + " NOT IN (SELECT id FROM component) LIMIT 1";
            sqlite3_stmt* stmt = nullptr;
            int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
            sqlite3_finalize(stmt);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed = rc;
            return rc == SQLITE_ROW;
        }
        return false;
    };
    if (const int rc = ForeignKeysInto(m_db, ExpectedSchema(GetCurrentSchemaVersion()), version < toVersion, removesFrom,
                                       said);
        rc != SQLITE_OK || failed != SQLITE_OK)
        return ReadFailure(rc != SQLITE_OK ? rc : failed);
    if (said.empty())
        return 1;
    CString all;
    for (size_t i = 0; i < said.size(); ++i) all += (i ? L"; and " : L"") + said[i];
    return Fail(LeftAt(version) + all);
}

CString CProjectDatabase::LeftAt(int version) const
{
    return L"The project file " + Quote(m_path) + L" is left at schema version " + CString(std::to_string(version)) +
           L", unchanged: ";
}

int CProjectDatabase::StoredVersion(int fromVersion, int toVersion, int& from, bool& done)
{
    done = false;
    from = fromVersion;
    if (fromVersion <= 0)
        return 1;
    steelsql::Statement read(*this, "SELECT value FROM tv_project WHERE name = 'schema_version'");
    if (!read.Next())
        return read.Failed() ? 0 : Fail(L"The project file " + Quote(m_path) + L" is damaged: it has no schema version.");
    // One that does not read is no version these steps lead to: named below.
    int stored = -1;
    ReadVersion(read.Text(0), stored);
    if (stored > fromVersion && stored <= toVersion)
        CProjectWatch::Current().WriteLock(kFoundStepDone);
    if (stored > toVersion || (stored == toVersion && !m_upgrading)) {
        m_version = stored;
        done = true;
        return 1;
    }
    // Anything but a version this one's steps lead to is no version they can hold it to.
    if (stored < fromVersion)
        return Fail(L"The project file " + Quote(m_path) + L" is damaged: its schema version \"" + read.Text(0) +
                    L"\" is not " + CString(std::to_string(fromVersion)) + L", the version step " +
                    CString(std::to_string(fromVersion + 1)) + L" starts from.");
    from = stored;
    m_version = from;
    return 1;
}

namespace {

// The statements that run a view or a trigger: a view's select, and each
// kind of write of a trigger's table (or view), whose prepare compiles the
// triggers it sets off. None of them runs.
std::vector<std::string> RunsOf(sqlite3* db, const std::string& type, const std::string& name, const std::string& table)
{
    if (type == "view") return {"SELECT * FROM " + steelsql::QuotedName(name)};
    const std::string quoted = steelsql::QuotedName(table);
    std::string set;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1)", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string column = steelsql::QuotedName(steelsql::ColumnUtf8(stmt, 0));
            set += (set.empty() ? "" : ", ") + column + " = " + column;
        }
    }
    sqlite3_finalize(stmt);
    return {"DELETE FROM " + quoted + " WHERE 0", "UPDATE " + quoted + " SET " + set + " WHERE 0",
            "INSERT INTO " + quoted + " DEFAULT VALUES"};
}

// Which of those statements SQLite prepares, a bit each; the first
// failure's message to failed.
unsigned Prepared(sqlite3* db, const std::vector<std::string>& runs, std::string* failed = nullptr)
{
    unsigned bits = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, runs[i].c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            bits |= 1u << i;
        else if (failed && failed->empty())
            *failed = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    return bits;
}

// What keeps a view or a trigger of another program's from preparing on db
// what it prepared before the steps ("" for nothing).
std::string StopsWorking(sqlite3* db, const std::string& type, const std::string& name, const std::string& table,
                         unsigned reads)
{
    std::string failed;
    const unsigned now = Prepared(db, RunsOf(db, type, name, table), &failed);
    return (now & reads) == reads ? std::string() : failed.empty() ? std::string("it is not there") : failed;
}

std::string WouldNotWork(const std::string& type, const std::string& name, const std::string& why, int toVersion)
{
    return "the " + type + " \"" + name + "\" of another program's would not work after the steps up to schema "
           "version " + std::to_string(toVersion) + ": " + why + "; make it again to read what the engine's tables "
           "hold at that version, or drop it, then upgrade again";
}

} // namespace

int CProjectDatabase::ReadAside(int toVersion, std::vector<Aside>& aside)
{
    aside.clear();
    Entries have;
    if (const int rc = ReadEntries(m_db, nullptr, have); rc != SQLITE_OK)
        return ReadFailure(rc);
    const Schema& own = ExpectedSchema(m_version);
    for (const Entry& e : have) {
        if (e.type != "view" && e.type != "trigger") continue;
        const Entry* schemas = Named(own.all, e.name);
        if (schemas && schemas->type == e.type && schemas->sql == e.sql) continue;
        aside.push_back({e.type, e.name, e.table, e.sql, Prepared(m_db, RunsOf(m_db, e.type, e.name, e.table))});
    }
    if (aside.empty())
        return 1;
    // Tried before the first write, on a database in memory with the
    // schema the steps make and the project's other tables, views and
    // triggers as written.
    sqlite3* db = nullptr;
    std::vector<std::string> said;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) == SQLITE_OK &&
        CInputFingerprint::RegisterSqlFunction(db, nullptr) && exactsums::Register(db) == SQLITE_OK &&
        rowranges::Register(db) == SQLITE_OK && steelsql::AddNulSearch(db)) {
        for (const auto& step : SchemaSteps())
            if (step.first <= toVersion) sqlite3_exec(db, step.second.c_str(), nullptr, nullptr, nullptr);
        for (const Entry& e : have)
            if (e.type == "table" && !e.sql.empty() && !OnTableOf(own.tables, e.name) &&
                e.name.compare(0, 7, "sqlite_") != 0)
                sqlite3_exec(db, e.sql.c_str(), nullptr, nullptr, nullptr);
        for (auto kind : {"view", "trigger"})
            for (const Aside& a : aside)
                if (a.type == kind) sqlite3_exec(db, a.sql.c_str(), nullptr, nullptr, nullptr);
        for (const Aside& a : aside)
            if (const std::string why = StopsWorking(db, a.type, a.name, a.table, a.reads); !why.empty())
                said.push_back(WouldNotWork(a.type, a.name, why, toVersion));
    }
    sqlite3_close_v2(db);
    if (said.empty())
        return 1;
    std::string all;
    for (const std::string& line : said) all += (all.empty() ? "" : "; and ") + line;
    return Fail(LeftAt(m_version) + Wide(all));
}

int CProjectDatabase::RunSteps(int from, int toVersion, const std::vector<Aside>& aside)
{
    const auto& steps = SchemaSteps();
    // Rows that refer to a row that is not there are the project's before
    // any step (a program that deleted with foreign keys off); a step must
    // leave no more of them.
    std::set<std::string> dangling;
    if (from < toVersion)
        if (const int rc = DanglingRows(m_db, dangling); rc != SQLITE_OK)
            return ReadFailure(rc);
    const CString left = from > 0 ? LeftAt(from) : CString();
    {
        CWriteGuard guard(*this);
        // A step that makes a table again checks every view and trigger of
        // the project against the tables there meanwhile: another program's
        // are made again after the steps, as they were written.
        for (auto kind : {"trigger", "view"})
            for (const Aside& a : aside)
                if (a.type == kind && !steelsql::Exec(*this, ("DROP " + a.type + " IF EXISTS " +
                                                              steelsql::QuotedName(a.name)).c_str()))
                    return 0;
        for (int v = from + 1; v <= toVersion; ++v) {
            char* err = nullptr;
            if (sqlite3_exec(m_db, steps.at(v).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                CString msg(Utf8ToWide(err ? err : "unknown error"));
                sqlite3_free(err);
                return Fail(left + (from > 0 ? L"schema step " : L"Schema step ") + CString(std::to_string(v)) +
                            L" failed: " + msg);
            }
            steelsql::Statement s(*this, "INSERT OR REPLACE INTO tv_project (name, value) VALUES ('schema_version', ?1)");
            s.Bind(1, std::to_string(v));
            if (!s.Ok() || !s.Run())
                return 0;
            m_version = v;
        }
        for (auto kind : {"view", "trigger"})
            for (const Aside& a : aside)
                if (a.type == kind && !steelsql::Exec(*this, a.sql.c_str()))
                    return 0;
        if (guard.Changed())
            return Fail(left + guard.Said(L"the schema's steps ran") +
                        L"; drop that trigger or foreign key, then upgrade again");
    }
    if (from < toVersion) {
        std::set<std::string> after;
        if (const int rc = DanglingRows(m_db, after); rc != SQLITE_OK)
            return ReadFailure(rc);
        for (const std::string& row : after)
            if (!dangling.count(row))
                return Fail(left + L"after the steps " + CString(Utf8ToWide(row)));
    }
    return 1;
}

int CProjectDatabase::ApplySteps(int fromVersion, int toVersion)
{
    const auto& steps = SchemaSteps();
    for (int v = fromVersion + 1; v <= toVersion; ++v)
        if (steps.find(v) == steps.end())
            return Fail(L"The program's schema has no step for version " + CString(std::to_string(v)) + L".");
    if (fromVersion >= toVersion && !m_upgrading)
        return 1;
    // Every step in one transaction (SQLite's DDL is one with the rest),
    // with an upgrade's removal of rows and the entries it puts back: a
    // program stopped at any moment, or a step that fails, leaves the
    // project at the version it had or at the new one, never between.
    steelsql::Transaction tx(*this);
    if (!tx.Ok())
        return 0;
    int from = fromVersion;
    bool done = false;
    std::vector<Aside> aside;
    if (!StoredVersion(fromVersion, toVersion, from, done))
        return 0;
    if (done)
        return 1;
    if (fromVersion > 0) {
        // Everything is checked before the first write.
        if (!HeldToItsVersion(from, toVersion) || (from < toVersion && !ReadAside(toVersion, aside)))
            return 0;
        // A step that makes a table again with its key to component (step 8)
        // takes none of them: they go first, in this transaction.
        m_upgraded.from = from;
        if (!RemoveOrphanRows(m_upgraded.removed))
            return 0;
    }
    if (!RunSteps(from, toVersion, aside) || (m_upgrading && !RestoreSchemaEntries(m_upgraded.restored)) ||
        !tx.Commit()) {
        m_version = from;
        return 0;
    }
    return 1;
}

namespace {
CString& UpgradeAdvice()
{
    static CString advice = L"open it for writing once.";
    return advice;
}

CString& RecoveryAdvice()
{
    static CString advice = L"open it for writing once where the file and its folder can be written.";
    return advice;
}

CString& ReadOnlyAdvice()
{
    static CString advice = L"open the project read-only to look at it.";
    return advice;
}

// The schema version the project file holds, read as a reader that cannot
// write it reads (nothing left beside the file); 0 where it does not read.
int HeldVersion(const std::string& native)
{
    const bool noLog = LogModeWithoutLog(native);
    const std::string name = noLog ? "file:" + UriPath(native) + "?immutable=1" : native;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int version = 0;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | (noLog ? SQLITE_OPEN_URI : 0), nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM tv_project WHERE name = 'schema_version'", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW &&
        !ReadVersion(CString(Utf8ToWide(steelsql::ColumnUtf8(stmt, 0))), version))
        version = 0;
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return version;
}

// "The project file "p.db" has the older schema version 4 and must be upgraded to 11".
CString Older(const CString& path, int version)
{
    return L"The project file " + Quote(path) + L" has the older schema version " + CString(std::to_string(version)) +
           L" and must be upgraded to " + CString(std::to_string(CProjectDatabase::GetCurrentSchemaVersion()));
}

// What keeps a writer out of the project file here, as the open tells it
// before SQLite would: "the file is read-only", "its folder cannot be
// written", both; empty where nothing does.
CString Unwritable(const std::string& native)
{
    struct stat st;
    const bool file = ::stat(native.c_str(), &st) != 0 || MarkedReadOnly(native, st);
    const bool folder = !FolderWritable(native);
    return file && folder ? L"the file is read-only and its folder cannot be written: make them writable"
           : folder       ? L"its folder cannot be written: make it writable"
           : file         ? L"the file is read-only: make it writable"
                          : CString();
}
} // namespace

// Every command that meets it says both what the project needs and what
// keeps it from being done here, so that no advice leads to another refusal.
int CProjectDatabase::OlderUnwritable(const CString& path, int version)
{
    CString why = Unwritable(OsFile::NameBytes(path));
    // SQLite may find a file read-only that its mode does not mark so (a
    // file system mounted read-only).
    if (why.IsEmpty()) why = L"the file is read-only: make it writable";
    return Fail(Older(path, version) + L", but " + why + L", then " + UpgradeAdvice());
}

int CProjectDatabase::RefuseWriter(const CString& path, const CString& refusal)
{
    const int held = HeldVersion(OsFile::NameBytes(path));
    return held > 0 && held < GetCurrentSchemaVersion() ? OlderUnwritable(path, held) : Fail(refusal);
}

void CProjectDatabase::SetUpgradeAdvice(const CString& advice)
{
    UpgradeAdvice() = advice;
}

void CProjectDatabase::SetRecoveryAdvice(const CString& advice)
{
    RecoveryAdvice() = advice;
}

void CProjectDatabase::SetReadOnlyAdvice(const CString& advice)
{
    ReadOnlyAdvice() = advice;
}

// A read of the project that failed, said as what keeps it from being read.
int CProjectDatabase::ReadFailure(int rc)
{
    // A read-only connection cannot roll back a write left unfinished (a hot
    // journal, or a write-ahead log index to rebuild); Open recovers it.
    const int extended = sqlite3_extended_errcode(m_db);
    if (extended == SQLITE_READONLY_ROLLBACK || extended == SQLITE_READONLY_RECOVERY) {
        m_unfinishedWrite = true;
        return Fail(UnfinishedWrite(m_path) + L"it could not be rolled back; " + RecoveryAdvice());
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return Fail(L"The project file " + Quote(m_path) + L" is locked by another program.");
    if (rc == SQLITE_NOTADB)
        return Fail(L"The file " + Quote(m_path) + L" is not a project database (it is not an SQLite database).");
    return Fail(L"Cannot read the project file " + Quote(m_path) + L": " + CString(Utf8ToWide(sqlite3_errmsg(m_db))));
}

// A project missing a table or a column of its version would fail later, in
// every command, with SQLite's words or a wrong answer ("no component ...").
int CProjectDatabase::CheckComplete(int version)
{
    TableColumns have;
    const int rc = ReadTables(m_db, have);
    if (rc != SQLITE_OK)
        return ReadFailure(rc);
    std::vector<std::string> missing;
    for (const auto& want : ExpectedSchema(version).tables) {
        auto table = std::find_if(have.begin(), have.end(), [&](const auto& t) { return SameName(t.first, want.first); });
        if (table == have.end()) {
            missing.push_back("table " + want.first);
            continue;
        }
        for (const std::string& column : want.second)
            if (std::none_of(table->second.begin(), table->second.end(),
                             [&](const std::string& c) { return SameName(c, column); }))
                missing.push_back("column " + want.first + "." + column);
    }
    if (missing.empty())
        return 1;
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    return Fail(L"The project file " + Quote(m_path) + L" is not a complete project: " + CString(Utf8ToWide(list)) +
                (missing.size() == 1 ? L" is missing." : L" are missing."));
}

int CProjectDatabase::CheckProject()
{
    // The first read tells a project from any other file.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT name, value FROM tv_project WHERE name IN ('format', 'schema_version')",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (std::string(sqlite3_errmsg(m_db)).find("no such table") != std::string::npos)
            return Fail(L"The file " + Quote(m_path) + L" is not a project database (an SQLite database without project information).");
        return ReadFailure(rc);
    }
    std::string format;
    int version = 0;
    bool hasVersion = false;
    CString unread;   // a version stored that is no whole number
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::string name = steelsql::ColumnUtf8(stmt, 0);
        const std::string value = steelsql::ColumnUtf8(stmt, 1);
        if (name == "format")
            format = value;
        else {
            hasVersion = true;
            if (!ReadVersion(CString(Utf8ToWide(value)), version)) unread = CString(Utf8ToWide(value));
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return ReadFailure(rc);
    if (format != kFormat)
        return Fail(L"The file " + Quote(m_path) + L" is not a project database (its format mark is missing).");
    if (hasVersion && !unread.IsEmpty())
        return Fail(L"The project file " + Quote(m_path) + L" is damaged: its schema version \"" + unread +
                    L"\" is not a whole number.");
    if (!hasVersion || version < 1)
        return Fail(L"The project file " + Quote(m_path) + L" is damaged: it has no schema version.");

    const int current = GetCurrentSchemaVersion();
    CString v;
    v.Format(L"%d", version);
    CString c;
    c.Format(L"%d", current);
    if (version > current)
        return Fail(L"The project file " + Quote(m_path) + L" has schema version " + v +
                    L", newer than this program knows (" + c + L"); open it with a newer version of the program.");
    // Complete for its own version: an upgrade adds what later versions have.
    if (!CheckComplete(version))
        return 0;
    m_version = version;
    if (m_readOnly) {
        if (version < current && !Unwritable(OsFile::NameBytes(m_path)).IsEmpty())
            return OlderUnwritable(m_path, version);
        if (version < current)
            return Fail(Older(m_path, version) + L"; " + UpgradeAdvice());
        return 1;
    }
    // Writers take the file's write lock now rather than fail on the first save.
    {
        CProjectWatch::Current().WriteLock(kAsking);
        steelsql::Transaction probe(*this);
        if (!probe.Ok()) {
            if (sqlite3_errcode(m_db) == SQLITE_READONLY)
                return version < current ? OlderUnwritable(m_path, version)
                                         : Fail(L"The project file " + Quote(m_path) + L" is read-only; " + ReadOnlyAdvice());
            return Fail(L"The project file " + Quote(m_path) + L" is locked by another program.");
        }
        CProjectWatch::Current().WriteLock(kHolding);
    }
    return ApplySteps(version, current);
}

int CProjectDatabase::Open(const CString& path, int readOnly)
{
    Close();
    const std::string native = OsFile::NameBytes(path);
    struct stat st;
    const bool found = !path.IsEmpty() && ::stat(native.c_str(), &st) == 0;
    // A path the system reaches no file by for its length: the length says why.
    if (!found && (path.IsEmpty() || errno != ENAMETOOLONG))
        return Fail(L"The project file " + Quote(path) + L" does not exist.");
    if (found && !S_ISREG(st.st_mode))
        return Fail(L"The project path " + Quote(path) + L" is not a file.");
    // No command could open it, nor write it, nor read it where SQLite would
    // write beside it: said before any advice to do one of them.
    const CString tooLong = TooLongFor(path, false);
    if (!tooLong.IsEmpty())
        return Fail(L"Cannot open the project file " + Quote(path) + L": " + tooLong);
    if (!found)
        return Fail(L"The project file " + Quote(path) + L" does not exist.");
    // A write left unfinished keeps the readers out too: the advice to read
    // it instead would lead to the same refusal.
    if (!readOnly && HotJournal(native)) {
        const CString why = KeptFromRecovery(native);
        if (!why.IsEmpty())
            return Fail(UnfinishedWrite(path) + why + L"; " + RecoveryAdvice());
    }
    if (!readOnly && MarkedReadOnly(native, st))
        return RefuseWriter(path, L"The project file " + Quote(path) + L" is read-only; " + ReadOnlyAdvice());
    // Every write keeps its journal beside the file.
    if (!readOnly && !FolderWritable(native))
        return RefuseWriter(path, L"The folder of the project file " + Quote(path) +
                                      L" cannot be written, and every write keeps its journal there; " + ReadOnlyAdvice());
    // A reader writes nothing, but where it can it writes what SQLite writes
    // for a reader: it rolls back a write left unfinished and, the last to
    // close, folds the log into the file and removes it.
    const bool writable = !MarkedReadOnly(native, st) && FolderWritable(native);
    if (writable && !WritableBeside(path, st.st_mode, readOnly != 0))
        return 0;
    // A read-only connection cannot roll back a write left unfinished: it is
    // recovered once, and the project opened again. Nor can it fold a log
    // into the file: where it cannot write the file, it reads a project with
    // no log beside it as a file nobody writes, so that it leaves no log
    // and index behind, which would be as read-only as the file and keep
    // every later writer out.
    for (bool recovered = false;;) {
        if (readOnly && !writable && LogModeWithoutLog(native)) {
            if (!OpenUnwritten(path))
                return 0;
        } else if (!OpenConnection(path, readOnly && !writable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)) {
            return 0;
        }
        m_readOnly = readOnly ? 1 : 0;
        if (m_readOnly && writable && !steelsql::Exec(*this, "PRAGMA query_only = ON")) {
            const CString reason = m_lastError;
            Close();
            return Fail(reason);
        }
        if (!m_readOnly && sqlite3_db_readonly(m_db, "main") == 1) {
            Close();
            return RefuseWriter(path, L"The project file " + Quote(path) + L" is read-only; " + ReadOnlyAdvice());
        }
        m_unfinishedWrite = false;
        if (CheckProject())
            break;
        const bool unfinished = m_unfinishedWrite && readOnly && !recovered;
        CString reason = m_lastError;
        Close();
        if (!unfinished)
            return Fail(reason);
        if (!RecoverUnfinishedWrite(path))
            return 0;
        recovered = true;
    }
    m_generation = NewGeneration();
    return 1;
}

// A project with a write-ahead log that this program cannot write (the file
// or its folder), and no log beside it: it is read as a file nobody writes,
// without the log and its index, which a read-only connection would leave
// behind as read-only as the file. A program that may write the project
// could start a log and fold it into the file while this one reads, which
// EndRead tells by the file's state.
CProjectDatabase::FileState CProjectDatabase::FileState::Of(const std::string& native)
{
    struct stat st;
    if (::stat(native.c_str(), &st) != 0)
        return FileState();
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size), st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

int CProjectDatabase::OpenUnwritten(const CString& path)
{
    const std::string native = OsFile::NameBytes(path);
    const FileState state = FileState::Of(native);
    if (!OpenConnection(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + UriPath(native) + "?immutable=1"))
        return 0;
    m_unwritten = true;
    m_openedAs = state;
    return 1;
}

bool CProjectDatabase::WrittenSinceOpen() const
{
    return !(FileState::Of(OsFile::NameBytes(m_path)) == m_openedAs);
}

// Rolls back the write a program left unfinished as SQLite does for a writer:
// a connection that may write reads the project once. Not where the file is
// marked read-only, nor where its folder cannot be written (the journal goes
// once the write is rolled back).
int CProjectDatabase::RecoverUnfinishedWrite(const CString& path)
{
    const std::string native = OsFile::NameBytes(path);
    CString why = KeptFromRecovery(native);
    if (why.IsEmpty()) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(native.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
            why = L"the file is read-only";
        } else {
            if (rc == SQLITE_OK) {
                sqlite3_busy_timeout(db, kBusyTimeoutMs);
                rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
            }
            if (rc != SQLITE_OK)
                why = CString(Utf8ToWide(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        }
        sqlite3_close_v2(db);
    }
    if (why.IsEmpty())
        return 1;
    return Fail(UnfinishedWrite(path) + why + L"; " + RecoveryAdvice());
}

// The write-ahead log and its index beside a project take every program's
// writes: a program that read the project while the file was read-only
// (this program's older versions did) left them as read-only as the file
// was, and SQLite then refuses every write. This program makes its own such
// files writable again, as the file is; files of another user it cannot
// change: a writer says which to remove, a reader reads as SQLite can.
int CProjectDatabase::WritableBeside(const CString& path, unsigned fileMode, bool reader)
{
    const std::string native = OsFile::NameBytes(path);
    CString blocked;
    bool logHoldsWrites = false;
    for (const char* beside : {"-wal", "-shm"}) {
        const std::string side = native + beside;
        struct stat st;
        if (::lstat(side.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(side.c_str(), W_OK) == 0) continue;
        if (st.st_uid == ::geteuid() && ::chmod(side.c_str(), (st.st_mode | (fileMode & 0666)) & 07777) == 0 &&
            ::access(side.c_str(), W_OK) == 0)
            continue;
        blocked += (blocked.IsEmpty() ? L"" : L" and ") + Quote(path + CString(beside));
        logHoldsWrites = logHoldsWrites || (std::string(beside) == "-wal" && st.st_size > 0);
    }
    if (blocked.IsEmpty() || reader) return 1;
    return Fail(L"The project file " + Quote(path) + L" cannot be written: " + blocked +
                L" beside it cannot be written by this user (a program that read the project while the file was "
                L"read-only left them). " +
                (logHoldsWrites ? CString(L"The log holds writes not yet in the file: make it and its index writable "
                                          L"for this user, or run the command as their owner.")
                                : L"Once no program has the project open, remove " + blocked + L"."));
}

int CProjectDatabase::Create(const CString& path)
{
    Close();
    struct stat st;
    if (path.IsEmpty())
        return Fail(L"No project file name was given.");
    // lstat: a dangling symbolic link exists too; SQLite would create its target.
    if (::lstat(OsFile::NameBytes(path).c_str(), &st) == 0)
        return Fail(L"Cannot create the project file " + Quote(path) + L": it already exists.");
    if (!OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return 0;
    if (!UseWriteAheadLog() || !ApplySteps(0, GetCurrentSchemaVersion())) {
        CString reason = m_lastError;
        Close();
        ::unlink(OsFile::NameBytes(path).c_str());
        return Fail(L"Cannot create the project file " + Quote(path) + L": " + reason);
    }
    m_generation = NewGeneration();
    return 1;
}

int CProjectDatabase::OpenMemory()
{
    if (!OpenConnection(L":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY))
        return 0;
    if (!ApplySteps(0, GetCurrentSchemaVersion())) {
        CString reason = m_lastError;
        Close();
        return Fail(reason);
    }
    m_generation = NewGeneration();
    return 1;
}

int CProjectDatabase::BeginBatch()
{
    if (!m_db)
        return Fail(L"No project is open.");
    m_batch = true;
    return 1;
}

void CProjectDatabase::DeferSave(std::vector<long long> comIds, std::function<int()> save)
{
    m_saves.push_back({std::move(comIds), std::move(save)});
}

int CProjectDatabase::WriteSavesOf(long long comId)
{
    const bool kept = std::any_of(m_saves.begin(), m_saves.end(), [&](const DeferredSave& d) {
        return std::find(d.comIds.begin(), d.comIds.end(), comId) != d.comIds.end();
    });
    return kept ? WriteSaves() : 1;
}

int CProjectDatabase::WriteSaves()
{
    std::vector<DeferredSave> saves;
    saves.swap(m_saves);
    if (saves.empty())
        return 1;
    // A read of one moment holds the project's shared lock, which must not be
    // kept while the write waits for another program's commit: it ends for
    // the write and begins again after it.
    const bool reading = m_reading && !sqlite3_get_autocommit(m_db);
    if (reading && !steelsql::Exec(*this, "COMMIT"))
        return LoseSaves(saves, m_lastError);
    const int written = WriteSaves(saves);
    if (reading && !steelsql::Exec(*this, "BEGIN"))
        return 0;
    return written;
}

int CProjectDatabase::WriteSaves(const std::vector<DeferredSave>& saves)
{
    // A save a trigger's RAISE(ROLLBACK) refused is out, with its reason;
    // the others are written again, the transaction begun anew.
    std::vector<CString> out(saves.size());
    std::vector<bool> isOut(saves.size(), false);
    const size_t before = m_unsaved.size();
    auto lose = [&](const CString& reason) {
        m_writingSaves = false;
        m_unsaved.resize(before);
        for (size_t i = 0; i < saves.size(); ++i)
            for (long long id : saves[i].comIds) m_unsaved.emplace_back(id, isOut[i] ? out[i] : reason);
        return 0;
    };
    for (bool again = true; again;) {
        again = false;
        m_unsaved.resize(before);
        if (!steelsql::Exec(*this, "BEGIN IMMEDIATE"))
            return lose(m_lastError);
        m_writingSaves = true;
        for (size_t i = 0; i < saves.size() && !again; ++i) {
            if (isOut[i]) continue;
            m_rolledBack = false;
            const int saved = saves[i].save();
            // A failed write SQLite rolled back whole (a full disk) took the
            // saves before this one along.
            if (sqlite3_get_autocommit(m_db)) {
                if (saved || !m_rolledBack)
                    return lose(m_lastError);
                isOut[i] = true;
                out[i] = m_lastError;
                again = true;
            } else if (!saved) {
                for (long long id : saves[i].comIds) m_unsaved.emplace_back(id, m_lastError);
            }
        }
    }
    m_writingSaves = false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const CString reason(Utf8ToWide(sqlite3_errmsg(m_db)));
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return lose(reason);
    }
    for (size_t i = 0; i < saves.size(); ++i)
        if (isOut[i])
            for (long long id : saves[i].comIds) m_unsaved.emplace_back(id, out[i]);
    return m_unsaved.size() == before ? 1 : 0;
}

int CProjectDatabase::LoseSaves(const std::vector<DeferredSave>& saves, const CString& reason)
{
    for (const DeferredSave& s : saves)
        for (long long id : s.comIds)
            m_unsaved.emplace_back(id, reason);
    return 0;
}

int CProjectDatabase::CommitBatch(std::vector<std::pair<long long, CString>>& unsaved)
{
    WriteSaves();
    m_batch = false;
    unsaved.swap(m_unsaved);
    m_unsaved.clear();
    if (!unsaved.empty())
        return Fail(unsaved.front().second);
    return 1;
}

int CProjectDatabase::BeginRead()
{
    if (!m_db)
        return Fail(L"No project is open.");
    if (!sqlite3_get_autocommit(m_db))
        return 1;
    m_reading = true;
    return steelsql::Exec(*this, "BEGIN") ? 1 : 0;
}

int CProjectDatabase::EndRead()
{
    if (!m_reading)
        return 1;
    m_reading = false;
    if (!sqlite3_get_autocommit(m_db) && !steelsql::Exec(*this, "COMMIT"))
        return 0;
    if (m_unwritten && WrittenSinceOpen())
        return Fail(L"The project file " + Quote(m_path) + L" was written by another program while it was read, "
                    L"and where no log can be kept beside it what was read cannot be told from what was written: "
                    L"run the command again.");
    return 1;
}

int CProjectDatabase::UseWriteAheadLog()
{
    if (!m_db)
        return Fail(L"No project is open.");
    // Another program reading the file keeps the switch from its lock, and
    // SQLite says so at once rather than wait: the switch is asked again
    // within the time any lock is waited for.
    std::string mode;
    for (int waited = 0;; waited += kLockRetryMs) {
        steelsql::Statement st(*this, "PRAGMA journal_mode = WAL");
        if (st.Next()) {
            mode = steelsql::Utf8(st.Text(0));
            break;
        }
        const int rc = sqlite3_errcode(m_db);
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || waited >= kBusyTimeoutMs) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
    }
    if (mode == "wal")
        return 1;
    if (mode.empty())
        return 0;
    return Fail(L"The project file " + Quote(m_path) + L" cannot keep a write-ahead log here (its journal mode stays " +
                CString(Utf8ToWide(mode)) + L"): the file system must be local and share memory between programs.");
}

std::string CProjectDatabase::JournalMode()
{
    steelsql::Statement st(*this, "PRAGMA journal_mode");
    return st.Next() ? steelsql::Utf8(st.Text(0)) : std::string();
}

int CProjectDatabase::Exec(const CString& sql)
{
    if (!m_db)
        return Fail(L"No project is open.");
    m_generation = NewGeneration();
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql.ToUtf8().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        CString msg(Utf8ToWide(err ? err : sqlite3_errmsg(m_db)));
        sqlite3_free(err);
        return Fail(msg);
    }
    return 1;
}

int CProjectDatabase::RestoreSchemaEntries(std::vector<CString>& restored)
{
    restored.clear();
    if (!m_db)
        return Fail(L"No project is open.");
    const Schema& schema = ExpectedSchema(m_version);
    // Only what nothing of the project's holds the name of: an entry under
    // it that is not the schema's is another program's, which that program
    // may need, and was named before anything was written.
    steelsql::Transaction tx(*this);
    if (!tx.Ok())
        return 0;
    CWriteGuard guard(*this);
    Entries have;
    if (const int rc = ReadEntries(m_db, nullptr, have); rc != SQLITE_OK)
        return ReadFailure(rc);
    for (const Entries* own : {&schema.triggers, &schema.indexes}) {
        for (const Entry& want : *own) {
            // The index a table's own constraint makes is the table's.
            if (want.sql.empty() || Holding(have, want))
                continue;
            if (!steelsql::Exec(*this, want.sql.c_str()))
                return 0;
            restored.emplace_back(Utf8ToWide(want.type + " " + want.name));
        }
    }
    if (guard.Changed()) {
        restored.clear();
        return Fail(L"The project file " + Quote(m_path) + L" is unchanged: " +
                    guard.Said(L"the schema's triggers and indexes were made again") +
                    L"; nothing was made again: drop that trigger or foreign key, then upgrade again");
    }
    if (!tx.Commit()) {
        restored.clear();
        return 0;
    }
    return 1;
}

int CProjectDatabase::ForeignSchema(std::vector<CString>& said)
{
    said.clear();
    if (!m_db)
        return Fail(L"No project is open.");
    if (const int rc = NotTheSchemas(m_db, ExpectedSchema(m_version), ExpectedSchema(m_version), kEveryKind, L"calculate", said); rc != SQLITE_OK)
        return ReadFailure(rc);
    return 1;
}

int CProjectDatabase::ReadSchemaCookie(long long& cookie)
{
    steelsql::Statement st(*this, "PRAGMA schema_version");
    if (!st.Next())
        return st.Failed() ? 0 : -1;
    cookie = sqlite3_column_int64(st.Get(), 0);
    return 1;
}

int CProjectDatabase::RefuseForeignSchema()
{
    if (!m_db)
        return Fail(L"No project is open.");
    long long cookie = -1;
    const int read = ReadSchemaCookie(cookie);
    if (read <= 0)
        return read == 0 ? 0 : Fail(L"The schema version of the project file " + Quote(m_path) + L" cannot be read.");
    if (cookie == m_ownSchemaAt)
        return 1;
    std::vector<CString> said;
    if (!ForeignSchema(said))
        return 0;
    if (!said.empty()) {
        CString all;
        for (const CString& line : said) all += (all.IsEmpty() ? L"" : L"\n") + line;
        return Fail(all);
    }
    m_ownSchemaAt = cookie;
    return 1;
}

bool CProjectDatabase::IsSchemasTrigger(const std::string& name, const std::string& sql) const
{
    const Entry* own = Named(ExpectedSchema(m_version).triggers, name);
    return own && own->sql == sql;
}

bool CProjectDatabase::IsSchemasTable(const std::string& name, const std::string& sql) const
{
    const Entry* own = Named(ExpectedSchema(m_version).definitions, name);
    return own && own->sql == sql;
}

int CProjectDatabase::RemoveOrphanRows(std::vector<std::pair<CString, long long>>& removed)
{
    removed.clear();
    if (!m_db)
        return Fail(L"No project is open.");
    // An older project lacks the tables a later step makes, which it makes
    // from the components the project has.
    TableColumns have;
    if (const int rc = ReadTables(m_db, have); rc != SQLITE_OK)
        return ReadFailure(rc);
    steelsql::Transaction tx(*this);
    if (!tx.Ok())
        return 0;
    CWriteGuard guard(*this);
    // Last made first: the change triggers of version 6 mark the rows of
    // component_calc (made last) when an input row goes, and find none of a
    // component that is gone once its own are gone.
    const auto& tables = ComponentTables();
    for (auto t = tables.rbegin(); t != tables.rend(); ++t) {
        auto table = std::find_if(have.begin(), have.end(), [&](const auto& h) { return SameName(h.first, t->table); });
        if (table == have.end() || std::none_of(table->second.begin(), table->second.end(),
                                                [&](const std::string& c) { return SameName(c, t->column); }))
            continue;
        const std::string sql = "DELETE FROM " + steelsql::QuotedName(t->table) + " WHERE " +
                                steelsql::QuotedName(t->column) + " NOT IN (SELECT id FROM component)";
        if (!steelsql::Exec(*this, sql.c_str()))
            return 0;
        if (const long long n = sqlite3_changes64(m_db))
            removed.emplace(removed.begin(), CString(Utf8ToWide(t->table)), n);
    }
    if (guard.Changed()) {
        removed.clear();
        return Fail(L"The project file " + Quote(m_path) + L" is unchanged: " +
                    guard.Said(L"the rows of components the project does not have were removed") +
                    L"; nothing was removed: drop that trigger or foreign key, then upgrade again");
    }
    if (!tx.Commit()) {
        removed.clear();
        return 0;
    }
    return 1;
}

int CProjectDatabase::Upgrade(const CString& path, Upgraded& done)
{
    done = Upgraded();
    m_upgrading = true;
    const int opened = Open(path, 0);
    m_upgrading = false;
    if (!opened)
        return 0;
    done = m_upgraded;
    // The log cannot be switched inside a transaction: after the commit, a
    // program stopped before the switch leaves a project whose next upgrade
    // only switches it.
    return UseWriteAheadLog();
}
