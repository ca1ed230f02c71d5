#include <gtest/gtest.h>
#include <string>
#include <vector>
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

} // namespace
