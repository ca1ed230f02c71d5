#include "platform/steel/CProjectFolderLoader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>
#include <sqlite3.h>
#include "platform/mfc/Blanks.h"
#include "platform/os/OsFile.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"

namespace fs = std::filesystem;

namespace {

// One failure, with the file (relative to the folder) and line when known.
struct LoadError
{
    std::string text;
};

[[noreturn]] void Throw(const std::string& where, const std::string& what)
{
    throw LoadError{where.empty() ? what : where + ": " + what};
}

std::string LineOf(const std::string& file, int line)
{
    return file + ":" + std::to_string(line);
}

// The line ends in [from, to) of a text that begins at text: each LF, and
// where crAlone a CR alone too (a CR LF is one), as an SQL file or a script
// ends its lines; a CSV file takes a CR alone for none (and refuses it).
int LineEnds(const char* text, const char* from, const char* to, bool crAlone)
{
    int n = 0;
    for (const char* p = from; p < to; ++p)
        if (crAlone ? *p == '\r' || (*p == '\n' && !(p > text && p[-1] == '\r')) : *p == '\n')
            ++n;
    return n;
}

// "file:line:column" of a byte of a text, the column counted in characters;
// crAlone as for LineEnds.
std::string PlaceOf(const std::string& file, const std::string& text, size_t at, bool crAlone)
{
    size_t from = at;
    while (from > 0 && text[from - 1] != '\n' && !(crAlone && text[from - 1] == '\r'))
        --from;
    int column = 1;
    for (size_t i = from; i < at; ++i)
        column += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    const int line = 1 + LineEnds(text.data(), text.data(), text.data() + from, crAlone);
    return LineOf(file, line) + ":" + std::to_string(column);
}

// A value's bytes as a message shows them: those that are not UTF-8 as \xFF.
std::string Printable(const char* s, size_t n)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n;) {
        const size_t bad = FirstNonUtf8Byte(s + i, n - i, true);
        const size_t good = bad == std::string::npos ? n - i : bad;
        out.append(s + i, good);
        i += good;
        if (i < n) {
            const unsigned char c = static_cast<unsigned char>(s[i++]);
            out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        }
    }
    return out;
}

// What a key that is empty (NULL, only blanks, or left for SQLite to fill in) is told as.
const char* const kEmptyKey = "an empty key";
// And a name the engine finds a row by (NameColumns) that is none.
const char* const kEmptyName = "an empty name";

class FolderLoader
{
public:
    // named: the folder as the caller gave it, for the message that refuses it whole.
    FolderLoader(CProjectDatabase& db, const fs::path& root, const std::string& named)
        : m_db(db), m_root(root), m_named(named)
    {
    }
    ~FolderLoader() { RemoveRowChecks(); }
    FolderLoader(const FolderLoader&) = delete;
    FolderLoader& operator=(const FolderLoader&) = delete;

    void Load()
    {
        fs::path tables = m_root / "tables";
        fs::path scripts = m_root / "scripts";
        const bool hasTables = Has(tables);
        const bool hasScripts = Has(scripts);
        if (!hasTables && !hasScripts)
            Throw("", "The folder \"" + m_named + "\" is not a project folder: it has neither tables/ nor scripts/.");

        if (!steelsql::Exec(m_db, "PRAGMA defer_foreign_keys = ON"))
            Throw("", Utf8(m_db.GetLastError()));
        InstallRowChecks();
        if (hasTables)
            LoadTables(tables);
        if (hasScripts)
            LoadScripts(scripts);
        CheckForeignKeys();
        CheckInputRowNumbers();
        CheckRepeatedParameters();
    }

private:
    static std::string Utf8(const CString& s) { return s.ToUtf8(); }

    std::string Rel(const fs::path& p) const { return fs::path(p).lexically_relative(m_root).generic_string(); }

    // Why the system cannot reach an entry: its length where that is it (the
    // system's words say neither which name nor how long), else those words.
    static std::string Unreached(const fs::path& entry, const std::error_code& ec)
    {
        const CString tooLong = ec == std::errc::filename_too_long ? OsFile::TooLong(entry.string()) : CString();
        return tooLong.IsEmpty() ? ec.message() : Utf8(tooLong);
    }

    // Whether the folder has the entry (a link counts, whatever it leads to).
    bool Has(const fs::path& entry) const
    {
        std::error_code ec;
        const bool has = fs::exists(fs::symlink_status(entry, ec));
        if (ec == std::errc::filename_too_long)
            Throw(Rel(entry), "cannot be resolved (" + Unreached(entry, ec) + ")");
        return has;
    }

    // Resolves an entry to the file or folder it stands for, refusing anything
    // that leads outside the project folder.
    fs::path Inside(const fs::path& entry) const
    {
        std::error_code ec;
        fs::path real = fs::canonical(entry, ec);
        if (ec)
            Throw(Rel(entry), "cannot be resolved (" + Unreached(entry, ec) + ")");
        auto rootEnd = std::mismatch(m_root.begin(), m_root.end(), real.begin(), real.end()).first;
        if (rootEnd != m_root.end())
            Throw(Rel(entry), "leads outside the project folder; refused");
        return real;
    }

