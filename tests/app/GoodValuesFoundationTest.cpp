// Values of foundations and stairs the calculation gives a meaning to (see
// GoodValueWalk.h), and what it still refuses of them.
#include "GoodValueWalk.h"

namespace {

using namespace goodvalues;

// Statements on one parameter of a component.
#define SET_PARM(com, name, value) \
    "UPDATE component_parm SET parmvalue = '" value "' WHERE com_id = " #com " AND parmname = '" name "'"
#define DROP_PARM(com, name) "DELETE FROM component_parm WHERE com_id = " #com " AND parmname = '" name "'"
#define SET_INPUT(com, row, field, value)                                                                  \
    "UPDATE component_input SET value = '" value "' WHERE com_id = " #com " AND row_no = " #row " AND field = '" \
    field "'"
#define RETYPE(com, type) "UPDATE component SET com_type = " #type " WHERE id = " #com "; "
// The drawn pile cap CT2 with another drawn section.
#define CT2_SECTION(section)                                                                              \
    "UPDATE component_parm SET parmvalue = '" section "' WHERE com_id = 1083 AND parmname = 'VectorID_Gj'; " \
    "UPDATE component_vector SET parmvalue = '" section "' WHERE com_id = 1083 AND parmname = 'VectorID_Gj'; "

TEST_F(Walk, FoundationsAndStairs)
{
    Run({
        // A lower-case bar text is read upper-cased, in the wizard and the graphic method alike.
        {1005, SET_PARM(1005, "jchj", "c14@150"), "jchj", kSameRows},
        {1051, SET_PARM(1051, "xpj", "c16@150"), "xpj", kSameRows},
        {1051, SET_PARM(1051, "ypj", "c16@150"), "ypj", kSameRows},
        {1084, SET_PARM(1084, "jczj", "c12@200"), "jczj", kSameRows},
        {1083, SET_INPUT(1083, 1, "gjxx", "c16"), "gjxx", kSameRows},
        {1006, SET_PARM(1006, "dj", "c12@120"), "dj", kSameRows},
        {1006, SET_PARM(1006, "sfj", "c10@150"), "sfj", kSameRows},
        {1006, SET_PARM(1006, "fbj", "a8@250"), "fbj", kSameRows},
        // The mesh bars' diameters and the support bars' choice read the text as written.
        {1051, SET_PARM(1051, "xspj", "c14@200"), "xspj", kCalculates},
        // Types whose scripts the demo lacks take them too.
        {1005, RETYPE(1005, 522) SET_PARM(1005, "jczj", "c14@150"), "jczj", kNotRefused},
        {1005, RETYPE(1005, 581) SET_PARM(1005, "jchj", "c14@150"), "jchj", kNotRefused},
        {1006, RETYPE(1006, 621) SET_PARM(1006, "dj", "c12@120"), "dj", kNotRefused},
        {1006, RETYPE(1006, 612) "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) "
                                 "VALUES (1006, 99, 'CJ', 'c10', '撑筋', 1)",
         "CJ", kNotRefused},
        // "0" and an empty bar text hold no bar alike.
        {1006, SET_PARM(1006, "CJ", ""), "CJ", kSameRows},
        // The drawn footing reads a missing side or range as 0: a range of 0
        // shortens both sides, and 0, empty and none given agree.
        {1084, SET_PARM(1084, "dsljfwsz", "0"), "dsljfwsz", kSameRows, DROP_PARM(1084, "dsljfwsz")},
        {1084, SET_PARM(1084, "dsljfwsz", ""), "dsljfwsz", kSameRows, DROP_PARM(1084, "dsljfwsz")},
        // The steps' sizes are read only for the stepped sections, and count 0 when missing.
        {1084, SET_PARM(1084, "VectorID_Gj", "50305") "; "
                   "INSERT INTO component_vector (com_id, seq, parmname, parmvalue) VALUES (1084, 1, 'B2', '0')",
         "B2", kCalculates},
        {1084, "INSERT INTO component_vector (com_id, seq, parmname, parmvalue) VALUES (1084, 1, 'B2', '-1')", "B2",
         kSameRows},
        // A step height of 0 is a footing without that step; nothing reads the step count.
        {1005, SET_PARM(1005, "h2", "0"), "h2", kSameRows},
        {1005, SET_PARM(1005, "h2", ""), "h2", kSameRows, DROP_PARM(1005, "h2")},
        {1005, RETYPE(1005, 523) SET_PARM(1005, "h1", "0"), "h1", kNotRefused},
        {1006, SET_PARM(1006, "ts", "0"), "ts", kSameRows},
        // A flight's end beam 0 wide, empty or not given: anchored 5d alike.
        {1006, SET_PARM(1006, "dkb", "0"), "dkb", kSameRows, DROP_PARM(1006, "dkb")},
        {1006, SET_PARM(1006, "gkb", ""), "gkb", kSameRows, DROP_PARM(1006, "gkb")},
        // Another flight type of the family is one the rules know (its scripts decide).
        {1006, SET_PARM(1006, "tblx", "BT"), "tblx", kCalculates},
        // FT to LT flights are told apart by their section type: a type letter may be left out.
        {1006, RETYPE(1006, 614) SET_PARM(1006, "tblx", ""), "tblx", kNotRefused},
        {1006, RETYPE(1006, 614) DROP_PARM(1006, "tblx"), "tblx", kNotRefused},
        {1006, RETYPE(1006, 614) SET_PARM(1006, "tblx", "FT"), "tblx", kNotRefused},
        // The drawn pile cap's rows: a net length not above twice the cover
        // writes nothing, empty as 0, and its kind is not read (one other than 1
        // and 2 is where it is read: its bar would be lost).
        {1083, SET_INPUT(1083, 1, "GJLB", "3") "; " SET_INPUT(1083, 1, "Ln", "80"), "GJLB", kSameRows,
         SET_INPUT(1083, 1, "Ln", "80")},
        {1083, SET_INPUT(1083, 1, "Ln", "0"), "Ln", kSameRows, SET_INPUT(1083, 1, "Ln", "80")},
        {1083, SET_INPUT(1083, 1, "Ln", ""), "Ln", kSameRows, SET_INPUT(1083, 1, "Ln", "0")},
        {1083, SET_INPUT(1083, 2, "gs", ""), "gs", kNotRefused},
        // Its sides are read only by the sections whose flow measures by them.
        {1083, "INSERT INTO component_vector (com_id, seq, parmname, parmvalue) VALUES (1083, 3, 'A', '0')", "A",
         kSameRows},
        {1083, CT2_SECTION("50416") "INSERT INTO component_vector (com_id, seq, parmname, parmvalue) "
                                    "VALUES (1083, 3, 'A', '2400'), (1083, 4, 'B', '1600')",
         "A", kCalculates},
        {1083, CT2_SECTION("50432") "INSERT INTO component_vector (com_id, seq, parmname, parmvalue) "
                                    "VALUES (1083, 3, 'B', '1600')",
         "A", kCalculates},
        // A flow's section reads no bar rows: a kind left empty there is not read.
        {1083, CT2_SECTION("50436") SET_INPUT(1083, 1, "GJLB", ""), "GJLB", kCalculates},
        // A drawn sump pit's side at no angle given is a slope; a drawn strip
        // footing's row may rest on no support.
        {1083, RETYPE(1083, 581) "INSERT INTO component_input VALUES (1083, 1, 'pd1', '')", "pd1", kNotRefused},
        {1083, RETYPE(1083, 513) "INSERT INTO component_input VALUES (1083, 1, 'zzk1', '0')", "zzk1", kNotRefused},
    });
}

// What no reading of foundations and stairs can use stays refused, absent and
// empty alike, named where the project stores it.
TEST_F(Walk, FoundationsAndStairsRefused)
{
    struct Refused {
        int comId;
        const char* sql;
        const char* says;
    };
    const Refused cases[] = {
        // Every AT to ET script chooses by the flight type as written.
        {1006, DROP_PARM(1006, "tblx"), "parameter tblx = \"\": not given, and nothing stands in for it"},
        {1006, SET_PARM(1006, "tblx", "AT "), "parameter tblx = \"AT \": not in the field's form"},
        {1006, DROP_PARM(1006, "h"), "parameter h = \"\": not given, and nothing stands in for it"},
        {1051, DROP_PARM(1051, "h"), "parameter h = \"\": not given, and nothing stands in for it"},
        // A drawn pile cap's row kind written with a blank would lose its bar.
        {1083, SET_INPUT(1083, 1, "GJLB", " 1"), "input row 1, GJLB = \" 1\": not in the field's form"},
        // A rectangular section is measured by its sides.
        {1083, CT2_SECTION("50416") "SELECT 1", "parameter A = \"\": not given, and nothing stands in for it"},
        // A row's bar text its form cannot read is named by its row, once.
        {1083, SET_INPUT(1083, 2, "gjxx", "(((("), "input row 2, gjxx = \"((((\": not a bar text of its item's form"},
        {1005, SET_PARM(1005, "jczj", "(((("), "parameter jczj = \"((((\": not a bar text of its item's form"},
        // A drawn sump pit's slope that is no number.
        {1083, RETYPE(1083, 581) "INSERT INTO component_input VALUES (1083, 2, 'pd2', 'NaN')",
         "input row 2, pd2 = \"NaN\": not a number"},
        // A drawn strip footing is its rows.
        {1083, RETYPE(1083, 513) "DELETE FROM component_input WHERE com_id = 1083",
         "no input rows, and nothing stands in for them"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.sql);
        hosttest::HostRun run{0, {}};
        RowsAfter(c.comId, c.sql, run);
        EXPECT_EQ(1, run.status);
        const std::string line = "component " + std::to_string(c.comId) + ": " + c.says;
        const size_t at = run.err.find(line);
        EXPECT_NE(std::string::npos, at) << line << "\n" << run.err;
        EXPECT_EQ(std::string::npos, run.err.find(line, at + 1)) << "told twice:\n" << run.err;
    }
}

} // namespace
