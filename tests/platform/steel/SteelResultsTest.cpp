#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <sqlite3.h>
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectReport.h"
#include "platform/steel/SteelService.h"
#include "platform/table/NDataModelDataSet.h"
#include "SteelTestSupport.h"
#include "support/HostCommand.h"

using steeltest::Narrow;

namespace {

const char kProject[] = R"SQL(
INSERT INTO floor (id, lcmc) VALUES (10, '1'), (20, '2~3');
INSERT INTO component (id, com_type, floor_id) VALUES (1, 111, 10), (2, 211, 20), (3, 524, 10);
)SQL";

class SteelResults : public steeltest::ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Fixture(kProject);
    }

    // One result row as a context writes it.
    static void AddRow(NDataModelDataSet& ds, const wchar_t* name, const wchar_t* grade, double d, int count,
                       double weight, const wchar_t* resultType)
    {
        int r = ds.InsertRow(0);
        ds.SetAsString(CGraphicsResult::GJLB, r, name);
        ds.SetAsString(CGraphicsResult::GJJB, r, grade);
        ds.SetAsFloat(CGraphicsResult::ZJ, r, d);
        ds.SetAsInteger(CGraphicsResult::GS, r, count);
        ds.SetAsFloat(CGraphicsResult::CD, r, 6550.5);
        ds.SetAsFloat(CGraphicsResult::ZZ, r, weight);
        ds.SetAsString(CGraphicsResult::JSGS, r, L"7200-2*25+15*d");
        ds.SetAsString(CGraphicsResult::JTParms, r, L"<DataSet><Row><Col name=\"parmName\">L</Col></Row></DataSet>");
        ds.SetAsString(CGraphicsResult::resulttype, r, resultType);
        ds.SetAsString(CGraphicsResult::DJ, r, L"0");
        ds.SetAsInteger(CGraphicsResult::Index0, r, 10101);
        ds.SetAsInteger(CGraphicsResult::cc, r, 10);
        ds.SetAsInteger(CGraphicsResult::ccAmount, r, 1);
    }

    static CString Names(NDataModelDataSet* ds)
    {
        CString s;
        for (int r = 1; ds && r <= ds->GetRowCount(); ++r)
            s += (r > 1 ? L"," : L"") + ds->GetAsString(CGraphicsResult::GJLB, r) + L":" +
                 ds->GetAsString(CGraphicsResult::resulttype, r);
        return s;
    }

    // What a plain SQL client sees.
    CString Query(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(Project()->Handle(), sql, -1, &stmt, nullptr), SQLITE_OK);
        CString out;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (!out.IsEmpty())
                out += L";";
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* t = sqlite3_column_text(stmt, c);
                out += (c ? L"|" : L"") + CString(t ? reinterpret_cast<const char*>(t) : "NULL");
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }
};

} // namespace

TEST_F(SteelResults, ResultRowsRoundTripWholeAndKeepTypeTwoRows)
{
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    NDataModelDataSet* results = table->GetCalResultDataSet(1);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetRowCount(), 0);
    AddRow(*results, L"1.上部通长筋1", L"C", 25, 2, 50.44, L"2");
    AddRow(*results, L"1.下部钢筋1", L"C", 22, 4, 80.5, L"0");
    AddRow(*results, L"1.手工筋", L"A", 8, 10, 3.95, L"2");
    AddRow(*results, L"1.箍筋1", L"A", 8, 40, 15.8, L"1");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(1, results), 1) << Narrow(Project()->GetLastError());

    // Read back: every row, in order, values as they were.
    results = table->GetCalResultDataSet(1);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Names(results), L"1.上部通长筋1:2,1.下部钢筋1:0,1.手工筋:2,1.箍筋1:1");
    EXPECT_DOUBLE_EQ(results->GetAsFloat(CGraphicsResult::CD, 1), 6550.5);
    EXPECT_EQ(results->GetAsInteger(CGraphicsResult::GS, 4), 40);
    EXPECT_EQ(results->GetAsString(CGraphicsResult::ZJ, 2), L"22");
    EXPECT_EQ(results->GetAsString(L"Index0", 1), L"10101");
    EXPECT_EQ(results->GetAsString(CGraphicsResult::JTParms, 1),
              L"<DataSet><Row><Col name=\"parmName\">L</Col></Row></DataSet>");
    EXPECT_EQ(results->GetAsString(CGraphicsResult::TH, 1), L"");   // never written, still empty

    // A recalculation as the component method does it: drop every row whose
    // result type is not "2", add the new rows, save the set whole.
    for (int r = results->GetRowCount(); r >= 1; --r)
        if (results->GetAsString(CGraphicsResult::resulttype, r) != L"2")
            results->DeleteRow(r);
    AddRow(*results, L"1.下部钢筋1", L"C", 22, 3, 60.4, L"0");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(1, results), 1);
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"1.上部通长筋1:2,1.手工筋:2,1.下部钢筋1:0");

    // Plain SQL over the file answers the bill without the engine.
    EXPECT_EQ(Query("SELECT GJJB, ZJ, round(sum(ZZ), 2) FROM result_row GROUP BY GJJB, ZJ ORDER BY GJJB, ZJ"),
              L"A|8.0|3.95;C|22.0|60.4;C|25.0|50.44");
    EXPECT_EQ(Query("SELECT group_concat(row_no) FROM result_row WHERE com_id = 1"), L"1,2,3");
}