    // A folder's entries in name order, for a load that does not depend on the
    // file system's order. Symbolic links to folders are refused: following
    // them could walk in circles or out of the tree.
    std::vector<fs::path> Entries(const fs::path& dir) const
    {
        std::vector<fs::path> list;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            if (p.filename().string().rfind('.', 0) == 0)
                continue;   // hidden files (editor and version-control leftovers)
            list.push_back(p);
        }
        if (ec)
            Throw(Rel(dir), "cannot be read (" + ec.message() + ")");
        std::sort(list.begin(), list.end());
        return list;
    }

    // The file's text; a byte that is no UTF-8 is named by its line and
    // column, a CR alone ending a line where crAlone (LineEnds).
    std::string ReadText(const fs::path& entry, bool crAlone) const
    {
        fs::path real = Inside(entry);
        std::error_code ec;
        if (!fs::is_regular_file(real, ec))
            Throw(Rel(entry), "is not a file");
        std::ifstream in(real, std::ios::binary);
        if (!in)
            Throw(Rel(entry), "cannot be read");
        std::ostringstream buf;
        buf << in.rdbuf();
        std::string text = buf.str();
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            text.erase(0, 3);
        const size_t bad = FirstNonUtf8Byte(text.data(), text.size(), true);
        if (bad != std::string::npos) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
            Throw(PlaceOf(Rel(entry), text, bad, crAlone),
                  text[bad] == '\0' ? std::string("a NUL character, which no text may hold")
                                    : std::string("not UTF-8 text (the byte ") + byte + ")");
        }
        return text;
    }

    // ---- tables ----

    void LoadTables(const fs::path& dir)
    {
        fs::path real = Inside(dir);
        std::error_code ec;
        if (!fs::is_directory(real, ec))
            Throw(Rel(dir), "is not a folder");
        for (const fs::path& p : Entries(real)) {
            std::string ext = p.extension().string();
            std::string name = Rel(dir / p.filename());
            if (strcasecmp(ext.c_str(), ".sql") == 0)
                RunSql(name, ReadText(p, true));
            else if (strcasecmp(ext.c_str(), ".csv") == 0)
                LoadCsv(name, p.stem().string(), ReadText(p, false));
            else
                Throw(name, "is neither a .sql nor a .csv file");
        }
    }

    // The project's data tables (not the project information, not SQLite's own).
    std::string DataTable(const std::string& name, const std::string& where) const
    {
        steelsql::Statement s(m_db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE "
                                    "AND name <> 'tv_project' AND name NOT LIKE 'sqlite%'");
        s.Bind(1, name);
        if (!s.Next())
            Throw(where, "the project has no table \"" + name + "\"");
        return reinterpret_cast<const char*>(sqlite3_column_text(s.Get(), 0));
    }

    static int Authorize(void* self, int action, const char* a1, const char* a2, const char* dbName,
                         const char* trigger)
    {
        // The table a statement writes (not a trigger's), for a fault no
        // row check saw: SQLite takes a row-id key as a whole number before
        // any trigger runs.
        std::string& target = static_cast<FolderLoader*>(self)->m_target;
        if ((action == SQLITE_INSERT || action == SQLITE_UPDATE) && !trigger && a1 && target.empty())
            target = a1;
        auto dataTable = [](const char* t) {
            return t && std::strcmp(t, "tv_project") != 0 && strncasecmp(t, "sqlite", 6) != 0;
        };
        auto mainDb = [](const char* d) { return d && std::strcmp(d, "main") == 0; };
        switch (action) {
        case SQLITE_INSERT:
            // The load's own triggers note where rows come from.
            if (a1 && std::strncmp(a1, "tv_load_", 8) == 0 && dbName && std::strcmp(dbName, "temp") == 0)
                return SQLITE_OK;
            return dataTable(a1) && mainDb(dbName) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_DELETE:
            return dataTable(a1) && mainDb(dbName) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_UPDATE:
            return dataTable(a1) && mainDb(dbName) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_READ:
        case SQLITE_SELECT:
        case SQLITE_RECURSIVE:
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            return a2 && strcasecmp(a2, "load_extension") == 0 ? SQLITE_DENY : SQLITE_OK;
        default:
            // Schema changes, ATTACH (a path of the SQL's choosing), PRAGMA and
            // transaction control are not table data.
            return SQLITE_DENY;
        }
    }

    // A statement's budget of virtual-machine steps, counted in calls of the
    // progress handler: far beyond any insert of project rows, short of forever
    // (a recursive query without an end would hang the load).
    static constexpr int kStepsPerCall = 1000;
    static constexpr long kCallsPerStatement = 100000;

    static int Progress(void* calls)
    {
        return ++*static_cast<long*>(calls) > kCallsPerStatement ? 1 : 0;
    }

    // Where a statement's own text begins: past blanks and comments. SQL's
    // blanks, not the values' set: SQLite reads the statement and skips only these.
    static const char* SkipBlanksAndComments(const char* p)
    {
        for (;;) {
            while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
                ++p;
            if (p[0] == '-' && p[1] == '-') {
                while (*p && *p != '\n')
                    ++p;
            } else if (p[0] == '/' && p[1] == '*') {
                const char* end = std::strstr(p + 2, "*/");
                if (!end)
                    return p;
                p = end + 2;
            } else {
                return p;
            }
        }
    }

    // SQLite ends a "--" comment at a LF only: in a file whose lines end in a
    // CR alone, a comment would take in every statement after it, unseen. A
    // CR alone in such a comment becomes the LF it stands for; string
    // literals, quoted names and /* */ comments keep theirs.
    static std::string LineCommentsEndAtCr(std::string sql)
    {
        const size_t n = sql.size();
        for (size_t i = 0; i < n;) {
            const char c = sql[i];
            if (c == '\'' || c == '"' || c == '`' || c == '[') {
                // A doubled quote inside reads as two quoted runs side by side.
                const size_t end = sql.find(c == '[' ? ']' : c, i + 1);
                i = end == std::string::npos ? n : end + 1;
            } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
                const size_t end = sql.find("*/", i + 2);
                i = end == std::string::npos ? n : end + 2;
            } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
                for (i += 2; i < n && sql[i] != '\n'; ++i)
                    if (sql[i] == '\r' && (i + 1 == n || sql[i + 1] != '\n')) {
                        sql[i] = '\n';
                        break;
                    }
            } else {
                ++i;
            }
        }
        return sql;
    }

    void RunSql(const std::string& file, const std::string& text)
    {
        const std::string sql = LineCommentsEndAtCr(text);
        sqlite3* db = m_db.Handle();
        sqlite3_set_authorizer(db, &FolderLoader::Authorize, this);
        m_keepRows = true;
        long calls = 0;
        sqlite3_progress_handler(db, kStepsPerCall, &FolderLoader::Progress, &calls);
        const char* begin = sql.c_str();
        const char* tail = begin;
        std::string failure;
        int failLine = 0;
        // Lines are counted as the statements go by, for the rows they write.
        const char* counted = begin;
        int line = 1;
        for (;;) {
            sqlite3_stmt* stmt = nullptr;
            const char* start = tail;
            const char* first = SkipBlanksAndComments(start);
            line += LineEnds(begin, counted, first, true);
            counted = first;
            m_origin = LineOf(file, line);
            m_misfit = Misfit();
            m_row = Row();
            m_keyPending.clear();
            m_target.clear();
            calls = 0;
            int rc = sqlite3_prepare_v2(db, tail, -1, &stmt, &tail);
            if (rc == SQLITE_OK && !stmt)
                break;      // only blanks and comments were left
            if (rc == SQLITE_OK) {
                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                }
                if (rc == SQLITE_DONE)
                    rc = SQLITE_OK;
            }
            if (rc != SQLITE_OK) {
                const std::string msg = sqlite3_errmsg(db);
                const int code = sqlite3_extended_errcode(db);
                sqlite3_set_authorizer(db, nullptr, nullptr);
                failure = rc == SQLITE_INTERRUPT && calls > kCallsPerStatement ? "statement did not finish"
                                                                              : StatementFailure(msg, code);
                if (rc == SQLITE_AUTH)
                    failure += " (a project folder's SQL may only insert, update or delete rows of its tables)";
                failLine = line;
            }
            sqlite3_finalize(stmt);
            if (rc != SQLITE_OK || tail == start)
                break;
        }
        sqlite3_set_authorizer(db, nullptr, nullptr);
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
        m_keepRows = false;
        if (!failure.empty())
            Throw(LineOf(file, failLine), failure);
    }

    // RFC 4180 records. A field remembers whether it was quoted: an empty
    // unquoted field stands for the column's default, "" for the empty text.
    struct Field
    {
        std::string value;
        bool quoted = false;
    };

    static bool NextRecord(const std::string& text, size_t& pos, int& line, std::vector<Field>& record,
                           const std::string& file)
    {
        record.clear();
        if (pos >= text.size())
            return false;
        Field field;
        bool inQuotes = false;
        bool afterQuote = false;
        const int startLine = line;
        while (pos < text.size()) {
            char c = text[pos];
            if (inQuotes) {
                if (c == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        field.value += '"';
                        pos += 2;
                        continue;
                    }
                    inQuotes = false;
                    afterQuote = true;
                    ++pos;
                    continue;
                }
                if (c == '\n')
                    ++line;
                field.value += c;
                ++pos;
                continue;
            }
            if (c == ',') {
                record.push_back(std::move(field));
                field = Field();
                afterQuote = false;
                ++pos;
                continue;
            }
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
                ++pos;
                continue;
            }
            // A file saved with the line ends of old Macs would read as one
            // line, its first row taken for column names.
            if (c == '\r')
                Throw(LineOf(file, line), "the line ends in a carriage return (CR) alone: lines of a CSV file end in "
                                          "LF or CR LF");
            if (c == '\n') {
                ++pos;
                ++line;
                record.push_back(std::move(field));
                return true;
            }
            if (c == '"') {
                if (!field.value.empty() || afterQuote)
                    Throw(LineOf(file, line), "a quote inside an unquoted field");
                inQuotes = true;
                field.quoted = true;
                ++pos;
                continue;
            }
            if (afterQuote)
                Throw(LineOf(file, line), "text after a closing quote");
            field.value += c;
            ++pos;
        }
        if (inQuotes)
            Throw(LineOf(file, startLine), "a quoted field is not closed");
        record.push_back(std::move(field));
        return true;
    }

    static bool Blank(const std::vector<Field>& record)
    {
        return record.size() == 1 && !record[0].quoted && record[0].value.empty();
    }

    void LoadCsv(const std::string& file, const std::string& stem, const std::string& text)
    {
        const std::string table = DataTable(stem, file);
        std::vector<steelsql::Column> columns = steelsql::TableColumns(m_db, table.c_str());
        size_t pos = 0;
        int line = 1;
        std::vector<Field> record;
        while (NextRecord(text, pos, line, record, file) && Blank(record)) {
        }
        if (record.empty() || Blank(record))
            Throw(file, "has no header line");
        std::vector<std::string> names;
        for (const Field& f : record) {
            CString name(f.value);
            const std::string n = name.Trim().ToUtf8();
            const steelsql::Column* found = nullptr;
            for (const steelsql::Column& c : columns)
                if (strcasecmp(c.name.c_str(), n.c_str()) == 0)
                    found = &c;
            if (!found)
                Throw(LineOf(file, 1), "the table " + table + " has no column \"" + n + "\"");
            for (const std::string& earlier : names)
                if (earlier == found->name)
                    Throw(LineOf(file, 1), "the column \"" + n + "\" appears twice");
            names.push_back(found->name);
        }
        // A row-id key left empty would be filled in by SQLite with a number
        // nobody wrote; the triggers cannot tell it from -1 before the row's
        // other checks, so a CSV field left empty is refused here, first. A
        // key column the file leaves out is the triggers' to name.
        const auto keyAt = std::find(names.begin(), names.end(), RowKey(table));
        // An empty unquoted field leaves its column out, so the column takes its
        // default; rows with the same empty columns share one statement.
        std::unique_ptr<steelsql::Statement> ins;
        std::vector<bool> insMask;
        int recordLine = line;
        while (NextRecord(text, pos, line, record, file)) {
            if (!Blank(record)) {
                if (record.size() != names.size())
                    Throw(LineOf(file, recordLine), "has " + std::to_string(record.size()) + " fields where the header names " +
                                                        std::to_string(names.size()));
                if (keyAt != names.end()) {
                    const Field& key = record[static_cast<size_t>(keyAt - names.begin())];
                    if (!key.quoted && key.value.empty())
                        Throw(LineOf(file, recordLine), Columns(table, {{*keyAt, " (empty)"}}) + ": " + kEmptyKey);
                }
                std::vector<bool> mask(record.size());
                for (size_t i = 0; i < record.size(); ++i)
                    mask[i] = record[i].quoted || !record[i].value.empty();
                if (!ins || mask != insMask) {
                    ins.reset(new steelsql::Statement(m_db, InsertSql(table, names, mask).c_str()));
                    insMask = mask;
                    if (!ins->Ok())
                        Throw(LineOf(file, recordLine), Utf8(m_db.GetLastError()));
                }
                m_origin = LineOf(file, recordLine);
                m_misfit = Misfit();
                m_keyPending.clear();
                ins->Reset();
                int param = 0;
                for (size_t i = 0; i < record.size(); ++i)
                    if (mask[i])
                        ins->Bind(++param, record[i].value);
                if (!ins->Run())
                    Throw(LineOf(file, recordLine), InsertFailure(table, columns, names, record));
            }
            recordLine = line;
        }
    }

    // A CSV row that was not taken: the values as the file gives them.
    std::string InsertFailure(const std::string& table, const std::vector<steelsql::Column>& columns,
                              const std::vector<std::string>& names, const std::vector<Field>& record) const
    {
        return RowFailure(sqlite3_errmsg(m_db.Handle()), sqlite3_extended_errcode(m_db.Handle()), table, columns,
                          [&](const std::string& column) {
            for (size_t i = 0; i < names.size() && i < record.size(); ++i)
                if (strcasecmp(names[i].c_str(), column.c_str()) == 0)
                    return record[i].quoted || !record[i].value.empty() ? " = \"" + record[i].value + "\""
                                                                        : std::string(" (empty)");
            return std::string(" (not given)");
        });
    }

    // A statement of an SQL file that failed (msg, code: SQLite's): told as a
    // CSV row's failure is, with the values of the row it was writing. A
    // row-id key that is no whole number fails before any trigger sees the
    // row: its value is not known. Runs with the file's authorizer off.
    std::string StatementFailure(const std::string& msg, int code) const
    {
        if (!m_misfit.column.empty() || ((code & 0xFF) != SQLITE_CONSTRAINT && code != SQLITE_MISMATCH))
            return msg;
        const std::string table = code == SQLITE_MISMATCH || m_row.table.empty() ? m_target : m_row.table;
        if (table.empty())
            return msg;
        const std::vector<steelsql::Column> columns = steelsql::TableColumns(m_db, table.c_str());
        return RowFailure(msg, code, table, columns, [&](const std::string& column) {
            if (code == SQLITE_MISMATCH || m_row.table != table)
                return std::string();
            for (size_t i = 0; i < columns.size() && i < m_row.values.size(); ++i)
                if (columns[i].name == column)
                    return Shown(m_row.values[i].first, m_row.values[i].second);
            return std::string();
        });
    }

    // Why a row was not taken, by the table, the columns and the values it
    // was about ("table floor, column bg = "abc": not a number"); shown(column)
    // gives a value as the message shows it. SQLite's own text stands where it
    // names no column.
    std::string RowFailure(const std::string& msg, int code, const std::string& table,
                           const std::vector<steelsql::Column>& columns,
                           const std::function<std::string(const std::string&)>& shown) const
    {
        std::vector<std::string> named;
        std::string problem;
        if (!m_misfit.column.empty()) {
            named.push_back(m_misfit.column);
            problem = m_misfit.problem;
        } else {
            switch (code) {
            case SQLITE_MISMATCH: {
                // Names no column: the one it means is the table's row-id key,
                // which takes whole numbers only.
                const std::string key = RowKey(table);
                if (!key.empty())
                    named.push_back(key);
                problem = "not a whole number";
                break;
            }
            case SQLITE_CONSTRAINT_NOTNULL:
                named = ColumnsNamed(msg, "NOT NULL constraint failed: ");
                // A file that leaves the column out gets its default; only an
                // SQL file can write NULL to a column that has one.
                problem = named.size() == 1 && HasDefault(table, named[0])
                              ? "needs a value"
                              : "needs a value, and the column has no default";
                break;
            case SQLITE_CONSTRAINT_UNIQUE:
            case SQLITE_CONSTRAINT_PRIMARYKEY:
                named = ColumnsNamed(msg, msg.find("UNIQUE") == 0 ? "UNIQUE constraint failed: "
                                                                   : "PRIMARY KEY constraint failed: ");
                problem = std::string("another row has the same ") + (named.size() > 1 ? "values" : "value") +
                          " (UNIQUE)";
                break;
            case SQLITE_CONSTRAINT_CHECK: {
                static const std::string lead = "CHECK constraint failed: ";
                const std::string check = msg.compare(0, lead.size(), lead) == 0 ? msg.substr(lead.size()) : msg;
                named = ColumnsIn(check, columns);
                problem = "fails its check " + check;
                break;
            }
            default:
                break;
            }
        }
        if (named.empty())
            return msg;
        std::vector<std::pair<std::string, std::string>> values;
        for (const std::string& column : named)
            values.emplace_back(column, shown(column));
        return Columns(table, values) + ": " + problem;
    }

    // The column that stands for a table's row id (an INTEGER PRIMARY KEY of
    // a rowid table), or "": SQLite gives it the next free number when a row
    // leaves it empty.
    std::string RowKey(const std::string& table) const
    {
        steelsql::Statement key(m_db, "SELECT name FROM pragma_table_info(?1) WHERE pk = 1 AND upper(type) = 'INTEGER' "
                                      "AND (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) = 1 AND NOT "
                                      "EXISTS (SELECT 1 FROM pragma_index_list(?1) WHERE origin = 'pk')");
        key.Bind(1, table);
        return key.Next() ? Utf8(key.Text(0)) : std::string();
    }

    bool HasDefault(const std::string& table, const std::string& column) const
    {
        steelsql::Statement d(m_db, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 AND dflt_value IS NOT NULL");
        d.Bind(1, table);
        d.Bind(2, column);
        return d.Next();
    }

    // A value as a message shows it: " = "4.2"", " (empty)", " (a blob)";
    // bytes that are not UTF-8 as \xFF.
    static std::string Shown(int type, const std::string& bytes)
    {
        if (type == SQLITE_BLOB)
            return " (a blob)";
        if (type == SQLITE_NULL)
            return " (empty)";
        return " = \"" + Printable(bytes.data(), bytes.size()) + "\"";
    }

    // "table floor, column bg = "abc"", "table t, columns a = "1", b (empty)".
    static std::string Columns(const std::string& table, const std::vector<std::pair<std::string, std::string>>& shown)
    {
        std::string text = "table " + table + (shown.size() > 1 ? ", columns " : ", column ");
        for (size_t i = 0; i < shown.size(); ++i)
            text += (i ? ", " : "") + shown[i].first + shown[i].second;
        return text;
    }

    // The columns of SQLite's "NOT NULL constraint failed: floor.lcmc" (and
    // of a UNIQUE failure, "t.a, t.b").
    static std::vector<std::string> ColumnsNamed(const std::string& msg, const std::string& lead)
    {
        std::vector<std::string> out;
        if (msg.compare(0, lead.size(), lead) != 0)
            return out;
        std::istringstream list(msg.substr(lead.size()));
        for (std::string item; std::getline(list, item, ',');) {
            item.erase(0, item.find_first_not_of(' '));
            out.push_back(item.substr(item.find('.') + 1));
        }
        return out;
    }

    // The table's columns a check's expression names, in the order of the table.
    static std::vector<std::string> ColumnsIn(const std::string& check, const std::vector<steelsql::Column>& columns)
    {
        std::vector<std::string> words;
        for (size_t i = 0; i < check.size();) {
            const char c = check[i];
            if (c == '\'') {
                // A string literal names no column; '' is a quote inside it.
                for (++i; i < check.size(); ++i) {
                    if (check[i] != '\'')
                        continue;
                    if (i + 1 < check.size() && check[i + 1] == '\'')
                        ++i;
                    else
                        break;
                }
                ++i;
            } else if (c == '"' || c == '`' || c == '[') {
                const char close = c == '[' ? ']' : c;
                const size_t end = check.find(close, i + 1);
                words.push_back(check.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
                i = end == std::string::npos ? check.size() : end + 1;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                size_t end = i;
                while (end < check.size() && (std::isalnum(static_cast<unsigned char>(check[end])) || check[end] == '_'))
                    ++end;
                words.push_back(check.substr(i, end - i));
                i = end;
            } else {
                ++i;
            }
        }
        std::vector<std::string> out;
        for (const steelsql::Column& column : columns)
            for (const std::string& w : words)
                if (strcasecmp(w.c_str(), column.name.c_str()) == 0) {
                    out.push_back(column.name);
                    break;
                }
        return out;
    }

    static std::string InsertSql(const std::string& table, const std::vector<std::string>& names,
                                 const std::vector<bool>& mask)
    {
        std::string cols;
        std::string params;
        int n = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            if (!mask[i])
                continue;
            cols += (n ? ", \"" : "\"") + names[i] + "\"";
            params += (n ? ", ?" : "?") + std::to_string(n + 1);
            ++n;
        }
        if (n == 0)
            return "INSERT INTO \"" + table + "\" DEFAULT VALUES";
        return "INSERT INTO \"" + table + "\" (" + cols + ") VALUES (" + params + ")";
    }

    // ---- scripts ----

    void LoadScripts(const fs::path& dir)
    {
        fs::path real = Inside(dir);
        std::error_code ec;
        if (!fs::is_directory(real, ec))
            Throw(Rel(dir), "is not a folder");
        steelsql::Statement ins(m_db, "INSERT INTO macro (key, content) VALUES (?1, ?2)");
        if (!ins.Ok())
            Throw("", Utf8(m_db.GetLastError()));
        LoadScriptFolder(dir, std::string(), ins);
    }

    void LoadScriptFolder(const fs::path& dir, const std::string& keyPrefix, steelsql::Statement& ins)
    {
        fs::path real = Inside(dir);
        for (const fs::path& p : Entries(real)) {
            fs::path entry = dir / p.filename();
            std::string part = p.filename().string();
            if (part.find('\\') != std::string::npos)
                Throw(Rel(entry), "has a backslash in its name, which cannot be part of a script key");
            std::error_code ec;
            fs::file_status link = fs::symlink_status(entry, ec);
            fs::path target = Inside(entry);
            if (fs::is_directory(target, ec)) {
                if (fs::is_symlink(link))
                    Throw(Rel(entry), "is a link to a folder; links to folders are not followed");
                LoadScriptFolder(entry, keyPrefix + part + "\\", ins);
                continue;
            }
            std::string content = ReadText(entry, true);
            ins.Reset();
            ins.Bind(1, keyPrefix + part);
            ins.Bind(2, content);
            if (!ins.Run()) {
                std::string msg = sqlite3_errmsg(m_db.Handle());
                if (msg.find("UNIQUE") != std::string::npos)
                    msg = "another script has the same key (keys ignore ASCII case)";
                Throw(Rel(entry), msg);
            }
        }
    }

    // ---- what the rows hold, whichever file writes them ----
    // Temporary triggers for the length of the load.

    static void Origin(sqlite3_context* ctx, int, sqlite3_value**)
    {
        const std::string& origin = static_cast<FolderLoader*>(sqlite3_user_data(ctx))->m_origin;
        sqlite3_result_text(ctx, origin.c_str(), static_cast<int>(origin.size()), SQLITE_TRANSIENT);
    }

    void Exec(const std::string& sql)
    {
        if (!steelsql::Exec(m_db, sql.c_str()))
            Throw("", Utf8(m_db.GetLastError()));
    }

    void Trigger(const std::string& name, const std::string& body)
    {
        Exec("CREATE TEMP TRIGGER \"" + name + "\" " + body);
        m_triggers.push_back(name);
    }

    // The checks every row meets, whichever file writes it: triggers of the
    // load's own, which call the load's SQL functions.
    void InstallRowChecks()
    {
        RegisterFunctions();
        NoteInputRowOrigins();
        const std::vector<TableColumn> columns = SchemaColumns();
        RefuseNulCharacters(columns);
        const std::vector<TableColumn> names = NameColumns(columns);
        CheckEachTablesValues(columns, KeyColumns(), names);
        TrimNames(names);
        NoteReferenceOrigins();
    }

    using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
    struct LoadFunction {
        const char* name;
        int args;
        int flags;
        SqlFunction call;
    };
    // The SQL functions the load's triggers call, made for the load's length.
    static const std::vector<LoadFunction>& LoadFunctions()
    {
        static const std::vector<LoadFunction> list = {
            {"tv_load_origin", 0, 0, &FolderLoader::Origin},
            {"tv_load_misfit", 4, 0, &FolderLoader::Misfits},
            {"tv_load_is_text", 1, SQLITE_DETERMINISTIC, &FolderLoader::IsText},
            {"tv_load_is_blank", 1, SQLITE_DETERMINISTIC, &FolderLoader::IsBlankText},
            {"tv_load_trimmed", 1, SQLITE_DETERMINISTIC, &FolderLoader::TrimmedText},
            {"tv_load_row", -1, 0, &FolderLoader::KeepRow},
            {"tv_load_key_seen", 2, 0, &FolderLoader::KeySeen},
            {"tv_load_key_given", 2, 0, &FolderLoader::KeyGiven},
        };
        return list;
    }

    void RegisterFunctions()
    {
        m_checksInstalled = true;
        for (const LoadFunction& f : LoadFunctions())
            if (sqlite3_create_function(m_db.Handle(), f.name, f.args, SQLITE_UTF8 | f.flags, this, f.call, nullptr,
                                        nullptr) != SQLITE_OK)
                Throw("", sqlite3_errmsg(m_db.Handle()));
    }

    // Each input row remembers the file and line that first wrote it, for
    // the check of row numbers once everything is in.
    void NoteInputRowOrigins()
    {
        Exec("CREATE TEMP TABLE tv_load_row_origin (com_id, row_no, origin, PRIMARY KEY (com_id, row_no))");
        Trigger("tv_load_origin_i", "AFTER INSERT ON main.component_input BEGIN INSERT OR IGNORE INTO "
                                    "tv_load_row_origin VALUES (NEW.com_id, NEW.row_no, tv_load_origin()); END");
        Trigger("tv_load_origin_u", "AFTER UPDATE OF com_id, row_no ON main.component_input BEGIN INSERT OR REPLACE "
                                    "INTO tv_load_row_origin VALUES (NEW.com_id, NEW.row_no, tv_load_origin()); END");
    }

    struct TableColumn {
        std::string table, column, type;
    };

    // The columns of the project's data tables, by table: the names and types
    // come from the project's own schema.
    std::vector<TableColumn> SchemaColumns()
    {
        steelsql::Statement columns(m_db, "SELECT m.name, c.name, c.type FROM sqlite_schema m, "
                                          "pragma_table_info(m.name) c WHERE m.type = 'table' AND "
                                          "m.name <> 'tv_project' AND m.name NOT LIKE 'sqlite%' ORDER BY m.name, c.cid");
        std::vector<TableColumn> list;
        while (columns.Next())
            list.push_back({Utf8(columns.Text(0)), Utf8(columns.Text(1)), Utf8(columns.Text(2))});
        if (columns.Failed())
            Throw("", Utf8(m_db.GetLastError()));
        return list;
    }

    // The columns of a primary key or of a UNIQUE constraint, as (table,
    // column). A row-id key (an INTEGER PRIMARY KEY) has no index: the
    // primary key's columns come from the table itself.
    std::set<std::pair<std::string, std::string>> KeyColumns()
    {
        std::set<std::pair<std::string, std::string>> keys;
        steelsql::Statement keyColumns(m_db, "SELECT m.name, c.name FROM sqlite_schema m, pragma_table_info(m.name) c "
                                             "WHERE m.type = 'table' AND c.pk > 0 UNION "
                                             "SELECT m.name, i.name FROM sqlite_schema m, pragma_index_list(m.name) l, "
                                             "pragma_index_info(l.name) i WHERE m.type = 'table' AND l.origin = 'u'");
        while (keyColumns.Next())
            keys.emplace(Utf8(keyColumns.Text(0)), Utf8(keyColumns.Text(1)));
        if (keyColumns.Failed())
            Throw("", Utf8(m_db.GetLastError()));
        return keys;
    }

    // The columns holding a name that the engine finds a row by, which it
    // matches whole: the text columns of a key or an index of the schema
    // (a setting's, an attribute's or a field's name, a grade, a script's
    // key...), and every parameter's name (parmname), whatever its table.
    std::vector<TableColumn> NameColumns(const std::vector<TableColumn>& columns)
    {
        std::set<std::pair<std::string, std::string>> found = KeyColumns();
        steelsql::Statement indexed(m_db, "SELECT m.name, i.name FROM sqlite_schema m, pragma_index_list(m.name) l, "
                                          "pragma_index_info(l.name) i WHERE m.type = 'table'");
        while (indexed.Next())
            found.emplace(Utf8(indexed.Text(0)), Utf8(indexed.Text(1)));
        if (indexed.Failed())
            Throw("", Utf8(m_db.GetLastError()));
        std::vector<TableColumn> names;
        for (const TableColumn& tc : columns)
            if (rowranges::KindOf(tc.type) == rowranges::Kind::kAnything &&
                (found.count({tc.table, tc.column}) || strcasecmp(tc.column.c_str(), "parmname") == 0))
                names.push_back(tc);
        return names;
    }

    // A name is read without the blanks at its ends (Blanks.h), which a
    // spreadsheet leaves unseen: "stcj " is the parameter stcj, never one
    // that no rule reads. Each row's names are stored so once it is in,
    // whichever file writes it, and a name that becomes another row's is
    // that row's repeated key, named with the file and line.
    void TrimNames(const std::vector<TableColumn>& names)
    {
        for (size_t first = 0; first < names.size();) {
            const std::string& table = names[first].table;
            std::string set, when, of;
            size_t end = first;
            for (; end < names.size() && names[end].table == table; ++end) {
                const std::string column = steelsql::QuotedName(names[end].column);
                set += std::string(set.empty() ? "" : ", ") + column + " = tv_load_trimmed(" + column + ")";
                when += std::string(when.empty() ? "" : " OR ") + "tv_load_trimmed(NEW." + column + ") IS NOT NEW." +
                        column + " COLLATE BINARY";
                of += std::string(of.empty() ? "" : ", ") + column;
            }
            const std::string body = " WHEN " + when + " BEGIN UPDATE " + steelsql::QuotedName(table) + " SET " + set +
                                     " WHERE rowid = NEW.rowid; END";
            Trigger("tv_load_trim_" + std::to_string(++m_triggerCount), "AFTER INSERT ON main." + steelsql::QuotedName(table) + body);
            Trigger("tv_load_trim_" + std::to_string(++m_triggerCount),
                    "AFTER UPDATE OF " + of + " ON main." + steelsql::QuotedName(table) + body);
            first = end;
        }
    }

    // A text holding a NUL character (an SQL file can make one with char(0))
    // would be cut short where the engine reads it: the statement that writes
    // one fails, with its file and line.
    void RefuseNulCharacters(const std::vector<TableColumn>& columns)
    {
        for (const TableColumn& tc : columns)
            for (const char* event : {"INSERT", "UPDATE"})
                Trigger("tv_load_nul_" + std::to_string(++m_triggerCount),
                        std::string("BEFORE ") + event + " ON main.\"" + tc.table + "\" WHEN " +
                            steelsql::HoldsNul("NEW.\"" + tc.column + "\"") + " BEGIN SELECT RAISE(ABORT, 'the value of " + tc.table +
                            "." + tc.column + " holds a NUL character'); END");
    }

    // A trigger's statement that fails the row, naming the value of column
    // and problem (an SQL expression), when `when` holds.
    static std::string Refusal(const std::string& table, const std::string& column, const std::string& problem,
                               const std::string& value, const std::string& when)
    {
        return "SELECT tv_load_misfit(" + steelsql::QuotedText(table) + ", " + steelsql::QuotedText(column) + ", " + problem + ", " +
               value + ") WHERE " + when + "; ";
    }

    // A number column takes a number of its kind. SQLite keeps what does not
    // read as one as it was written ("abc" in a real column, 12.5 in an
    // integer one), where the engine would read a 0 or cut it: the statement
    // that writes one fails, naming the column and the value. The trigger
    // sees the value as the column's type made it. A whole number is held in
    // an int by the engine (ids, counts, codes): one beyond its range would be
    // cut, and is told with the column's own range (rowranges), which the
    // check after the row is in tells too. A text column takes UTF-8 text, as
    // a file of the folder must be; an SQL file could write a blob or other
    // bytes ("CAST(x'41ff' AS TEXT)").
    static std::string KindRefusals(const TableColumn& c)
    {
        const std::string value = "NEW." + steelsql::QuotedName(c.column);
        const std::string type = "typeof(" + value + ")";
        switch (rowranges::KindOf(c.type)) {
        case rowranges::Kind::kWhole:
            return Refusal(c.table, c.column, "'not a whole number'", value, type + " NOT IN ('integer', 'null')") +
                   Refusal(c.table, c.column,
                           steelsql::QuotedText("out of range (" + rowranges::Told(rowranges::OfWholeColumn(c.table, c.column)) + ")"),
                           value, type + " = 'integer' AND " + value + " NOT BETWEEN " +
                                      std::to_string(rowranges::kFirstInt) + " AND " + std::to_string(rowranges::kLastId));
        case rowranges::Kind::kNumber:
            return Refusal(c.table, c.column,
                           "CASE " + type + " WHEN 'real' THEN 'not a finite number' ELSE 'not a number' END", value,
                           "NOT (" + type + " IN ('integer', 'null') OR (" + type + " = 'real' AND abs(" + value +
                               ") <= 1.7976931348623157e308))");
        case rowranges::Kind::kAnything:
            break;
        }
        return Refusal(c.table, c.column, "'not text'", value, type + " = 'blob'") +
               Refusal(c.table, c.column, "'not UTF-8 text'", value,
                       type + " = 'text' AND NOT tv_load_is_text(" + value + ")");
    }

    // A key (a column of the primary key or of a UNIQUE constraint) is never
    // empty: SQLite lets a text key be NULL, and a row without a key is lost
    // to every lookup. A text of blanks alone (Blanks.h) is empty too.
    static std::string EmptyKeyRefusal(const TableColumn& c, const char* told)
    {
        const std::string value = "NEW." + steelsql::QuotedName(c.column);
        return Refusal(c.table, c.column, steelsql::QuotedText(told), value,
                       value + " IS NULL OR (typeof(" + value + ") = 'text' AND tv_load_is_blank(" + value + "))");
    }

    // A value out of the range the commands after create read it in
    // (rowranges), which they would leave out of every calculation and bill:
    // refused where it is written, none in a figure the bill needs too.
    static std::string RangeRefusals(const std::string& table)
    {
        std::string body;
        for (const rowranges::Range& r : rowranges::All()) {
            if (r.table != table)
                continue;
            const std::string value = "NEW." + steelsql::QuotedName(r.column);
            const std::string told = "(" + rowranges::Told(r.bounds) + ")";
            body += Refusal(table, r.column,
                            "CASE WHEN " + value + " IS NULL THEN " + steelsql::QuotedText("needs a value " + told) + " ELSE " +
                                steelsql::QuotedText("out of range " + told) + " END",
                            value, "NOT " + rowranges::InRange(r.bounds, value));
        }
        return body;
    }

    // Each table's triggers: the values by their column's kind and the keys
    // before a row goes in or changes, the ranges once it is in.
    void CheckEachTablesValues(const std::vector<TableColumn>& list,
                               const std::set<std::pair<std::string, std::string>>& keys,
                               const std::vector<TableColumn>& names)
    {
        const auto isName = [&](const TableColumn& c) {
            return std::any_of(names.begin(), names.end(),
                               [&](const TableColumn& n) { return n.table == c.table && n.column == c.column; });
        };
        for (size_t first = 0; first < list.size();) {
            const std::string& table = list[first].table;
            const std::string quotedTable = steelsql::QuotedText(table);
            std::string body, keyBody, row;
            size_t end = first;
            for (; end < list.size() && list[end].table == table; ++end) {
                row += ", NEW." + steelsql::QuotedName(list[end].column);
                body += KindRefusals(list[end]);
                if (keys.count({table, list[end].column}))
                    keyBody += EmptyKeyRefusal(list[end], kEmptyKey);
                else if (isName(list[end]))
                    keyBody += EmptyKeyRefusal(list[end], kEmptyName);
            }
            body = "SELECT tv_load_row(" + quotedTable + row + "); " + body + keyBody;
            const std::string on = " ON main." + steelsql::QuotedName(table);
            // A key that stands for the row id is filled in by SQLite when a
            // row leaves it empty: the trigger before sees -1, the one after
            // the number SQLite gave. Only then is the key known, for its
            // range too: an empty key is named as one first.
            const std::string rowKey = RowKey(table);
            const std::string key = "NEW." + steelsql::QuotedName(rowKey);
            const std::string seen = rowKey.empty() ? "" : "SELECT tv_load_key_seen(" + quotedTable + ", " + key + "); ";
            const std::string ranges = RangeRefusals(table);
            const std::string given =
                rowKey.empty() ? "" : Refusal(table, rowKey, steelsql::QuotedText(kEmptyKey), "NULL",
                                              "tv_load_key_given(" + quotedTable + ", " + key + ")");
            Trigger("tv_load_type_" + std::to_string(++m_triggerCount), "BEFORE INSERT" + on + " BEGIN " + body + seen + "END");
            Trigger("tv_load_type_" + std::to_string(++m_triggerCount), "BEFORE UPDATE" + on + " BEGIN " + body + "END");
            if (!(given + ranges).empty())
                Trigger("tv_load_type_" + std::to_string(++m_triggerCount),
                        "AFTER INSERT" + on + " BEGIN " + given + ranges + "END");
            if (!ranges.empty())
                Trigger("tv_load_type_" + std::to_string(++m_triggerCount), "AFTER UPDATE" + on + " BEGIN " + ranges + "END");
            first = end;
        }
    }

    // Each row that refers to another table remembers the file and line
    // that wrote its reference, for the check of references once
    // everything is in.
    void NoteReferenceOrigins()
    {
        Exec("CREATE TEMP TABLE tv_load_reference_origin (tbl TEXT, rid INTEGER, origin TEXT, PRIMARY KEY (tbl, rid))");
        steelsql::Statement references(m_db, "SELECT m.name, group_concat('\"' || replace(f.\"from\", '\"', '\"\"') || "
                                             "'\"', ', ') FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                                             "WHERE m.type = 'table' GROUP BY m.name");
        std::vector<std::pair<std::string, std::string>> referring;
        while (references.Next())
            referring.emplace_back(Utf8(references.Text(0)), Utf8(references.Text(1)));
        if (references.Failed())
            Throw("", Utf8(m_db.GetLastError()));
        for (const auto& r : referring) {
            const std::string note = " BEGIN INSERT OR REPLACE INTO tv_load_reference_origin VALUES (" +
                                     steelsql::QuotedText(r.first) + ", NEW.rowid, tv_load_origin()); END";
            Trigger("tv_load_ref_" + std::to_string(++m_triggerCount), "AFTER INSERT ON main." + steelsql::QuotedName(r.first) + note);
            Trigger("tv_load_ref_" + std::to_string(++m_triggerCount),
                    "AFTER UPDATE OF " + r.second + " ON main." + steelsql::QuotedName(r.first) + note);
        }
    }

    // tv_load_misfit(table, column, problem, value): fails the statement with
    // what is wrong with the value, and keeps it for a CSV file's message,
    // which shows the value as the file wrote it.
    static void Misfits(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        auto* self = static_cast<FolderLoader*>(sqlite3_user_data(ctx));
        auto text = &FolderLoader::Bytes;
        Misfit m;
        m.column = text(argv[1]);
        m.problem = text(argv[2]);
        const int type = sqlite3_value_type(argv[3]);   // before the value is read as text
        const std::string msg = Columns(text(argv[0]), {{m.column, Shown(type, text(argv[3]))}}) + ": " + m.problem;
        self->m_misfit = std::move(m);
        sqlite3_result_error(ctx, msg.c_str(), static_cast<int>(msg.size()));
    }

    static std::string Bytes(sqlite3_value* v)
    {
        const unsigned char* t = sqlite3_value_text(v);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_value_bytes(v)))
                 : std::string();
    }

    // tv_load_row(table, values...): keeps the row an SQL file's statement is
    // about to write, for the message of a constraint it fails.
    static void KeepRow(sqlite3_context* ctx, int argc, sqlite3_value** argv)
    {
        auto* self = static_cast<FolderLoader*>(sqlite3_user_data(ctx));
        if (!self->m_keepRows)
            return;
        Row& row = self->m_row;
        row.table = Bytes(argv[0]);
        row.values.clear();
        for (int i = 1; i < argc; ++i) {
            const int type = sqlite3_value_type(argv[i]);   // before the value is read as text
            row.values.emplace_back(type, Bytes(argv[i]));
        }
    }

    // tv_load_key_seen(table, key) before a row of a table whose key is its
    // row id goes in, tv_load_key_given(table, key) after: SQLite shows the
    // triggers before it -1 for a key it will fill in, and the number it gave
    // after. A key written as -1 stays -1. (A table whose greatest key is -2
    // would get -1 for an empty one, and that cannot be told from a -1 written.)
    static void KeySeen(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        auto* self = static_cast<FolderLoader*>(sqlite3_user_data(ctx));
        const std::string table = Bytes(argv[0]);
        if (sqlite3_value_int64(argv[1]) == -1)
            self->m_keyPending.insert(table);
        else
            self->m_keyPending.erase(table);
    }

    static void KeyGiven(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        auto* self = static_cast<FolderLoader*>(sqlite3_user_data(ctx));
        const bool pending = self->m_keyPending.erase(Bytes(argv[0])) > 0;
        sqlite3_result_int(ctx, pending && sqlite3_value_int64(argv[1]) != -1 ? 1 : 0);
    }

    // tv_load_is_text(value): 1 when a text's bytes are UTF-8 (a NUL is the
    // NUL check's to name).
    static void IsText(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        const char* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const size_t n = static_cast<size_t>(sqlite3_value_bytes(argv[0]));
        sqlite3_result_int(ctx, !bytes || FirstNonUtf8Byte(bytes, n, false) == std::string::npos ? 1 : 0);
    }

    // tv_load_is_blank(text): 1 when the text holds nothing but blanks.
    static void IsBlankText(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        sqlite3_result_int(ctx, blanks::IsBlankText(CString(Bytes(argv[0])).GetString()) ? 1 : 0);
    }

    // tv_load_trimmed(value): a text without the blanks at its ends; any
    // other value as it is.
    static void TrimmedText(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
            sqlite3_result_value(ctx, argv[0]);
            return;
        }
        const std::string trimmed = CString(blanks::Trimmed(CString(Bytes(argv[0])).str())).ToUtf8();
        sqlite3_result_text(ctx, trimmed.c_str(), static_cast<int>(trimmed.size()), SQLITE_TRANSIENT);
    }

    // Drops what InstallRowChecks made; a failed load's rollback has done so already.
    void RemoveRowChecks()
    {
        if (!m_checksInstalled)
            return;
        for (const std::string& name : m_triggers)
            steelsql::Exec(m_db, ("DROP TRIGGER IF EXISTS temp.\"" + name + "\"").c_str());
        steelsql::Exec(m_db, "DROP TABLE IF EXISTS temp.tv_load_row_origin");
        steelsql::Exec(m_db, "DROP TABLE IF EXISTS temp.tv_load_reference_origin");
        for (const LoadFunction& f : LoadFunctions())
            sqlite3_create_function(m_db.Handle(), f.name, f.args, SQLITE_UTF8 | f.flags, nullptr, nullptr, nullptr,
                                    nullptr);
        m_triggers.clear();
        m_checksInstalled = false;
    }

    // Input rows are positions (steelcom::CheckInputRows): the first component
    // numbered otherwise fails the load, at the file and line that wrote the row.
    void CheckInputRowNumbers()
    {
        steelsql::Statement bad(m_db, "SELECT com_id FROM component_input GROUP BY com_id HAVING min(row_no) <> 1 "
                                      "OR max(row_no) <> count(DISTINCT row_no) "
                                      "OR sum(typeof(row_no) <> 'integer') > 0 ORDER BY com_id LIMIT 1");
        if (!bad.Next()) {
            if (bad.Failed())
                Throw("", Utf8(m_db.GetLastError()));
            return;
        }
        const long long comId = bad.Int64(0);
        CString problem, row;
        steelcom::CheckInputRows(m_db, comId, problem, &row);
        steelsql::Statement where(m_db, "SELECT origin FROM temp.tv_load_row_origin "
                                        "WHERE com_id = ?1 AND CAST(row_no AS TEXT) = ?2");
        where.Bind(1, comId);
        where.Bind(2, row);
        const std::string origin = where.Next() ? Utf8(where.Text(0)) : std::string();
        Throw(origin, "component " + std::to_string(comId) + ": " + Utf8(problem));
    }

    // A component's own parameter given twice would leave it the later row's
    // value without a word (the reader lays each over the one of its name
    // before it; those of a sub-component, hide = 1 with a sub_com_type, are
    // kept apart): the later row fails the load, at the file and line that
    // wrote it, as a repeated key does.
    void CheckRepeatedParameters()
    {
        steelsql::Statement twice(m_db, "SELECT p.com_id, p.parmname, o.origin FROM main.component_parm p "
                                        "LEFT JOIN temp.tv_load_reference_origin o ON o.tbl = 'component_parm' "
                                        "AND o.rid = p.rowid WHERE NOT (p.hide = 1 AND p.sub_com_type <> 0) "
                                        "AND EXISTS (SELECT 1 FROM main.component_parm q WHERE q.com_id = p.com_id "
                                        "AND q.parmname = p.parmname AND q.rowid < p.rowid "
                                        "AND NOT (q.hide = 1 AND q.sub_com_type <> 0)) ORDER BY p.rowid LIMIT 1");
        if (twice.Next()) {
            const std::string origin = sqlite3_column_type(twice.Get(), 2) == SQLITE_NULL ? "" : Utf8(twice.Text(2));
            const std::string comId = Utf8(twice.Text(0)), name = Utf8(twice.Text(1));
            Throw(origin, Columns("component_parm", {{"com_id", Shown(SQLITE_TEXT, comId)},
                                                     {"parmname", Shown(SQLITE_TEXT, name)}}) +
                              ": another row has the same values (a component has each parameter once)");
        }
        if (twice.Failed())
            Throw("", Utf8(m_db.GetLastError()));
    }

    // ---- foreign keys, checked once everything is in ----

    // A row that refers to one the project does not have is named by the file
    // and line that wrote its reference, as a value that does not fit is.
    void CheckForeignKeys()
    {
        steelsql::Statement check(m_db, "SELECT c.\"table\", c.rowid, c.parent, f.\"from\", o.origin FROM "
                                        "pragma_foreign_key_check c JOIN pragma_foreign_key_list(c.\"table\") f "
                                        "ON f.id = c.fkid LEFT JOIN temp.tv_load_reference_origin o "
                                        "ON o.tbl = c.\"table\" AND o.rid = c.rowid LIMIT 1");
        if (check.Next()) {
            const std::string table = Utf8(check.Text(0)), parent = Utf8(check.Text(2)), column = Utf8(check.Text(3));
            const std::string origin = sqlite3_column_type(check.Get(), 4) == SQLITE_NULL ? "" : Utf8(check.Text(4));
            steelsql::Statement value(m_db, ("SELECT " + steelsql::QuotedName(column) + " FROM main." + steelsql::QuotedName(table) +
                                             " WHERE rowid = ?1").c_str());
            value.Bind(1, check.Int64(1));
            const std::string shown = value.Next() ? Utf8(value.Text(0)) : std::string();
            Throw(origin, Columns(table, {{column, " = \"" + shown + "\""}}) + ": no " + parent + " " + shown);
        }
        if (check.Failed())
            Throw("", Utf8(m_db.GetLastError()));
    }

    CProjectDatabase& m_db;
    fs::path m_root;
    std::string m_named;
    std::string m_origin;               // "file:line" of the statement or record being loaded
    // A value the last statement wrote that does not fit its column.
    struct Misfit {
        std::string column, problem;
    };
    Misfit m_misfit;
    // The last row an SQL file's statement was about to write, its values in
    // the order of the table's columns.
    struct Row {
        std::string table;
        std::vector<std::pair<int, std::string>> values;
    };
    Row m_row;
    bool m_keepRows = false;
    std::string m_target;               // the table the SQL statement writes
    std::set<std::string> m_keyPending; // tables whose row going in showed its key as -1
    std::vector<std::string> m_triggers;
    int m_triggerCount = 0;             // numbers the load's triggers
    bool m_checksInstalled = false;
};

} // namespace

