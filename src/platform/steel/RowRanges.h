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

// A value is in range when it is NULL, or a number (a whole one where whole)
// from lo to hi.
struct Bounds {
    double lo, hi;
    bool whole;     // a whole number; else any number
};

struct Range {
    std::string table, column;
    Bounds bounds;
};

// Every range, by table.
const std::vector<Range>& All();

// The bounds of a result row's figure (CProjectReport::kBilledFigures): a
// quantity (a count, length or weight) is never negative, summed it would
// take steel off the bill; none is beyond the largest the views read.
Bounds FigureBounds(bool quantity);

// Whether a number lies within bounds: a calculation's own rows are held to
// them before they are saved.
bool Holds(const Bounds& b, double value);

// The SQL condition that the value x ("NEW.id", "c.floor_id") lies in b.
std::string InRange(const Bounds& b, const std::string& x);

// The SQL condition that every ranged column of table, read as prefix plus
// the column's name ("c."), lies in its range.
std::string RowInRange(const std::string& table, const std::string& prefix);

// The bounds as a message tells them: "a whole number from 1 to 2147483647".
std::string Told(const Bounds& b);

} // namespace rowranges
