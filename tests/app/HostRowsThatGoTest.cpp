// Which rows a calculation writes when a rule script answers a count of 0,
// and which go when a bar text has a notation error: a copy of the calculated
// demo, one value changed, calculated again; the rows are judged against the
// demo's own.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace {

namespace fs = std::filesystem;

using hosttest::Sql;
using hosttest::SqlText;

// A component's rows in both result tables: name, count and error mark.
std::vector<std::string> NamedRows(const std::string& db, int comId)
{
    return Sql(db).Rows("SELECT GJLB || '|' || GS || '|' || COALESCE(errortype, '') FROM result_row WHERE com_id = ?1 "
                        "UNION ALL SELECT GJLB || '|' || GS || '|' || COALESCE(errortype, '') FROM graphic_result_row "
                        "WHERE comid = ?1 ORDER BY 1",
                        comId);
}

class HostRowsThatGo : public hosttest::CalculatedDemo
{
protected:
    HostRowsThatGo() : CalculatedDemo("tavrin-rows-that-go") {}

    // A fresh copy of the calculated demo with the edit, calculated again.
    hosttest::HostRun Recalculated(const std::string& edit)
    {
        FreshCopy();
        EXPECT_TRUE(Sql(db).Exec(edit)) << edit;
        return hosttest::Calc(db);
    }
};

// A count of 0 from a rule script: plane notation writes no row of it, as no
// bars; the wizard and graphic methods write the row, marked as an error, and
// the component is named with it.
TEST_F(HostRowsThatGo, ACountOfZeroWritesAnErrorRowInTheWizardAndGraphicMethods)
{
    struct Case {
        const char* name;
        const char* script;
        int component;
        const char* errorRow;   // the row named; null: no row is written
    };
    const Case cases[] = {
        {"plane notation", "构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js", 1001, nullptr},
        {"wizard", "向导法宏\\过梁\\剖面类型一\\箍筋.js", 1071, "箍筋"},
        {"graphic", "图形法钢筋\\梁\\过梁\\下部纵筋.js", 1081, "下通长筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = NamedRows(calculated, c.component);
        const hosttest::HostRun calc = Recalculated("UPDATE macro SET content = content || char(10) || "
                                                    "'GJSL = 0; GJ_weight = 0;' WHERE key = " + SqlText(c.script));
        const std::vector<std::string> after = NamedRows(db, c.component);
        const auto zero = std::count_if(after.begin(), after.end(), [](const std::string& r) {
            return r.find("|0.0|1") != std::string::npos;
        });
        if (!c.errorRow) {
            EXPECT_EQ(0, calc.status) << calc.err;
            EXPECT_EQ(before.size() - 1, after.size());
            EXPECT_EQ(0, zero);
            continue;
        }
        EXPECT_EQ(1, calc.status);
        EXPECT_NE(std::string::npos, calc.err.find("component " + std::to_string(c.component) + ": 1 error row: " +
                                                   c.errorRow + "\n"))
            << calc.err;
        EXPECT_NE(std::string::npos, calc.err.find("20 calculated, 1 with error rows")) << calc.err;
        EXPECT_EQ(before.size(), after.size());
        EXPECT_EQ(1, zero);
    }
}

// A notation error in a text leaves out what its pass would have written: a
// beam's stirrup text in any span leaves out the stirrups of every span (its
// other and additional stirrups and the rest of the beam are calculated), an
// irregular slab's or a raft's row text every row of the slab or raft.
TEST_F(HostRowsThatGo, ANotationErrorStopsItsWholePass)
{
    struct Case {
        const char* name;
        const char* edit;
        int component;
        const char* says;
        const char* gone;   // the rows that go: their names hold it ("": every row)
    };
    const Case cases[] = {
        {"beam stirrups of the second span",
         "UPDATE component_input SET value = 'C10@' WHERE com_id = 1001 AND row_no = 2 AND field = 'KJ'", 1001,
         "component 1001: input row 2, KJ = \"C10@\": 第2跨，箍筋格式不正确\n", ".箍筋 "},
        {"irregular slab's second row",
         "UPDATE component_input SET value = 'C10@' WHERE com_id = 1031 AND row_no = 2 AND field = 'gjxx'", 1031,
         "component 1031: input row 2, gjxx = \"C10@\": ", ""},
        {"raft's second row",
         "UPDATE component_input SET value = 'C12@2OO' WHERE com_id = 1032 AND row_no = 2 AND field = 'gjxx'", 1032,
         "component 1032: input row 2, gjxx = \"C12@2OO\": ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> kept = NamedRows(calculated, c.component);
        ASSERT_FALSE(kept.empty());
        const hosttest::HostRun calc = Recalculated(c.edit);
        EXPECT_EQ(1, calc.status);
        EXPECT_NE(std::string::npos, calc.err.find(c.says)) << calc.err;
        const size_t demo = kept.size();
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](const std::string& r) { return r.find(c.gone) != std::string::npos; }),
                   kept.end());
        EXPECT_LT(kept.size(), demo);
        EXPECT_EQ(kept, NamedRows(db, c.component));
    }
}

} // namespace
