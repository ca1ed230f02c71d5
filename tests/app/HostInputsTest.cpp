// A bill that exits 0 is the bill a fresh calculation gives: whatever changed
// an input of a calculated component (any table, any SQL form, any moment,
// while calc runs too), the bill either names every component whose rows a
// fresh calculation changes and exits 1, or exits 0 with exactly the fresh
// total. An edit undone or a write of the same value raises no alarm.
#include <gtest/gtest.h>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <sqlite3.h>
#include <unistd.h>
#include "../../app/TavrinHost.h"
#include "HostApart.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"
#include "support/WriteAtTake.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CalHeaderInfo_.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Exec;
using hostapart::OnCalculatedDemo;
using hostapart::Host;
using hostapart::HostRun;
using hostapart::Q;

using hostapart::Has;

// Each component's rows of both methods, as a bill counts them.
std::map<int, std::string> RowsById(const fs::path& db)
{
    hosttest::Sql sql(db.string());
    std::map<int, std::string> rows;
    for (const std::string& r :
         sql.Rows("SELECT com_id, GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount, resulttype, errortype FROM result_row "
                  "UNION ALL SELECT comid, GJLB, GJJB, ZJ, GS, CD, ZZ, cc, ccAmount, resulttype, errortype "
                  "FROM graphic_result_row ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"))
        rows[std::stoi(r.substr(0, r.find('\x1f')))] += r + "\n";
    return rows;
}

// The bill holds none of a component's rows whose fresh rows differ, or it
// says so: each such component named, or counted by a line of a project-wide
// input that changed since that many components were calculated.
void ExpectNamesWhatChanged(const fs::path& db, const fs::path& fresh, const std::string& err)
{
    std::map<int, std::string> was = RowsById(db), now = RowsById(fresh);
    std::set<int> ids;
    for (const auto& r : was) ids.insert(r.first);
    for (const auto& r : now) ids.insert(r.first);
    int counted = 0;
    static const std::regex kCount("changed since (\\d+) components? (was|were) calculated");
    for (std::sregex_iterator m(err.begin(), err.end(), kCount), end; m != end; ++m)
        counted = std::max(counted, std::stoi((*m)[1]));
    int unnamed = 0;
    for (int id : ids)
        if (was[id] != now[id] && !Has(err, "component " + std::to_string(id) + ":")) ++unnamed;
    EXPECT_LE(unnamed, counted) << err;
}

