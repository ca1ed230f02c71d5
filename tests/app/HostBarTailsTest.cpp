// What a bar text holds beyond its bar, set in the demo project and
// calculated by the host in this process: a second spacing or legs where the
// item reads none, a stirrup given by its count alone, a torsion bar marked
// "N" in a text of bar rows, and the span or row a notation message names.
// Nothing of it may be dropped with exit 0.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace {

using hosttest::Calc;
using hosttest::Sql;
using hosttest::StoredRows;

size_t RowsHolding(const std::vector<std::string>& rows, const std::string& text)
{
    size_t n = 0;
    for (const std::string& r : rows) n += r.find(text) != std::string::npos;
    return n;
}

using hosttest::SetInput;
using hosttest::SetParm;

// The demo project, calculated whole; each case works on a copy of it.
class HostBarTails : public hosttest::DemoCases
{
protected:
    HostBarTails() : DemoCases("tavrin-tails") {}
};

// Each text is reported on the component's line, its bar has no row, and no
// row is made of it.
TEST_F(HostBarTails, WhatNoRuleReadsIsReportedAndItsBarLeftOut)
{
    const std::string unread = "not a bar text of its item's form: its item reads ";
    const std::string noCount = CString(CFieldCheck::kNoCountRule).ToUtf8();
    struct Case {
        int comId;
        std::string set;
        std::string says; // after "component ID: "
        const char* lost; // a text only the lost bar's rows hold
    };
    const Case cases[] = {
        // A second spacing or legs where the item's form reads neither.
        {1004, SetParm(1004, "hxbxbgj", "C10@150/200"),
         "parameter hxbxbgj = \"C10@150/200\": " + unread + "no second spacing, and \"/200\" would be left unread",
         "横向下部钢筋"},
        {1005, SetParm(1005, "jchj", "C14@150(2)"),
         "parameter jchj = \"C14@150(2)\": " + unread + "no legs, and \"(2)\" would be left unread", "基础横筋"},
        {1041, SetParm(1041, "kj1", "A8@100/200(2)"),
         "parameter kj1 = \"A8@100/200(2)\": " + unread + "no second spacing and no legs, and \"/200(2)\" would be "
         "left unread",
         "水平箍筋"},
        // A span's stirrups given by a count: every rule counts them from their spacings.
        {1001, SetInput(1001, 1, "KJ", "20C10"), "input row 1, KJ = \"20C10\": " + noCount, "1.箍筋"},
        {1011, SetInput(1011, 2, "KJ", "20C12"), "input row 2, KJ = \"20C12\": " + noCount, "2.箍筋"},
        // A count with decimals is no stirrup at all: a notation error, which
        // leaves out the stirrups of every span.
        {1001, SetInput(1001, 1, "KJ", "4.5C16"), "input row 1, KJ = \"4.5C16\": 第1跨，箍筋格式不正确", ".箍筋"},
        // A blank slipped into "4C25": row counts that do not take the bars written.
        {1001, SetInput(1001, 1, "XBGJ", "4C2 5"), "input row 1, XBGJ = \"4C2 5\": 第1跨，下部钢筋格式不正确", ".下部钢筋"},
        // A doubled "+" in a drawn member's bars: an empty part, not two items.
        {1086, SetParm(1086, "qbzj", "2C12++2C10"),
         "parameter qbzj = \"2C12++2C10\": not a bar text of its item's form", "纵筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> before = RowsAfter(c.comId, "", r);
        const std::vector<std::string> after = RowsAfter(c.comId, c.set, r);

        EXPECT_EQ(1, r.status);
        const std::string line = "component " + std::to_string(c.comId) + ": " + c.says + "\n";
        EXPECT_NE(std::string::npos, r.err.find(line)) << line << r.err;
        const size_t lost = RowsHolding(before, c.lost);
        EXPECT_GT(lost, 0u) << c.lost;
        EXPECT_EQ(0u, RowsHolding(after, c.lost)) << c.lost;
        // No other bar is made of it.
        EXPECT_LE(after.size(), before.size() - lost);
    }
}

// Blanks in a bar text: plane notation reads texts as drawings write them,
// without blanks, and reports one anywhere else than before the row counts
// of "6C25 2/4"; the wizard's and the drawn members' texts are read without
// the blanks at their ends and around their separators.
TEST_F(HostBarTails, BlanksAreReadOnlyWhereTheNotationTakesThem)
{
    // says: the component's line; empty where it calculates, with the rows
    // the text without its blanks gives when same.
    const struct { int comId; std::string set; std::string says; bool same; } cases[] = {
        {1001, SetParm(1001, "stcj", " 2C22"), "parameter stcj = \" 2C22\": 第1跨，上通长筋格式不正确", false},
        {1001, SetInput(1001, 1, "XBGJ", "4C25 "), "input row 1, XBGJ = \"4C25 \": 第1跨，下部钢筋格式不正确", false},
        {1001, SetParm(1001, "stcj", "2C22 + 2C20"), "parameter stcj = \"2C22 + 2C20\": 第1跨，上通长筋格式不正确", false},
        {1001, SetInput(1001, 1, "XBGJ", "4C25  2/2"), "", false},
        {1086, SetParm(1086, "qbzj", " 2C12 + 2C10 "), "", true},
        {1004, SetParm(1004, "hxbxbgj", " C10@150 "), "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> before = RowsAfter(c.comId, "", r);
        const std::vector<std::string> after = RowsAfter(c.comId, c.set, r);
        if (!c.says.empty()) {
            EXPECT_EQ(1, r.status);
            const std::string line = "component " + std::to_string(c.comId) + ": " + c.says + "\n";
            EXPECT_NE(std::string::npos, r.err.find(line)) << line << r.err;
            continue;
        }
        EXPECT_EQ(0, r.status) << r.err;
        if (c.same) {
            EXPECT_EQ(before, after);
        }
    }
}

// A notation message names the span or row by its input row's number, in
// every family: the first row is 1.
TEST_F(HostBarTails, NotationMessagesNumberRowsAsTheInputRows)
{
    const struct { int comId; std::string set; std::string says; } cases[] = {
        {1001, SetInput(1001, 1, "KJ", "C10@1OO/200(2)"), "input row 1, KJ = \"C10@1OO/200(2)\": 第1跨，箍筋格式不正确"},
        {1001, SetInput(1001, 2, "KJ", "C10@1OO/200(2)"), "input row 2, KJ = \"C10@1OO/200(2)\": 第2跨，箍筋格式不正确"},
        {1002, SetInput(1002, 1, "jdygj", "C10@10O"), "input row 1, jdygj = \"C10@10O\": 第1行，节点域箍筋格式不正确"},
        {1011, SetInput(1011, 1, "XBGJ", "garbage!!"), "input row 1, XBGJ = \"garbage!!\": 第1跨，下部钢筋格式不正确"},
        {1003, SetInput(1003, 1, "GJXX", "C10@15O"), "input row 1, GJXX = \"C10@15O\": 第1跨，钢筋格式不正确"},
        {1031, SetInput(1031, 1, "gjxx", "C10@15O"), "input row 1, gjxx = \"C10@15O\": 第1跨，钢筋格式不正确"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        const std::string line = "component " + std::to_string(c.comId) + ": " + c.says + "\n";
        EXPECT_NE(std::string::npos, r.err.find(line)) << line << r.err;
    }
}

// Where a rule does take what the text holds, it calculates: a beam's other
// stirrup given by its count is that many bars of its figure, and a wall's
// concealed-beam bars "N2C16+2C18/2C20" run once per bar, the torsion bar too.
TEST_F(HostBarTails, CountsAndTorsionBarsARuleTakesCalculate)
{
    {
        // KL1's other stirrup of span 1, figure 195: 2*(B+H)+2*LW = 2*(260+610)+2*95.2 = 1930.4,
        // rounded to 1930 mm; 20 bars of C8 (0.395 kg/m): 20 * 1.930 * 0.395 = 15.247 kg.
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(
            1001, "UPDATE component_input SET value = replace(value, '>C8@200<', '>20C8<') WHERE com_id = 1001 "
                  "AND row_no = 1 AND field = 'qtgjcontent'",
            r);
        EXPECT_EQ(0, r.status) << r.err;
        Sql sql(copy);
        EXPECT_EQ((std::vector<std::string>{"C\x1f" "8.0\x1f" "20.0\x1f" "1930.0\x1f" "15.247"}),
                  sql.Rows("SELECT GJJB, ZJ, GS, CD, ZZ FROM result_row WHERE com_id = 1001 AND GJLB LIKE '%其它%'"));
    }
    {
        // A rule of the concealed-beam bars that lays each bar along the wall.
        const std::string script =
            "INSERT INTO macro (key, content) VALUES ('向导法宏\\剪力墙(一次搭接)\\纵筋.js', "
            "'cd = qc; L = cd; gjth = 1; GJ_weight = barWeight(GJSL, cd, d); wg = \"\" + range + \",\" + isNJ; g_bSuccess = 1;'); ";
        const std::string parms =
            "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype) VALUES "
            "(1061, 17, 'alg', '300', '暗梁高', 2, 0), (1061, 18, 'alzj', 'N2C16+2C18/2C20', '暗梁纵筋', 1, 0)";
        hosttest::HostRun r{0, {}};
        RowsAfter(1061, script + parms, r);
        EXPECT_EQ(0, r.status) << r.err;
        Sql sql(copy);
        // Row, torsion flag (from the torsion bar on), grade, diameter, count.
        EXPECT_EQ((std::vector<std::string>{"1,1\x1f" "C\x1f" "16.0\x1f" "2.0", "1,1\x1f" "C\x1f" "18.0\x1f" "2.0",
                                            "2,1\x1f" "C\x1f" "20.0\x1f" "2.0"}),
                  sql.Rows("SELECT WG, GJJB, ZJ, GS FROM result_row WHERE com_id = 1061 AND GJLB LIKE '暗梁纵筋%' "
                           "ORDER BY row_no"));
    }
}

} // namespace
