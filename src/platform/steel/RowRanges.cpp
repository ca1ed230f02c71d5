#include "platform/steel/RowRanges.h"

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

const std::vector<Range>& All()
{
    static const std::vector<Range> ranges = [] {
        const double id0 = static_cast<double>(kFirstComponentId), last = static_cast<double>(kLastId);
        std::vector<Range> list = {
            {"component", "id", id0, last, true},
            {"component", "floor_id", static_cast<double>(kFirstFloorId), last, true},
        };
        // A result row's figures: a count, length or weight is never negative
        // (summed, it would take steel off the bill), and none is beyond the
        // largest the views read. Both methods' rows alike.
        for (const std::string table : {"result_row", "graphic_result_row"}) {
            list.push_back({table, table == "result_row" ? "com_id" : "comid", id0, last, true});
            for (const auto& f : CProjectReport::kBilledFigures)
                list.push_back({table, CString(f.field).ToUtf8(), f.quantity ? 0.0 : -CProjectReport::kLargestFigure,
                                CProjectReport::kLargestFigure, false});
        }
        return list;
    }();
    return ranges;
}

std::string InRange(const Range& r, const std::string& x)
{
    const std::string kinds = r.whole ? "('integer')" : "('integer', 'real')";
    return "(" + x + " IS NULL OR (typeof(" + x + ") IN " + kinds + " AND " + x + " BETWEEN " + Figure(r.lo) +
           " AND " + Figure(r.hi) + "))";
}

std::string RowInRange(const std::string& table, const std::string& prefix)
{
    std::string all;
    for (const Range& r : All())
        if (table == r.table) all += (all.empty() ? "" : " AND ") + InRange(r, prefix + r.column);
    return all.empty() ? "1" : "(" + all + ")";
}

std::string Told(const Range& r)
{
    return std::string(r.whole ? "a whole number" : "a number") + " from " + Figure(r.lo) + " to " + Figure(r.hi);
}

} // namespace rowranges
