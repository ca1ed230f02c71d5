#pragma once
// The service's own SQLite helpers: prepared statements with bound parameters,
// transactions, and the copy of query rows into data sets and back. Private to
// src/platform/steel (nothing above the platform sees SQLite).
#include <initializer_list>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/RowRanges.h"
#include "platform/table/NDataModelBaseDataSet.h"

class CProjectDatabase;
class NDataModelDataSet;

namespace steelsql {

// The process-wide project (CProjectDatabase::Instance()).
CProjectDatabase& Project();
// Its connection; null when no project is open (the project's last error then
// says so).
sqlite3* Db();
// The connection of project, as Db() gives the process-wide one's.
sqlite3* Db(CProjectDatabase& project);

// Its generation (CProjectDatabase::GetGeneration): what the accessors' caches
// are kept for.
unsigned Generation();

// An accessor's cache of a project (data, made at generation): made anew, the
// old one deleted, when there is none yet or the project has moved to another
// generation since.
template <class Data>
Data& CurrentCache(Data*& data, unsigned& generation)
{
    const unsigned now = Generation();
    if (!data || now != generation) {
        delete data;
        data = new Data();
        generation = now;
    }
    return *data;
}

std::string Utf8(const CString& text);

// A column's value as UTF-8 text, whole: by its length, not up to a NUL (a
// text is read whole, and whoever reads it can tell one that holds a NUL, see
// steelcom::FindNulText), in UTF-8 whatever the project's encoding.
std::string ColumnUtf8(sqlite3_stmt* stmt, int c);

// One prepared statement. Failures (prepare or step) are written to the
// project's last error with the statement's text.
class Statement
{
public:
    Statement(CProjectDatabase& project, const char* sql);
    // A statement run once in a generation (a check of whole tables) is not
    // kept for reuse: its memory would stay for the rest of the process.
    enum Use { kKept, kOnce };
    Statement(CProjectDatabase& project, const char* sql, Use use);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }

    // Parameters count from 1.
    void Bind(int i, int value);
    void Bind(int i, long long value);
    void Bind(int i, double value);
    void Bind(int i, const CString& value);
    void Bind(int i, const std::string& utf8);
    void BindNull(int i);

    // true while a row is there; false at the end or on an error (Failed()).
    bool Next();
    // Runs to the end; true on success.
    bool Run();
    bool Failed() const { return m_failed; }
    void Reset();

    int ColumnCount() const;
    const char* ColumnName(int c) const;
    int ColumnType(int c) const;
    bool IsNull(int c) const;
    int Int(int c) const;
    long long Int64(int c) const;
    // A text is read whole (numbertext::Number): one that is no number reads
    // as 0 and is noted with the column's name.
    double Double(int c) const;
    // Whether column c holds a number, or a text that is a finite number's
    // text whole (blanks at its ends aside): value gets it then. For a reader
    // that names what it cannot read itself; NULL is no number.
    bool Number(int c, double& value) const;
    // Column c of a stored number column, as the stored check reads it
    // (rowranges::Problem held to b): null with value when it holds a
    // number of b; else why not, value 0. NULL where b needs none reads as
    // 0 with no problem. Never truncated, wrapped or rounded.
    const char* Stored(int c, const rowranges::Bounds& b, double& value) const;
    // As Stored, read for a calculation now: a value that is none is noted
    // (numbertext::Note) with its column and where (the row of a
    // project-wide table) and reads as 0.
    double StoredNoted(int c, const rowranges::Bounds& b, const wchar_t* column, const std::wstring& where) const;
    // A whole number of the engine's int, as Stored reads it, read once for
    // a value kept for many calculations (a cache): one that is none is not
    // noted now but added to unread, with its column, its text as a line
    // quotes it (Written) and where (the row of a project-wide table), for
    // the cache to note with each use (numbertext::Kept), and false is
    // answered, value 0. NULL reads as 0.
    bool KeptWhole(int c, const wchar_t* column, const std::wstring& where, numbertext::Kept& unread,
                   int& value) const;
    // The whole text, a NUL in it included (ColumnUtf8).
    CString Text(int c) const;
    // The stored value as a line quotes it: NULL as NULL, a blob in SQL's
    // form (X'3132'), anything else its text.
    CString Written(int c) const;

    sqlite3_stmt* Get() const { return m_stmt; }
    const std::string& Sql() const { return m_sql; }

private:
    void Fail(int rc);