int CProjectFolderLoader::LoadFolder(CProjectDatabase& db, const CString& folder)
{
    if (!db.IsOpen()) {
        db.SetLastError(L"No project is open to load the folder into.");
        return 0;
    }
    if (db.IsReadOnly()) {
        db.SetLastError(L"The project is open read-only; the folder cannot be loaded into it.");
        return 0;
    }
    // A path the system takes no folder by for its length is named by it,
    // though the library's own walk of it may find its way.
    const std::string native = OsFile::NameBytes(folder);
    const CString tooLong = OsFile::TooLong(native);
    if (!tooLong.IsEmpty()) {
        db.SetLastError(L"Cannot read the project folder \"" + folder + L"\": " + tooLong + L"; give a shorter path");
        return 0;
    }
    std::error_code ec;
    fs::path root = fs::canonical(fs::path(native), ec);
    if (ec) {
        db.SetLastError(L"The project folder \"" + folder + L"\" does not exist.");
        return 0;
    }
    if (!fs::is_directory(root, ec)) {
        db.SetLastError(L"The project folder \"" + folder + L"\" is not a folder.");
        return 0;
    }
    steelsql::Transaction tx(db);
    if (!tx.Ok())
        return 0;
    try {
        FolderLoader(db, root, native).Load();
    } catch (const LoadError& e) {
        // Its file names are the folder's bytes, held as a file name is.
        db.SetLastError(OsFile::NameText(e.text));
        return 0;
    }
    if (!tx.Commit())
        return 0;
    db.Touch();
    return 1;
}

