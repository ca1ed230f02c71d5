#pragma once
// The demo project, created and calculated whole once per test; each case
// changes a copy of it as another program would and calculates one component.
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProjectSql.h"
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace hosttest {

// Statements that change a demo value as another program would: a
// parameter, an input-row cell, a shape parameter, and a text inside a nested
// value (column of table where was stood).
inline std::string SetParm(int comId, const std::string& name, const std::string& value)
{
    return "UPDATE component_parm SET parmvalue = '" + value + "' WHERE com_id = " + std::to_string(comId) +
           " AND parmname = '" + name + "'";
}

// The project's setting of every family (rebar_setting, family 0).
inline std::string SetSetting(const std::string& name, const std::string& value)
{
    return "UPDATE rebar_setting SET parmvalue = " + SqlText(value) + " WHERE family = 0 AND parmname = " +
           SqlText(name);
}

inline std::string SetInput(int comId, int row, const std::string& field, const std::string& value)
{
    return "UPDATE component_input SET value = '" + value + "' WHERE com_id = " + std::to_string(comId) +
           " AND row_no = " + std::to_string(row) + " AND field = '" + field + "'";
}

inline std::string SetShape(int comId, const std::string& name, const std::string& value)
{
    return "UPDATE component_vector SET parmvalue = '" + value + "' WHERE com_id = " + std::to_string(comId) +
           " AND parmname = '" + name + "'";
}

inline std::string Swap(const char* table, const char* column, const std::string& where, const std::string& was,
                        const std::string& text)
{
    return std::string("UPDATE ") + table + " SET " + column + " = replace(" + column + ", '" + was + "', '" + text +
           "') WHERE " + where;
}

// The rows that hold text.
inline size_t RowsHolding(const std::vector<std::string>& rows, const std::string& text)
{
    size_t n = 0;
    for (const std::string& r : rows) n += r.find(text) != std::string::npos;
    return n;
}

// A text of its notation set in the demo: it calculates (exit 0), the lines
// on its component are the parts named as left unread (after "component ID:
// "), and where its named parts are left out (without) the rows are the same.
struct ReadCase
{
    int comId;
    std::string set;
    std::vector<std::string> named;
    std::string without; // "" none
};

class DemoCases : public ::testing::Test
{
protected:
    explicit DemoCases(const char* tag) : dir(tag), here(dir.str()) {}

    void SetUp() override
    {
        CString error;
        ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(demo), error))
            << error.ToUtf8();
        const HostRun first = Calc(demo);
        ASSERT_EQ(0, first.status) << first.err;
    }

    // The component's rows after the statements, calculated alone on a copy of the demo.
    std::vector<std::string> RowsAfter(int comId, const std::string& statements, HostRun& run)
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

    // The component calculated alone after the statement: reported with says
    // (the host's line after "component ID: ") and failed, and of its rows only
    // those holding lost left out (lost null: no row), all of them unless
    // allOfThem is false (the bar stands on one floor of several).
    void ExpectReportedAndOnlyLost(int comId, const std::string& statement, const std::string& says,
                                   const char* lost, bool allOfThem = true)
    {
        HostRun r{0, {}};
        const std::vector<std::string> before = RowsAfter(comId, "", r);
        const std::vector<std::string> after = RowsAfter(comId, statement, r);

        EXPECT_EQ(1, r.status);
        const std::string line = "component " + std::to_string(comId) + ": " + says + "\n";
        EXPECT_NE(std::string::npos, r.err.find(line)) << line << r.err;
        EXPECT_NE(std::string::npos, r.err.find("1 component: 0 calculated, 1 failed")) << r.err;
        if (!lost) {
            EXPECT_EQ(before.size(), after.size());
            return;
        }
        const size_t gone = RowsHolding(before, lost) - RowsHolding(after, lost);
        EXPECT_GT(gone, 0u) << lost;
        if (allOfThem) {
            EXPECT_EQ(0u, RowsHolding(after, lost)) << lost;
        }
        EXPECT_EQ(before.size() - gone, after.size());
    }

    // The case calculated with rows (the component's rows after statements, as RowsAfter gives them).
    template <class RowsOf>
    void ExpectReadOrNamed(const ReadCase& c, RowsOf&& rowsOf)
    {
        SCOPED_TRACE(c.set);
        HostRun r{0, {}};
        const std::vector<std::string> rows = rowsOf(c.comId, c.set, r);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(c.named, LinesOf(r.err, c.comId)) << r.err;
        if (!c.without.empty()) {
            HostRun plain{0, {}};
            EXPECT_EQ(rowsOf(c.comId, c.without, plain), rows);
        }
    }
    void ExpectReadOrNamed(const ReadCase& c)
    {
        ExpectReadOrNamed(c, [this](int comId, const std::string& set, HostRun& r) { return RowsAfter(comId, set, r); });
    }

    tavrintest::SysDataFolder dir;
    tavrintest::WorkingFolder here;
    const std::string demo = (dir / "demo.db").string();
    const std::string copy = (dir / "case.db").string();
};

} // namespace hosttest
