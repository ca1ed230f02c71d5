// Stirrup texts of the wizard and the drawn members that give a count without
// a spacing, or neither: set in the demo project and calculated by the host in
// this process. A count the text gives is counted; a text of neither a count
// nor a spacing is refused with its field and value, never left to a rule's
// division by a spacing of 0 nor to a bare error row; blanks at a text's ends
// are taken. The walk sets every example of the stirrup notation in every
// stirrup field of those members the demo holds.
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "platform/mfc/CString.h"
#include "wizard/CXDF_GJRegularExp.h"

namespace {

using hosttest::LinesOf;
using hosttest::SetParm;
using hosttest::SetShape;
using hosttest::Sql;

const char kNeither[] =
    ": not a bar text of its item's form: its item counts its bars from a count or a spacing, and the text gives "
    "neither";

class HostStirrupCount : public hosttest::DemoCases
{
protected:
    HostStirrupCount() : DemoCases("tavrin-stirrup-count") {}

    // The counts (GS) and error marks of the component's rows named like the pattern, in row order.
    std::vector<std::string> Counts(int comId, const std::string& like)
    {
        Sql sql(copy);
        std::vector<std::string> counts = sql.Rows(
            "SELECT GS || '/' || errortype FROM result_row WHERE com_id = ?1 AND GJLB LIKE '" + like +
                "' ORDER BY row_no",
            comId);
        for (const std::string& c :
             sql.Rows("SELECT GS || '/' || errortype FROM graphic_result_row WHERE comid = ?1 AND GJLB LIKE '" + like +
                          "' ORDER BY id",
                      comId))
            counts.push_back(c);
        return counts;
    }

    // The component's stirrup rows (a name with "箍").
    size_t StirrupRows(int comId)
    {
        Sql sql(copy);
        return sql.Rows("SELECT 1 FROM result_row WHERE com_id = ?1 AND GJLB LIKE '%箍%'", comId).size() +
               sql.Rows("SELECT 1 FROM graphic_result_row WHERE comid = ?1 AND GJLB LIKE '%箍%'", comId).size();
    }

