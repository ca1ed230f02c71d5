// A foreign key of another program's table to the rows a save replaces,
// checked at once (RESTRICT, NO ACTION) or at the commit (DEFERRABLE
// INITIALLY DEFERRED): the save that would leave its row pointing at no row,
// or delete a row a RESTRICT holds, fails alone and names the key with its
// table and columns; every other component of the batch saves, and a save
// that leaves the key holding (the state written again under the same id)
// saves too. The note's row points at a row afterwards in every case.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "HostApart.h"
#include "InProcessHost.h"
#include "ProjectSql.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Has;
using hostapart::OnCalculatedDemo;

struct Kind {
    const char* name;
    const char* clause;     // of the key
    const char* restrict;   // in the name of a key that holds rows
};

const Kind kKinds[] = {
    {"RESTRICT", "ON DELETE RESTRICT", " (ON DELETE RESTRICT), with 1 row pointing at a row the save removes"},
    {"NO ACTION", "", ", which the save would leave with 1 row pointing at no row"},
    {"DEFERRABLE INITIALLY DEFERRED", "DEFERRABLE INITIALLY DEFERRED",
     ", which the save would leave with 1 row pointing at no row"},
};

// The notes table of another program, its key of the kind (%s) to a row of
// one component's, and what of it a calc names.
struct Target {
    const char* table;
    const char* made;       // "%s" takes the key's clause
    long long component;
    const char* key;
    bool heldByAnyKind;     // false: only a RESTRICT refuses (the key's row is written again)
};

const Target kTargets[] = {
    // A row of 1001's another program added, which its save does not write again.
    {"result_row",
     "INSERT INTO result_row (com_id, row_no, GJLB) VALUES (1001, 99, 'noted'); "
     "CREATE TABLE notes (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) %s); "
     "INSERT INTO notes VALUES (1001, 99)",
     1001, "notes (c, r) to result_row", true},
    // A drawn row of 1082's: its save writes its rows under new ids.
    {"graphic_result_row",
     "CREATE TABLE notes (g REFERENCES graphic_result_row(id) %s); "
     "INSERT INTO notes SELECT min(id) FROM graphic_result_row WHERE comid = 1082",
     1082, "notes (g) to graphic_result_row", true},
    // 1004's state, which its save writes again under the same id.
    {"component_calc",
     "CREATE TABLE notes (c REFERENCES component_calc(com_id) %s); INSERT INTO notes VALUES (1004)", 1004,
     "notes (c) to component_calc", false},
};

struct Case {
    const Kind* kind;
    const Target* target;
    std::string name;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> Cases()
{
    std::vector<Case> all;
    for (const Target& t : kTargets)
        for (const Kind& k : kKinds) all.push_back({&k, &t, std::string(k.name) + " to " + t.table});
    return all;
}

std::string Formatted(const char* format, const char* clause)
{
    std::string text = format;
    text.replace(text.find("%s"), 2, clause);
    return text;
}

class HostKeysHeld : public OnCalculatedDemo<Case>
{
};

TEST_P(HostKeysHeld, TheSaveThatBreaksTheKeyFailsAloneAndNamesIt)
{
    const Kind& kind = *GetParam().kind;
    const Target& target = *GetParam().target;
    const bool refused = target.heldByAnyKind || std::string(kind.name) == "RESTRICT";
    tavrintest::SysDataFolder dir("tavrin-keys-held");
    // Every calculation marked as another engine's: a save that is written
    // makes it today's.
    const fs::path db = CopyOf(Calculated(), dir,
                               "UPDATE component_calc SET engine = 'other'; " +
                                   Formatted(target.made, kind.clause));
    const std::string component = std::to_string(target.component);

    const tavrintest::HostRun calc = hosttest::Tavrin({"calc", db.string()});
    SCOPED_TRACE(calc.err + calc.out);
    hosttest::Sql sql(db.string());
    if (refused) {
        EXPECT_EQ(1, calc.status);
        EXPECT_TRUE(Has(calc.err, "component " + component +
                                      ": results not saved: a foreign key of another program refuses the save: the "
                                      "one of " + target.key + kind.restrict +
                                      "; nothing was saved: drop that foreign key (SQLite drops one by making its table "
                                      "again without it, or by dropping the table), then calculate again\n"));
        EXPECT_TRUE(Has(calc.err, "21 components: 20 calculated, 1 failed"));
        EXPECT_EQ(std::vector<std::string>{component},
                  sql.Rows("SELECT group_concat(com_id) FROM component_calc WHERE engine = 'other'"));
    } else {
        EXPECT_EQ(0, calc.status);
        EXPECT_TRUE(Has(calc.err, "21 components: 21 calculated, 0 failed"));
        EXPECT_EQ(std::vector<std::string>{"0"},
                  sql.Rows("SELECT count(*) FROM component_calc WHERE engine = 'other'"));
    }
    EXPECT_FALSE(Has(calc.err, "constraint failed"));
    EXPECT_EQ(std::vector<std::string>{"0"}, sql.Rows("SELECT count(*) FROM pragma_foreign_key_check('notes')"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostKeysHeld, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return tavrintest::CaseName(info.param.name.c_str()); });

} // namespace