TEST_F(SteelResults, AFailedSaveKeepsTheEarlierRows)
{
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    NDataModelDataSet* results = table->GetCalResultDataSet(1);
    AddRow(*results, L"old1", L"C", 25, 2, 50.44, L"0");
    AddRow(*results, L"old2", L"C", 20, 2, 9.8, L"2");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(1, results), 1);

    // The database refuses the second new row after the old rows were deleted
    // and the first new one written: the whole save is undone.
    Fixture("CREATE TEMP TRIGGER refuse BEFORE INSERT ON result_row WHEN NEW.GJLB = 'boom' "
            "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    std::unique_ptr<NDataModelDataSet> next(CAccessComponentsGjTable::NewResultDataSet());
    AddRow(*next, L"new1", L"C", 25, 2, 50.44, L"0");
    AddRow(*next, L"boom", L"C", 25, 2, 50.44, L"0");
    EXPECT_EQ(CComponentGjManager::SetCalResultDataSet(1, next.get()), 0);
    EXPECT_NE(Narrow(Project()->GetLastError()).find("disk trouble"), std::string::npos);
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"old1:0,old2:2");

    // A field the table cannot hold is refused before anything is written.
    std::unique_ptr<NDataModelDataSet> odd(CAccessComponentsGjTable::NewResultDataSet());
    odd->AddField(L"colour", 15, 0);
    AddRow(*odd, L"new1", L"C", 25, 2, 50.44, L"0");
    EXPECT_EQ(CComponentGjManager::SetCalResultDataSet(1, odd.get()), 0);
    EXPECT_NE(Narrow(Project()->GetLastError()).find("colour"), std::string::npos);
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"old1:0,old2:2");

    // A number cell that holds a text no number of its field (kept as
    // written) fails the save, named, never written as 0; so does a fraction
    // in a whole-number field. numbertext notes nothing: the save answers.
    const struct
    {
        const wchar_t* field;
        const wchar_t* text;
    } unreadCells[] = {{L"GS", L"3abc"}, {L"GS", L"1e999"}, {L"JTGS", L"2.5"}, {L"JTGS", L"2 0"}};
    for (const auto& cell : unreadCells) {
        std::unique_ptr<NDataModelDataSet> unread(CAccessComponentsGjTable::NewResultDataSet());
        AddRow(*unread, L"new1", L"C", 25, 2, 50.44, L"0");
        AddRow(*unread, L"new2", L"C", 25, 2, 50.44, L"0");
        unread->SetAsString(cell.field, 2, cell.text);
        numbertext::TakeUnread();
        EXPECT_EQ(CComponentGjManager::SetCalResultDataSet(1, unread.get()), 0);
        EXPECT_NE(Narrow(Project()->GetLastError())
                      .find("result_row." + Narrow(cell.field) + " (row 2) = \"" + Narrow(cell.text) + "\""),
                  std::string::npos)
            << Narrow(Project()->GetLastError());
        EXPECT_TRUE(numbertext::TakeUnread().empty());
        EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"old1:0,old2:2");
    }

    // A component that does not exist gets no rows and an error, not a crash.
    EXPECT_EQ(table->GetCalResultDataSet(404), nullptr);
    EXPECT_EQ(CComponentGjManager::SetCalResultDataSet(404, next.get()), 0);
    // A calculation that made no rows (it never asked for its set) keeps only
    // the rows of result type "2".
    EXPECT_EQ(CComponentGjManager::SetCalResultDataSet(1, nullptr), 1);
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"old2:2");
}