    // The component's rows that are error rows or count no bar.
    size_t EmptyRows(int comId)
    {
        Sql sql(copy);
        return sql.Rows("SELECT 1 FROM result_row WHERE com_id = ?1 AND (errortype = '1' OR NOT GS > 0)", comId).size() +
               sql.Rows("SELECT 1 FROM graphic_result_row WHERE comid = ?1 AND (errortype = '1' OR NOT GS > 0)", comId)
                   .size();
    }
};

TEST_F(HostStirrupCount, ACountIsCountedAndATextOfNeitherIsRefusedWithItsField)
{
    struct Case
    {
        const char* what;
        int comId;
        std::string set;
        int status;
        std::vector<std::string> lines; // every line on the component, after "component ID: "
        std::string like;               // the rows whose counts and error marks are
        std::vector<std::string> counts;
    };
    const std::string lintel = "parameter kj = ", cap = "shape parameter ytgj = ";
    const Case cases[] = {
        {"a wizard lintel's count of stirrups", 1071, SetParm(1071, "kj", "10A8"), 0, {}, "箍筋", {"10.0/0"}},
        {"another count and bar", 1071, SetParm(1071, "kj", "20A6"), 0, {}, "箍筋", {"20.0/0"}},
        {"a lower-case count", 1071, SetParm(1071, "kj", "10a8"), 0, {}, "箍筋", {"10.0/0"}},
        {"a wizard lintel's stirrups of neither", 1071, SetParm(1071, "kj", "A8"), 1,
         {lintel + "\"A8\"" + kNeither}, "箍筋", {}},
        {"a drawn column cap's count of hoops", 1085, SetShape(1085, "ytgj", "10A8"), 0, {}, "圆柱头%",
         {"10.0/0"}},
        {"a drawn column cap's hoops of neither", 1085, SetShape(1085, "ytgj", "A8"), 1, {cap + "\"A8\"" + kNeither},
         "圆柱头%", {}},
        {"a drawn column cap's hoops of neither, in blanks", 1085, SetShape(1085, "ytgj", " A8 "), 1,
         {cap + "\" A8 \"" + kNeither}, "圆柱头%", {}},
        {"a drawn lintel's text in blanks", 1081, SetParm(1081, "kj", " A6@150(2) "), 0, {}, "箍筋", {"11.0/0"}},
        {"a drawn column cap's text in blanks", 1085, SetShape(1085, "ytgj", " A8@100(2) "), 0, {}, "圆柱头%",
         {"8.0/0"}},
        {"blanks around the separators", 1085, SetShape(1085, "ytgj", "A8 @ 100 / 200 (2)"), 0, {}, "圆柱头%",
         {"8.0/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::HostRun r{0, {}};
        RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(c.status, r.status) << r.err;
        EXPECT_EQ(c.lines, LinesOf(r.err, c.comId)) << r.err;
        EXPECT_EQ(c.counts, Counts(c.comId, c.like));
    }
}

// The stirrup fields of the wizard and the drawn members the demo holds: a
// parameter its caption names stirrups ("箍筋"), and a drawn shape row whose
// text writes legs, as stirrups do; of those, the texts the stirrup notation
// reads.
struct Field
{
    int comId;
    std::string name;
    bool shape;
};

std::vector<Field> StirrupFields(const Sql& sql)
{
    std::vector<Field> fields;
    CXDF_GJRegularExp notation;
    auto add = [&](const std::string& row, bool shape) {
        const size_t a = row.find('\x1f'), b = row.find('\x1f', a + 1);
        const std::string value = row.substr(b + 1);
        if (notation.Match(CString(value.c_str())) >= 0)
            fields.push_back({std::stoi(row.substr(0, a)), row.substr(a + 1, b - a - 1), shape});
    };
    for (const std::string& row :
         sql.Rows("SELECT com_id, parmname, parmvalue FROM component_parm WHERE caption LIKE '%箍筋' ORDER BY com_id, seq"))
        add(row, false);
    for (const std::string& row : sql.Rows("SELECT com_id, parmname, parmvalue FROM component_vector WHERE datatype = 1 "
                                           "AND parmvalue GLOB '*([0-9]*)*' ORDER BY com_id, seq"))
        add(row, true);
    return fields;
}

// Every example of the stirrup notation, and the counts without a spacing of
// the count-and-spacing form, in every stirrup field: read (no line but parts
// named as unread, no error row, as many stirrup rows as the demo's text makes
// at least), or refused with its field and value (exit 1, that one line);
// never an error row or a stirrup lost without a word. Leg scripts the demo
// lacks (four legs run an inner stirrup) are the demo's, not the text's: their
// lines and error rows are let be.
TEST_F(HostStirrupCount, EveryExampleOfTheNotationIsReadNamedOrRefusedInEveryStirrupField)
{
    const char* const examples[] = {
        "A8", "10A8", "A8@100", "A8-100(4)", "A8@100/200(2)", "A8@100(4)/200(2)", "10A8@100/200(4-2)",
        "A10@100(4)+A8@200(2)", "10A8@100/8A8@150/A8@200(4)", "20A6", "2C25",
    };
    std::vector<Field> fields;
    {
        Sql sql(demo);
        fields = StirrupFields(sql);
    }
    // The wizard's lintel and corbel, the drawn lintel and column cap.
    for (const std::pair<int, const char*>& held : {std::pair<int, const char*>{1071, "kj"}, {1041, "kj1"},
                                                   {1081, "kj"}, {1085, "ytgj"}}) {
        bool found = false;
        for (const Field& f : fields) found = found || (f.comId == held.first && f.name == held.second);
        EXPECT_TRUE(found) << held.first << " " << held.second;
    }
    const std::regex lacking("^\\d+ rule scripts? the project lacks.*"), errorRows("^\\d+ error rows?: .*");
    for (const Field& f : fields) {
        hosttest::HostRun plain{0, {}};
        RowsAfter(f.comId, "", plain);
        const size_t demoStirrups = StirrupRows(f.comId);
        for (const char* text : examples) {
            SCOPED_TRACE(std::to_string(f.comId) + " " + f.name + " = " + text);
            hosttest::HostRun r{0, {}};
            RowsAfter(f.comId, f.shape ? SetShape(f.comId, f.name, text) : SetParm(f.comId, f.name, text), r);
            const std::string place = (f.shape ? "shape parameter " : "parameter ") + f.name + " = \"" + text + "\": ";
            size_t refused = 0, lacks = 0, errors = 0;
            for (const std::string& l : LinesOf(r.err, f.comId)) {
                if (std::regex_match(l, lacking)) {
                    ++lacks;
                } else if (std::regex_match(l, errorRows)) {
                    ++errors;
                } else if (l.rfind(place + "not a bar text of its item's form", 0) == 0) {
                    ++refused;
                } else {
                    EXPECT_EQ(0u, l.rfind(place, 0)) << l;
                    EXPECT_NE(std::string::npos, l.find(" is not read by this item")) << l;
                }
            }
            EXPECT_LE(refused, 1u) << r.err;
            if (refused) {
                EXPECT_EQ(1, r.status) << r.err;
                continue;
            }
            EXPECT_GE(StirrupRows(f.comId), demoStirrups) << r.err;
            if (lacks) continue;
            EXPECT_EQ(0, r.status) << r.err;
            EXPECT_EQ(0u, errors) << r.err;
            EXPECT_EQ(0u, EmptyRows(f.comId)) << r.err;
        }
    }
}

} // namespace
