#include "platform/steel/RowRanges.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"

namespace rowranges {

namespace {

std::string Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

constexpr Bounds kInt = {static_cast<double>(kFirstInt), static_cast<double>(kLastId), true, false};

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
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return !b.needed;
    case SQLITE_INTEGER: {
        // Beyond 2^53 the double may round, where every bound is far below.
        const double x = static_cast<double>(sqlite3_value_int64(v));
        return x >= b.lo && x <= b.hi;
    }
    case SQLITE_FLOAT:
        return !b.whole && sqlite3_value_double(v) >= b.lo && sqlite3_value_double(v) <= b.hi;
    default:
        return false;
    }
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

} // namespace

int Register(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_function_v2(db, "tv_in_range", 5, flags, nullptr, InRangeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "tv_row_in_range", -1, flags, nullptr, RowInRangeFunction, nullptr, nullptr,
                                        nullptr);
    return rc;
}

std::string InRange(const Bounds& b, const std::string& x)
{
    return "tv_in_range(" + x + ", " + Figure(b.lo) + ", " + Figure(b.hi) + ", " + (b.whole ? "1" : "0") + ", " +
           (b.needed ? "1" : "0") + ")";
}

std::string HeldAsStored(const Bounds& b, const std::string& x)
{
    const std::string held = b.whole ? InRange({kInt.lo, kInt.hi, true, b.needed}, x)
                                     : "typeof(" + x + ") IN ('integer', 'real')";
    return b.needed || b.whole ? held : "(" + x + " IS NULL OR " + held + ")";
}

std::string RowInRange(const std::string& table, const std::string& prefix)
{
    // One call a row: the bill reads every row's numbers in several views.
    const std::vector<TableBounds>& tables = ByTable();
    for (size_t t = 0; t < tables.size(); ++t) {
        if (tables[t].table != table) continue;
        std::string call = "tv_row_in_range(" + std::to_string(t);
        for (const std::string& column : tables[t].columns) call += ", " + prefix + "\"" + column + "\"";
        return call + ")";
    }
    return "1";
}

std::string Told(const Bounds& b)
{
    return std::string(b.whole ? "a whole number" : "a number") + " from " + Figure(b.lo) + " to " + Figure(b.hi);
}

} // namespace rowranges
