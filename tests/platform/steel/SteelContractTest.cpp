// What the calculation reads from the service's data sets and writes into its
// result rows, checked against the service itself: the field names the callers
// read (and, where they read numbers, the field types), the result row as the
// contexts write it, and the component's own lap-form settings.
#include <gtest/gtest.h>
#include <memory>
#include "platform/base/CParms.h"
#include "platform/steel/SteelService.h"
#include "platform/table/NDataModelDataSet.h"
#include "SteelTestSupport.h"

using steeltest::Narrow;

namespace {

const char kProject[] = R"SQL(
INSERT INTO floor (id, lcmc) VALUES (10, '1'), (20, '2~3');
INSERT INTO component (id, com_type, floor_id) VALUES (1, 111, 10), (2, 211, 20), (3, 524, 10);
INSERT INTO component_vector (com_id, seq, parmname, parmvalue) VALUES (3, 1, 'H', '600');
INSERT INTO component_attr (com_id, seq, name, value) VALUES (3, 1, 'width', '1200');
INSERT INTO lap_form (floor_id, com_type, seq, zjfw, value) VALUES (10, 111, 1, '6-40', '1');
INSERT INTO rebar_setting (family, parmname, parmvalue) VALUES (0, 'MG1', '35*d');
)SQL";

class SteelContract : public steeltest::ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Fixture(kProject);
    }
};

// A field the callers read; type 0 when they read it as text only.
struct Read
{
    const wchar_t* field;
    int type;
};

const int kInt = NDataModelBaseDataSet::FT_INTEGER;
const int kReal = NDataModelBaseDataSet::FT_FLOAT;

void ExpectFields(NDataModelDataSet* ds, const char* source, std::initializer_list<Read> reads)
{
    ASSERT_NE(ds, nullptr) << source;
    for (const Read& r : reads) {
        const int col = ds->GetColNum(r.field);
        EXPECT_GE(col, 0) << source << " lacks " << Narrow(r.field);
        if (col >= 0 && r.type) {
            EXPECT_EQ(ds->GetFieldType(col), r.type) << source << "." << Narrow(r.field);
        }
    }
}

} // namespace

TEST_F(SteelContract, EveryFieldTheCallersReadByNameIsThere)
{
    // The result row of every context: the columns they write, with the types
    // the later steps (merges, folds, the bill) read them as.
    const std::initializer_list<Read> resultRow = {
        {L"GJLB", 0}, {L"GJJB", 0}, {L"ZJ", kReal}, {L"GS", kReal}, {L"JSGS", 0}, {L"JTGS", kInt},
        {L"DJ", 0}, {L"CD", kReal}, {L"ZZ", kReal}, {L"GSMS", 0}, {L"TH", kInt}, {L"JT", kInt},
        {L"JTParms", 0}, {L"JTFormula", 0}, {L"WG", 0}, {L"GJLX", 0}, {L"TQD", 0}, {L"INDEX0", kInt},
        {L"Index1", kInt}, {L"INDEX2", kInt}, {L"resulttype", 0}, {L"DJXS", kInt}, {L"errortype", 0},
        {L"cc", kInt}, {L"ccAmount", kInt}};

    std::unique_ptr<NDataModelDataSet> owned(CAccessComponentsGjTable::NewResultDataSet());
    ExpectFields(owned.get(), "new result set", resultRow);
    ExpectFields(CAccessComponentsGjTable::Instance()->GetCalResultDataSet(1), "stored result set", resultRow);

    owned.reset(CAccessGraphicsResultTable::Instance()->GetEmptyDataSet());
    ExpectFields(owned.get(), "graphic result set", resultRow);
    ExpectFields(owned.get(), "graphic result set",
                 {{CGraphicsResult::floorid, kInt}, {CGraphicsResult::comid, kInt}, {CGraphicsResult::cadhandle, 0},
                  {L"Positions", 0}, {L"TopAxis", kInt}, {L"ButtonAxis", kInt}, {L"LeftAxis", kInt},
                  {L"RightAxis", kInt}});

    ExpectFields(CAccessFloorTable::Instance()->GetFloorDataSet(), "floors", {{L"id", kInt}, {L"lcmc", 0}});
    ExpectFields(CAccessGJSetupTable::Instance()->Get_GJSetup_DataSet(), "rebar setup",
                 {{L"combinedzs", 0}, {L"combinedType", 0}});
    ExpectFields(CAccessWpTable::Instance()->GetWPDataSet(), "pile meshes",
                 {{L"parmtype", 0}, {L"parmName", 0}, {L"ParmValue", 0}, {L"DataType", kInt}});

    owned.reset(CComsContainer::Instance()->GetComponentFullGJSX(1));
    ExpectFields(owned.get(), "attribute rows",
                 {{CComParmsSet::parmname, 0}, {CComParmsSet::parmvalue, 0}, {CComParmsSet::parmtype, kInt},
                  {CComParmsSet::InvalidMsg, 0}, {CComParmsSet::Hide, kInt}, {CComParmsSet::SubComType, kInt},
                  {L"DataType", kInt}, {L"exp", 0}, {L"parmvalue", 0}});

    // Both parameter readers serve both row kinds (names ignore case).
    const std::initializer_list<Read> parmRows = {{L"parmname", 0}, {L"parmvalue", 0}, {L"parmName", 0},
                                                   {L"ParmValue", 0}, {L"DataType", kInt}};
    ExpectFields(CAccessComponentsTable::Instance()->GetVectorParms(3), "vector rows", parmRows);
    ExpectFields(CAccessComponentsTable::Instance()->GetVectorParms(3), "vector rows", {{L"msginfo", 0}});
    owned.reset(CManageVectorGraph::Instance()->GetBzctPamrs(3));
    ExpectFields(owned.get(), "standard cap rows", parmRows);
    ExpectFields(CAccessComponentsTable::Instance()->GetComAttributes(3), "attributes",
                 {{L"parmName", 0}, {L"ParmValue", 0}});

    owned.reset(CQvSpecialDataSet::GetQTGJDataSet());
    ExpectFields(owned.get(), "other stirrups",
                 {{L"th", kInt}, {L"gj", 0}, {L"JTParms", 0}, {L"JTFormula", 0}, {L"xl", kInt}});

    // The lap-form text loads into the callers' own two-field set.
    NDataModelDataSet laps;
    laps.AddField(L"ZJFW", 15, 0);
    laps.AddField(L"Value", 15, 0);
    ASSERT_TRUE(laps.LoadDataSetXMLBuf(CQvSpecialDataSet::GetDjxs(10, 111), 0));
    ASSERT_EQ(laps.GetRowCount(), 1);
    EXPECT_EQ(laps.GetAsString(L"ZJFW", 1), L"6-40");
    EXPECT_EQ(laps.GetAsString(L"Value", 1), L"1");
}