// A save stores every row it writes, or nothing: a row the database drops
// as it is written (here a trigger of the engine's connection, which the
// check of the project's own schema does not see) fails the save, and the
// rows before it stay, in either result table.
TEST_F(SteelResults, ASaveThatStoresFewerRowsThanItWroteFails)
{
    CAccessGraphicsResultTable* graphic = CAccessGraphicsResultTable::Instance();
    auto drawn = [&](std::initializer_list<const wchar_t*> names) {
        std::unique_ptr<NDataModelDataSet> ds(graphic->GetEmptyDataSet());
        for (const wchar_t* name : names) {
            AddRow(*ds, name, L"C", 12, 4, 4.2, L"1");
            ds->SetAsInteger(CGraphicsResult::floorid, ds->GetRowCount(), 10);
            ds->SetAsInteger(CGraphicsResult::comid, ds->GetRowCount(), 3);
        }
        return graphic->InsertResult(ds.get());
    };
    auto plane = [&](std::initializer_list<const wchar_t*> names) {
        std::unique_ptr<NDataModelDataSet> ds(CAccessComponentsGjTable::NewResultDataSet());
        for (const wchar_t* name : names) AddRow(*ds, name, L"C", 12, 4, 4.2, L"0");
        return CComponentGjManager::SetCalResultDataSet(1, ds.get());
    };
    ASSERT_EQ(plane({L"old"}), 1) << Narrow(Project()->GetLastError());
    ASSERT_EQ(drawn({L"old"}), 1) << Narrow(Project()->GetLastError());
    struct {
        const char* table;
        std::function<int()> save;
        const char* said;
    } const cases[] = {
        {"result_row", [&] { return plane({L"kept", L"dropped"}); },
         "The table result_row holds 1 of the 2 rows the save wrote; nothing was saved."},
        {"graphic_result_row", [&] { return drawn({L"dropped", L"kept"}); },
         "The table graphic_result_row holds 1 of the 2 rows the save wrote; nothing was saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Fixture((std::string("CREATE TEMP TRIGGER drop_one BEFORE INSERT ON main.") + c.table +
                 " WHEN NEW.GJLB = 'dropped' BEGIN SELECT RAISE(IGNORE); END;").c_str());
        EXPECT_EQ(c.save(), 0);
        EXPECT_EQ(Narrow(Project()->GetLastError()), c.said);
        Fixture("DROP TRIGGER temp.drop_one;");
    }
    EXPECT_EQ(Query("SELECT 'plane', GJLB FROM result_row UNION ALL SELECT 'drawn', GJLB FROM graphic_result_row "
                    "ORDER BY 1"),
              L"drawn|old;plane|old");
}