struct Case {
    const char* name;
    const char* edit;           // SQL on the calculated demo, as another program runs it
    const char* calc;           // ids calculated after it, or null
    int status;                 // of the bill then
    std::string says;           // on its standard error
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"type with no calculation", "UPDATE component SET com_type = 800 WHERE id = 1004", nullptr, 1,
     "  component 1004: its type is now 800, which has no calculation; the rows of its last calculation are still "
     "in the bill\n"},
    {"drawing row deleted", "DELETE FROM component_drawing WHERE com_id = 1082", nullptr, 1,
     "  component 1082: it is no longer drawn, and its type 720 has no calculation unless drawn; the rows of its "
     "last calculation are still in the bill\n"},
    {"wizard slab made drawn", "INSERT INTO component_drawing VALUES (1004, '7F7F')", nullptr, 1,
     "  component 1004: it is drawn, and its type 4"},
    {"component replaced", "INSERT OR REPLACE INTO component VALUES (1001, 112, 2, 'KL1(3)')", nullptr, 1,
     "  component 1001: its type, floor or name changed since it was calculated\n"},
    {"unit weights", "UPDATE specific_gravity SET weight = weight * 1.1 WHERE jb = 'C'", nullptr, 1,
     "  unit weights (specific_gravity) changed since 21 components were calculated\n"},
    {"rule script edited", "UPDATE macro SET content = content || ' ' WHERE key LIKE '%通长筋.js'", nullptr, 1,
     "  rule scripts changed since 21 components were calculated\n"},
    {"setting", "UPDATE rebar_setting SET parmvalue = parmvalue || '0' WHERE rowid = (SELECT min(rowid) FROM "
                "rebar_setting)", nullptr, 1,
     "  rebar settings (rebar_setting) changed since 21 components were calculated\n"},
    {"parameter deleted", "DELETE FROM component_parm WHERE com_id = 1081", nullptr, 1,
     "  component 1081: its parameters changed since it was calculated\n"},
    {"input row by REPLACE", "INSERT OR REPLACE INTO component_input SELECT com_id, row_no, field, value || '0' FROM "
                             "component_input WHERE com_id = 1003 AND row_no = 1 AND field = 'BH'", nullptr, 1,
     "  component 1003: its input rows changed since it was calculated\n"},
    {"same values written again",
     "UPDATE component_input SET value = value; UPDATE component SET floor_id = floor_id; "
     "INSERT OR REPLACE INTO component SELECT * FROM component WHERE id = 1003; "
     "INSERT OR REPLACE INTO specific_gravity SELECT * FROM specific_gravity",
     nullptr, 0, ""},
    {"edit undone",
     "UPDATE component_parm SET parmvalue = parmvalue || 'x' WHERE com_id = 1081; "
     "UPDATE component_parm SET parmvalue = substr(parmvalue, 1, length(parmvalue) - 1) WHERE com_id = 1081",
     nullptr, 0, ""},
    {"one component calculated again", "", "1001", 0, ""},
    {"edited and calculated again", "DELETE FROM component_drawing WHERE com_id = 1082", "1082", 0, ""},
};

class HostInputs : public OnCalculatedDemo<Case>
{
};

