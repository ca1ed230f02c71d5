#include "platform/steel/SteelSql.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"

namespace steelsql {

CProjectDatabase& Project()
{
    return *CProjectDatabase::Instance();
}

sqlite3* Db()
{
    return Db(Project());
}

sqlite3* Db(CProjectDatabase& project)
{
    if (!project.Handle())
        project.SetLastError(L"No project is open.");
    return project.Handle();
}

unsigned Generation()
{
    return Project().GetGeneration();
}

std::string Utf8(const CString& text)
{
    return WideToUtf8(text.str());
}

namespace {
std::string Quoted(const std::string& text, char quote)
{
    std::string quoted(1, quote);
    for (char c : text) {
        if (c == quote) quoted += quote;
        quoted += c;
    }
    return quoted + quote;
}
} // namespace

std::string QuotedName(const std::string& name)
{
    return Quoted(name, '"');
}

std::string QuotedText(const std::string& text)
{
    return Quoted(text, '\'');
}

namespace {
int ByCodePoint(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const int c = std::memcmp(a, b, static_cast<size_t>(std::min(lengthA, lengthB)));
    return c ? c : lengthA - lengthB;
}
} // namespace

bool AddTextOrder(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, "tv_code_point", SQLITE_UTF8, nullptr, ByCodePoint, nullptr) == SQLITE_OK;
}

std::string HoldsNul(const std::string& value)
{
    return "instr(" + value + ", char(0)) > 0";
}

namespace {
// tv_nul_at(x...): the place, from 1, of the first value holding a NUL as
// the engine reads it (as text, whatever the encoding, as HoldsNul); 0 for none.
void NulAtFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) continue;
        const unsigned char* text = sqlite3_value_text(argv[i]);
        const int bytes = sqlite3_value_bytes(argv[i]);
        if (text && bytes > 0 && std::memchr(text, 0, static_cast<size_t>(bytes)))
            return sqlite3_result_int(ctx, i + 1);
    }
    sqlite3_result_int(ctx, 0);
}
} // namespace

bool AddNulSearch(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "tv_nul_at", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                      NulAtFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement::Statement(CProjectDatabase& project, const char* sql) : Statement(project, sql, kKept) {}

Statement::Statement(CProjectDatabase& project, const char* sql, Use use)
    : m_project(project), m_sql(sql), m_use(use)
{
    sqlite3* db = project.Handle();
    if (!db) {
        project.SetLastError(L"No project is open.");
        m_failed = true;
        return;
    }
    m_connection = project.GetConnection();
    m_stmt = use == kKept ? project.TakeStatement(m_sql) : nullptr;
    if (m_stmt)
        return;
    int rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        m_stmt = nullptr;
        Fail(rc);
    }
}

Statement::~Statement()
{
    if (!m_stmt)
        return;
    if (m_use == kOnce)
        sqlite3_finalize(m_stmt);
    else
        m_project.GiveBackStatement(m_sql, m_stmt, m_connection);
}

void Statement::Fail(int rc)
{
    m_failed = true;
    sqlite3* db = m_project.Handle();
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        msg = "the project file is locked by another program (" + msg + ")";
    else if (rc == SQLITE_READONLY && db && sqlite3_extended_errcode(db) == SQLITE_READONLY_DIRECTORY)
        msg = "the project file's folder cannot be written, and every write keeps its journal there (" + msg + ")";
    else if (rc == SQLITE_READONLY)
        msg = "the project file is read-only (" + msg + ")";
    m_project.SetLastError(CString(Utf8ToWide(msg + " [" + m_sql + "]")));
}

void Statement::Bind(int i, int value)
{
    if (m_stmt)
        sqlite3_bind_int(m_stmt, i, value);
}

void Statement::Bind(int i, long long value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, i, value);
}

void Statement::Bind(int i, double value)
{
    if (m_stmt)
        sqlite3_bind_double(m_stmt, i, value);
}

void Statement::Bind(int i, const CString& value)
{
    Bind(i, Utf8(value));
}

