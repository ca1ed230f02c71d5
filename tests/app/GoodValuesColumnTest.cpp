// Values of columns, column caps and corbel columns the calculation gives a
// meaning to (see GoodValueWalk.h).
#include "GoodValueWalk.h"

namespace {

using namespace goodvalues;

// A cell of KZ1's floor rows.
#define KZ1_ROW(n, field) "com_id = 1002 AND row_no = " #n " AND field = '" field "'"
// KZ1's floor rows stored top floor first.
#define KZ1_UPSIDE_DOWN                                                                                              \
    "UPDATE component_input SET row_no = row_no + 10 WHERE com_id = 1002; "                                          \
    "UPDATE component_input SET row_no = 15 - row_no WHERE com_id = 1002; "

TEST_F(Walk, Columns)
{
    const char* const kLapForms =
        "UPDATE component_parm SET parmvalue = '<DataSet><Field name=\"ZJFW\" type=\"15\"/><Field name=\"Value\" "
        "type=\"15\"/><Row><Col name=\"ZJFW\">6-40</Col><Col name=\"Value\">1</Col></Row></DataSet>' "
        "WHERE com_id = 1002 AND parmname = 'DJXS'";
    Run({
        // A first floor of height 0 keeps its row and loses its bars; so does one
        // whose height is empty or left out.
        {1002, "UPDATE component_input SET value = '0' WHERE " KZ1_ROW(1, "cg"), "cg", kSameRows,
         "UPDATE component_input SET value = '' WHERE " KZ1_ROW(1, "cg")},
        {1002, "DELETE FROM component_input WHERE " KZ1_ROW(1, "cg"), "cg", kSameRows,
         "UPDATE component_input SET value = '' WHERE " KZ1_ROW(1, "cg")},
        // The first floor is the lowest, wherever its row is stored.
        {1002, KZ1_UPSIDE_DOWN "UPDATE component_input SET value = '0' WHERE " KZ1_ROW(4, "cg"), "cg", kSameRows,
         KZ1_UPSIDE_DOWN "UPDATE component_input SET value = '' WHERE " KZ1_ROW(4, "cg")},
        {1021, "UPDATE component_input SET value = '0' WHERE com_id = 1021 AND row_no = 1 AND field = 'cg'", "cg",
         kSameRows, "UPDATE component_input SET value = '' WHERE com_id = 1021 AND row_no = 1 AND field = 'cg'"},
        // A storey below ground, on a floor named "-1", below the first.
        {1002,
         "INSERT INTO floor (id, lcmc, seq, bg, cg) VALUES (4, '-1', 0, -4.25, 4.2); "
         "INSERT INTO component_input SELECT com_id, 5, field, value FROM component_input WHERE com_id = 1002 "
         "AND row_no = 1; "
         "UPDATE component_input SET value = '-1' WHERE " KZ1_ROW(5, "xh") "; "
         "UPDATE component_input SET value = '4' WHERE " KZ1_ROW(5, "cc") "; "
         "UPDATE component_input SET value = '-5.650' WHERE " KZ1_ROW(5, "dibg") "; "
         "UPDATE component_input SET value = '-1.500' WHERE " KZ1_ROW(5, "dbg") "; "
         "UPDATE component_input SET value = '4150' WHERE " KZ1_ROW(5, "cg"),
         "xh", kCalculates},
        // A floor's cover or grade left empty, out or (the cover) 0 is the column's own.
        {1002, "UPDATE component_input SET value = '0' WHERE " KZ1_ROW(1, "bhc"), "bhc", kSameRows},
        {1002, "UPDATE component_input SET value = '' WHERE field = 'bhc' AND com_id = 1002", "bhc", kSameRows},
        {1002, "DELETE FROM component_input WHERE " KZ1_ROW(2, "bhc"), "bhc", kSameRows},
        {1002, "UPDATE component_input SET value = '' WHERE com_id = 1002 AND field = 'tqd'", "tqd", kSameRows},
        // A node height left empty or out counts as 0.
        {1002, "UPDATE component_input SET value = '' WHERE " KZ1_ROW(4, "jdg"), "jdg", kSameRows,
         "UPDATE component_input SET value = '0' WHERE " KZ1_ROW(4, "jdg")},
        {1002, "DELETE FROM component_input WHERE " KZ1_ROW(4, "jdg"), "jdg", kSameRows,
         "UPDATE component_input SET value = '0' WHERE " KZ1_ROW(4, "jdg")},
        // Elevations of either sign; one left empty or out is 0.
        {1002, "UPDATE component_input SET value = '' WHERE " KZ1_ROW(2, "dibg"), "dibg", kSameRows,
         "UPDATE component_input SET value = '0' WHERE " KZ1_ROW(2, "dibg")},
        {1002, "UPDATE component_input SET value = '-0.050' WHERE " KZ1_ROW(1, "dbg"), "dbg", kCalculates},
        // Stirrup legs: nothing or a lone number gives the outer hoop alone; leg types "m*n".
        {1002, "UPDATE component_input SET value = '4' WHERE com_id = 1002 AND field = 'kjzh'", "kjzh", kCalculates},
        {1002, "UPDATE component_input SET value = '' WHERE com_id = 1002 AND field = 'kjzh'", "kjzh", kSameRows,
         "UPDATE component_input SET value = '4' WHERE com_id = 1002 AND field = 'kjzh'"},
        {1002, "INSERT INTO component_input VALUES (1002, 1, 'kjzhlx', '2*2')", "kjzhlx", kCalculates},
        {1002, "UPDATE component SET com_type = 215 WHERE id = 1002; INSERT INTO component_input VALUES (1002, 1, "
               "'kjzhlx', '4*4|<DataSet><Field name=\"parmname\" type=\"15\"/><Field name=\"parmvalue\" "
               "type=\"15\"/><Row><Col name=\"parmname\">kj3</Col><Col name=\"parmvalue\">A8@100</Col></Row>"
               "</DataSet>')",
         "kjzhlx", kNotRefused},
        // A joint without stirrups of its own: nothing, or "0".
        {1002, "UPDATE component_input SET value = '' WHERE com_id = 1002 AND field = 'jdygj'", "jdygj", kCalculates},
        {1002, "UPDATE component_input SET value = '0' WHERE com_id = 1002 AND field = 'jdygj'", "jdygj", kSameRows,
         "UPDATE component_input SET value = '' WHERE com_id = 1002 AND field = 'jdygj'"},
        // The lap forms by diameter as a table, where the column gives its own.
        {1002, kLapForms, "DJXS", kCalculates},
        // The foundation layer's stirrup text.
        {1002, "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype) "
               "VALUES (1002, 200, 'cjgj', 'C12', '', 1, 1)",
         "cjgj", kSameRows},
        // Columns on beams and walls take a lone non-connection formula whole.
        {1002, "UPDATE component SET com_type = 212 WHERE id = 1002; UPDATE component_parm SET parmvalue = "
               "'max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname IN ('xlccd', 'slccd', 'xlxcd')",
         "xlccd", kNotRefused},
        {1002, "UPDATE component SET com_type = 213 WHERE id = 1002; UPDATE component_parm SET parmvalue = "
               "'max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname IN ('xlccd', 'slccd', 'xlxcd')",
         "slccd", kNotRefused},
        {1002, "UPDATE component SET com_type = 213 WHERE id = 1002; UPDATE component_parm SET parmvalue = "
               "'max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname IN ('xlccd', 'slccd', 'xlxcd')",
         "xlxcd", kNotRefused},
        // A non-connection length left out reads as an empty one: no length.
        {1002, "DELETE FROM component_parm WHERE com_id = 1002 AND parmname = 'xlccd'", "xlccd", kSameRows,
         "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1002 AND parmname = 'xlccd'"},
        // Constructional columns evaluate their non-seismic length.
        {1002, "UPDATE component SET com_type = 221 WHERE id = 1002; UPDATE component_parm SET parmvalue = "
               "'max(500,600)' WHERE com_id = 1002 AND parmname = 'fxlccd'",
         "fxlccd", kNotRefused},
        // The concealed column's component method sizes its section by its
        // section code: its rows' "jmcc" is never read.
        {1021, "UPDATE component_input SET value = 'NaN' WHERE com_id = 1021 AND field = 'jmcc'", "jmcc", kSameRows},
        // Drawn stirrup pieces are read only where a row says so ("1").
        {1021, "UPDATE component_input SET value = '0' WHERE com_id = 1021 AND field = 'bFillGjxx'", "bFillGjxx",
         kSameRows},
        // Bar texts of the wizard and the drawn cap's bar rows are read upper-cased,
        // anchorage included.
        {1041, "UPDATE component_parm SET parmvalue = lower(parmvalue) WHERE com_id = 1041 AND parmname IN "
               "('kj1', 'kj2', 'spj1', 'spj2')",
         "spj1", kSameRows},
        // (The cap's stirrup rows are numbered on through the process: the same
        // rows twice in one process differ in that number.)
        {1085, "UPDATE component_vector SET parmvalue = 'c10@200' WHERE com_id = 1085 AND parmname = 'kxfbj'",
         "kxfbj", kCalculates},
        // A cap without punching-shear stirrups: "0" or nothing.
        {1085, "UPDATE component_vector SET parmvalue = '0' WHERE com_id = 1085 AND parmname = 'ytgj'", "ytgj",
         kSameRows, "UPDATE component_vector SET parmvalue = '' WHERE com_id = 1085 AND parmname = 'ytgj'"},
        // A corbel without its second horizontal bar: "0" or nothing.
        {1041, "UPDATE component_parm SET parmvalue = '0' WHERE com_id = 1041 AND parmname = 'spj2'", "spj2",
         kSameRows, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1041 AND parmname = 'spj2'"},
    });
}

#undef KZ1_UPSIDE_DOWN
#undef KZ1_ROW

} // namespace