    CProjectDatabase& m_project;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
    unsigned m_connection = 0;
    Use m_use = kKept;
    bool m_failed = false;
};

// BEGIN IMMEDIATE … COMMIT, or a savepoint when a transaction is open already;
// rolled back when destroyed uncommitted.
class Transaction
{
public:
    explicit Transaction(CProjectDatabase& project);
    ~Transaction();
    bool Ok() const { return m_open; }
    bool Commit();
    // Drops what it wrote now, not when destroyed: what the project held
    // before can be read then.
    void Rollback();

private:
    CProjectDatabase& m_project;
    bool m_open = false;
    bool m_nested = false;
};

// Runs one statement without results; true on success (error recorded).
bool Exec(CProjectDatabase& project, const char* sql);

// A table's or column's name as SQL names it: in double quotes, each quote doubled.
std::string QuotedName(const std::string& name);
// A text as an SQL string literal: in single quotes, each quote doubled.
std::string QuotedText(const std::string& text);

// The collation of an ORDER BY of texts whose order counts (the rows a print
// hashes, the bill's lines): by code point, as UTF-8 orders them, whatever
// the project's encoding. SQLite's own (BINARY) compares the bytes of the
// database's encoding, and UTF-16 puts other texts first. Added to every
// connection of the project by AddTextOrder; a column declared NOCASE is
// compared as UTF-8 already.
#define TV_BY_CODE_POINT " COLLATE tv_code_point"
bool AddTextOrder(sqlite3* db);

// An SQL condition: the value of the SQL expression value holds a NUL
// character, as the engine reads it (Statement::Text). It reads the value as
// text, whatever the database's encoding: its bytes (CAST AS BLOB) would be
// UTF-16 in a UTF-16 project, where every ASCII character has a 0 byte.
std::string HoldsNul(const std::string& value);
// Adds to a connection tv_nul_at(x...): the place, from 1, of the first of
// its values that holds a NUL as HoldsNul reads it, 0 for none. One call a
// row reads every column: the statement stays short.
bool AddNulSearch(sqlite3* db);

// Columns of a table in their order, with their data-set field types
// (declared INTEGER 3, REAL 6, anything else 15).
struct Column
{
    std::string name;
    int fieldType;
};
std::vector<Column> TableColumns(CProjectDatabase& project, const char* table);
// Adds the table's columns, but those named in skip, as fields of ds.
void AddTableFields(CProjectDatabase& project, const char* table, NDataModelDataSet& ds,
                    std::initializer_list<const char*> skip = {});

// A data-set field: its name and type (text unless given).
struct Field
{
    Field(const wchar_t* fieldName, int fieldType = NDataModelBaseDataSet::FT_WSTRING)
        : name(fieldName), type(fieldType) {}
    const wchar_t* name;
    int type;
};
// Adds the fields to ds in their order.
void AddFields(NDataModelDataSet& ds, std::initializer_list<Field> fields);

// A whole table kept in memory for one project generation: kept (read at
// generation) is dropped when the project has moved on since, and, when
// missing, read again with sql into a new set of the fields. The kept set;
// null when no project is open or the read failed (tried again next time).
NDataModelDataSet* KeepTable(NDataModelDataSet*& kept, unsigned& generation,
                             std::initializer_list<Field> fields, const char* sql);

// Appends every row of the statement to ds; column c goes to the field of the
// column's name (columns the set lacks are skipped); NULL leaves a cell empty.
// With misfits, a value its number field cannot hold as stored (a text or a
// blob, a fraction or a number beyond the int in a whole-number field:
// rowranges::RowFault) leaves its cell empty too, and misfits (emptied
// first) list its row, field and the value as text, never read by its leading
// digits or cut. false when the statement failed.
bool AppendRows(Statement& stmt, NDataModelDataSet& ds,
                std::vector<CAccessComponentsGjTable::UnreadCell>* misfits = nullptr);

// Binds the cell (field col, row) of ds to parameter i by the field's type: an
// empty cell is NULL for numbers and "" for texts. A number field's cell that
// holds a text which is no number of the field (kept as written) is bound as
// no number: false, nothing bound, and the project's last error names the
// table, row, field and text; the save that writes it fails.
bool BindCell(Statement& stmt, int i, const NDataModelDataSet& ds, int col, int row, const char* table);

// The CParm type of an attribute data type: 2 and 5 number, 3 stays 3,
// anything else text (the rule the parameter builder applies to attribute rows).
int ParmTypeOf(int dataType);

} // namespace steelsql