void Statement::Bind(int i, const std::string& utf8)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, i, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::BindNull(int i)
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, i);
}

bool Statement::Next()
{
    if (!m_stmt || m_failed)
        return false;
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        Fail(rc);
    return false;
}

bool Statement::Run()
{
    while (Next()) {
    }
    return !m_failed;
}

void Statement::Reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

int Statement::ColumnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

const char* Statement::ColumnName(int c) const
{
    const char* n = m_stmt ? sqlite3_column_name(m_stmt, c) : nullptr;
    return n ? n : "";
}

int Statement::ColumnType(int c) const
{
    return m_stmt ? sqlite3_column_type(m_stmt, c) : SQLITE_NULL;
}

bool Statement::IsNull(int c) const
{
    return ColumnType(c) == SQLITE_NULL;
}

int Statement::Int(int c) const
{
    long long v = Int64(c);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

long long Statement::Int64(int c) const
{
    if (ColumnType(c) == SQLITE_TEXT) {
        // A number stored as a text is read whole, as every number the engine reads
        // (the database's own reading of "1e3" is 1, of "12abc" 12).
        const double v = Double(c);
        if (v >= 9223372036854775807.0) return LLONG_MAX;
        if (v <= -9223372036854775808.0) return LLONG_MIN;
        return static_cast<long long>(v);
    }
    return m_stmt ? sqlite3_column_int64(m_stmt, c) : 0;
}

double Statement::Double(int c) const
{
    // A text that is no number whole is noted with its column: a calculation
    // that reads it is refused, never handed its leading digits.
    if (ColumnType(c) == SQLITE_TEXT) return numbertext::Number(Text(c), Utf8ToWide(ColumnName(c)).c_str());
    return m_stmt ? sqlite3_column_double(m_stmt, c) : 0.0;
}

bool Statement::Number(int c, double& value) const
{
    const int type = ColumnType(c);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        // A real stored as infinity is no number either.
        const double stored = sqlite3_column_double(m_stmt, c);
        if (!std::isfinite(stored)) return false;
        value = stored;
        return true;
    }
    double read = 0;
    if (type != SQLITE_TEXT || !numbertext::ReadWhole(Text(c), read) || !std::isfinite(read)) return false;
    value = read;
    return true;
}

const char* Statement::Stored(int c, const rowranges::Bounds& b, double& value) const
{
    value = 0;
    if (!m_stmt) return "not a number";
    const char* problem = rowranges::Problem(b, sqlite3_column_value(m_stmt, c));
    if (!problem && !IsNull(c)) value = sqlite3_column_double(m_stmt, c);
    return problem;
}

double Statement::StoredNoted(int c, const rowranges::Bounds& b, const wchar_t* column, const std::wstring& where) const
{
    double value = 0;
    if (Stored(c, b, value)) numbertext::Note(Written(c).GetString(), column, where.c_str());
    return value;
}

bool Statement::KeptWhole(int c, const wchar_t* column, const std::wstring& where, numbertext::Kept& unread,
                          int& value) const
{
    double read = 0;
    value = 0;
    if (Stored(c, rowranges::kInt, read)) {
        unread.Add({column, Written(c).str(), where, std::wstring()}); // as StoredNoted notes it
        return false;
    }
    value = static_cast<int>(read);
    return true;
}

