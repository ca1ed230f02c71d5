#pragma once
// Values the calculation gives a meaning to (spans numbered from 0, a lower-case
// bar text, an empty value with a default, a formula form a field may hold...),
// each set on its own copy of the demo project, calculated whole first, and
// calculated by the host in this process. The field check must take every one
// of them: the component calculates (exit 0), with the rows the value means
// where a case says which, or, for a type whose rule scripts the demo lacks, is
// at least not refused for that field. Each family's table is a test of its own
// (GoodValues*Test.cpp); the walk is the same for all.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "ProjectSql.h"
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace goodvalues {

// What a value must give.
enum Expect {
    kSameRows,   // exit 0, and the rows of the reference (the demo's own rows unless one is named)
    kCalculates, // exit 0
    kNotRefused, // no line names the field as a value the calculation cannot read
};

struct Case {
    int comId;
    const char* sql;   // statements that give the value (on a fresh copy of the calculated demo)
    const char* field; // the field the value is given in, as a message names it
    Expect expect;
    const char* reference = nullptr; // kSameRows: statements whose rows the value's must equal
};

// Where a message names a field as unreadable: "input row 2, KC = ...",
// "parameter A = ...", "attribute width = ...", "shape parameter B = ...".
inline bool NamesField(const std::string& err, int comId, const std::string& field)
{
    const std::string head = "component " + std::to_string(comId) + ": ";
    size_t at = 0;
    while ((at = err.find(head, at)) != std::string::npos) {
        const size_t end = err.find('\n', at);
        const std::string line = err.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (const char* place : {"input row ", "parameter ", "attribute "}) {
            const size_t p = line.find(place);
            if (p == std::string::npos) continue;
            const size_t name = place[0] == 'i' ? line.find(", ", p) + 2 : p + std::string(place).size();
            if (line.compare(name, field.size() + 3, field + " = ") == 0) return true;
        }
        at += head.size();
    }
    return false;
}

class Walk : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new tavrintest::SysDataFolder("tavrin-good-values");
        s_demo = (*s_dir / "demo.db").string();
        CString error;
        ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(s_demo), error))
            << error.ToUtf8();
        tavrintest::WorkingFolder here(s_dir->str());
        const hosttest::HostRun first = hosttest::Calc(s_demo);
        ASSERT_EQ(0, first.status) << first.err;
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // The rows of a component on a fresh copy of the demo after statements (none: the demo's own).
    static std::vector<std::string> RowsAfter(int comId, const char* sql, hosttest::HostRun& run)
    {
        const std::string db = (*s_dir / "case.db").string();
        std::filesystem::copy_file(s_demo, db, std::filesystem::copy_options::overwrite_existing);
        hosttest::Sql project(db);
        if (sql && !project.Exec(sql)) {
            ADD_FAILURE() << "statements failed: " << project.Error() << "\n" << sql;
            return {};
        }
        tavrintest::WorkingFolder here(s_dir->str());
        run = hosttest::Calc(db, std::to_string(comId));
        return hosttest::StoredRows(project, comId);
    }

    static void Run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.comId) + " " + c.field + ": " + c.sql);
            hosttest::HostRun run{0, {}};
            const std::vector<std::string> rows = RowsAfter(c.comId, c.sql, run);
            EXPECT_FALSE(NamesField(run.err, c.comId, c.field)) << run.err;
            if (c.expect == kNotRefused) continue;
            EXPECT_EQ(0, run.status) << run.err;
            if (c.expect != kSameRows) continue;
            hosttest::HostRun ref{0, {}};
            const std::vector<std::string> expected = RowsAfter(c.comId, c.reference, ref);
            EXPECT_EQ(0, ref.status) << ref.err;
            EXPECT_EQ(expected, rows);
        }
    }

    static tavrintest::SysDataFolder* s_dir;
    static std::string s_demo;
};

inline tavrintest::SysDataFolder* Walk::s_dir = nullptr;
inline std::string Walk::s_demo;

} // namespace goodvalues
