// A parameter a rule of the component reads, left out with no setting of its
// name, reads as an empty one: the check, the engine and the runs alike. The
// left-out walk sets every such parameter of the demo's components empty, to
// 0 where its rule reads a number, and leaves it out: each form must give the
// same exit status and the same rows (error rows included) as the empty one.
// A field whose empty value is refused, left out, is refused where its type
// reads it: by the check where every type of its rule's range does, else once
// a run has read it.
#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "WholeWalk.h"
#include "frame/CFieldCheck.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;
using hosttest::SqlText;

class HostLeftOut : public hosttest::DemoCases
{
protected:
    HostLeftOut() : DemoCases("tavrin-left-out") {}

    struct Outcome
    {
        HostRun run{0, {}};
        std::vector<std::string> rows;
    };

    Outcome After(const std::string& edit, int comId)
    {
        Outcome o;
        o.rows = RowsAfter(comId, edit, o.run);
        return o;
    }
};

bool ReadsNumber(const CFieldCheck::Rule& rule)
{
    return rule.kind == CFieldCheck::kNumber || rule.kind == CFieldCheck::kNotNegative ||
           rule.kind == CFieldCheck::kSize;
}

TEST_F(HostLeftOut, EmptyZeroAndLeftOutAgree)
{
    const Sql project(demo);
    std::set<std::string> settings;
    for (const std::string& name : project.Rows("SELECT DISTINCT parmname FROM rebar_setting")) settings.insert(name);
    struct Field
    {
        int comId;
        std::string rowid, name;
        bool number;
    };
    std::vector<Field> fields;
    for (const std::string& row : project.Rows("SELECT p.rowid || '|' || p.com_id || '|' || c.com_type || '|' || "
                                            "p.parmname FROM component_parm p JOIN component c ON c.id = p.com_id "
                                            "ORDER BY p.com_id, p.seq")) {
        const size_t a = row.find('|'), b = row.find('|', a + 1), c = row.find('|', b + 1);
        const std::string name = row.substr(c + 1);
        if (settings.count(name)) continue;
        const CFieldCheck::Rule* rule =
            CFieldCheck::Find(std::stoi(row.substr(b + 1, c - b - 1)), CFieldCheck::kParameter, CString(name));
        if (!rule) continue;
        fields.push_back({std::stoi(row.substr(a + 1, b - a - 1)), row.substr(0, a), name, ReadsNumber(*rule)});
    }

    int cases = 0, alike = 0, k = 0;
    std::string faults;
    for (const Field& f : fields) {
        if (!hosttest::WholeWalk() && k++ % 2 != 0) continue;
        const std::string where = " WHERE rowid = " + f.rowid;
        const Outcome empty = After("UPDATE component_parm SET parmvalue = ''" + where, f.comId);
        std::vector<std::pair<const char*, Outcome>> forms;
        forms.push_back({"left out", After("DELETE FROM component_parm" + where, f.comId)});
        if (f.number) forms.push_back({"0", After("UPDATE component_parm SET parmvalue = '0'" + where, f.comId)});
        for (const auto& form : forms) {
            ++cases;
            if (form.second.run.status == empty.run.status && form.second.rows == empty.rows) {
                ++alike;
                continue;
            }
            faults += "component " + std::to_string(f.comId) + " " + f.name + " " + form.first + ": exit " +
                      std::to_string(form.second.run.status) + ", " + std::to_string(form.second.rows.size()) +
                      " rows; empty: exit " + std::to_string(empty.run.status) + ", " +
                      std::to_string(empty.rows.size()) + " rows\n" + form.second.run.err + "---\n" + empty.run.err;
        }
    }
    std::printf("left-out walk (%d cases, %zu fields): %d as the empty value, %d otherwise\n", cases, fields.size(),
                alike, cases - alike);
    EXPECT_EQ(cases, alike) << faults;
    // The walk reaches at least the fields of its share (every other one under the sanitizers), each left out.
    EXPECT_GE(cases, static_cast<int>(hosttest::WholeWalk() ? fields.size() : fields.size() / 2));
    EXPECT_FALSE(fields.empty());
}

// A field left out is told once. The wizard slab's thickness, which its
// rule's range does not always read, left out is refused as an empty one is
// once its support bars' runs read it: the read stops each such run, and the
// component has one line, "not given", and no rows. Fields whose empty value
// is taken (the slab's lengths, the drawn footing's shortening formula) left
// out are handed to every run empty: the component bills what it bills with
// them empty, and no run fails for the name.
TEST_F(HostLeftOut, LeftOutToldOnce)
{
    const Outcome noThickness = After("DELETE FROM component_parm WHERE com_id = 1004 AND parmname = 'h'", 1004);
    EXPECT_EQ(1, noThickness.run.status);
    EXPECT_TRUE(noThickness.rows.empty());
    std::vector<std::string> lines;
    for (size_t at = 0; (at = noThickness.run.err.find("component 1004:", at)) != std::string::npos; ++at)
        lines.push_back(noThickness.run.err.substr(at, noThickness.run.err.find('\n', at) - at));
    const std::vector<std::string> one = {"component 1004: parameter h = \"\": not given, and nothing stands in for it"};
    EXPECT_EQ(one, lines) << noThickness.run.err;

    struct Case
    {
        int comId;
        const char* name;
        bool zero;   // 0 reads as empty does
    };
    const Case cases[] = {{1004, "fjcd", true}, {1004, "lkb", true}, {1084, "dsljcdsz", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string where =
            " WHERE com_id = " + std::to_string(c.comId) + " AND parmname = " + SqlText(c.name);
        const Outcome empty = After("UPDATE component_parm SET parmvalue = ''" + where, c.comId);
        const Outcome out = After("DELETE FROM component_parm" + where, c.comId);
        EXPECT_FALSE(empty.rows.empty());
        EXPECT_EQ(empty.rows, out.rows);
        EXPECT_EQ(empty.run.status, out.run.status) << out.run.err;
        EXPECT_EQ(std::string::npos, out.run.err.find("rule-script run")) << out.run.err;
        if (c.zero) {
            EXPECT_EQ(empty.rows, After("UPDATE component_parm SET parmvalue = '0'" + where, c.comId).rows);
        }
    }
}

} // namespace