std::string ColumnUtf8(sqlite3_stmt* stmt, int c)
{
    // The text first, then its length: the length of the text as it was
    // asked for (UTF-8), not of the value as it is stored.
    const unsigned char* utf8 = stmt ? sqlite3_column_text(stmt, c) : nullptr;
    if (!utf8)
        return std::string();
    return std::string(reinterpret_cast<const char*>(utf8), static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
}

CString Statement::Text(int c) const
{
    return CString(Utf8ToWide(ColumnUtf8(m_stmt, c)));
}

CString Statement::Written(int c) const
{
    if (ColumnType(c) == SQLITE_NULL) return L"NULL";
    if (ColumnType(c) != SQLITE_BLOB) return Text(c);
    static const char kHex[] = "0123456789ABCDEF";
    const unsigned char* b = static_cast<const unsigned char*>(sqlite3_column_blob(m_stmt, c));
    const int n = sqlite3_column_bytes(m_stmt, c);
    std::wstring hex = L"X'";
    for (int i = 0; i < n; ++i) {
        hex += static_cast<wchar_t>(kHex[b[i] >> 4]);
        hex += static_cast<wchar_t>(kHex[b[i] & 15]);
    }
    return CString(hex + L"'");
}

Transaction::Transaction(CProjectDatabase& project) : m_project(project)
{
    // Inside a transaction already open (the write of a batch of saves) this
    // one is a savepoint of it: its writes are kept or dropped whole all the same.
    m_nested = project.Handle() && !sqlite3_get_autocommit(project.Handle());
    m_open = Exec(project, m_nested ? "SAVEPOINT tv_save" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    Rollback();
}

void Transaction::Rollback()
{
    if (m_open && m_project.Handle()) {
        // Keep the reason of the failure, not the rollback's.
        CString reason = m_project.GetLastError();
        sqlite3_exec(m_project.Handle(), m_nested ? "ROLLBACK TO tv_save; RELEASE tv_save" : "ROLLBACK",
                     nullptr, nullptr, nullptr);
        m_project.SetLastError(reason);
    }
    m_open = false;
}

bool Transaction::Commit()
{
    if (!m_open)
        return false;
    if (!Exec(m_project, m_nested ? "RELEASE tv_save" : "COMMIT"))
        return false;   // the destructor rolls back
    m_open = false;
    return true;
}

bool Exec(CProjectDatabase& project, const char* sql)
{
    Statement s(project, sql);
    return s.Ok() && s.Run();
}

std::vector<Column> TableColumns(CProjectDatabase& project, const char* table)
{
    std::vector<Column> cols;
    Statement s(project, "SELECT name, upper(type) FROM pragma_table_info(?1) ORDER BY cid");
    s.Bind(1, std::string(table));
    while (s.Next()) {
        Column c;
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(s.Get(), 0));
        std::string type = s.IsNull(1) ? std::string() : reinterpret_cast<const char*>(sqlite3_column_text(s.Get(), 1));
        if (type.find("INT") != std::string::npos)
            c.fieldType = NDataModelBaseDataSet::FT_INTEGER;
        else if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
                 type.find("DOUB") != std::string::npos)
            c.fieldType = NDataModelBaseDataSet::FT_FLOAT;
        else
            c.fieldType = NDataModelBaseDataSet::FT_WSTRING;
        cols.push_back(std::move(c));
    }
    return cols;
}

void AddTableFields(CProjectDatabase& project, const char* table, NDataModelDataSet& ds,
                    std::initializer_list<const char*> skip)
{
    for (const Column& c : TableColumns(project, table)) {
        bool skipped = false;
        for (const char* s : skip)
            if (c.name == s)
                skipped = true;
        if (!skipped)
            ds.AddField(Utf8ToWide(c.name).c_str(), c.fieldType, 0);
    }
}

void AddFields(NDataModelDataSet& ds, std::initializer_list<Field> fields)
{
    for (const Field& f : fields)
        ds.AddField(f.name, f.type, 0);
}

NDataModelDataSet* KeepTable(NDataModelDataSet*& kept, unsigned& generation,
                             std::initializer_list<Field> fields, const char* sql)
{
    const unsigned now = Generation();
    if (now != generation) {
        delete kept;
        kept = nullptr;
        generation = now;
    }
    if (kept || !Db())
        return kept;
    auto* table = new NDataModelDataSet();
    AddFields(*table, fields);
    Statement s(Project(), sql);
    if (!AppendRows(s, *table)) {
        delete table;
        return nullptr;
    }
    kept = table;
    return kept;
}

