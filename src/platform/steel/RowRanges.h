#pragma once
// The ranges a project's stored values must lie in for the engine to take
// their rows: a component's id and floor id, and the figures of a result row
// that the bill sums or scales by (CProjectReport::kBilledFigures). One
// definition for every reader: the views leave a row out of range out and
// name it (CProjectReport::ListBadRows, which calc, bill and results print),
// create refuses one at the file, line and column that wrote it, and the
// host's arguments take a component id from here. A project that create made
// therefore never holds a row that a later command leaves out.
#include <string>
#include <vector>

namespace rowranges {

// The engine holds ids in an int; a component id is above 0.
constexpr long long kFirstComponentId = 1;
constexpr long long kLastId = 2147483647;
// A component on no floor has floor id 0 (or none).
constexpr long long kFirstFloorId = 0;

struct Range {
    std::string table, column;
    double lo, hi;
    bool whole;     // a whole number; else any number
};

// Every range, by table. A value is in range when it is NULL, or a number
// (a whole one where whole) from lo to hi.
const std::vector<Range>& All();

// The SQL condition that the value x ("NEW.id", "c.floor_id") lies in r.
std::string InRange(const Range& r, const std::string& x);

// The SQL condition that every ranged column of table, read as prefix plus
// the column's name ("c."), lies in its range.
std::string RowInRange(const std::string& table, const std::string& prefix);

// The range as a message tells it: "a whole number from 1 to 2147483647".
std::string Told(const Range& r);

} // namespace rowranges