namespace {

// Moves the finished project file into place unless something is there by now.
bool MoveIntoPlace(const std::string& from, const std::string& to, std::string& reason)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        reason = errno == EEXIST ? "it already exists" : std::strerror(errno);
        return false;
    }
    // A file system without the no-replace rename: a hard link fails as well
    // when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) {
        reason = errno == EEXIST ? "it already exists" : std::strerror(errno);
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

// The scratch file a create writes beside its target, named for the
// process that writes it (".tavrin-create-<pid>-<random>") and locked by it
// while it lives: a leftover is one whose process is gone and whose lock
// nobody holds.
const char kScratchPrefix[] = ".tavrin-create-";

// The scratch being written, for the handler of SIGINT and SIGTERM, which
// removes it before the signal ends the program as it would have.
char g_scratch[4096];
volatile std::sig_atomic_t g_scratchNamed = 0;
volatile std::sig_atomic_t g_scratchRemoved = 0;
struct sigaction g_before[2];
const int kStopSignals[2] = {SIGINT, SIGTERM};

extern "C" void RemoveScratchAndStop(int sig)
{
    if (g_scratchNamed) {
        ::unlink(g_scratch);
        g_scratchNamed = 0;
        g_scratchRemoved = 1;
    }
    ::sigaction(sig, &g_before[sig == SIGINT ? 0 : 1], nullptr);
    ::raise(sig);
}

