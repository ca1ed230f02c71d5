#include "platform/steel/RowRanges.h"

#include <cctype>
#include <cmath>
#include <cstdio>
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

std::string InRange(const Bounds& b, const std::string& x)
{
    // A text or a blob compares above every number, so BETWEEN leaves it out:
    // a number's kind is asked only where it must be whole.
    std::string in = x + " BETWEEN " + Figure(b.lo) + " AND " + Figure(b.hi);
    if (b.whole) in += " AND typeof(" + x + ") = 'integer'";
    // Never NULL itself, so that NOT of it holds for a value missing.
    return "(" + x + (b.needed ? " IS NOT NULL AND " : " IS NULL OR ") + in + ")";
}

std::string HeldAsStored(const Bounds& b, const std::string& x)
{
    const std::string held = b.whole ? InRange({kInt.lo, kInt.hi, true, b.needed}, x)
                                     : "typeof(" + x + ") IN ('integer', 'real')";
    return b.needed || b.whole ? held : "(" + x + " IS NULL OR " + held + ")";
}

std::string RowInRange(const std::string& table, const std::string& prefix)
{
    std::string all;
    for (const Range& r : All())
        if (table == r.table) all += (all.empty() ? "" : " AND ") + InRange(r.bounds, prefix + r.column);
    return all.empty() ? "1" : "(" + all + ")";
}

std::string Told(const Bounds& b)
{
    return std::string(b.whole ? "a whole number" : "a number") + " from " + Figure(b.lo) + " to " + Figure(b.hi);
}

} // namespace rowranges
