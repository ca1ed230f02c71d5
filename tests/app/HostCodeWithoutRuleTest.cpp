// Codes and lists a reader picks a bar's rule by, set in the demo project and
// calculated by the host in this process. A code no rule of its bar takes, and
// a zone list that lacks the entry a storey reads, would lose the bar or give
// it a wrong length with exit 0: each is reported on the component's line,
// naming the field and the value, the component counts as failed, and the
// bars the component can still read are kept.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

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

// The rows that hold text.
size_t RowsHolding(const std::vector<std::string>& rows, const std::string& text)
{
    size_t n = 0;
    for (const std::string& r : rows) n += r.find(text) != std::string::npos;
    return n;
}

// The demo project, calculated whole; each case works on a copy of it.
class HostCodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CString error;
        ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(demo), error))
            << error.ToUtf8();
        const hosttest::HostRun first = Calc(demo);
        ASSERT_EQ(0, first.status) << first.err;
    }

    // The component's rows after the statements, calculated alone on a copy of the demo.
    std::vector<std::string> RowsAfter(int comId, const std::string& statements, hosttest::HostRun& run)
    {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        Sql sql(copy);
        if (!sql.Exec(statements)) {
            ADD_FAILURE() << sql.Error() << "\n" << statements;
            return {};
        }
        run = Calc(copy, std::to_string(comId));
        return StoredRows(sql, comId);
    }

    tavrintest::SysDataFolder dir{"tavrin-codes"};
    tavrintest::WorkingFolder here{dir.str()};
    const std::string demo = (dir / "demo.db").string();
    const std::string copy = (dir / "case.db").string();
};

TEST_F(HostCodes, ACodeOrAListNoRuleReadsIsReportedAndTheOtherBarsKept)
{
    const std::string noRule = CString(CFieldCheck::kNoRule).ToUtf8();
    const std::string aboveTheFirst = ": the list has no entry 2, which the storeys above the first read";
    struct Case {
        int comId;
        std::string set;  // the statements that give the value
        std::string says; // the host's line on the component, after "component ID: "
        const char* lost; // a text only the lost bar's rows hold; null: no row is lost
    };
    const Case cases[] = {
        // The slab's X bottom bar by its left support, its X top bar by its
        // right one; a category only the raft has.
        {1031, "UPDATE component_input SET value = '9' WHERE com_id = 1031 AND row_no = 1 AND field = 'zzlx'",
         "input row 1, zzlx = \"9\": " + noRule, "X向底筋"},
        {1031, "UPDATE component_input SET value = '9' WHERE com_id = 1031 AND row_no = 2 AND field = 'yzlx'",
         "input row 2, yzlx = \"9\": " + noRule, "X向面筋"},
        {1031, "UPDATE component_input SET value = '11' WHERE com_id = 1031 AND row_no = 1 AND field = 'gjlb'",
         "input row 1, gjlb = \"11\": " + noRule, "X向底筋"},
        // The raft's through bar by its end construction.
        {1032, "UPDATE component_input SET value = '3' WHERE com_id = 1032 AND row_no = 1 AND field = 'dbgzbh'",
         "input row 1, dbgzbh = \"3\": " + noRule, "底部X向贯通纵筋"},
        // The drawn pile cap's bar kinds are 1 and 2.
        {1083, "UPDATE component_input SET value = '3' WHERE com_id = 1083 AND row_no = 1 AND field = 'GJLB'",
         "input row 1, GJLB = \"3\": " + noRule, "横向受力筋"},
        // A wall span of no category; a vertical span whose top node no rule covers.
        {1003, "UPDATE component_input SET value = '12' WHERE com_id = 1003 AND row_no = 1 AND field = 'GJLB'",
         "input row 1, GJLB = \"12\": " + noRule, "水平内侧钢筋"},
        {1003, "UPDATE component_input SET value = '2' WHERE com_id = 1003 AND row_no = 3 AND field = 'YZZLX'",
         "input row 3, YZZLX = \"2\": " + noRule, "竖向内侧钢筋"},
        // The wizard wall's horizontal bars run between two ends of known types.
        {1061, "UPDATE component_parm SET parmvalue = '31111' WHERE com_id = 1061 AND parmname = 'ZDQX'",
         "parameter ZDQX = \"31111\": " + noRule, "水平钢筋"},
        // The frame column reads a zone list's first entry on its first storey
        // and the second above it.
        {1002, "UPDATE component_parm SET parmvalue = '0$max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname = 'xlccd'",
         "parameter xlccd = \"0$max(Hn/6,Hc,500)\"" + aboveTheFirst, nullptr},
        {1002, "UPDATE component_parm SET parmvalue = '0$max(Hn/6,Hc,500);' WHERE com_id = 1002 AND parmname = 'slccd'",
         "parameter slccd = \"0$max(Hn/6,Hc,500);\"" + aboveTheFirst, nullptr},
        {1002, "UPDATE component_parm SET parmvalue = '0$500' WHERE com_id = 1002 AND parmname = 'xlxcd'",
         "parameter xlxcd = \"0$500\"" + aboveTheFirst, nullptr},
        {1002, "UPDATE component_parm SET parmvalue = ';0$max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname = 'xlccd'",
         "parameter xlccd = \";0$max(Hn/6,Hc,500)\": the list has no entry 1, which the first storey reads", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> before = RowsAfter(c.comId, "", r);
        const std::vector<std::string> after = RowsAfter(c.comId, c.set, r);

        EXPECT_EQ(1, r.status);
        const std::string line = "component " + std::to_string(c.comId) + ": " + c.says + "\n";
        EXPECT_NE(std::string::npos, r.err.find(line)) << line << r.err;
        EXPECT_NE(std::string::npos, r.err.find("1 component: 0 calculated, 1 failed")) << r.err;
        if (!c.lost) {
            EXPECT_EQ(before.size(), after.size());
            continue;
        }
        // The lost bar's rows alone are missing.
        const size_t lost = RowsHolding(before, c.lost);
        EXPECT_GT(lost, 0u) << c.lost;
        EXPECT_EQ(0u, RowsHolding(after, c.lost)) << c.lost;
        EXPECT_EQ(before.size() - lost, after.size());
    }
}

} // namespace