// Stands while the scratch may exist: the signals that stop the program
// remove it first. A signal the program ignores stays ignored; one that was
// blocked is taken once the scratch is made.
class ScratchGuard
{
public:
    ScratchGuard()
    {
        g_scratchNamed = 0;
        g_scratchRemoved = 0;
        sigemptyset(&m_stop);
        for (int i = 0; i < 2; ++i) {
            struct sigaction on = {};
            on.sa_handler = RemoveScratchAndStop;
            sigemptyset(&on.sa_mask);
            for (int sig : kStopSignals)
                sigaddset(&on.sa_mask, sig);
            m_installed[i] = ::sigaction(kStopSignals[i], nullptr, &g_before[i]) == 0 &&
                             g_before[i].sa_handler != SIG_IGN && ::sigaction(kStopSignals[i], &on, nullptr) == 0;
            if (m_installed[i])
                sigaddset(&m_stop, kStopSignals[i]);
        }
        m_masked = ::sigprocmask(SIG_BLOCK, &m_stop, &m_mask) == 0;
    }
    ~ScratchGuard()
    {
        g_scratchNamed = 0;
        if (m_masked)
            ::sigprocmask(SIG_SETMASK, &m_mask, nullptr);
        for (int i = 0; i < 2; ++i)
            if (m_installed[i])
                ::sigaction(kStopSignals[i], &g_before[i], nullptr);
    }
    ScratchGuard(const ScratchGuard&) = delete;
    ScratchGuard& operator=(const ScratchGuard&) = delete;

