#include "platform/steel/RowRanges.h"

#include <cmath>
#include <cstdio>
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectReport.h"

namespace rowranges {

namespace {

std::string Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

} // namespace

Bounds FigureBounds(bool quantity)
{
    return {quantity ? 0.0 : -CProjectReport::kLargestFigure, CProjectReport::kLargestFigure, false};
}

bool Holds(const Bounds& b, double value)
{
    return value >= b.lo && value <= b.hi && (!b.whole || value == std::floor(value));
}

const std::vector<Range>& All()
{
    static const std::vector<Range> ranges = [] {
        const Bounds id = {static_cast<double>(kFirstComponentId), static_cast<double>(kLastId), true};
        std::vector<Range> list = {
            {"component", "id", id},
            {"component", "floor_id", {static_cast<double>(kFirstFloorId), static_cast<double>(kLastId), true}},
        };
        // A result row's figures, of both methods' rows alike.
        for (const std::string table : {"result_row", "graphic_result_row"}) {
            list.push_back({table, table == "result_row" ? "com_id" : "comid", id});
            for (const auto& f : CProjectReport::kBilledFigures)
                list.push_back({table, CString(f.field).ToUtf8(), FigureBounds(f.quantity)});
        }
        return list;
    }();
    return ranges;
}

std::string InRange(const Bounds& b, const std::string& x)
{
    const std::string kinds = b.whole ? "('integer')" : "('integer', 'real')";
    return "(" + x + " IS NULL OR (typeof(" + x + ") IN " + kinds + " AND " + x + " BETWEEN " + Figure(b.lo) +
           " AND " + Figure(b.hi) + "))";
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
