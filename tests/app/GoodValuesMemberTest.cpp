// Values of beam-like, ancillary and line members the calculation gives a
// meaning to (see GoodValueWalk.h): the wizard lintel GL1 (1071), the drawn
// lintel GL1 (1081), the post-cast strip HJD1 (1082), the line member XGJ1
// (1086) and the coping YD1 (1087), and other codes of their classes.
#include <string>

#include "GoodValueWalk.h"

namespace {

using namespace goodvalues;

// A wall crossing of HJD1 (row 3): the wall's bars in the crossing's data, a
// row without the drawn length a wall does not read.
const std::string kWallCrossing =
    "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, invalid_msg) VALUES "
    "(1082, 4, 'tqhjd', '1', '后浇带与墙相交', 1, '<Hjd><Item><DataSet><Field name=\"GJMC\" type=\"15\"/>"
    "<Field name=\"GJValue\" type=\"15\"/><Field name=\"LenValue\" type=\"15\"/><Field name=\"SLValue\" type=\"15\"/>"
    "<Row><Col name=\"GJMC\">墙内竖向内侧加强筋</Col><Col name=\"GJValue\">C12@200</Col>"
    "<Col name=\"LenValue\">HJDXJQG-2*bhc</Col><Col name=\"SLValue\">ceilCount(HJDK/jj)+1</Col></Row></DataSet>"
    "<DataSet><Field name=\"parmname\" type=\"15\"/><Field name=\"parmvalue\" type=\"15\"/>"
    "<Row><Col name=\"parmname\">bhc</Col><Col name=\"parmvalue\">15</Col></Row></DataSet></Item></Hjd>');"
    "INSERT INTO component_input (com_id, row_no, field, value) VALUES (1082, 3, 'comtype', '1'), "
    "(1082, 3, 'GJLB', '1'), (1082, 3, 'hjdk', '800'), (1082, 3, 'bzjc', '3000'), (1082, 3, 'gs', '1');";
const std::string kWallHc0 = kWallCrossing + "INSERT INTO component_input VALUES (1082, 3, 'Hc', '0');";
const std::string kWallHcEmpty = kWallCrossing + "INSERT INTO component_input VALUES (1082, 3, 'Hc', '');";

TEST_F(Walk, Members)
{
    Run({
        // A lower-case bar text is read upper-cased by the wizard's items: its
        // bar, count and anchorage are the upper-case text's.
        {1071, "UPDATE component_parm SET parmvalue = '2c12' WHERE com_id = 1071 AND parmname = 'szj'", "szj", kSameRows},
        {1071, "UPDATE component_parm SET parmvalue = '3c14' WHERE com_id = 1071 AND parmname = 'zxj'", "zxj", kSameRows},
        {1071, "UPDATE component_parm SET parmvalue = 'a6@200' WHERE com_id = 1071 AND parmname = 'kj'", "kj", kSameRows},
        {1071, "UPDATE component_parm SET parmvalue = '4c16' WHERE com_id = 1071 AND parmname = 'szj'", "szj", kSameRows,
         "UPDATE component_parm SET parmvalue = '4C16' WHERE com_id = 1071 AND parmname = 'szj'"},
        // The section type picks its scripts: type two's do not apply here.
        {1071, "UPDATE component_parm SET parmvalue = '2' WHERE com_id = 1071 AND parmname = 'PMLX'", "PMLX", kCalculates},
        {1081, "UPDATE component_parm SET parmvalue = '2c12' WHERE com_id = 1081 AND parmname = 'stcj'", "stcj", kSameRows},
        {1081, "UPDATE component_parm SET parmvalue = '3c14' WHERE com_id = 1081 AND parmname = 'xbtcj'", "xbtcj",
         kSameRows},
        // The drawn lintel takes its other bars from its input rows: its qtgj is
        // dropped unread, and the wizard's section type is no field of it.
        {1081, "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1081, 11, 'qtgj', 'x')", "qtgj",
         kSameRows},
        {1081, "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1081, 11, 'PMLX', '0')", "PMLX",
         kSameRows},

        // A crossing parameter's value is never read, only the bars it carries.
        {1082, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1082 AND parmname = 'bhjd'", "bhjd", kSameRows},
        // A lower-case bar of the crossing is its upper-case bar, anchorage included.
        {1082,
         "UPDATE component_parm SET invalid_msg = replace(invalid_msg, '>C12@150<', '>c12@150<') "
         "WHERE com_id = 1082 AND parmname = 'bhjd'",
         "bhjd", kSameRows},
        // The count is a whole number: left out, empty and 0 are one.
        {1082, "UPDATE component_input SET value = '' WHERE com_id = 1082 AND field = 'gs'", "gs", kSameRows},
        {1082, "DELETE FROM component_input WHERE com_id = 1082 AND field = 'gs'", "gs", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1082 AND field = 'gs'"},
        // A wall crossing does not read the drawn length: left out, empty and 0 agree.
        {1082, kWallHc0.c_str(), "Hc", kSameRows, kWallCrossing.c_str()},
        {1082, kWallHcEmpty.c_str(), "Hc", kSameRows, kWallCrossing.c_str()},

        {1086, "UPDATE component_parm SET parmvalue = '2c12+2c10' WHERE com_id = 1086 AND parmname = 'qbzj'", "qbzj",
         kSameRows},
        // End bends: only the length after the first "$" of the first two entries is read.
        {1086, "UPDATE component_parm SET parmvalue = 'a$150$x;b$200;c$9' WHERE com_id = 1086 AND parmname = 'X_wzcd'",
         "X_wzcd", kSameRows},
        // A list of one part gives neither end a bend; a part without "$" gives its end none.
        {1086, "UPDATE component_parm SET parmvalue = '0$150' WHERE com_id = 1086 AND parmname = 'X_wzcd'", "X_wzcd",
         kSameRows, "UPDATE component_parm SET parmvalue = '0$0;0$0' WHERE com_id = 1086 AND parmname = 'X_wzcd'"},
        {1086, "UPDATE component_parm SET parmvalue = '0$150;200' WHERE com_id = 1086 AND parmname = 'X_wzcd'",
         "X_wzcd", kSameRows,
         "UPDATE component_parm SET parmvalue = '0$150;0$0' WHERE com_id = 1086 AND parmname = 'X_wzcd'"},

        {1087, "UPDATE component_parm SET parmvalue = '3c10' WHERE com_id = 1087 AND parmname = 'zj'", "zj", kSameRows},
        {1087, "UPDATE component_parm SET parmvalue = 'a6@200' WHERE com_id = 1087 AND parmname = 'fbj'", "fbj",
         kSameRows},
        // The end type is a whole number: left out and empty are 0.
        {1087, "UPDATE component_input SET value = '' WHERE com_id = 1087 AND field = 'zzlx'", "zzlx", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1087 AND field = 'zzlx'"},
        {1087, "DELETE FROM component_input WHERE com_id = 1087 AND field = 'zzlx' AND row_no = 1", "zzlx", kSameRows},
        // An end type outside 0 to 3 runs only the items every end type runs.
        {1087, "UPDATE component_input SET value = '-1' WHERE com_id = 1087 AND field = 'zzlx' AND row_no = 2", "zzlx",
         kSameRows, "UPDATE component_input SET value = '4' WHERE com_id = 1087 AND field = 'zzlx' AND row_no = 2"},

        // Other codes of the same classes, whose scripts the demo lacks.
        // The drawn concealed beam's items read its through bars upper-cased.
        {1081, "UPDATE component SET com_type = 148 WHERE id = 1081; "
               "UPDATE component_parm SET parmvalue = '2c12' WHERE com_id = 1081 AND parmname = 'stcj'",
         "stcj", kNotRefused},
        {1081, "UPDATE component SET com_type = 148 WHERE id = 1081; "
               "UPDATE component_parm SET parmvalue = '3c14' WHERE com_id = 1081 AND parmname = 'xbtcj'",
         "xbtcj", kNotRefused},
        // A concealed beam's span on supports of no width.
        {1081, "UPDATE component SET com_type = 148 WHERE id = 1081; "
               "INSERT INTO component_input (com_id, row_no, field, value) VALUES (1081, 1, 'Ln', '3000'), "
               "(1081, 1, 'zzk', '0'), (1081, 1, 'yzk', '')",
         "zzk", kNotRefused},
        // The external-wall joint reads its end bends as the line member does.
        {1086, "UPDATE component SET com_type = 721 WHERE id = 1086; "
               "UPDATE component_parm SET parmvalue = ';0$200' WHERE com_id = 1086 AND parmname = 'X_wzcd'",
         "X_wzcd", kNotRefused},
        // The parapet panel reads its width only when it has no height.
        {1087, "UPDATE component SET com_type = 713 WHERE id = 1087; "
               "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1087, 7, 'H', '900'), "
               "(1087, 8, 'Sx_wzcd', 'a$120;b$150'); "
               "INSERT INTO component_attr (com_id, seq, name, value) VALUES (1087, 1, 'width', '0')",
         "width", kNotRefused},
        // The drawn ring beam shortens its net length by a stirrup-free end and
        // a whole number of staggered rows; empty lengths are 0.
        {1081, "UPDATE component SET com_type = 141 WHERE id = 1081; "
               "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1081, 11, 'zzcd', '0'), "
               "(1081, 12, 'kjjzzjl', ''), (1081, 13, 'pqgs', '2'), (1081, 14, 'gzjmg', 'max(LaE,300)')",
         "pqgs", kNotRefused},
        // The coupling beam's side-bar anchorage is written with the anchorage name.
        {1081, "UPDATE component SET com_type = 147 WHERE id = 1081; "
               "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1081, 11, 'cmjmg', 'LaE+5*d')",
         "cmjmg", kNotRefused},
        // A concealed beam's span may leave the stirrups' net length empty.
        {1081, "UPDATE component SET com_type = 148 WHERE id = 1081; "
               "INSERT INTO component_input (com_id, row_no, field, value) VALUES (1081, 1, 'Ln', '3000'), "
               "(1081, 1, 'KJLn', '')",
         "KJLn", kNotRefused},
        // A parapet panel without a height takes its area over its width; its
        // length formulas use max and the anchorage and lap names.
        {1087, "UPDATE component SET com_type = 713 WHERE id = 1087; "
               "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1087, 7, 'H', ''), "
               "(1087, 8, 'mj', '0.18'), (1087, 9, 'Sp_srcd', 'max(LaE,300)+Ll'); "
               "INSERT INTO component_attr (com_id, seq, name, value) VALUES (1087, 1, 'width', '200')",
         "H", kNotRefused},
        // The eaves' folded length may be 0.
        {1087, "UPDATE component SET com_type = 724 WHERE id = 1087; "
               "INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (1087, 7, 'ZYC', '0'), "
               "(1087, 8, 'mgcd', 'min(La,200)')",
         "ZYC", kNotRefused},
        // A column's other stirrup may write a factor of pi as "∏" after it.
        {1002,
         "UPDATE component_input SET value = replace(value, '2*(B+H)+2*LW', '2*(B+H)+2*LW+0∏') "
         "WHERE com_id = 1002 AND field = 'qtgj'",
         "qtgj", kCalculates},
    });
}

} // namespace
