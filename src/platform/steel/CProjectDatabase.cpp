#include "platform/steel/CProjectDatabase.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <sqlite3.h>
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
// Another program's write lock is waited for this long: a calculation holds it
// for a batch of saves (a quarter of a second and the component then running).
const int kBusyTimeoutMs = 10000;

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
            int version = std::atoi(text.c_str() + pos + mark.size());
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

void CProjectDatabase::Close()
{
    DropStatements();
    ++m_connection;
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.Empty();
    m_readOnly = 0;
    m_version = 0;
    m_generation = NewGeneration();
}

int CProjectDatabase::OpenConnection(const CString& path, int flags)
{
    Close();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.ToUtf8().c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        CString msg(Utf8ToWide(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        if (db)
            sqlite3_close_v2(db);
        return Fail(L"Cannot open the project file " + Quote(path) + L": " + msg);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 0);
    m_db = db;
    m_path = path;
    // Enforced on every connection: component rows never outlive their component.
    if (!steelsql::Exec(*this, "PRAGMA foreign_keys = ON")) {
        CString reason = m_lastError;
        Close();
        return Fail(reason);
    }
    return 1;
}

int CProjectDatabase::ApplySteps(int fromVersion, int toVersion)
{
    const auto& steps = SchemaSteps();
    for (int v = fromVersion + 1; v <= toVersion; ++v) {
        auto it = steps.find(v);
        if (it == steps.end())
            return Fail(L"The program's schema has no step for version " + CString(std::to_string(v)) + L".");
        steelsql::Transaction tx(*this);
        if (!tx.Ok())
            return 0;
        char* err = nullptr;
        if (sqlite3_exec(m_db, it->second.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            CString msg(Utf8ToWide(err ? err : "unknown error"));
            sqlite3_free(err);
            return Fail(L"Schema step " + CString(std::to_string(v)) + L" failed: " + msg);
        }
        steelsql::Statement s(*this, "INSERT OR REPLACE INTO tv_project (name, value) VALUES ('schema_version', ?1)");
        s.Bind(1, std::to_string(v));
        if (!s.Ok() || !s.Run())
            return 0;
        if (!tx.Commit())
            return 0;
        m_version = v;
    }
    return 1;
}

namespace {
CString& UpgradeAdvice()
{
    static CString advice = L"open it for writing once.";
    return advice;
}
} // namespace

void CProjectDatabase::SetUpgradeAdvice(const CString& advice)
{
    UpgradeAdvice() = advice;
}

int CProjectDatabase::CheckProject()
{
    // The first read tells a project from any other file.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT name, value FROM tv_project WHERE name IN ('format', 'schema_version')",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            return Fail(L"The project file " + Quote(m_path) + L" is locked by another program.");
        if (rc == SQLITE_NOTADB)
            return Fail(L"The file " + Quote(m_path) + L" is not a project database (it is not an SQLite database).");
        std::string msg = sqlite3_errmsg(m_db);
        if (msg.find("no such table") != std::string::npos)
            return Fail(L"The file " + Quote(m_path) + L" is not a project database (an SQLite database without project information).");
        return Fail(L"Cannot read the project file " + Quote(m_path) + L": " + CString(Utf8ToWide(msg)));
    }
    std::string format;
    int version = 0;
    bool hasVersion = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const unsigned char* value = sqlite3_column_text(stmt, 1);
        if (name == "format")
            format = value ? reinterpret_cast<const char*>(value) : "";
        else {
            hasVersion = true;
            version = value ? std::atoi(reinterpret_cast<const char*>(value)) : 0;
        }
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return Fail(L"The project file " + Quote(m_path) + L" is locked by another program.");
    if (rc != SQLITE_DONE)
        return Fail(L"Cannot read the project file " + Quote(m_path) + L": " + CString(Utf8ToWide(sqlite3_errmsg(m_db))));
    if (format != kFormat)
        return Fail(L"The file " + Quote(m_path) + L" is not a project database (its format mark is missing).");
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
    m_version = version;
    if (m_readOnly) {
        if (version < current)
            return Fail(L"The project file " + Quote(m_path) + L" has the older schema version " + v +
                        L" and must be upgraded to " + c + L"; " + UpgradeAdvice());
        return 1;
    }
    // Writers take the file's write lock now rather than fail on the first save.
    {
        steelsql::Transaction probe(*this);
        if (!probe.Ok()) {
            if (sqlite3_errcode(m_db) == SQLITE_READONLY)
                return Fail(L"The project file " + Quote(m_path) + L" is read-only.");
            return Fail(L"The project file " + Quote(m_path) + L" is locked by another program.");
        }
    }
    return ApplySteps(version, current);
}

int CProjectDatabase::Open(const CString& path, int readOnly)
{
    Close();
    const std::string native = path.ToUtf8();
    struct stat st;
    if (path.IsEmpty() || ::stat(native.c_str(), &st) != 0)
        return Fail(L"The project file " + Quote(path) + L" does not exist.");
    if (!S_ISREG(st.st_mode))
        return Fail(L"The project path " + Quote(path) + L" is not a file.");
    // The owner's write bit is the file's read-only attribute (as in os/); root
    // could write anyway, but a file marked read-only is not ours to change.
    if (!readOnly && (::access(native.c_str(), W_OK) != 0 || (st.st_mode & S_IWUSR) == 0))
        return Fail(L"The project file " + Quote(path) + L" is read-only; open it read-only to look at it.");
    if (!OpenConnection(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE))
        return 0;
    m_readOnly = readOnly ? 1 : 0;
    if (!m_readOnly && sqlite3_db_readonly(m_db, "main") == 1) {
        Close();
        return Fail(L"The project file " + Quote(path) + L" is read-only; open it read-only to look at it.");
    }
    if (!CheckProject()) {
        CString reason = m_lastError;
        Close();
        return Fail(reason);
    }
    m_generation = NewGeneration();
    return 1;
}

int CProjectDatabase::Create(const CString& path)
{
    Close();
    struct stat st;
    if (path.IsEmpty())
        return Fail(L"No project file name was given.");
    // lstat: a dangling symbolic link exists too; SQLite would create its target.
    if (::lstat(path.ToUtf8().c_str(), &st) == 0)
        return Fail(L"Cannot create the project file " + Quote(path) + L": it already exists.");
    if (!OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return 0;
    if (!ApplySteps(0, GetCurrentSchemaVersion())) {
        CString reason = m_lastError;
        Close();
        ::unlink(path.ToUtf8().c_str());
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
    if (InBatch())
        return 1;
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(CString(Utf8ToWide(sqlite3_errmsg(m_db))));
    return 1;
}

int CProjectDatabase::InBatch() const
{
    return m_db && !sqlite3_get_autocommit(m_db) ? 1 : 0;
}

int CProjectDatabase::CommitBatch()
{
    if (!InBatch())
        return 1;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return 1;
    CString reason(Utf8ToWide(sqlite3_errmsg(m_db)));
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return Fail(reason);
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

int CProjectDatabase::RemoveOrphanRows(std::vector<std::pair<CString, long long>>& removed)
{
    removed.clear();
    if (!m_db)
        return Fail(L"No project is open.");
    steelsql::Transaction tx(*this);
    if (!tx.Ok())
        return 0;
    // The tables from the schema itself, so that none is forgotten.
    std::vector<std::pair<std::string, std::string>> tables;
    {
        steelsql::Statement refs(*this, "SELECT m.name, f.\"from\" FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                                        "WHERE m.type = 'table' AND f.\"table\" = 'component' ORDER BY m.name");
        while (refs.Next())
            tables.emplace_back(steelsql::Utf8(refs.Text(0)), steelsql::Utf8(refs.Text(1)));
        if (refs.Failed())
            return 0;
    }
    auto name = [](std::string text) {
        for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 2))
            text.insert(at, 1, '"');
        return '"' + text + '"';
    };
    for (const auto& t : tables) {
        const std::string sql =
            "DELETE FROM " + name(t.first) + " WHERE " + name(t.second) + " NOT IN (SELECT id FROM component)";
        if (!steelsql::Exec(*this, sql.c_str()))
            return 0;
        if (const long long n = sqlite3_changes64(m_db))
            removed.emplace_back(CString(Utf8ToWide(t.first)), n);
    }
    if (!tx.Commit()) {
        removed.clear();
        return 0;
    }
    m_generation = NewGeneration();
    return 1;
}