    // A new scratch file beside the target (in the mode SQLite gives a
    // project it creates), open for writing and locked, which a stopping
    // signal removes from the moment it exists; -1 with errno when none can
    // be made.
    int Make(const fs::path& parent, std::string& path)
    {
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = kScratchPrefix + std::to_string(::getpid()) + "-";
            for (int i = 0; i < 6; ++i)
                name += kLetters[random() % (sizeof kLetters - 1)];
            path = (parent / name).string();
            if (path.size() >= sizeof g_scratch) {
                errno = ENAMETOOLONG;
                return -1;
            }
            // The signals wait, blocked since the guard stands, until the
            // handler knows the file is this create's.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            const int made = errno;
            if (fd >= 0) {
                ::flock(fd, LOCK_EX);
                std::memcpy(g_scratch, path.c_str(), path.size() + 1);
                g_scratchNamed = 1;
                ::sigprocmask(SIG_UNBLOCK, &m_stop, nullptr);
                return fd;
            }
            if (made != EEXIST) {
                errno = made;
                return -1;
            }
        }
        errno = EEXIST;
        return -1;
    }
    // The file is in place: nothing is left to remove.
    void Moved() { g_scratchNamed = 0; }
    bool Removed() const { return g_scratchRemoved != 0; }

private:
    bool m_installed[2] = {false, false};
    bool m_masked = false;
    sigset_t m_stop;
    sigset_t m_mask;
};

