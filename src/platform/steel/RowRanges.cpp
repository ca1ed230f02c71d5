#include "platform/steel/RowRanges.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/steel/SteelSql.h"

namespace rowranges {

namespace {

std::string Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The bounds of a number column of a result table: a figure the bill counts
// by is never NULL and within the bill's bounds (a quantity never negative,
// summed it would take steel off the bill; a multiplier at least 1, as a
// floor stands for one storey at least); the column naming the component an
// id; any other whole-number column the engine's int, never NULL in the
// table's key (a row's number); any other number within the bill's bounds.
// The engine's own rows leave the others NULL where they have no value (a
// lap form DJXS, a drawn row's axes without a position).
Bounds ResultColumn(const CProjectDatabase::ComponentTable& t, const std::string& column, bool whole)
{
    if (column == t.column) return {static_cast<double>(kFirstComponentId), static_cast<double>(kLastId), true, true};
    for (const auto& f : CProjectReport::kBilledFigures)
        if (CString(f.field).ToUtf8() == column)
            return {f.least, CProjectReport::kLargestFigure, whole, true};
    bool key = false;
    for (const std::string& k : t.key) key = key || k == column;
    if (whole) return {kInt.lo, kInt.hi, true, key};
    return {-CProjectReport::kLargestFigure, CProjectReport::kLargestFigure, false, key};
}

} // namespace

const char* Problem(const Bounds& b, sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return b.needed ? "no number where one is required" : nullptr;
    case SQLITE_INTEGER: {
        // Beyond 2^53 the double may round, where every bound is far below.
        const double x = static_cast<double>(sqlite3_value_int64(v));
        return x >= b.lo && x <= b.hi ? nullptr : "out of range";
    }
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(v);
        if (!std::isfinite(x)) return "not a number";
        // A whole number is stored as a real where it is beyond an integer's
        // storage, or where the column's affinity keeps reals.
        if (b.whole && x != std::floor(x)) return "not a whole number";
        return x >= b.lo && x <= b.hi ? nullptr : "out of range";
    }
    case SQLITE_BLOB:
        return "not a number (a blob)";
    default:
        return "not a number";
    }
}

Kind KindOf(const std::string& declaredType)
{
    std::string type = declaredType;
    for (char& c : type)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto has = [&](const char* word) { return type.find(word) != std::string::npos; };
    if (has("INT"))
        return Kind::kWhole;
    if (has("CHAR") || has("CLOB") || has("TEXT") || has("BLOB") || type.empty())
        return Kind::kAnything;
    return Kind::kNumber;
}

bool Holds(const Bounds& b, double value)
{
    return value >= b.lo && value <= b.hi && (!b.whole || value == std::floor(value));
}

const std::vector<Range>& All()
{
    static const std::vector<Range> ranges = [] {
        std::vector<Range> list = {
            {"component", "id", {static_cast<double>(kFirstComponentId), static_cast<double>(kLastId), true, false}},
            {"component", "floor_id", {static_cast<double>(kFirstFloorId), static_cast<double>(kLastId), true, false}},
        };
        // Every number column the schema gives a result table, but a row's own
        // id, which SQLite keeps a whole number and the engine never reads.
        for (const CProjectDatabase::ComponentTable& t : CProjectDatabase::ComponentTables()) {
            bool result = false;
            for (const char* r : kResultTables) result = result || t.table == r;
            if (!result) continue;
            for (size_t c = 0; c < t.columns.size() && c < t.types.size(); ++c) {
                const Kind kind = KindOf(t.types[c]);
                if (kind == Kind::kAnything || (t.rowidKey && t.key.size() == 1 && t.key[0] == t.columns[c])) continue;
                list.push_back({t.table, t.columns[c], ResultColumn(t, t.columns[c], kind == Kind::kWhole)});
            }
        }
        return list;
    }();
    return ranges;
}

Bounds OfWholeColumn(const std::string& table, const std::string& column)
{
    for (const Range& r : All())
        if (r.table == table && r.column == column) return r.bounds;
    return kInt;
}

namespace {

// A stored value as the bounds take it (tv_in_range).
bool HoldsValue(const Bounds& b, sqlite3_value* v)
{
    return !Problem(b, v);
}

void InRangeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const Bounds b = {sqlite3_value_double(argv[1]), sqlite3_value_double(argv[2]), sqlite3_value_int(argv[3]) != 0,
                      sqlite3_value_int(argv[4]) != 0};
    sqlite3_result_int(ctx, HoldsValue(b, argv[0]) ? 1 : 0);
}