TEST_F(SteelContract, AResultRowWrittenAsTheContextsWriteItComesBackAsWritten)
{
    // The contexts write every column as the script's text (cc and ccAmount as
    // integers); a saved and reloaded row reads back the same texts.
    struct Cell
    {
        const wchar_t* column;
        const wchar_t* written;
        const wchar_t* read;
    };
    const Cell cells[] = {
        {L"GJLB", L"1.上部通长筋1", L"1.上部通长筋1"}, {L"GJJB", L"C", L"C"}, {L"ZJ", L"25", L"25"},
        {L"GS", L"0.5", L"0.5"}, {L"JSGS", L"7200-2*25+15*d", L"7200-2*25+15*d"}, {L"JTGS", L"2", L"2"},
        {L"DJ", L"2*35*d", L"2*35*d"}, {L"CD", L"3523.5", L"3523.5"}, {L"ZZ", L"13.587", L"13.587"},
        {L"GSMS", L"", L""}, {L"TH", L"195", L"195"}, {L"JT", L"195", L"195"},
        {L"JTParms", L"<DataSet/>", L"<DataSet/>"}, {L"JTFormula", L"2*(B+H)", L"2*(B+H)"},
        {L"WG", L"6.25*d", L"6.25*d"}, {L"GJLX", L"", L""}, {L"TQD", L"C30", L"C30"},
        {L"INDEX0", L"10101", L"10101"}, {L"INDEX1", L"1", L"1"}, {L"INDEX2", L"1", L"1"},
        {L"resulttype", L"0", L"0"}, {L"DJXS", L"1", L"1"}, {L"errortype", L"0", L"0"},
    };
    NDataModelDataSet* results = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(1);
    ASSERT_NE(results, nullptr);
    const int row = results->InsertRow(0);
    for (const Cell& c : cells)
        EXPECT_EQ(results->SetAsString(c.column, row, c.written), 1) << Narrow(c.column);
    results->SetAsInteger(L"cc", row, 10);
    results->SetAsInteger(L"ccAmount", row, 2);
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(1, results), 1) << Narrow(Project()->GetLastError());

    results = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(1);
    ASSERT_EQ(results->GetRowCount(), 1);
    for (const Cell& c : cells)
        EXPECT_EQ(results->GetAsString(c.column, 1), c.read) << Narrow(c.column);
    EXPECT_EQ(results->GetAsInteger(L"cc", 1), 10);
    EXPECT_EQ(results->GetAsInteger(L"ccAmount", 1), 2);
}