// A save fails when a trigger or a foreign-key action changes a row of the
// engine's tables: another program's table whose rows go with the rows a
// save deletes (ON DELETE CASCADE), or with the state a save writes again,
// may carry a trigger that changes the engine's tables. A save that meets
// one keeps nothing, and names the components whose rows were changed, the
// foreign key and the trigger; one whose cascade changes only that program's
// tables (a WITHOUT ROWID one, one emptied whole) is saved.
namespace {

struct HeldCase {
    const char* name;
    const char* made;    // by another program
    int save;            // 1 the plane rows of 1, 3 the drawn rows of 3, 0 the state of 1
    const char* said;    // the last error has it; null: saved
};

class SteelSaveHeld : public SteelResults, public ::testing::WithParamInterface<HeldCase>
{
};

#define TV_NOTE_ON_ROW_1 \
    "CREATE TABLE note (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE CASCADE); " \
    "INSERT INTO note VALUES (1, 1); CREATE TRIGGER t AFTER DELETE ON note BEGIN "

const HeldCase kHeld[] = {
    {"a cascade to a table of its own, its trigger writing another of its own",
     "CREATE TABLE log (x); " TV_NOTE_ON_ROW_1 "INSERT INTO log VALUES (OLD.r); END", 1, nullptr},
    {"a cascade to a table of its own, its trigger writing one WITHOUT ROWID and emptying another",
     "CREATE TABLE log (k PRIMARY KEY, n) WITHOUT ROWID; CREATE TABLE w (x); INSERT INTO w VALUES (1), (2), (3); "
     TV_NOTE_ON_ROW_1 "INSERT INTO log VALUES (OLD.r, 1); DELETE FROM w; END",
     1, nullptr},
    {"a row added to the component's rows", TV_NOTE_ON_ROW_1 "INSERT INTO result_row (com_id, row_no) VALUES (1, 99); END",
     1, "changed 1 row of the engine's tables while the save wrote its rows (rows of component 1 in result_row), set "
        "off by the foreign key of note (c, r) to result_row and the trigger \"t\" on note, so"},
    {"another component's rows changed", TV_NOTE_ON_ROW_1 "UPDATE result_row SET ZZ = 0 WHERE com_id = 2; END", 1,
     "changed 2 rows of the engine's tables while the save wrote its rows (rows of component 2 in result_row)"},
    {"another component's rows deleted, of a drawn save",
     "CREATE TABLE note (g REFERENCES graphic_result_row(id) ON DELETE CASCADE); "
     "INSERT INTO note SELECT min(id) FROM graphic_result_row; "
     "CREATE TRIGGER t AFTER DELETE ON note BEGIN DELETE FROM result_row WHERE com_id = 2; END",
     3, "changed 2 rows of the engine's tables while the save wrote its rows (rows of component 2 in result_row), set "
        "off by the foreign key of note (g) to graphic_result_row and the trigger \"t\" on note, so"},
    {"a table of the engine's emptied whole", TV_NOTE_ON_ROW_1 "DELETE FROM gj_setup; END", 1,
     "changed 2 rows of the engine's tables while the save wrote its rows (rows of gj_setup)"},
    {"the state written again, a cascade from it changing another component's rows",
     "CREATE TABLE seen (c REFERENCES component_calc(com_id) ON DELETE CASCADE); INSERT INTO seen VALUES (1); "
     "CREATE TRIGGER t AFTER DELETE ON seen BEGIN UPDATE graphic_result_row SET GS = 0; END",
     0, "(rows of component 3 in graphic_result_row), set off by the foreign key of seen (c) to component_calc and "
        "the trigger \"t\" on seen"},
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

} // namespace

TEST_P(SteelSaveHeld, KeepsNothingAnotherProgramsActionsChanged)
{
    const HeldCase& c = GetParam();
    CAccessGraphicsResultTable* graphic = CAccessGraphicsResultTable::Instance();
    auto plane = [](int comId, std::initializer_list<const wchar_t*> names) {
        std::unique_ptr<NDataModelDataSet> ds(CAccessComponentsGjTable::NewResultDataSet());
        for (const wchar_t* name : names) AddRow(*ds, name, L"C", 12, 4, 4.2, L"0");
        return CComponentGjManager::SetCalResultDataSet(comId, ds.get(), {CComponentCalcState::kWhole, CString(),
                                                                          nullptr, CString()});
    };
    auto drawn = [&](std::initializer_list<const wchar_t*> names) {
        std::unique_ptr<NDataModelDataSet> ds(graphic->GetEmptyDataSet());
        for (const wchar_t* name : names) {
            AddRow(*ds, name, L"C", 12, 4, 4.2, L"1");
            ds->SetAsInteger(CGraphicsResult::floorid, ds->GetRowCount(), 10);
            ds->SetAsInteger(CGraphicsResult::comid, ds->GetRowCount(), 3);
        }
        return graphic->InsertResult(ds.get(), {}, {CComponentCalcState::kWhole, CString(), nullptr, CString()});
    };
    Fixture("INSERT INTO gj_setup VALUES ('4', '2*2'), ('6', '2*3');");
    ASSERT_EQ(plane(1, {L"one", L"two"}), 1) << Narrow(Project()->GetLastError());
    ASSERT_EQ(plane(2, {L"other", L"another"}), 1) << Narrow(Project()->GetLastError());
    ASSERT_EQ(drawn({L"drawn"}), 1) << Narrow(Project()->GetLastError());
    Fixture(c.made);
    const char* kEngines = "SELECT com_id || row_no || GJLB || ZZ FROM result_row UNION ALL "
                           "SELECT comid || GJLB || GS FROM graphic_result_row UNION ALL "
                           "SELECT com_id || state FROM component_calc UNION ALL SELECT combinedzs FROM gj_setup";
    const CString before = Query(kEngines);

    const int saved = c.save == 1   ? plane(1, {L"new"})
                      : c.save == 3 ? drawn({L"new"})
                                    : CComponentCalcState::Record(1, CComponentCalcState::kShort, L"a script failed");
    if (!c.said) {
        EXPECT_EQ(saved, 1) << Narrow(Project()->GetLastError());
        EXPECT_EQ(Names(CAccessComponentsGjTable::Instance()->GetCalResultDataSet(1)), L"new:0");
        return;
    }
    EXPECT_EQ(saved, 0);
    EXPECT_NE(Narrow(Project()->GetLastError()).find(c.said), std::string::npos) << Narrow(Project()->GetLastError());
    EXPECT_EQ(Query(kEngines), before);
}

INSTANTIATE_TEST_SUITE_P(Made, SteelSaveHeld, ::testing::ValuesIn(kHeld), tavrintest::ByCaseName());

// The host saves many components in one batch, written when it ends: each
// save is still whole or nothing and keeps the state said when it was made,
// one that fails leaves the others of the batch, one that breaks a deferred
// key too, and a read of a component's rows finds its kept save.
TEST_F(SteelResults, SavesInABatchAreEachWholeOrNothing)
{
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    NDataModelDataSet* results = table->GetCalResultDataSet(2);
    AddRow(*results, L"old", L"C", 25, 2, 50.44, L"0");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(2, results), 1);
    Fixture("CREATE TEMP TRIGGER refuse BEFORE INSERT ON result_row WHEN NEW.GJLB = 'boom' "
            "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    // Each save with its verdict, as a calculation hands it.
    CComponentCalcState::Verdict verdict;
    auto save = [&verdict](int id, std::initializer_list<const wchar_t*> names) {
        std::unique_ptr<NDataModelDataSet> rows(CAccessComponentsGjTable::NewResultDataSet());
        for (const wchar_t* n : names)
            AddRow(*rows, n, L"C", 25, 2, 50.44, L"0");
        return CComponentGjManager::SetCalResultDataSet(id, rows.get(), verdict);
    };
    // The components not saved, each with whether its reason says why.
    auto ids = [](const std::vector<std::pair<long long, CString>>& unsaved, const wchar_t* why) {
        CString s;
        for (const auto& u : unsaved) s.AppendFormat(L"%lld%s;", u.first, u.second.Find(why) >= 0 ? L"" : L"?");
        return s;
    };
    std::vector<std::pair<long long, CString>> unsaved;

    ASSERT_EQ(Project()->BeginBatch(), 1);
    EXPECT_EQ(Project()->InBatch(), 1);
    verdict = {CComponentCalcState::kWhole, CString(), nullptr, CString()};
    EXPECT_EQ(save(1, {L"a1", L"a2"}), 1);
    EXPECT_EQ(save(2, {L"b1", L"boom"}), 1);
    verdict = {CComponentCalcState::kShort, L"1 rule-script run failed", nullptr, CString()};
    EXPECT_EQ(save(3, {L"c1"}), 1);
    verdict = {};
    // Nothing reaches the file before the batch ends.
    EXPECT_EQ(Query("SELECT count(*) FROM result_row WHERE com_id IN (1, 3)"), L"0");
    EXPECT_EQ(Project()->CommitBatch(unsaved), 0);
    EXPECT_EQ(Project()->InBatch(), 0);
    EXPECT_EQ(ids(unsaved, L"disk trouble"), L"2;");
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"a1:0,a2:0");
    EXPECT_EQ(Names(table->GetCalResultDataSet(2)), L"old:0");
    EXPECT_EQ(Names(table->GetCalResultDataSet(3)), L"c1:0");
    EXPECT_EQ(Query("SELECT com_id, state, reason FROM component_calc ORDER BY com_id"),
              L"1|whole|;3|short|1 rule-script run failed");