// The whole project, as the file holds it, into the scratch and onto the disk.
bool WriteProject(sqlite3* db, int fd, std::string& reason)
{
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (!bytes) {
        reason = "out of memory";
        return false;
    }
    // Built in memory, it has a rollback journal; a project keeps a
    // write-ahead log, which the file format's two version bytes say.
    if (size >= 100)
        bytes[18] = bytes[19] = 2;
    bool ok = true;
    for (sqlite3_int64 at = 0; ok && at < size;) {
        const ssize_t n = ::write(fd, bytes + at, static_cast<size_t>(size - at));
        if (n > 0)
            at += n;
        else if (n < 0 && errno != EINTR)
            ok = false;
    }
    sqlite3_free(bytes);
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (!ok)
        reason = std::strerror(errno);
    return ok;
}

// The scratch files of creates whose process is gone, in the folder.
void RemoveLeftoversIn(const fs::path& parent)
{
    DIR* dir = ::opendir(parent.c_str());
    if (!dir)
        return;
    const int at = ::dirfd(dir);
    const size_t prefix = std::strlen(kScratchPrefix);
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (std::strncmp(name, kScratchPrefix, prefix) != 0)
            continue;
        // The process id is the digits up to the next "-", read whole: no
        // sign, no blank, nothing after them but the dash.
        const char* digits = name + prefix;
        const char* dash = std::strchr(digits, '-');
        if (!dash || std::strlen(dash + 1) != 6)
            continue;
        long pid = 0;
        const std::from_chars_result read = std::from_chars(digits, dash, pid);
        if (read.ec != std::errc() || read.ptr != dash || pid <= 0)
            continue;
        // Alive, or not ours to ask: it may be writing.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const int fd = ::openat(at, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        // The lock of a create on another machine that shares the folder.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(at, name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

fs::path ParentOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

} // namespace

