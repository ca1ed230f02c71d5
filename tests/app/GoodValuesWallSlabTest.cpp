// Values of walls and slabs the calculation gives a meaning to (see GoodValueWalk.h).
#include "GoodValueWalk.h"

namespace {

using namespace goodvalues;

// Q1's strengthening table with another bar text in place of its 4C16.
#define Q1_STRENGTHENING(bar)                                                                                \
    "UPDATE component_parm SET parmvalue = replace(parmvalue, '>4C16<', '>" bar "<') WHERE com_id = 1003 " \
    "AND parmname = 'SXJQJ';"

TEST_F(Walk, WallsAndSlabs)
{
    Run({
        // ---- Shear walls in plane notation (313).
        // The strengthening bars are spread over the wall pieces "3000|80|1500":
        // (3000 - 2*100)/200 = 14 and (1500 - 2*100)/200 = 6.5, taken up to 7;
        // a piece of 100 or less carries none. 21 bars, as if the text said so.
        {1003,
         Q1_STRENGTHENING("C12@200") "UPDATE component_parm SET parmvalue = '3000|80|1500' WHERE com_id = 1003 "
                                     "AND parmname = 'QIANGCD'",
         "QIANGCD", kSameRows, Q1_STRENGTHENING("21C12")},
        // Empty and negative pieces are of 100 or less too, a trailing "|" an empty piece.
        {1003,
         Q1_STRENGTHENING("C12@200") "UPDATE component_parm SET parmvalue = '3000||-50| 80 |1500|' WHERE com_id = 1003 "
                                     "AND parmname = 'QIANGCD'",
         "QIANGCD", kSameRows, Q1_STRENGTHENING("21C12")},
        // A wall without spans still has its strengthening bars.
        {1003, "DELETE FROM component_input WHERE com_id = 1003", "GJXX", kCalculates},
        // A span without bars needs no category.
        {1003, "INSERT INTO component_input VALUES (1003, 6, 'GJXX', ''), (1003, 6, 'GJLB', '0')", "GJLB", kSameRows},
        {1003, "INSERT INTO component_input VALUES (1003, 6, 'GJXX', '0'), (1003, 6, 'GJLB', '')", "GJLB", kSameRows},

        // ---- The wizard's walls (311, 312).
        // Bar texts are read upper-cased, the anchorage and the rows counted too.
        {1061,
         "UPDATE component_parm SET parmvalue = lower(parmvalue) WHERE com_id = 1061 "
         "AND parmname IN ('spj1', 'spj2', 'zj1', 'zj2', 'lj')",
         "spj2", kSameRows},
        // End, opening and section types are whole numbers, 0 where none is given.
        {1061, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1061 AND parmname = 'ZDQX'", "ZDQX", kSameRows,
         "UPDATE component_parm SET parmvalue = '0' WHERE com_id = 1061 AND parmname = 'ZDQX'"},
        {1061, "DELETE FROM component_parm WHERE com_id = 1061 AND parmname = 'YDQX'", "YDQX", kSameRows,
         "UPDATE component_parm SET parmvalue = '0' WHERE com_id = 1061 AND parmname = 'YDQX'"},
        // Not 31134: the wall has the opening tables, whose scripts the demo lacks.
        {1061, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1061 AND parmname = 'WDQX'", "WDQX", kNotRefused},
        {1061, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1061 AND parmname = 'PMLX'", "PMLX", kNotRefused},
        // An opening or section kind no table holds takes the general scripts, as 0 does.
        {1061, "UPDATE component_parm SET parmvalue = '31136' WHERE com_id = 1061 AND parmname = 'WDQX'", "WDQX",
         kNotRefused},
        {1061, "UPDATE component_parm SET parmvalue = '31301' WHERE com_id = 1061 AND parmname = 'PMLX'", "PMLX",
         kNotRefused},
        // The rows a wall starts from: none given is 0.
        {1061, "UPDATE component_parm SET parmvalue = '0' WHERE com_id = 1061 AND parmname = 'ps'", "ps", kSameRows,
         "DELETE FROM component_parm WHERE com_id = 1061 AND parmname = 'ps'"},
        // A concealed beam of a height at or below 0 is none; the concealed columns'
        // widths are worked out.
        {1061, "INSERT INTO component_parm (com_id, parmname, parmvalue, datatype) VALUES (1061, 'alg', '-300', 2)",
         "alg", kSameRows},
        {1061, "INSERT INTO component_parm (com_id, parmname, parmvalue, datatype) VALUES (1061, 'axsz', '400+400', 1)",
         "axsz", kCalculates},
        {1061,
         "UPDATE component SET com_type = 312 WHERE id = 1061;"
         "UPDATE component_parm SET parmvalue = lower(parmvalue) WHERE com_id = 1061 AND parmname = 'zj2';"
         "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1061 AND parmname = 'WDQX'",
         "WDQX", kNotRefused},

        // ---- The coupling beam (322): its height divides the side bars into rows.
        {1061,
         "UPDATE component SET com_type = 322 WHERE id = 1061;"
         "INSERT INTO component_parm (com_id, parmname, parmvalue, datatype) VALUES (1061, 'h', '800', 2), "
         "(1061, 'yj', '1C12@200', 1), (1061, 'sbj', 'c20', 1)",
         "h", kNotRefused},

        // ---- Masonry reinforcement (323): the 2# bars' script by the end types "0" to "3".
        {1061,
         "UPDATE component SET com_type = 323 WHERE id = 1061;"
         "INSERT INTO component_parm (com_id, parmname, parmvalue, datatype) VALUES (1061, 'QTJJType', '2', 1), "
         "(1061, 'zdtype', '3', 1), (1061, 'ydtype', '0', 1), (1061, 'wallLn_Left', '2400', 2), "
         "(1061, 'wallLn_Right', '1800', 2), (1061, 'JJ2', 'a6@500', 1)",
         "zdtype", kNotRefused},

        // ---- The wizard's slabs (411, 412): bar texts read upper-cased.
        {1004,
         "UPDATE component_parm SET parmvalue = lower(parmvalue) WHERE com_id = 1004 "
         "AND parmname IN ('hxbxbgj', 'zxbxbgj', 'hfj1', 'hfj2', 'zfj1', 'zfj2', 'fbj')",
         "hxbxbgj", kSameRows},
        {1004,
         "UPDATE component SET com_type = 412 WHERE id = 1004;"
         "INSERT INTO component_parm (com_id, parmname, parmvalue) VALUES (1004, 'hxbsbgj', 'c10@200')",
         "hxbsbgj", kNotRefused},

        // ---- Irregular slabs (413) and rafts (563).
        // No range but a count in the text: the bars are calculated, the range not needed.
        {1031,
         "UPDATE component_input SET value = '8C12' WHERE com_id = 1031 AND row_no = 1 AND field = 'gjxx';"
         "UPDATE component_input SET value = '0' WHERE com_id = 1031 AND row_no = 1 AND field = 'fbfw'",
         "fbfw", kSameRows, "UPDATE component_input SET value = '8C12' WHERE com_id = 1031 AND row_no = 1 AND field = 'gjxx'"},
        {1031,
         "UPDATE component_input SET value = '8C12' WHERE com_id = 1031 AND row_no = 1 AND field = 'gjxx';"
         "DELETE FROM component_input WHERE com_id = 1031 AND row_no = 1 AND field = 'fbfw'",
         "fbfw", kSameRows, "UPDATE component_input SET value = '8C12' WHERE com_id = 1031 AND row_no = 1 AND field = 'gjxx'"},
        {1032,
         "UPDATE component_input SET value = '8C12' WHERE com_id = 1032 AND row_no = 1 AND field = 'gjxx';"
         "UPDATE component_input SET value = '' WHERE com_id = 1032 AND row_no = 1 AND field = 'fbfw'",
         "fbfw", kSameRows, "UPDATE component_input SET value = '8C12' WHERE com_id = 1032 AND row_no = 1 AND field = 'gjxx'"},
        // No range and no count: the row is skipped, the others calculated.
        {1031, "UPDATE component_input SET value = '' WHERE com_id = 1031 AND row_no = 4 AND field = 'fbfw'", "fbfw",
         kSameRows, "DELETE FROM component_input WHERE com_id = 1031 AND row_no = 4"},
        // An empty net length is 0, as "根据计算设置" is.
        {1031, "UPDATE component_input SET value = '' WHERE com_id = 1031 AND row_no = 3 AND field = 'bzjc'", "bzjc",
         kSameRows, "UPDATE component_input SET value = '根据计算设置' WHERE com_id = 1031 AND row_no = 3 AND field = 'bzjc'"},
        {1032, "DELETE FROM component_input WHERE com_id = 1032 AND row_no = 4 AND field = 'bzjc'", "bzjc", kCalculates},
        // Thicknesses and counts: empty and 0 are no value given.
        {1031, "UPDATE component_input SET value = '' WHERE com_id = 1031 AND field IN ('bh', 'gs')", "bh", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1031 AND field IN ('bh', 'gs')"},
        // An empty end construction is end type 3, whether given empty or not at all.
        {1032, "DELETE FROM component_input WHERE com_id = 1032 AND field IN ('dbgzbh', 'dbgzbh2')", "dbgzbh", kSameRows,
         "UPDATE component_input SET value = '' WHERE com_id = 1032 AND field IN ('dbgzbh', 'dbgzbh2')"},
        // The position of single-cantilever bars is read by their rows only.
        {1031,
         "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1031 AND parmname = 'BZWZ';"
         "DELETE FROM component_input WHERE com_id = 1031 AND row_no = 3;"
         "UPDATE component_input SET row_no = 3 WHERE com_id = 1031 AND row_no = 4",
         "BZWZ", kSameRows,
         "DELETE FROM component_input WHERE com_id = 1031 AND row_no = 3;"
         "UPDATE component_input SET row_no = 3 WHERE com_id = 1031 AND row_no = 4"},
    });
}

// An irregular slab or raft is its bar rows: one without any is refused, not
// counted calculated with nothing.
TEST_F(Walk, SlabsAndRaftsNeedTheirRows)
{
    for (const int comId : {1031, 1032}) {
        const std::string sql = "DELETE FROM component_input WHERE com_id = " + std::to_string(comId);
        hosttest::HostRun run{0, {}};
        EXPECT_TRUE(RowsAfter(comId, sql.c_str(), run).empty());
        EXPECT_EQ(1, run.status);
        EXPECT_NE(std::string::npos,
                  run.err.find("component " + std::to_string(comId) + ": no input rows, and nothing stands in for them"))
            << run.err;
    }
}

} // namespace
