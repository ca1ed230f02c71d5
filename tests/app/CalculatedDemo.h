#pragma once
// The fixture of the host tests that change a calculated demo project and
// calculate it again: the demo created and calculated once per test in a
// folder of its own, and a working copy made afresh for each case.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProjectSql.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace hosttest {

class CalculatedDemo : public ::testing::Test
{
protected:
    explicit CalculatedDemo(const char* folder) : dir{folder}, here{dir.str()} {}

    void SetUp() override { CreateCalculatedDemo(calculated); }

    // db made afresh from the calculated project.
    void FreshCopy() const
    {
        std::filesystem::remove(db);
        std::filesystem::copy_file(calculated, db);
    }

    // db made afresh, the rule script `key` given lastLine as its last line.
    bool FreshCopyWithLastLine(const std::string& key, const std::string& lastLine) const
    {
        FreshCopy();
        return Sql(db).Exec("UPDATE macro SET content = content || char(10) || " + SqlText(lastLine) +
                            " WHERE key = " + SqlText(key));
    }

    tavrintest::SysDataFolder dir;
    tavrintest::WorkingFolder here;
    const std::string calculated = (dir / "calculated.db").string();
    const std::string db = (dir / "p.db").string();
};

} // namespace hosttest
