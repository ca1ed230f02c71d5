// A stored number is read as the stored check reads it, in the state the
// check read: a whole number beyond the engine's int, a fraction where a
// whole number is read, a text or a blob in a number column is named in the
// check's words and stops what the check says, never cut or held at the
// int's end; a value another program writes while calc runs is checked
// before the component that reads it; and the engine calculates a component
// in one state of the project, its prints, its checks and its reads, so that
// such a write lands wholly before it or wholly after it.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <sqlite3.h>

#include "../../app/TavrinHost.h"
#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "platform/steel/CProjectDatabase.h"
#include "support/WriteAtTake.h"
#include "tavrin/CComponentExcute.h"

namespace {

using hosttest::Has;
using hosttest::HostRun;
using hosttest::Ids;
using hosttest::Sql;
using hosttest::Tavrin;

class HostOneState : public hosttest::CalculatedDemo
{
protected:
    HostOneState() : CalculatedDemo("tavrin-one-state") {}

    // The smallest rowid of table's rows where the condition holds.
    std::string RowOf(const std::string& table, const std::string& where) const
    {
        const std::vector<std::string> r = Sql(calculated).Rows("SELECT min(rowid) FROM " + table + " WHERE " + where);
        return r.empty() ? std::string("?") : r.front();
    }

    // What a case writes, what calc says of it once and the components it stops.
    struct Case
    {
        std::string name, table, column, where, value, written, problem;
        std::set<int> stops;
    };