// The tables that have ranges, each with its bounds in the order of All(): a
// table's number in tv_row_in_range is its place here.
struct TableBounds {
    std::string table;
    std::vector<Bounds> bounds;
    std::vector<std::string> columns;
};
const std::vector<TableBounds>& ByTable()
{
    static const std::vector<TableBounds> tables = [] {
        std::vector<TableBounds> list;
        for (const Range& r : All()) {
            if (list.empty() || list.back().table != r.table) list.push_back({r.table, {}, {}});
            list.back().bounds.push_back(r.bounds);
            list.back().columns.push_back(r.column);
        }
        return list;
    }();
    return tables;
}

void RowInRangeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const std::vector<TableBounds>& tables = ByTable();
    const int t = sqlite3_value_int(argv[0]);
    if (t < 0 || static_cast<size_t>(t) >= tables.size() || tables[t].bounds.size() + 1 != static_cast<size_t>(argc))
        return sqlite3_result_error(ctx, "tv_row_in_range: not a table's ranges", -1);
    bool in = true;
    for (int i = 1; in && i < argc; ++i) in = HoldsValue(tables[t].bounds[i - 1], argv[i]);
    sqlite3_result_int(ctx, in ? 1 : 0);
}

// Whether a column of b's kind holds a stored value as it is stored
// (RowFault): a number (a whole one in the engine's int where whole), or
// NULL where not needed.
bool HeldValue(const Bounds& b, sqlite3_value* v)
{
    if (b.whole) return HoldsValue({kInt.lo, kInt.hi, true, b.needed}, v);
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL ? !b.needed : type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// The kinds of a row's fault (RowFault), in the order they are looked for.
enum FaultKind { kUnheld = 1, kBeyond = 2, kBelow = 3 };

// The bounds of a fault, or none where the code names no column of a table.
const Bounds* FaultBounds(const TableBounds& t, long long code)
{
    const long long place = code / 4 - 1;
    if (code <= 0 || place >= static_cast<long long>(t.bounds.size())) return nullptr;
    return &t.bounds[static_cast<size_t>(place)];
}

const TableBounds* TableArgument(sqlite3_context* ctx, sqlite3_value* t, const char* function)
{
    const std::vector<TableBounds>& tables = ByTable();
    const int at = sqlite3_value_int(t);
    if (at >= 0 && static_cast<size_t>(at) < tables.size()) return &tables[static_cast<size_t>(at)];
    sqlite3_result_error(ctx, function, -1);
    return nullptr;
}

// tv_row_fault(t, keptOnly, x...): the first value of a row that keeps it
// out of the views, as (its place from 1) * 4 + its kind: first a value
// that is no number of its column's kind, then (unless keptOnly) a
// magnitude beyond its range, then a number below its least; 0 for none.
void RowFaultFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const TableBounds* t = TableArgument(ctx, argv[0], "tv_row_fault: not a table's ranges");
    if (!t) return;
    if (t->bounds.size() + 2 != static_cast<size_t>(argc))
        return sqlite3_result_error(ctx, "tv_row_fault: not a table's ranges", -1);
    const bool keptOnly = sqlite3_value_int(argv[1]) != 0;
    sqlite3_value** x = argv + 2;
    const size_t n = t->bounds.size();
    auto found = [ctx](size_t i, FaultKind kind) { sqlite3_result_int64(ctx, static_cast<long long>(i + 1) * 4 + kind); };
    for (size_t i = 0; i < n; ++i)
        if (!HeldValue(t->bounds[i], x[i])) return found(i, kUnheld);
    if (!keptOnly) {
        // The bounds are whole numbers, compared as SQL compares them.
        auto whole = [](double v) { return static_cast<double>(static_cast<long long>(v)); };
        for (size_t i = 0; i < n; ++i) {
            if (sqlite3_value_type(x[i]) == SQLITE_NULL) continue;
            const Bounds& b = t->bounds[i];
            const double v = sqlite3_value_double(x[i]);
            if (v > whole(b.hi) || v < whole(std::min(b.lo, -b.hi))) return found(i, kBeyond);
        }
        for (size_t i = 0; i < n; ++i) {
            const Bounds& b = t->bounds[i];
            if (b.lo <= -b.hi || sqlite3_value_type(x[i]) == SQLITE_NULL) continue;
            if (sqlite3_value_double(x[i]) < whole(b.lo)) return found(i, kBelow);
        }
    }
    sqlite3_result_int(ctx, 0);
}

