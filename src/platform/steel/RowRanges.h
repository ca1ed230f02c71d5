#pragma once
// The ranges a project's stored values must lie in for the engine to take
// their rows: a component's id and floor id, and every number column of the
// result tables (each column the schema declares a number, in the rows of both
// methods): the figures the bill sums or scales by
// (CProjectReport::kBilledFigures) within the bill's bounds and never NULL,
// the column naming the component an id, every other whole-number column a
// whole number the engine's int holds. One definition for every reader: the
// views leave a row out of range out and name it (CProjectReport::ListBadRows,
// which calc, bill and results print), calc refuses a component whose kept
// rows it could not keep as stored (CProjectReport::ListBadKeptRows), create
// refuses a value out of range at the file, line and column that wrote it, and
// the host's arguments take a component id from here. A project that create
// made therefore never holds a row that a later command leaves out.
#include <string>
#include <vector>

// SQLite's connection, named without its header, which nothing above the
// platform includes.
struct sqlite3;
struct sqlite3_value;

namespace rowranges {

// The engine holds ids in an int; a component id is above 0.
constexpr long long kFirstComponentId = 1;
constexpr long long kLastId = 2147483647;
constexpr long long kFirstInt = -2147483647LL - 1;
// A component on no floor has floor id 0 (or none).
constexpr long long kFirstFloorId = 0;

// The tables of a component's result rows: the component method's and the
// graphic method's.
constexpr const char* kResultTables[] = {"result_row", "graphic_result_row"};

// What a column of a declared type holds, by SQLite's rules of affinity:
// whole numbers ("INTEGER"), numbers ("REAL", "NUMERIC"...) or anything
// ("TEXT", "BLOB", none).
enum class Kind { kWhole, kNumber, kAnything };
Kind KindOf(const std::string& declaredType);

// A value is in range when it is a number (a whole one where whole) from lo
// to hi, or NULL where not needed.
struct Bounds {
    double lo, hi;
    bool whole;     // a whole number; else any number
    bool needed;    // NULL is out of range: a figure the bill counts by
};

struct Range {
    std::string table, column;
    Bounds bounds;
};

// Every range, by table, a table's in the order of its columns.
const std::vector<Range>& All();

// A whole number the engine's int holds; any finite number. NULL is allowed.
constexpr Bounds kInt = {static_cast<double>(kFirstInt), static_cast<double>(kLastId), true, false};
constexpr Bounds kFinite = {-1.7976931348623157e308, 1.7976931348623157e308, false, false};

// How every reader takes a stored value held to b (tv_in_range, the stored
// check, the engine's readers of a number column): why it is no number of
// b, in the words each names it by ("not a number" for a text or an
// infinity, "not a number (a blob)", "not a whole number", "out of range",
// "no number where one is required"); null when it is one, or NULL where
// none is needed. A text is never read by its leading digits, a fraction
// never cut, a number never held at the end of the range.
const char* Problem(const Bounds& b, sqlite3_value* v);

// The range of a whole-number column: its own (All), else the engine's int.
Bounds OfWholeColumn(const std::string& table, const std::string& column);

// Whether a number lies within bounds: a calculation's own rows are held to
// them before they are saved.
bool Holds(const Bounds& b, double value);

// Registers on the connection the SQL functions the conditions below call,
// which read a stored value as Holds reads a number: tv_in_range(x, lo, hi,
// whole, needed) and, for the ranges of a table at once, tv_row_in_range(t,
// x...). A text or a blob is never in range, a real never where whole, NULL
// only where not needed. SQLite's result code.
int Register(sqlite3* db);

// The SQL condition that the value x ("NEW.id", "c.floor_id") lies in b;
// never NULL itself.
std::string InRange(const Bounds& b, const std::string& x);

// The SQL condition that every ranged column of table, read as prefix plus
// the column's name ("c."), lies in its range.
std::string RowInRange(const std::string& table, const std::string& prefix);

// The SQL of the first value of a row of table (its columns unprefixed)
// that keeps the row out of the views, as a code: 0 for none. keptOnly: a
// value that is not what its column holds as stored alone, whatever its
// range: a number (a whole one in the engine's int where whole), or NULL
// where not needed. Such a value would be read into the engine's number by
// its leading digits, or cut: a row kept as stored must never hold one.
// FaultText(table, code) tells it
// as the end of a line: "ZZ = '12abc' is not a number", the value shown as
// stored, never converted; "a value is out of range" for a code 0.
std::string RowFault(const std::string& table, bool keptOnly);
std::string FaultText(const std::string& table, const std::string& code);

// A result row's type as the engine writes it: "0" (plane notation) or "1"
// (the other methods) for a calculation's row, as is none (a row another
// program wrote without one), and "2" for a row kept over every calculation.
// The SQL conditions on a row's column resulttype: that the row is a
// calculation's, which the next one replaces; that its type is written so.
// Any other ("2.0", " 2", a blob) is named, never taken for a calculation's
// row and dropped.
constexpr const char kCalculatedRow[] =
    "(resulttype IS NULL OR (typeof(resulttype) = 'text' AND resulttype IN ('', '0', '1')))";
constexpr const char kResultTypeInForm[] =
    "(resulttype IS NULL OR (typeof(resulttype) = 'text' AND resulttype IN ('', '0', '1', '2')))";

// The bounds as a message tells them: "a whole number from 1 to 2147483647".
std::string Told(const Bounds& b);

} // namespace rowranges