    // A read of a component's rows finds what its kept save wrote, inside a
    // read of one moment too; then a save that breaks a deferred key, which
    // the batch's commit would refuse whole, fails alone.
    Fixture("CREATE TABLE p (id INTEGER PRIMARY KEY); "
            "CREATE TABLE c (pid INTEGER REFERENCES p (id) DEFERRABLE INITIALLY DEFERRED); "
            "CREATE TEMP TRIGGER spoil AFTER INSERT ON result_row WHEN NEW.GJLB = 'spoil' "
            "BEGIN INSERT INTO c VALUES (7); END;");
    ASSERT_EQ(Project()->BeginBatch(), 1);
    EXPECT_EQ(save(1, {L"x"}), 1);
    ASSERT_EQ(Project()->BeginRead(), 1);
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"x:0");
    EXPECT_EQ(Project()->EndRead(), 1);
    EXPECT_EQ(save(3, {L"y"}), 1);
    EXPECT_EQ(save(1, {L"spoil"}), 1);
    EXPECT_EQ(Project()->CommitBatch(unsaved), 0);
    EXPECT_EQ(ids(unsaved, L"the one of c (pid) to p, which the save would leave with 1 row pointing at no row"),
              L"1;");
    EXPECT_EQ(Names(table->GetCalResultDataSet(1)), L"x:0");
    EXPECT_EQ(Names(table->GetCalResultDataSet(3)), L"y:0");
    EXPECT_EQ(Query("SELECT count(*) FROM c"), L"0");
}

TEST_F(SteelResults, AFilterHidesRowsButTheSaveKeepsThem)
{
    NDataModelDataSet* results = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(2);
    AddRow(*results, L"a", L"C", 25, 2, 50.44, L"0");
    AddRow(*results, L"b", L"C", 20, 2, 9.8, L"2");
    results->SetFilter(CGraphicsResult::resulttype, L"=", L"2");
    results->DoFilter();
    ASSERT_EQ(results->GetRowCount(), 1);
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(2, results), 1);
    EXPECT_EQ(Names(CAccessComponentsGjTable::Instance()->GetCalResultDataSet(2)), L"a:0,b:2");
}