TEST_P(HostInputs, BillIsTodaysOrSaysWhatIsNot)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-inputs");
    const fs::path db = CopyOf(Calculated(), dir, c.edit), fresh = dir / "fresh.db";
    if (c.calc) Host("calc " + Q(db) + " " + c.calc);
    const HostRun bill = Host("bill " + Q(db));

    fs::copy_file(db, fresh);
    Host("calc " + Q(fresh));
    const HostRun freshBill = Host("bill " + Q(fresh));

    EXPECT_EQ(c.status, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.err, c.says)) << c.says << "\n" << bill.err;
    if (bill.status == 0) {
        EXPECT_EQ(freshBill.out, bill.out);
        EXPECT_EQ("", bill.err);
    } else {
        ExpectNamesWhatChanged(db, fresh, bill.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, HostInputs, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

// A component whose type lost its calculation keeps its rows in the bill
// until calc removes them: results says so and exits 1; then nothing of it is
// billed, and the bill says that.
class HostNoCalculation : public OnCalculatedDemo<int>
{
};

TEST_F(HostNoCalculation, TypeWithoutCalculationLosesItsRowsToCalc)
{
    tavrintest::SysDataFolder dir("tavrin-inputs-type");
    const fs::path db = CopyOf(Calculated(), dir, "UPDATE component SET com_type = 800 WHERE id = 1004");
    const HostRun before = Host("results " + Q(db) + " 1004");
    EXPECT_EQ(1, before.status);
    EXPECT_TRUE(Has(before.err, "component 1004: its type is now 800")) << before.err;

    const HostRun calc = Host("calc " + Q(db));
    EXPECT_EQ(0, calc.status) << calc.err;
    EXPECT_TRUE(Has(calc.err, "21 components: 20 calculated, 0 failed, 1 skipped")) << calc.err;
    EXPECT_EQ(0, hosttest::Number(db.string(), "SELECT count(*) FROM result_row WHERE com_id = 1004"));
    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(0, bill.status) << bill.err;
    EXPECT_TRUE(Has(bill.out, "1 of them has no calculation for their type: nothing of them is billed\n")) << bill.out;
    const HostRun after = Host("results " + Q(db) + " 1004");
    EXPECT_EQ(0, after.status);
    EXPECT_TRUE(Has(after.err, "component 1004: no calculation for its type\n")) << after.err;
}

// Another program writes after a component's inputs were taken and before
// its save: the component ends named, never held whole; a write to another
// component names that one alone. The program writes as any other would:
// its commit waits for the read the calculation is in, and the calculation's
// save waits for its commit. The hook returns once the write holds the
// project's write lock, so that it is the first to commit.
std::string g_project;
int g_writeFor = 0;
std::string g_write;
std::thread g_writer;
std::string g_writeError;

void WriteAfterTake(const std::vector<int>& comIds)
{
    if (comIds.empty() || comIds[0] != g_writeFor || g_writer.joinable()) return;
    std::promise<void> locked;
    std::future<void> holding = locked.get_future();
    g_writer = std::thread([&locked] {
        sqlite3* h = nullptr;
        bool said = false;
        if (sqlite3_open(g_project.c_str(), &h) == SQLITE_OK) {
            sqlite3_busy_timeout(h, 10000);
            if (sqlite3_exec(h, ("BEGIN IMMEDIATE; " + g_write).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
                locked.set_value();
                said = true;
                if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) g_writeError = sqlite3_errmsg(h);
            } else {
                g_writeError = sqlite3_errmsg(h);
            }
        }
        if (!said) locked.set_value();
        sqlite3_close(h);
    });
    holding.wait();
}

struct RaceCase {
    const char* name;
    int component;           // calculated, written to while it is
    const char* write;
    std::vector<std::string> says;      // on the bill's standard error (none: it exits 0)
    int calcStatus;
    std::vector<std::string> calcSays;  // on calc's standard error
    bool all = false;        // calc calculates every component, else this one
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

const char kNamedChanged[] = ": its inputs changed while it was calculated\n";
const char kOneChanged[] = "1 component: 0 calculated, 0 failed, 1 changed while calculated, 0 skipped";

const RaceCase kRaceCases[] = {
    {"its attribute", 1001, "UPDATE component_attr SET value = '350' WHERE com_id = 1001 AND name = 'width'",
     {"  component 1001: its inputs changed while it was calculated\n"},
     1, {std::string("component 1001") + kNamedChanged, kOneChanged}},
    {"drawn component's drawing", 1082, "UPDATE component_drawing SET handles = '2F1B' WHERE com_id = 1082",
     {"  component 1082: its inputs changed while it was calculated\n"},
     1, {std::string("component 1082") + kNamedChanged, kOneChanged}},
    {"unit weights", 1001, "UPDATE specific_gravity SET weight = weight * 1.1",
     {"  component 1001: its inputs changed while it was calculated\n",
      "  unit weights (specific_gravity) changed since 20 components were calculated\n"},
     1, {std::string("component 1001") + kNamedChanged, kOneChanged}},
    {"another component", 1001, "DELETE FROM component_parm WHERE com_id = 1081",
     {"components the bill does not hold whole: 1 (1 changed since they were calculated); ",
      "  component 1081: its parameters changed since it was calculated\n"},
     0, {"1 component: 1 calculated, 0 failed, 0 skipped"}},
    // KL1's through bars changed 2C22 to 2C25 while the whole building calculates:
    // calc names it as the bill does, and exits 1.
    {"its parameter while the building calculates", 1001,
     "UPDATE component_parm SET parmvalue = '2C25' WHERE com_id = 1001 AND parmname = 'stcj'",
     {"components the bill does not hold whole: 1 (1 changed since they were calculated); ",
      "  component 1001: its inputs changed while it was calculated\n"},
     1, {std::string("component 1001") + kNamedChanged,
      "21 components: 20 calculated, 0 failed, 1 changed while calculated, 0 skipped"},
     true},
    // A component deleted while it or the building calculates: counted apart,
    // no failure, since the project no longer has it.
    {"the component deleted", 1001, "DELETE FROM component WHERE id = 1001", {},
     0, {"component 1001: no longer in the project\n",
      "1 component: 0 calculated, 0 failed, 1 deleted while calculated, 0 skipped"}},
    {"another component deleted while the building calculates", 1001, "DELETE FROM component WHERE id = 1002", {},
     0, {"component 1002: no longer in the project\n",
      "21 components: 20 calculated, 0 failed, 1 deleted while calculated, 0 skipped"},
     true},
};

class HostInputsRace : public OnCalculatedDemo<RaceCase>
{
};

TEST_P(HostInputsRace, ChangeWhileCalculatedIsNeverWhole)
{
    const RaceCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-inputs-race");
    const fs::path db = CopyOf(Calculated(), dir);
    g_project = db.string();
    g_writeFor = c.component;
    g_write = c.write;
    g_writeError.clear();
    hosttest::HostRun calc;
    {
        tavrintest::WriteAtTake write(WriteAfterTake);
        calc = hosttest::Calc(db.string(), c.all ? "" : std::to_string(c.component));
    }
    ASSERT_TRUE(g_writer.joinable());
    g_writer.join();
    EXPECT_EQ("", g_writeError);
    EXPECT_EQ(c.calcStatus, calc.status) << calc.err;
    for (const std::string& says : c.calcSays) EXPECT_TRUE(Has(calc.err, says)) << says << "\n" << calc.err;

    const HostRun bill = Host("bill " + Q(db));
    EXPECT_EQ(c.says.empty() ? 0 : 1, bill.status) << bill.err;
    for (const std::string& says : c.says) EXPECT_TRUE(Has(bill.err, says)) << says << "\n" << bill.err;
    // calc says what the bill says: each component calc calculated that the bill names, calc named.
    static const std::regex kNamed("\n  component (\\d+): ");
    for (auto m = std::sregex_iterator(bill.err.begin(), bill.err.end(), kNamed); m != std::sregex_iterator(); ++m) {
        const std::string id = (*m)[1];
        if (c.all || id == std::to_string(c.component)) {
            EXPECT_TRUE(Has(calc.err, "component " + id + ": ")) << id << "\n" << calc.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, HostInputsRace, ::testing::ValuesIn(kRaceCases), tavrintest::ByCaseName());

// Every table a calculation of the demo reads, by either method, is one the
// prints cover, or one the save writes for output: a table added later and
// read by a calculation cannot be forgotten.
std::set<std::string> g_read;

int RecordRead(void*, int action, const char* table, const char*, const char*, const char*)
{
    if (action == SQLITE_READ && table && *table) g_read.insert(table);
    return SQLITE_OK;
}

class HostInputsRead : public OnCalculatedDemo<int>
{
};

TEST_F(HostInputsRead, EveryTableCalcReadsIsPrinted)
{
    tavrintest::SysDataFolder dir("tavrin-inputs-read");
    const fs::path db = CopyOf(Calculated(), dir);
    CProjectDatabase* project = CProjectDatabase::Instance();
    ASSERT_EQ(1, project->Open(CString(db.string().c_str())));
    std::vector<CProjectReport::Component> all;
    ASSERT_EQ(1, CProjectReport::ListComponents(*project, all));
    g_read.clear();
    sqlite3_set_authorizer(project->Handle(), RecordRead, nullptr);
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    int drawn = 0;
    for (const auto& c : all) {
        if (c.handles.IsEmpty()) {
            CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType);
            continue;
        }
        ++drawn;
        CalHeaderInfo_ header;
        header.ComID = c.id;
        header.FloorID = c.floorId;
        header.Handles = c.handles;
        NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(c.id);
        CComponentExcute::Instance()->ExeCalculateGraphics(header, input ? input->Clone() : new NDataModelDataSet(),
                                                           CParms());
    }
    sqlite3_set_authorizer(project->Handle(), nullptr, nullptr);
    CProjectDatabase::Release();
    EXPECT_GT(drawn, 0);

    std::set<std::string> covered;
    for (const auto& g : CInputFingerprint::Groups())
        for (const auto& t : g.tables) covered.insert(t.first);
    for (const auto& t : CInputFingerprint::OutputTables()) covered.insert(t.first);
    for (const std::string& table : g_read) {
        // SQLite's own tables: the schema, table-valued pragmas.
        if (table.rfind("sqlite_", 0) == 0 || table.rfind("pragma_", 0) == 0) continue;
        EXPECT_TRUE(covered.count(table)) << "calc reads " << table << ", which no print covers";
    }
    EXPECT_TRUE(g_read.count("macro") && g_read.count("component_parm") && g_read.count("specific_gravity"));

    // A table the project's schema gains is a print's or an output's, even
    // where no demo component reads it: only the project's own name and
    // version stand apart, which no calculation reads.
    hosttest::Sql sql(db.string());
    for (const std::string& table : sql.Rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                                             "AND name NOT LIKE 'sqlite_%' ORDER BY name"))
        EXPECT_TRUE(covered.count(table) || table == "tv_project") << table << " is neither printed nor an output";
}

// Another program edits components of a larger project while calc runs, as a
// surveyor would: its edits get in, and the bill after is today's or names
// what is not.
class HostInputsWhileCalc : public OnCalculatedDemo<int>
{
};

TEST_F(HostInputsWhileCalc, BillIsTodaysOrSaysWhatIsNot)
{
    tavrintest::SysDataFolder dir("tavrin-inputs-during");
    const fs::path db = CopyOf(Calculated(), dir, hosttest::CopiesSql()), fresh = dir / "fresh.db";
    ASSERT_GT(hosttest::Number(db.string(), "SELECT count(*) FROM component"), 100);

    static const char* const kEdits[] = {
        "UPDATE component SET com_type = 800 WHERE id = 91004",
        "UPDATE component_parm SET parmvalue = parmvalue || '0' WHERE com_id = 51001 AND "
        "rowid = (SELECT min(rowid) FROM component_parm WHERE com_id = 51001)",
        "UPDATE specific_gravity SET weight = weight * 1.01 WHERE jb = 'C'",
        "DELETE FROM component_input WHERE com_id = 21003 AND row_no = 1 AND field = 'BH'",
        "UPDATE component_input SET value = value || '0' WHERE com_id = 1003 AND row_no = 1 AND field = 'BH'",
    };
    const size_t components = static_cast<size_t>(hosttest::Number(db.string(), "SELECT count(*) FROM component"));
    const size_t every = components / (std::size(kEdits) + 1);
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.string().c_str(), &h));
    // The edits go in while calc runs, spread over its components, however
    // fast or slow this machine calculates them.
    size_t applied = 0;
    HostHooks editing;
    editing.afterComponent = [&](size_t calculated) {
        if (applied == std::size(kEdits) || calculated != every * (applied + 1)) return;
        if (sqlite3_exec(h, kEdits[applied], nullptr, nullptr, nullptr) != SQLITE_OK)
            ADD_FAILURE() << kEdits[applied] << ": " << sqlite3_errmsg(h);
        ++applied;
    };
    hosttest::Tavrin({"calc", db.string()}, editing);
    sqlite3_close(h);
    EXPECT_EQ(std::size(kEdits), applied);

    const HostRun bill = Host("bill " + Q(db));
    fs::copy_file(db, fresh);
    Host("calc " + Q(fresh));
    const HostRun freshBill = Host("bill " + Q(fresh));
    if (bill.status == 0) {
        EXPECT_EQ(freshBill.out, bill.out);
    } else {
        EXPECT_EQ(1, bill.status);
        ExpectNamesWhatChanged(db, fresh, bill.err);
    }
}

}  // namespace