TEST_F(SteelContract, AComponentsOwnLapFormSettingsAreReadUnderOneName)
{
    // A project stores a component's own lap-form settings as its parameter
    // "DJXS" (the wizard calculations read that name as written); the
    // plane-notation contexts read them through CComParmsSet_ParmName::DJXS.
    NDataModelDataSet own;
    own.AddField(L"ZJFW", 15, 0);
    own.AddField(L"Value", 15, 0);
    own.SetAsString(L"ZJFW", own.InsertRow(0), L"6-40");
    own.SetAsString(L"Value", 1, L"3");
    CString xml;
    own.SaveDataSetXMLBuf(xml);
    ASSERT_TRUE(Project()->Exec(L"INSERT INTO component_parm (com_id, parmname, parmvalue, datatype, parmtype) "
                                L"VALUES (1, 'DJXS', '" + xml + L"', 1, 3), (2, 'DJXS', '', 1, 3)"))
        << Narrow(Project()->GetLastError());

    struct Case
    {
        int comId;
        const wchar_t* table;   // the lap-form table the contexts build from it
    };
    for (const Case& c : {Case{1, L"6-40$3"}, Case{2, L""}}) {
        CParms* parms = CAccessComponentsGjTable::Instance()->GetComponentParms(c.comId);
        ASSERT_NE(parms, nullptr);
        ASSERT_NE(parms->GetParm(CComParmsSet_ParmName::DJXS), nullptr) << c.comId;
        std::unique_ptr<NDataModelDataSet> rows(CComsContainer::Instance()->GetComponentFullGJSX(c.comId));
        int found = 0;
        for (int r = 1; r <= rows->GetRowCount(); ++r)
            found += rows->GetAsString(CComParmsSet::parmname, r) == CComParmsSet_ParmName::DJXS;
        EXPECT_EQ(found, 1) << c.comId;

        NDataModelDataSet laps;
        laps.AddField(L"ZJFW", 15, 0);
        laps.AddField(L"Value", 15, 0);
        CString table;
        if (laps.LoadDataSetXMLBuf(parms->GetValue(CComParmsSet_ParmName::DJXS), 0))
            for (int r = 1; r <= laps.GetRowCount(); ++r)
                table += (r > 1 ? L";" : L"") + laps.GetAsString(L"ZJFW", r) + L"$" + laps.GetAsString(L"Value", r);
        EXPECT_EQ(table, c.table) << c.comId;
    }
}

TEST_F(SteelContract, ACalculationsSetsStayWhileOtherComponentsAreAsked)
{
    // Only the components asked for last keep their sets, but the one being
    // calculated stays valid while the calculation looks at a few others.
    Fixture("INSERT INTO component (id, com_type) VALUES (11, 111), (12, 111), (13, 111), (14, 111), (15, 111), "
            "(16, 111), (17, 111), (18, 111), (19, 111);"
            "INSERT INTO component_input (com_id, row_no, field, value) VALUES (1, 1, 'kc', '7200');"
            "INSERT INTO component_vector (com_id, parmname, parmvalue) VALUES (1, 'L', '900');");
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    NDataModelDataSet* input = table->GetInputDataSet(1);
    CParms* parms = table->GetComponentParms(1);
    NDataModelDataSet* results = table->GetCalResultDataSet(1);
    NDataModelDataSet* vectors = CAccessComponentsTable::Instance()->GetVectorParms(1);
    ASSERT_TRUE(input && parms && results && vectors);
    results->SetAsString(L"GJLB", results->InsertRow(0), L"kept");
    for (int other = 11; other < 11 + 7; ++other) {
        ASSERT_NE(table->GetInputDataSet(other), nullptr);
        ASSERT_NE(table->GetComponentParms(other), nullptr);
        ASSERT_NE(table->GetCalResultDataSet(other), nullptr);
        CAccessComponentsTable::Instance()->GetVectorParms(other);
        CAccessComponentsTable::Instance()->GetComAttributes(other);
    }
    EXPECT_EQ(input->GetAsString(L"kc", 1), L"7200");
    EXPECT_EQ(parms->GetValue(L"MG1"), L"35*d");
    EXPECT_EQ(results->GetAsString(L"GJLB", 1), L"kept");
    EXPECT_EQ(vectors->GetAsString(L"parmvalue", 1), L"900");
    ASSERT_EQ(CComponentGjManager::SetCalResultDataSet(1, results), 1);
    EXPECT_EQ(table->GetCalResultDataSet(1)->GetAsString(L"GJLB", 1), L"kept");
}
