// A value that no check at the door reads (a setting of a beam or a wall
// stored as a text, DataType 1, which no field rule names) is read whole where
// the beam or the wall reads it: a text with more after its number ("3abc",
// "2 .98") stops the component, which keeps no rows, and is named with the
// text as written; its leading digits were taken for it before, and the
// component calculated as if the number alone were written. The number
// itself, stored as the same text, calculates.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"

namespace {

using hosttest::LinesOf;
using hosttest::SetParm;

class HostBeamWallNumbers : public hosttest::DemoCases
{
protected:
    HostBeamWallNumbers() : DemoCases("tavrin-beam-wall-numbers") {}
};

TEST_F(HostBeamWallNumbers, AValueWithMoreAfterItsNumberStopsItsComponentAndIsNamed)
{
    struct Case
    {
        const char* what;
        int comId;
        std::string name, number, text;
    };
    const Case cases[] = {
        {"a beam's cantilever end form", 1001, "xtl", "3", "3abc"},
        {"a wall's bar layout", 1003, "pjlx", "1", "1abc"},
        {"a wall's vertical bars at the top", 1003, "sjdbmg", "1", "16abc"},
        {"a wall's horizontal bars at an opening", 1003, "spjydsz", "1", "1,5"},
        {"a wall's outer horizontal bars", 1003, "wcspj", "1", "2 .98"},
    };
    // The value, stored as a text.
    auto asText = [](const Case& c, const std::string& value) {
        return SetParm(c.comId, c.name, value) + "; UPDATE component_parm SET datatype = 1 WHERE com_id = " +
               std::to_string(c.comId) + " AND parmname = '" + c.name + "'";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::HostRun plain{0, {}}, r{0, {}};
        const std::vector<std::string> rows = RowsAfter(c.comId, asText(c, c.number), plain);
        EXPECT_EQ(0, plain.status) << plain.err;
        EXPECT_FALSE(rows.empty());

        const std::vector<std::string> after = RowsAfter(c.comId, asText(c, c.text), r);
        EXPECT_EQ(1, r.status) << r.err;
        const std::vector<std::string> lines = LinesOf(r.err, c.comId);
        const std::string named = "parameter " + c.name + " = \"" + c.text + "\": not a number";
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), named)) << named << "\n" << r.err;
        EXPECT_TRUE(after.empty()) << after.size() << " rows kept";
    }
}

} // namespace