    // The case's write made (now, or by hooks while calc runs), calc and
    // bill name it as the stored check does and refuse the components it
    // stops, no other.
    void Expect(const Case& c, const std::string& at, const HostHooks& hooks = HostHooks()) const
    {
        const HostRun calc = Tavrin({"calc", db}, hooks);
        const std::string says = "setting " + c.column + " (" + c.table + " row " + at + ") = \"" + c.written +
                                 "\": " + c.problem + "\n";
        EXPECT_EQ(1, calc.status) << calc.err;
        EXPECT_TRUE(hosttest::NamedOnceStopping(calc.err, says, c.stops.size()));
        EXPECT_EQ(c.stops, Ids(Sql(db).Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"))) << calc.err;
        const HostRun bill = Tavrin({"bill", db});
        const std::string n = std::to_string(c.stops.size());
        EXPECT_EQ(1, bill.status);
        EXPECT_TRUE(Has(bill.err, "components the bill does not hold whole: " + n + " (" + n + " refused)")) << bill.err;
        EXPECT_TRUE(Has(bill.err, "  component " + std::to_string(*c.stops.begin()) + ": refused: " +
                                      says.substr(0, says.size() - 1)))
            << bill.err;
    }

    std::string Update(const Case& c, const std::string& at) const
    {
        return "UPDATE " + c.table + " SET " + c.column + " = " + c.value + " WHERE rowid = " + at;
    }
};

TEST_F(HostOneState, AStoredNumberIsReadAsTheCheckReadsIt)
{
    const std::set<int> every =
        Ids(Sql(calculated).Rows("SELECT com_id FROM component_calc WHERE state <> 'skipped'"));
    const std::string figure = "diagram_id = 195 AND seq = 2", kl1 = "com_id = 1001";
    const Case cases[] = {
        // A figure's row stops every component, as every other project table's.
        {"a figure's place beyond the int", "steel_diagram_parm", "seq", figure, "4294967298", "4294967298",
         "out of range", every},
        {"a figure's place below the int", "steel_diagram_parm", "seq", figure, "-2147483649", "-2147483649",
         "out of range", every},
        {"a figure's place as a text", "steel_diagram_parm", "seq", figure, "'2abc'", "2abc", "not a number", every},
        // A component's own row stops that component alone.
        {"a parameter's flag beyond the int", "component_parm", "hide", kl1, "2147483648", "2147483648",
         "out of range", {1001}},
        {"a parameter's type with a fraction", "component_parm", "datatype", kl1, "2.5", "2.5",
         "not a whole number", {1001}},
        {"a parameter's kind as a blob", "component_parm", "parmtype", kl1, "x'33'", "X'33'",
         "not a number (a blob)", {1001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCopy();
        const std::string at = RowOf(c.table, c.where);
        ASSERT_TRUE(Sql(db).Exec(Update(c, at)));
        Expect(c, at);
    }
}

// Another program writes a component's own number while calc runs, after
// the project-wide check was made: the component late in the run that reads
// it is stopped by it all the same, and no other; a row it gives a component
// that does not read stops every component after it.
TEST_F(HostOneState, AValueWrittenWhileCalcRunsIsCheckedBeforeItIsRead)
{
    const std::string late = Sql(calculated).Rows(
        "SELECT max(com_id) FROM component_parm WHERE com_id NOT IN (SELECT com_id FROM component_drawing)").front();
    const std::string own = "com_id = " + late;
    // A row whose component does not read could be any component's: it stops
    // every one calculated after it was written, all but the first.
    std::set<int> after = Ids(Sql(calculated).Rows("SELECT com_id FROM component_calc WHERE state <> 'skipped'"));
    after.erase(after.begin());
    const Case cases[] = {
        {"an input row's component with letters after", "component_input", "com_id", "com_id = 1031", "'1031abc'",
         "1031abc", "not a number", after},
        {"its parameter type with a fraction", "component_parm", "datatype", own, "2.5", "2.5", "not a whole number",
         {std::stoi(late)}},
        {"its parameter's flag beyond the int", "component_parm", "hide", own, "4294967296", "4294967296",
         "out of range", {std::stoi(late)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCopy();
        const std::string at = RowOf(c.table, c.where);
        sqlite3* other = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(db.c_str(), &other));
        HostHooks hooks;
        // Every component its own batch: the run's reads see the write from the next component on.
        hooks.saveBatchTime = std::chrono::milliseconds(0);
        bool written = false;
        hooks.afterComponent = [&](size_t calculated) {
            if (calculated != 1) return;
            written = sqlite3_exec(other, Update(c, at).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        Expect(c, at, hooks);
        sqlite3_close(other);
        EXPECT_TRUE(written);
    }
}

// The engine called without a host's read around it: another program's write
// made just after the component's prints were taken lands wholly after it.
// The component is calculated from what its prints hold, the check of its
// rows included, and its save finds the change: its state says so, and
// the bill names it.
TEST_F(HostOneState, AComponentIsCalculatedInOneStateOfTheProject)
{
    FreshCopy();
    const std::string at = RowOf("component_parm", "com_id = 1001");
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.c_str(), &other));
    CProjectDatabase* project = CProjectDatabase::Instance();
    ASSERT_EQ(1, project->Open(CString(db.c_str())));
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    bool written = false;
    int answered = 0;
    {
        tavrintest::WriteAtTake write([&](const std::vector<int>&) {
            written = sqlite3_exec(other, ("UPDATE component_parm SET datatype = 2.5 WHERE rowid = " + at).c_str(),
                                   nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        answered = CComponentExcute::Instance()->ExeCalculateComponent(1001, 111);
    }
    CProjectDatabase::Release();
    sqlite3_close(other);
    ASSERT_TRUE(written);
    // Calculated whole from the state its prints hold: the rows of the demo.
    EXPECT_EQ(1, answered);
    EXPECT_EQ(hosttest::StoredRows(Sql(calculated), 1001), hosttest::StoredRows(Sql(db), 1001));
    EXPECT_EQ(std::vector<std::string>{"changed"},
              Sql(db).Rows("SELECT state FROM component_calc WHERE com_id = 1001"));
    const HostRun bill = Tavrin({"bill", db});
    EXPECT_EQ(1, bill.status);
    EXPECT_TRUE(Has(bill.err, "component 1001: ")) << bill.err;
}

} // namespace
