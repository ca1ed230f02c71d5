#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "platform/steel/CInputFingerprint.h"
#include "SteelTestSupport.h"
#include "support/HostCommand.h"

using steeltest::Narrow;

namespace {

const char kProject[] = R"SQL(
INSERT INTO floor (id, lcmc) VALUES (10, '1');
INSERT INTO component (id, com_type, floor_id) VALUES (1, 111, 10), (2, 211, 10), (3, 524, 10);
INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (2, 1, 'lae', '40'), (3, 1, 'b', '300');
INSERT INTO component_input VALUES (2, 1, 'KC', '7200'), (3, 1, 'BH', '200');
INSERT INTO component_drawing VALUES (3, '3A0C');
PRAGMA foreign_keys = OFF;
INSERT INTO component_parm (com_id, seq, parmname, parmvalue) VALUES (99, 1, 'left', 'by a deleted component');
PRAGMA foreign_keys = ON;
)SQL";

class InputFingerprint : public steeltest::ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Fixture(kProject);
    }
    std::string Prints(int comId)
    {
        std::string prints;
        EXPECT_TRUE(CInputFingerprint::Compute(*Project(), comId, prints));
        return prints;
    }
};

// Contents a plain join of values would confuse hash apart; a write that
// leaves the contents as they were does not.
struct Case {
    const char* name;
    const char* first;     // SQL on the project, for component 1
    const char* second;
    bool differs;
};

const Case kCases[] = {
    {"values split otherwise", "INSERT INTO component_parm (com_id, parmname, parmvalue) VALUES (1, 'ab', 'c')",
     "INSERT INTO component_parm (com_id, parmname, parmvalue) VALUES (1, 'a', 'bc')", true},
    {"number into a text column", "INSERT INTO component_attr (com_id, name, value) VALUES (1, 'w', 300)",
     "INSERT INTO component_attr (com_id, name, value) VALUES (1, 'w', '300')", false},
    {"NULL and empty", "INSERT INTO component_input VALUES (1, 1, 'KC', NULL)",
     "INSERT INTO component_input VALUES (1, 1, 'KC', '')", true},
    {"rows in another order",
     "INSERT INTO component_parm (com_id, seq, parmname) VALUES (1, 1, 'a'), (1, 2, 'b')",
     "INSERT INTO component_parm (com_id, seq, parmname) VALUES (1, 2, 'a'), (1, 1, 'b')", true},
    {"row written again", "INSERT INTO component_input VALUES (1, 1, 'KC', '1'), (1, 1, 'DJ', '2')",
     "INSERT INTO component_input VALUES (1, 1, 'DJ', '2'), (1, 1, 'KC', '1')", false},
    {"another component's rows", "", "INSERT INTO component_parm (com_id, parmname) VALUES (2, 'x')", false},
    {"its floor renamed", "", "UPDATE floor SET lcmc = '2' WHERE id = 10", true},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InputFingerprintCases : public InputFingerprint, public ::testing::WithParamInterface<Case>
{
};

TEST_P(InputFingerprintCases, TellContentsApart)
{
    const Case& c = GetParam();
    Fixture("SAVEPOINT a");
    if (*c.first) Fixture(c.first);
    const std::string first = Prints(1);
    Fixture("ROLLBACK TO a");
    if (*c.second) Fixture(c.second);
    EXPECT_EQ(c.differs, first != Prints(1));
}

INSTANTIATE_TEST_SUITE_P(Contents, InputFingerprintCases, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

// The bill's one pass over every component gives what the save of each gives.
TEST_F(InputFingerprint, AllAtOnceIsEachAlone)
{
    std::vector<std::pair<long long, std::string>> all;
    ASSERT_TRUE(CInputFingerprint::ComputeAll(*Project(), all));
    ASSERT_EQ(all.size(), 3u);
    for (const auto& p : all) EXPECT_EQ(p.second, Prints(static_cast<int>(p.first))) << p.first;
    EXPECT_NE(all[1].second, all[2].second);
}

// Another program's commit drops the service's caches only when it changed a
// project-wide input: a commit of a note of its own, of the project's own
// row or of a component's rows (always read anew) leaves them, and the
// component taken next is not taken as moved under data read before.
struct CommitCase {
    const char* name;
    const char* sql;
    bool drops;
};

const CommitCase kCommits[] = {
    {"a table of its own", "INSERT INTO note VALUES (1)", false},
    {"the project's own row", "INSERT OR REPLACE INTO tv_project (name, value) VALUES ('note', 'x')", false},
    {"a component's rows", "UPDATE component_parm SET parmvalue = '41' WHERE com_id = 2", false},
    {"a setting written again as it was", "UPDATE floor SET lcmc = lcmc", false},
    {"a floor renamed", "UPDATE floor SET lcmc = '2' WHERE id = 10", true},
    {"a rule script added", "INSERT INTO macro (key, content) VALUES ('a.js', 'var a = 1;')", true},
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

class InputFingerprintCommits : public steeltest::ProjectTest, public ::testing::WithParamInterface<CommitCase>
{
};

TEST_P(InputFingerprintCommits, DropTheCachesOnlyForAnInput)
{
    const CommitCase& c = GetParam();
    steeltest::ScratchFolder dir("tavrin-prints-commit");
    const std::string file = (dir.Path() / "p.db").string();
    Project()->Close();
    ASSERT_EQ(1, Project()->Create(CString(file)));
    Fixture(kProject);
    Fixture("CREATE TABLE note (x)");
    CInputFingerprint::Refresh(*Project());
    const CInputFingerprint::Taken first = CInputFingerprint::Take(*Project(), {1});
    EXPECT_FALSE(first.moved);
    const unsigned generation = Project()->GetGeneration();

    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &other));
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(other, c.sql, nullptr, nullptr, nullptr)) << sqlite3_errmsg(other);
    sqlite3_close(other);

    const CInputFingerprint::Taken next = CInputFingerprint::Take(*Project(), {2});
    EXPECT_EQ(c.drops, next.moved);
    EXPECT_EQ(c.drops, Project()->GetGeneration() != generation);
}

INSTANTIATE_TEST_SUITE_P(Commits, InputFingerprintCommits, ::testing::ValuesIn(kCommits), tavrintest::ByCaseName());

} // namespace