TEST_F(SteelResults, EveryResultSetHasTheColumnsTheTableHasNow)
{
    auto columns = [](const NDataModelDataSet* ds) {
        CString s;
        for (int c = 0; ds && c < ds->GetFieldCount(); ++c)
            s.AppendFormat(L"%s:%d,", ds->GetFieldName(c).GetString(), ds->GetFieldType(c));
        return s;
    };
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    std::unique_ptr<NDataModelDataSet> layout(CAccessComponentsGjTable::NewResultDataSet());
    ASSERT_GT(layout->GetFieldCount(), 20);
    // Sets made one after another share the layout, and a set handed out again
    // after rows were added and saved keeps it.
    EXPECT_EQ(columns(table->GetCalResultDataSet(1)), columns(layout.get()));
    NDataModelDataSet* second = table->GetCalResultDataSet(2);
    EXPECT_EQ(columns(second), columns(layout.get()));
    AddRow(*second, L"a", L"C", 12, 2, 1.5, L"0");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(2, second), 1);
    EXPECT_EQ(columns(table->GetCalResultDataSet(2)), columns(layout.get()));

    // A column added to the table shows in every set made afterwards.
    Fixture("ALTER TABLE result_row ADD COLUMN remark TEXT;");
    layout.reset(CAccessComponentsGjTable::NewResultDataSet());
    EXPECT_NE(columns(layout.get()).Find(L"remark:"), -1);
    EXPECT_EQ(columns(table->GetCalResultDataSet(3)), columns(layout.get()));
    EXPECT_EQ(columns(table->GetCalResultDataSet(1)), columns(layout.get()));
    EXPECT_EQ(Names(table->GetCalResultDataSet(2)), L"a:0");
}

// Whichever method and floor made a component's rows, a save replaces them all
// but the kept rows of result type "2": it is never counted twice.
TEST_F(SteelResults, EverySaveReplacesAllTheComponentHad)
{
    CAccessGraphicsResultTable* graphic = CAccessGraphicsResultTable::Instance();
    auto stamped = [&](const wchar_t* name, int floor, const wchar_t* handle, const wchar_t* type) {
        std::unique_ptr<NDataModelDataSet> ds(graphic->GetEmptyDataSet());
        AddRow(*ds, name, L"C", 12, 4, 4.2, type);
        ds->SetAsInteger(CGraphicsResult::floorid, 1, floor);
        ds->SetAsInteger(CGraphicsResult::comid, 1, 3);
        ds->SetAsString(CGraphicsResult::cadhandle, 1, handle);
        ds->SetAsInteger(L"TopAxis", 1, 7);
        return ds;
    };
    auto plane = [&](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows) {
        std::unique_ptr<NDataModelDataSet> ds(CAccessComponentsGjTable::NewResultDataSet());
        for (const auto& r : rows)
            AddRow(*ds, r.first, L"C", 12, 4, 4.2, r.second);
        return CComponentGjManager::SetCalResultDataSet(3, ds.get());
    };
    const char* const both = "SELECT 'plane', GJLB, cc FROM result_row WHERE com_id = 3 UNION ALL "
                             "SELECT 'drawn', GJLB, floorid FROM graphic_result_row WHERE comid = 3 ORDER BY 1, 2";

    ASSERT_EQ(plane({{L"plane kept", L"2"}, {L"plane", L"0"}}), 1) << Narrow(Project()->GetLastError());
    ASSERT_EQ(graphic->InsertResult(stamped(L"keep", 10, L"1A2", L"2").get()), 1) << Narrow(Project()->GetLastError());
    ASSERT_EQ(graphic->InsertResult(stamped(L"first", 10, L"1A2", L"1").get()), 1);
    // Moved to another floor: the rows of the first floor go, as do the
    // component method's; the kept rows stay where they are.
    ASSERT_EQ(graphic->InsertResult(stamped(L"other floor", 20, L"1B7", L"1").get()), 1);
    EXPECT_EQ(Query(both), L"drawn|keep|10;drawn|other floor|20;plane|plane kept|10");
    EXPECT_EQ(Query("SELECT GJLB, floorid, cadhandle, TopAxis FROM graphic_result_row ORDER BY id"),
              L"keep|10|1A2|7;other floor|20|1B7|7");

    // A graphic calculation that made no rows names its component all the same.
    std::unique_ptr<NDataModelDataSet> none(graphic->GetEmptyDataSet());
    ASSERT_EQ(graphic->InsertResult(none.get(), {3}), 1);
    EXPECT_EQ(Query(both), L"drawn|keep|10;plane|plane kept|10");

    // Back to the component method: the drawn rows go, but the kept one.
    ASSERT_EQ(graphic->InsertResult(stamped(L"drawn", 10, L"1A2", L"1").get()), 1);
    ASSERT_EQ(plane({{L"plane again", L"0"}}), 1);
    EXPECT_EQ(Query(both), L"drawn|keep|10;plane|plane again|10");

    // Rows of a component the project lacks are refused whole.
    std::unique_ptr<NDataModelDataSet> stray = stamped(L"stray", 10, L"9", L"1");
    stray->SetAsInteger(CGraphicsResult::comid, 1, 404);
    EXPECT_EQ(graphic->InsertResult(stray.get()), 0);
    EXPECT_EQ(graphic->InsertResult(nullptr), 0);
    EXPECT_EQ(Query("SELECT count(*) FROM graphic_result_row"), L"1");
}