// tv_fault_name(t, code): the column a fault code names.
void FaultNameFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const TableBounds* t = TableArgument(ctx, argv[0], "tv_fault_name: not a table's ranges");
    if (!t) return;
    const long long code = sqlite3_value_int64(argv[1]);
    if (!FaultBounds(*t, code)) return sqlite3_result_null(ctx);
    const std::string& name = t->columns[static_cast<size_t>(code / 4 - 1)];
    sqlite3_result_text(ctx, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
}

// tv_fault_end(t, code, x): what is wrong with x, the value the code names.
void FaultEndFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const TableBounds* t = TableArgument(ctx, argv[0], "tv_fault_end: not a table's ranges");
    if (!t) return;
    const long long code = sqlite3_value_int64(argv[1]);
    const Bounds* b = FaultBounds(*t, code);
    if (!b) return sqlite3_result_null(ctx);
    std::string end;
    switch (code % 4) {
    case kUnheld: {
        const int type = sqlite3_value_type(argv[2]);
        end = type != SQLITE_INTEGER && type != SQLITE_FLOAT       ? " is not a number"
              : std::fabs(sqlite3_value_double(argv[2])) > kLastId ? " is out of range"
                                                                   : " is not a whole number";
        break;
    }
    case kBeyond:
        end = " is out of range";
        break;
    default:
        end = b->lo == 0 ? std::string(" is negative") : " is below " + std::to_string(static_cast<long long>(b->lo));
        break;
    }
    sqlite3_result_text(ctx, end.c_str(), static_cast<int>(end.size()), SQLITE_TRANSIENT);
}

} // namespace

int Register(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_function_v2(db, "tv_in_range", 5, flags, nullptr, InRangeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "tv_row_in_range", -1, flags, nullptr, RowInRangeFunction, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "tv_row_fault", -1, flags, nullptr, RowFaultFunction, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "tv_fault_name", 2, flags, nullptr, FaultNameFunction, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "tv_fault_end", 3, flags, nullptr, FaultEndFunction, nullptr, nullptr,
                                        nullptr);
    return rc;
}

std::string InRange(const Bounds& b, const std::string& x)
{
    return "tv_in_range(" + x + ", " + Figure(b.lo) + ", " + Figure(b.hi) + ", " + (b.whole ? "1" : "0") + ", " +
           (b.needed ? "1" : "0") + ")";
}

namespace {
// A call of a function of a table's ranges: fn(t, first, its columns...); ""
// where the table has none.
std::string CallOnRanges(const char* fn, const std::string& table, const std::string& first, const std::string& prefix)
{
    const std::vector<TableBounds>& tables = ByTable();
    for (size_t t = 0; t < tables.size(); ++t) {
        if (tables[t].table != table) continue;
        std::string call = fn + ("(" + std::to_string(t)) + first;
        for (const std::string& column : tables[t].columns) call += ", " + prefix + steelsql::QuotedName(column);
        return call + ")";
    }
    return std::string();
}
} // namespace

std::string RowInRange(const std::string& table, const std::string& prefix)
{
    // One call a row: the bill reads every row's numbers in several views.
    const std::string call = CallOnRanges("tv_row_in_range", table, "", prefix);
    return call.empty() ? "1" : call;
}

std::string RowFault(const std::string& table, bool keptOnly)
{
    const std::string call = CallOnRanges("tv_row_fault", table, keptOnly ? ", 1" : ", 0", "");
    return call.empty() ? "0" : call;
}

std::string FaultText(const std::string& table, const std::string& code)
{
    const std::vector<TableBounds>& tables = ByTable();
    for (size_t t = 0; t < tables.size(); ++t) {
        if (tables[t].table != table) continue;
        // The value, shown as stored by quote(), never converted.
        std::string value = "CASE " + code + " / 4";
        for (size_t i = 0; i < tables[t].columns.size(); ++i)
            value += " WHEN " + std::to_string(i + 1) + " THEN " + steelsql::QuotedName(tables[t].columns[i]);
        value += " END";
        const std::string at = std::to_string(t) + ", " + code;
        return "CASE WHEN " + code + " = 0 THEN 'a value is out of range' ELSE tv_fault_name(" + at + ") || ' = ' || quote(" +
               value + ") || tv_fault_end(" + at + ", " + value + ") END";
    }
    return "'a value is out of range'";
}

std::string Told(const Bounds& b)
{
    return std::string(b.whole ? "a whole number" : "a number") + " from " + Figure(b.lo) + " to " + Figure(b.hi);
}

} // namespace rowranges
