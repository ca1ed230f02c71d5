// The guard of every write counts what a trigger or a foreign-key action of
// another program changes of the engine's tables, and not what the schema's
// own do: a component deleted under it takes its rows along by the schema's
// trigger and keys, which is the engine's way, while another program's
// trigger or cascade on that way is named.
#include <gtest/gtest.h>
#include <string>
#include <sqlite3.h>
#include "platform/steel/CWriteGuard.h"
#include "SteelTestSupport.h"
#include "support/HostCommand.h"

using steeltest::Narrow;

namespace {

const char kProject[] = R"SQL(
INSERT INTO floor (id, lcmc) VALUES (10, '1');
INSERT INTO component (id, com_type, floor_id) VALUES (1, 111, 10), (2, 111, 10);
INSERT INTO component_input (com_id, row_no, field, value) VALUES (1, 1, 'kd', '300'), (2, 1, 'kd', '300');
INSERT INTO result_row (com_id, row_no, GJLB) VALUES (1, 1, 'a'), (1, 2, 'b'), (2, 1, 'c');
INSERT INTO graphic_result_row (comid, floorid, GJLB) VALUES (1, 10, 'd');
INSERT INTO component_calc (com_id, state) VALUES (1, 'whole'), (2, 'whole');
INSERT INTO gj_setup VALUES ('4', '2*2');
)SQL";

struct Case {
    const char* name;
    const char* made;    // by another program, before the write
    const char* said;    // Said() has it; null: nothing counted
};

const Case kCases[] = {
    {"the schema's trigger and keys alone", "", nullptr},
    // Another program's trigger on the engine's table names the table the
    // schema's trigger deletes from: which of them changed it cannot be told.
    {"another program's trigger on component beside the schema's",
     "CREATE TRIGGER mine AFTER DELETE ON component BEGIN DELETE FROM result_row WHERE com_id = OLD.id; END",
     "(rows of component 1 in result_row), set off by the trigger \"mine\" on component"},
    {"another program's cascade from the rows the schema deletes, its trigger writing the engine's tables",
     "CREATE TABLE note (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); "
     "INSERT INTO note VALUES (1, 2); CREATE TRIGGER t AFTER DELETE ON note BEGIN DELETE FROM gj_setup; END",
     "changed 1 row of the engine's tables while a component was deleted (rows of gj_setup), set off by the foreign "
     "key of note (c, r) to result_row and the trigger \"t\" on note"},
};

class WriteGuard : public steeltest::ProjectTest, public ::testing::WithParamInterface<Case>
{
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string Count(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(CProjectDatabase::Instance()->Handle(), sql, -1, &st, nullptr);
    std::string n = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    sqlite3_finalize(st);
    return n;
}

} // namespace

TEST_P(WriteGuard, CountsAnotherProgramsWayNotTheSchemas)
{
    const Case& c = GetParam();
    Fixture(kProject);
    Fixture(c.made);
    CWriteGuard guard(*Project());
    Fixture("DELETE FROM component WHERE id = 1");
    // The schema took the component's rows along, whatever else ran.
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM result_row WHERE com_id = 1) + (SELECT count(*) FROM "
                    "graphic_result_row WHERE comid = 1) + (SELECT count(*) FROM component_calc WHERE com_id = 1) + "
                    "(SELECT count(*) FROM component_input WHERE com_id = 1)"),
              "0");
    const std::string said = Narrow(guard.Said(L"a component was deleted"));
    if (!c.said) {
        EXPECT_EQ(guard.Changed(), 0) << said;
        EXPECT_EQ(said, "");
        return;
    }
    EXPECT_GT(guard.Changed(), 0);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Made, WriteGuard, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());
