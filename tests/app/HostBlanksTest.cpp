// A blank is one of one set, the script engine's, wherever a value is read:
// a value with blanks the engine skips (an ideographic space typed by a
// Chinese input method, a no-break space, a line separator) is the value
// without them, to the engine as to the rule scripts. Set in the demo project
// and calculated by the host in this process, each value is judged against
// the value it stands for: the same runs, handed the same, and the same rows;
// or it is refused with a line naming it. A CAD handle is hex digits.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"

namespace {

using hosttest::LinesOf;
using hosttest::SetInput;
using hosttest::SetParm;

class HostBlanks : public hosttest::DemoCases
{
protected:
    HostBlanks() : DemoCases("tavrin-blanks") {}
};

// Where a case sets its value: a parameter, an input row's cell (row), or
// the handles of a drawn component (name "handles").
struct Where
{
    int comId;
    const char* name;
    int row = 0;
};

std::string Set(const Where& w, const std::string& value)
{
    if (std::string(w.name) == "handles")
        return "UPDATE component_drawing SET handles = '" + value + "' WHERE com_id = " + std::to_string(w.comId);
    return w.row ? SetInput(w.comId, w.row, w.name, value) : SetParm(w.comId, w.name, value);
}

std::string NotHex(const std::string& handle, const char* codePoint)
{
    return "the CAD handle \"" + handle + "\" is not a handle: a handle is hex digits, and " + codePoint + " is none";
}

TEST_F(HostBlanks, AValueWithBlanksIsTheValueWithoutThemOrIsNamed)
{
    struct Case
    {
        const char* what;
        Where where;
        std::string written, plain; // the value with blanks, the value it stands for
        std::string says;           // a refusal's line after "component ID: "; "" where it is taken
    };
    // KL1's side bars are one over the whole beam ("1") or one per span.
    const Where sideBars{1001, "yjpjxz"}, bottomBars{1001, "XBGJ", 1}, lintel{1081, "handles"};
    const Case cases[] = {
        {"a number, an ideographic space after it", sideBars, "1\u3000", "1", ""},
        {"a number, an ideographic space before it", sideBars, "\u30001", "1", ""},
        {"a number in exponent form, an ideographic space after it", sideBars, "1e0\u3000", "1", ""},
        {"a number, a no-break space after it", sideBars, "1\u00A0", "1", ""},
        {"a number, a thin space after it", sideBars, "1\u2009", "1", ""},
        {"a number, a narrow no-break space after it", sideBars, "1\u202F", "1", ""},
        {"a number, a line separator after it", sideBars, "1\u2028", "1", ""},
        {"a number after a byte order mark", sideBars, "\uFEFF1", "1", ""},
        // Q1's dowels and its seismic grade; ZJ1's range of its long bars.
        {"a wall's dowel count", {1003, "S_dcqjs"}, "2\u3000", "2", ""},
        {"a wall's seismic grade", {1003, "SJDJ"}, "1\u3000", "1", ""},
        {"a footing's range", {1084, "dsljfwsz"}, "\u30002500", "2500", ""},
        // The wizard takes blanks at a bar text's ends and around its separators.
        {"a wizard bar text, an ideographic space after it", {1061, "spj2"}, "C10@200\u3000", "C10@200", ""},
        {"a wizard bar text, no-break spaces around @", {1061, "spj2"}, "C10\u00A0@\u00A0200", "C10@200", ""},
        {"a wizard bar text, spaces around @", {1061, "spj2"}, "2C10 @ 200", "2C10@200", ""},
        // Plane notation: its one blank, before the row counts, is any blank;
        // a blank at a cell's end is refused, whichever it is.
        {"plane notation's row counts after an ideographic space", bottomBars, "6C25\u30002/4", "6C25 2/4", ""},
        {"plane notation, an ideographic space at its end", bottomBars, "4C25\u3000", "4C25",
         "input row 1, XBGJ = \"4C25\u3000\": 第1跨，下部钢筋格式不正确"},
        // What the engine does not skip is no blank: a number with it is none.
        {"a number, a next-line character after it", sideBars, "1\u0085", "1",
         "parameter yjpjxz = \"1\\x85\": not a number"},
        {"a number, a zero-width space after it", sideBars, "1\u200B", "1",
         "parameter yjpjxz = \"1\\u200b\": not a number"},
        // GL1's handle.
        {"a handle between blanks", lintel, "\u30002F1A\t", "2F1A", ""},
        {"handles with a \";\" forgotten", lintel, "2F1A;2F1A 3A0C", "2F1A", NotHex("2F1A 3A0C", "U+0020")},
        {"one handle twice, once with a leading zero", lintel, "2F1A;02F1A", "2F1A",
         "the CAD handle 02F1A is listed more than once"},
        {"a handle with a zero-width space", lintel, "2F1A;2F1A\u200B", "2F1A", NotHex("2F1A\\u200b", "U+200B")},
        {"a lone zero-width space for a handle", lintel, "\u200B", "2F1A", NotHex("\\u200b", "U+200B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::RecordedRuns recorded;
        hosttest::HostRun plain{0, {}}, r{0, {}};
        const std::vector<std::string> plainRows = RowsAfter(c.where.comId, Set(c.where, c.plain), plain);
        const std::vector<hosttest::ScriptRun> plainRuns = recorded.Take();
        const std::vector<std::string> rows = RowsAfter(c.where.comId, Set(c.where, c.written), r);
        const std::vector<hosttest::ScriptRun> runs = recorded.Take();
        ASSERT_EQ(0, plain.status) << plain.err;
        ASSERT_FALSE(plainRows.empty());
        if (!c.says.empty()) {
            EXPECT_EQ(1, r.status);
            EXPECT_EQ(std::vector<std::string>{c.says}, LinesOf(r.err, c.where.comId)) << r.err;
            continue;
        }
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(std::vector<std::string>{}, LinesOf(r.err, c.where.comId)) << r.err;
        EXPECT_EQ(plainRows, rows);
        // The value as written may reach a script as it stands (a bar text
        // does); anything the engine derives from it is what it derives from
        // the value it stands for.
        std::string what;
        EXPECT_EQ(hosttest::RunsDiffer::kNot, hosttest::CompareRuns(plainRuns, {c.plain}, runs, {c.written}, what))
            << what;
    }
}

} // namespace