// How a component's calculation went is saved with its rows, by both methods,
// as the calculation's verdict hands it to the save: a save that fails or a
// batch given up keeps the state the earlier rows had, a save with no verdict
// forgets it. With the state go the prints of its inputs taken before the
// calculation read them; the state is changed when the project moved under it.
TEST_F(SteelResults, TheCalculationStateGoesWithTheRows)
{
    using State = CComponentCalcState;
    auto save = [](int id, const wchar_t* name, const CComponentCalcState::Verdict& verdict) {
        std::unique_ptr<NDataModelDataSet> rows(CAccessComponentsGjTable::NewResultDataSet());
        AddRow(*rows, name, L"C", 25, 2, 50.44, L"0");
        return CComponentGjManager::SetCalResultDataSet(id, rows.get(), verdict);
    };
    const char* const states = "SELECT com_id, state, reason FROM component_calc ORDER BY com_id";

    ASSERT_EQ(save(1, L"a", {State::kWhole, CString(), nullptr, CString()}), 1);
    ASSERT_EQ(CAccessGraphicsResultTable::Instance()->InsertResult(
                  std::unique_ptr<NDataModelDataSet>(CAccessGraphicsResultTable::Instance()->GetEmptyDataSet()).get(),
                  {2, 3}, {State::kShort, L"1 rule-script run failed", nullptr, CString()}),
              1);
    EXPECT_EQ(Query(states), L"1|whole|;2|short|1 rule-script run failed;3|short|1 rule-script run failed");

    // Refused, but the rows stay: so does the state they were saved with.
    Fixture("CREATE TEMP TRIGGER refuse BEFORE INSERT ON result_row WHEN NEW.GJLB = 'boom' "
            "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    EXPECT_EQ(save(1, L"boom", {State::kRefused, L"why", nullptr, CString()}), 0);
    ASSERT_EQ(Project()->BeginBatch(), 1);
    EXPECT_EQ(save(2, L"boom", {State::kRefused, L"why", nullptr, CString()}), 1);
    std::vector<std::pair<long long, CString>> unsaved;
    EXPECT_EQ(Project()->CommitBatch(unsaved), 0);
    EXPECT_EQ(Query(states), L"1|whole|;2|short|1 rule-script run failed;3|short|1 rule-script run failed");

    // The prints stored are those taken before the read, not those of the save.
    const CInputFingerprint::Taken taken = CInputFingerprint::Take(*Project(), {2});
    Fixture("INSERT INTO component_parm (com_id, parmname, parmvalue) VALUES (2, 'lae', '40')");
    EXPECT_EQ(save(2, L"b", {State::kRefused, L"why", &taken, CString()}), 1);
    std::string today;
    ASSERT_TRUE(CInputFingerprint::Compute(*Project(), 2, today));
    EXPECT_EQ(Narrow(Query("SELECT inputs FROM component_calc WHERE com_id = 2")), *taken.Find(2));
    std::vector<int> own, wide;
    CInputFingerprint::Differences(*taken.Find(2), today, own, wide);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_STREQ(CInputFingerprint::Groups()[static_cast<size_t>(own[0])].key, "parms");
    EXPECT_TRUE(wide.empty());
    // Taken after another program committed, under data read before: changed.
    CInputFingerprint::Taken moved = CInputFingerprint::Take(*Project(), {3});
    moved.moved = true;
    EXPECT_EQ(save(3, L"c", {State::kWhole, CString(), &moved, CString()}), 1);

    EXPECT_EQ(save(1, L"c", {}), 1);
    EXPECT_EQ(Query(states), L"2|refused|why;3|changed|");
}

namespace {

// A save keeps a print of the rows it leaves its component, in both result
// tables: bill and results see every row another program changed, added or
// deleted since, whatever the column, and not the rows written again as they
// were, a VACUUM, nor the rows of another component.
TEST_F(SteelResults, TheRowsASaveLeftAreVouchedForByTheirPrint)
{
    using State = CComponentCalcState;
    std::unique_ptr<NDataModelDataSet> plane(CAccessComponentsGjTable::NewResultDataSet());
    AddRow(*plane, L"kept", L"C", 12, 4, 4.2, L"2");
    AddRow(*plane, L"bottom", L"C", 25, 2, 50.44, L"0");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(1, plane.get(), {State::kWhole, CString(), nullptr, CString()}), 1);
    std::unique_ptr<NDataModelDataSet> drawn(CAccessGraphicsResultTable::Instance()->GetEmptyDataSet());
    AddRow(*drawn, L"drawn", L"C", 12, 4, 4.2, L"1");
    drawn->SetAsInteger(CGraphicsResult::floorid, 1, 20);
    drawn->SetAsInteger(CGraphicsResult::comid, 1, 2);
    drawn->SetAsString(CGraphicsResult::cadhandle, 1, L"1A2");
    ASSERT_EQ(CAccessGraphicsResultTable::Instance()->InsertResult(drawn.get(), {2}, {State::kWhole, CString(), nullptr, CString()}),
              1);

    // Which of components 1 and 2 have rows their save did not leave, by
    // one component and by all at once.
    auto changed = [&]() {
        std::vector<CProjectReport::CalcState> all, one;
        EXPECT_EQ(CProjectReport::ListCalcStates(*Project(), all, 0), 1);
        std::string text;
        for (const auto& c : all) {
            EXPECT_EQ(CProjectReport::ListCalcStates(*Project(), one, c.id), 1);
            EXPECT_EQ(one.at(0).rowsChanged, c.rowsChanged) << c.id;
            if (c.rowsChanged) text += std::to_string(c.id) + " ";
        }
        return text;
    };
    ASSERT_EQ(changed(), "");

    // Every column of each table, given another value in one row (a number
    // one more, a text one letter longer, NULL a value): only a drawn row's
    // own id changes no print.
    int columns = 0;
    for (const auto& [table, id] : {std::pair<std::string, int>{"result_row", 1}, {"graphic_result_row", 2}}) {
        std::vector<std::string> names;
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(Project()->Handle(), ("SELECT name FROM pragma_table_info('" + table + "')").c_str(),
                                     -1, &st, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        const std::string component = table == "result_row" ? "com_id" : "comid";
        for (const std::string& column : names) {
            ++columns;
            const std::string c = "\"" + column + "\"";
            Fixture("SAVEPOINT a");
            Fixture(("UPDATE " + table + " SET " + c + " = CASE WHEN typeof(" + c + ") IN ('integer', 'real') THEN " + c +
                     " + 1 ELSE COALESCE(" + c + ", '') || 'x' END WHERE " + component + " = " + std::to_string(id) +
                     " AND rowid = (SELECT max(rowid) FROM " + table + ")")
                        .c_str());
            // Moved to the next component: 2 has a state of its own, 3 none.
            const bool ownId = table == "graphic_result_row" && column == "id";
            const std::string expected = ownId ? "" : column == "com_id" ? "1 2 " : std::to_string(id) + " ";
            EXPECT_EQ(changed(), expected) << table << "." << column;
            Fixture("ROLLBACK TO a; RELEASE a");
        }
    }
    EXPECT_GE(columns, 60);

    // Rows added, deleted, moved to another component, or of result type "2"
    // changed, are named; their component's alone.
    for (const char* edit : {"INSERT INTO result_row (com_id, row_no, GJLB) VALUES (1, 3, 'added')",
                             "DELETE FROM result_row WHERE com_id = 1 AND row_no = 2",
                             "UPDATE result_row SET GS = 40 WHERE com_id = 1 AND resulttype = '2'",
                             "UPDATE result_row SET ZZ = 0 WHERE com_id = 1",
                             "UPDATE component_calc SET rows_print = NULL WHERE com_id = 1"}) {
        Fixture("SAVEPOINT a");
        Fixture(edit);
        EXPECT_EQ(changed(), "1 ") << edit;
        Fixture("ROLLBACK TO a; RELEASE a");
    }

    // Written again as they were: every value, the whole rows anew (the drawn
    // row under a new id), the file rebuilt. Rows of a component with no
    // state are no one's to vouch for.
    Fixture("UPDATE result_row SET GJLB = GJLB, ZJ = ZJ, GS = 2, JTParms = JTParms WHERE row_no = 2; "
            "UPDATE result_row SET GS = 4.0 WHERE row_no = 1; "
            "CREATE TEMP TABLE g AS SELECT * FROM graphic_result_row; DELETE FROM graphic_result_row; "
            "UPDATE temp.g SET id = id + 100; INSERT INTO graphic_result_row SELECT * FROM temp.g; DROP TABLE temp.g; "
            "CREATE TEMP TABLE r AS SELECT * FROM result_row; DELETE FROM result_row; "
            "INSERT INTO result_row SELECT * FROM temp.r ORDER BY row_no DESC; DROP TABLE temp.r; "
            "INSERT INTO result_row (com_id, row_no, GJLB) VALUES (3, 1, 'never calculated')");
    Fixture("VACUUM");
    EXPECT_EQ(changed(), "");
    EXPECT_EQ(Query("SELECT count(*) FROM graphic_result_row WHERE id > 100"), L"1");
}

} // namespace