void CProjectFolderLoader::RemoveLeftovers(const CString& projectPath)
{
    RemoveLeftoversIn(ParentOf(OsFile::NameBytes(projectPath)));
}

int CProjectFolderLoader::CreateFromFolder(const CString& folder, const CString& dbPath, CString& error)
{
    error.Empty();
    const std::string target = OsFile::NameBytes(dbPath);
    if (target.empty()) {
        error = L"No project file name was given.";
        return 0;
    }
    const CString quoted = L"\"" + dbPath + L"\"";
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) {
        error = S_ISLNK(st.st_mode)
                    ? L"Cannot create the project file " + quoted + L": it is a symbolic link; give the file's own path."
                    : L"Cannot create the project file " + quoted + L": it already exists.";
        return 0;
    }
    // No project is made that no command could open.
    const CString tooLong = CProjectDatabase::TooLongFor(dbPath, true);
    if (!tooLong.IsEmpty()) {
        error = L"Cannot create the project file " + quoted + L": " + tooLong;
        return 0;
    }

    // The project is built in memory and written to a scratch file beside the
    // target, which is moved into place once whole: a create that fails or is
    // stopped leaves nothing at the target, and the scratch's path is never
    // longer than SQLite takes: it is named in the folder as SQLite reaches
    // it, links and ".." resolved, where the way given may leave the system
    // no room for the scratch's longer name. SIGINT and SIGTERM remove the
    // scratch; one a SIGKILL left is removed by the next create or calc in
    // the folder.
    std::error_code resolved;
    fs::path parent = fs::canonical(ParentOf(target), resolved);
    if (resolved) parent = ParentOf(target);
    RemoveLeftoversIn(parent);
    ScratchGuard guard;
    std::string scratch;
    const int fd = guard.Make(parent, scratch);
    if (fd < 0) {
        error = L"Cannot create the project file " + quoted + L": " + CString(std::strerror(errno));
        return 0;
    }

    int ok = 0;
    std::string reason;
    {
        CProjectDatabase db;
        if (!db.OpenMemory())
            error = L"Cannot create the project file " + quoted + L": " + db.GetLastError();
        else if (!LoadFolder(db, folder))
            error = db.GetLastError();
        else if (!WriteProject(db.Handle(), fd, reason))
            error = L"Cannot create the project file " + quoted + L": " + CString(reason);
        else
            ok = 1;
        db.Close();
    }
    if (ok && guard.Removed()) {
        error = L"Cannot create the project file " + quoted + L": interrupted";
        ok = 0;
    }
    if (ok && !MoveIntoPlace(scratch, target, reason)) {
        error = L"Cannot create the project file " + quoted + L": " + CString(reason);
        ok = 0;
    }
    if (ok)
        guard.Moved();
    else
        ::unlink(scratch.c_str());
    ::close(fd);
    return ok;
}