namespace {

// Whether a field of the type holds column c's value (not NULL) as it is
// stored, as the stored check reads it: a number field a finite number, a
// whole-number one a whole number of the int (rowranges::RowFault tests it
// so in SQL). Read as a number only when it is one: a text read so changes
// its kind.
bool Holds(int type, const Statement& stmt, int c)
{
    if (type != NDataModelBaseDataSet::FT_FLOAT && type != NDataModelBaseDataSet::FT_INTEGER) return true;
    double value = 0;
    return !stmt.Stored(c, type == NDataModelBaseDataSet::FT_INTEGER ? rowranges::kInt : rowranges::kFinite, value);
}

} // namespace

bool AppendRows(Statement& stmt, NDataModelDataSet& ds, std::vector<CAccessComponentsGjTable::UnreadCell>* misfits)
{
    if (misfits) misfits->clear();
    if (!stmt.Ok())
        return false;
    const int n = stmt.ColumnCount();
    std::vector<int> target(n);
    std::vector<int> type(n);
    for (int c = 0; c < n; ++c) {
        target[c] = ds.GetColNum(Utf8ToWide(stmt.ColumnName(c)).c_str());
        type[c] = target[c] < 0 ? 0 : ds.GetFieldType(target[c]);
    }
    while (stmt.Next()) {
        int row = ds.InsertRow(0);
        for (int c = 0; c < n; ++c) {
            if (target[c] < 0 || stmt.IsNull(c))
                continue;
            // A value its field cannot hold is never cut or held at the int's
            // end: listed, or kept as written for its reader to name.
            const bool holds = Holds(type[c], stmt, c);
            if (misfits && !holds) {
                misfits->push_back({row, ds.GetFieldName(target[c]), stmt.Text(c)});
                continue;
            }
            if (holds && type[c] == NDataModelBaseDataSet::FT_INTEGER)
                ds.SetAsInteger(target[c], row, stmt.Int(c));
            else if (holds && type[c] == NDataModelBaseDataSet::FT_FLOAT)
                ds.SetAsFloat(target[c], row, stmt.Double(c));
            else
                ds.SetAsString(target[c], row, stmt.Text(c));
        }
    }
    return !stmt.Failed();
}

bool BindCell(Statement& stmt, int i, const NDataModelDataSet& ds, int col, int row, const char* table)
{
    const int type = ds.GetFieldType(col);
    CString text = ds.GetAsString(col, row);
    if (type == NDataModelBaseDataSet::FT_INTEGER || type == NDataModelBaseDataSet::FT_FLOAT) {
        // Read here, once, as the field reads it: a text it keeps as written
        // would be bound as 0 by the number reader, and the note of it would
        // come after the calculation's notes were taken.
        double value = 0;
        if (!blanks::IsBlankText(text.GetString()) &&
            !(numbertext::ReadWhole(text.GetString(), value) && std::isfinite(value) &&
              (type != NDataModelBaseDataSet::FT_INTEGER || value == std::trunc(value)))) {
            CString problem;
            problem.Format(L"Cannot save results: the value of %s.%s (row %d) = \"%s\" is not a number.",
                           Utf8ToWide(table).c_str(), ds.GetFieldName(col), row, text);
            Project().SetLastError(problem);
            return false;
        }
    }
    if (type == NDataModelBaseDataSet::FT_INTEGER) {
        if (text.IsEmpty())
            stmt.BindNull(i);
        else
            stmt.Bind(i, static_cast<long long>(ds.GetAsInteger(col, row)));
    } else if (type == NDataModelBaseDataSet::FT_FLOAT) {
        if (text.IsEmpty())
            stmt.BindNull(i);
        else
            stmt.Bind(i, ds.GetAsFloat(col, row));
    } else {
        stmt.Bind(i, text);
    }
    return true;
}

int ParmTypeOf(int dataType)
{
    if (dataType == 2 || dataType == 5)
        return 2;
    if (dataType == 3)
        return 3;
    return 1;
}

} // namespace steelsql
