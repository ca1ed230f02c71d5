// The data accesses of both methods and the project lookups.
#include "FrameFixture.h"

#include <algorithm>
#include <memory>
#include <vector>
#include <sqlite3.h>

#include "frame/CBizDataAccess_Com.h"
#include "frame/CBizDataAccess_Graph.h"
#include "platform/mfc/Blanks.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "tavrin/DizParam.h"

using namespace frametest;

namespace {

std::vector<std::string> ValuesOf(const CParms& parms, const CString& name)
{
    std::vector<std::string> values;
    for (CParm* p : parms)
        if (p->GetParmName() == name) values.push_back(p->GetParmValue().ToUtf8());
    return values;
}

CalHeaderInfo_ Header(int comId, int floorId, const wchar_t* handles)
{
    CalHeaderInfo_ h;
    h.ComID = comId;
    h.FloorID = floorId;
    h.Handles = handles;
    return h;
}

} // namespace

TEST(Remaps, CodesOfSettingsAndColumnMessages)
{
    const int xtl[][2] = {{10101, 3}, {10201, 3}, {11302, 2}, {10103, 1}, {11304, 4}, {10208, 5}, {10205, 10205}, {0, 0}};
    for (const auto& c : xtl) EXPECT_EQ(c[1], CBizDataAccess::RemapStrxtl(c[0])) << c[0];

    const int types[][2] = {{2, 2}, {5, 2}, {3, 3}, {1, 1}, {4, 1}, {0, 1}};
    for (const auto& c : types) EXPECT_EQ(c[1], CBizDataAccess::ToParmType(c[0])) << c[0];

    const wchar_t* messages[][2] = {
        {L"20251|<DataSet/>", L"20002|<DataSet/>"},
        {L"20150|x", L"20001|x"},
        {L"20353|", L"20004|"},
        {L"20999|x", L"20999|x"},
        {L"20251", L"20251"},           // one part: as it came
        {L"20251|a|b", L"20251|a|b"},   // three parts: as it came
        {L"", L""},                     // nothing to map
    };
    for (const auto& m : messages) EXPECT_EQ(CString(m[1]), CBizDataAccess::RemapZdjqjMsg(m[0])) << CString(m[0]).ToUtf8();
}

TEST_F(FrameTest, ComponentParameterListFromAttributeRows)
{
    std::unique_ptr<CParms> parms(CBizDataAccess::GetComParms(59));
    EXPECT_EQ((std::vector<std::string>{"C-bhc+200"}), ValuesOf(*parms, L"bjmwzcd"));
    EXPECT_EQ((std::vector<std::string>{"20105"}), ValuesOf(*parms, L"Graphicbjmwzcd"));
    EXPECT_EQ(nullptr, parms->GetParm(L"material"));
    EXPECT_EQ(nullptr, parms->GetParm(L"subhidden")); // hidden, of a sub-component
    EXPECT_NE(nullptr, parms->GetParm(L"ownhidden")); // hidden, but the component's own

    CParm* copy = parms->GetParm(L"Graphicbjmwzcd");
    EXPECT_EQ(CString(L"$parm=$value;"), copy->GetInsertExpress());
    EXPECT_EQ(CString(L"20105"), copy->GetInsertValue());
    EXPECT_EQ(2, copy->GetType());
    EXPECT_EQ(3, parms->GetParm(L"dtype3")->GetType());
    EXPECT_EQ(2, parms->GetParm(L"dtype5")->GetType());
    // A column's hanger-bar setting "1": its message code is remapped.
    EXPECT_EQ(CString(L"20002|<DataSet/>"), parms->GetParm(L"zdjqj")->GetInvalidMsg());

    std::unique_ptr<CParms> beam(CBizDataAccess::GetComParms(70));
    EXPECT_EQ(CString(L"4"), beam->GetValue(L"xtl"));
    EXPECT_EQ(nullptr, beam->GetParm(L"Graphicbjmwzcd"));

    std::unique_ptr<CParms> unknown(CBizDataAccess::GetComParms(999));
    ASSERT_NE(nullptr, unknown);
    EXPECT_EQ(0, unknown->GetCount());
}

TEST_F(FrameTest, ComponentAccessRepairsSpanLengthsOnItsOwnCopy)
{
    // Span 3 without a length of either kind.
    ASSERT_EQ(1, CProjectDatabase::Instance()->Exec(
                     L"UPDATE component_input SET value = '' WHERE com_id = 57 AND row_no = 3 AND field = 'kc'"));
    CBizDataAccess_Com access(57, 111);
    EXPECT_EQ(1, access.GetCalMode());
    EXPECT_EQ(111, access.GetComType());
    EXPECT_EQ(CString(L"ComID : 57,ComType :111"), access.Describe());
    EXPECT_EQ(5, access.GetFloorId());
    EXPECT_EQ(5, access.GetFloorIdOf(12345));

    NDataModelDataSet* input = access.GetInputDataSet();
    ASSERT_NE(nullptr, input);
    EXPECT_EQ(input, access.GetInputDataSet());
    EXPECT_EQ(CString(L"6000"), input->GetAsString(L"kc", 1)); // "0": from "hc"
    EXPECT_EQ(CString(L"4500"), input->GetAsString(L"kc", 2)); // its own
    EXPECT_EQ(CString(L""), input->GetAsString(L"kc", 3));     // nothing to take
    EXPECT_EQ(CString(L"0"), CAccessComponentsGjTable::Instance()->GetInputDataSet(57)->GetAsString(L"kc", 1));
    EXPECT_EQ(access.GetParms(), access.GetParmsOf(3));
}

TEST_F(FrameTest, FoundationBeamsGetTheirExtraParameter)
{
    const struct { int type; bool ctpzgj; } cases[] = {{131, true}, {132, true}, {133, false}, {144, false}};
    for (const auto& c : cases) {
        CBizDataAccess_Com access(60, c.type);
        CParms* parms = access.GetParms();
        CParm* last = parms->GetAt(parms->GetCount() - 1);
        EXPECT_EQ(c.ctpzgj, last->GetParmName() == L"ctpzgj") << c.type;
        if (!c.ctpzgj) continue;
        EXPECT_EQ(CString(L"2"), last->GetParmValue());
        EXPECT_EQ(2, last->GetType());
        EXPECT_EQ(CString(L"$parm=$value;"), last->GetInsertExpress());
        EXPECT_EQ(CString(L"2"), last->GetInsertValue());
        EXPECT_EQ(CString(L"ctpzgj=2;"), last->GetExpression());
    }
}

TEST_F(FrameTest, OldResultsGoOnceAtTheFirstRequest)
{
    CBizDataAccess_Com access(57, 111);
    EXPECT_EQ(1, access.SaveResult({})); // never asked: nothing changes
    NDataModelDataSet* results = access.GetResultDataSet();
    ASSERT_NE(nullptr, results);
    ASSERT_EQ(2, results->GetRowCount());
    EXPECT_EQ(CString(L"keep1"), results->GetAsString(L"GJLB", 1));
    EXPECT_EQ(CString(L"keep2"), results->GetAsString(L"GJLB", 2));
    results->SetAsString(L"resulttype", results->InsertRow(0), L"0");
    EXPECT_EQ(results, access.GetResultDataSet());
    EXPECT_EQ(3, results->GetRowCount());

    CParms vector;
    EXPECT_EQ(0, access.GetVectorParms(vector, 0));
    CBizDataAccess_Com column(61, 211);
    EXPECT_EQ(1, column.GetVectorParms(vector, 0));
    EXPECT_EQ(CString(L"3"), vector.GetValue(L"VectorID_Gj"));
}

TEST_F(FrameTest, GraphicRecordsAreFoundByFloorAndComponent)
{
    bool deleted = false;
    {
        CBizDataAccess_Graph access({Header(61, 5, L"C1"), Header(62, 6, L"C2")}, new CWatchedDataSet(&deleted), CParms());
        EXPECT_EQ(2, access.GetCalMode());
        EXPECT_EQ(211, access.GetComType());
        EXPECT_EQ(61, access.GetComId());
        EXPECT_EQ(CString(L"ComID : 61,ComType :211, Handle = C1"), access.Describe());
        const auto& records = access.GetRecords();
        ASSERT_EQ(2u, records.size());
        EXPECT_EQ(records[1]->pParms, access.GetParmsOf(6));
        EXPECT_EQ(records[0]->pParms, access.GetParmsOf(7));
        EXPECT_EQ(records[0]->pParms, access.GetParms());
        EXPECT_EQ(6, access.GetFloorIdOf(62));
        EXPECT_EQ(-1000, access.GetFloorIdOf(1));
        EXPECT_EQ(5, access.GetFloorId());
        EXPECT_EQ(0, access.SaveResult({})); // no result data set yet
        // Shape parameters by floor: only 61 has any; floor 7 falls back to the first record.
        const int shapes[][2] = {{5, 1}, {6, 0}, {7, 1}};
        for (const auto& s : shapes) {
            CParms out;
            EXPECT_EQ(s[1], access.GetGraphParms(out, s[0], 0)) << s[0];
            EXPECT_EQ(CString(s[1] ? L"3" : L""), out.GetValue(L"VectorID_Gj")) << s[0];
        }
        CParms vector;
        EXPECT_EQ(1, access.GetVectorParms(vector, 0));
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
}

TEST_F(FrameTest, GraphicColumnMergesWhatTheHostSent)
{
    NDataModelDataSet kinds;
    DizParam::ZhuParam::InitParmsData(&kinds);
    const int rows[][2] = {{5, 0}, {6, 1}, {7, 2}};
    for (const auto& r : rows) {
        const int row = kinds.InsertRow(0);
        kinds.SetAsInteger(L"floorId", row, r[0]);
        kinds.SetAsInteger(L"ZLX", row, r[1]);
    }
    CString kindsXml;
    kinds.SaveDataSetXMLBuf(kindsXml);

    CParms host;
    host.Add(DizParam::ZhuParam::ZHUESPPARMS, kindsXml);
    host.Add(L"ISDC", L"1");
    host.Add(L"STRJCHEIGHT", L"1.2");
    host.Add(L"unrelated", L"x");
    NDataModelDataSet* input = new NDataModelDataSet;
    input->AddField(L"cc", 3, 0);
    input->AddField(L"TQD", 15, 0);
    input->AddField(L"bhc", 15, 0);
    input->SetAsInteger(L"cc", input->InsertRow(0), 5);
    input->SetAsInteger(L"cc", input->InsertRow(0), 6);

    CBizDataAccess_Graph access({Header(61, 5, L"C1"), Header(62, 6, L"C2")}, input, host);
    CParms& lower = *access.GetRecords()[0]->pParms;
    CParms& upper = *access.GetRecords()[1]->pParms;
    // Position codes: 11 for kind 0; 20 + the code of "s_dcbzjd" (20113 → 3) for kind 1 on
    // floor 6; 30 + the code of "s_dcjzjd" (20116 → 3) for kind 2 on floor 7, which has no
    // record, so the first record takes it.
    EXPECT_EQ((std::vector<std::string>{"11", "33"}), ValuesOf(lower, L"ZLX"));
    EXPECT_EQ((std::vector<std::string>{"23"}), ValuesOf(upper, L"ZLX"));
    EXPECT_EQ(CString(L"图形法参数柱类型"), upper.GetParm(L"ZLX")->GetCaption());
    EXPECT_EQ(CString(L"1"), lower.GetValue(L"ISDC"));
    EXPECT_EQ(CString(L"1.2"), lower.GetValue(L"STRJCHEIGHT"));
    EXPECT_EQ(nullptr, lower.GetParm(L"unrelated"));
    EXPECT_EQ(nullptr, lower.GetParm(L"qtgj"));
    // Input rows take the concrete grade and cover of their floor's component.
    EXPECT_EQ(CString(L"C40"), input->GetAsString(L"TQD", 1));
    EXPECT_EQ(CString(L"25"), input->GetAsString(L"bhc", 1));
    EXPECT_EQ(CString(L"C30"), input->GetAsString(L"TQD", 2));
    EXPECT_EQ(CString(L""), input->GetAsString(L"bhc", 2));
}

TEST_F(FrameTest, GraphicColumnKindParameters)
{
    {
        CParms host;
        host.Add(DizParam::ZhuParam::ZHUTYPE_G, L"4");
        CBizDataAccess_Graph access(Header(63, 5, L"C"), new NDataModelDataSet, host);
        EXPECT_EQ(215, access.GetComType());
        CParm* kind = access.GetParms()->GetParm(L"XZLX");
        ASSERT_NE(nullptr, kind);
        EXPECT_EQ(CString(L"4"), kind->GetParmValue());
        EXPECT_EQ(2, kind->GetType());
    }
    {
        CParms host;
        host.Add(DizParam::ZhuParam::ZHUTYPE_G, L"2");
        host.Add(DizParam::ZhuParam::IsExistJc_G, L"1");
        host.Add(DizParam::ZhuParam::JCLX, L"3");
        CBizDataAccess_Graph access({Header(71, 5, L"a"), Header(72, 6, L"b")}, new NDataModelDataSet, host);
        EXPECT_EQ(222, access.GetComType());
        EXPECT_EQ(CString(L"3"), access.GetRecords()[0]->pParms->GetValue(L"jclx"));
        EXPECT_EQ(CString(L"3"), access.GetRecords()[1]->pParms->GetValue(L"jclx"));
        EXPECT_EQ(CString(L"1"), access.GetParms()->GetValue(L"IsExistJc_G"));
    }
}

TEST_F(FrameTest, HostParametersByFamily)
{
    struct Case { int comId; const wchar_t* cjgfjs; std::vector<std::string> present; std::vector<std::string> absent; };
    const Case cases[] = {
        {64, L"", {}, {"CJGFJS", "CJBC", "WZCD", "cjlx", "bhc1", "other"}},            // slab, no raft bars
        {64, L"2", {"CJGFJS", "CJBC", "WZCD", "cjlx", "bhc1"}, {"bhc2", "other"}},      // slab with them
        {65, L"", {"CJBC", "other"}, {}},                                               // 428: everything
        {66, L"2", {}, {"CJGFJS", "other"}},                                            // stair: nothing
        {57, L"", {"other", "CJBC"}, {}},                                               // beam: everything
    };
    for (const Case& c : cases) {
        CParms host;
        host.Add(L"CJGFJS", c.cjgfjs);
        host.Add(L"CJBC", L"1");
        host.Add(L"WZCD", L"2");
        host.Add(L"cjlx", L"3");
        host.Add(L"bhc1", L"40");
        host.Add(L"other", L"x");
        CBizDataAccess_Graph access(Header(c.comId, 5, L"h"), new NDataModelDataSet, host);
        for (const std::string& name : c.present)
            EXPECT_NE(nullptr, access.GetParms()->GetParm(CString(name))) << c.comId << " " << name;
        for (const std::string& name : c.absent)
            EXPECT_EQ(nullptr, access.GetParms()->GetParm(CString(name))) << c.comId << " " << name;
    }

    CParms host;
    host.Add(L"other", L"x");
    CBizDataAccess_Graph footing(Header(67, 5, L"f"), new NDataModelDataSet, host);
    CParms* parms = footing.GetParms();
    EXPECT_EQ(CString(L"1800"), parms->GetValue(L"B"));
    EXPECT_EQ(CString(L"独基宽"), parms->GetParm(L"B")->GetCaption());
    EXPECT_EQ(CString(L"2400"), parms->GetValue(L"A"));
    EXPECT_EQ(2, parms->GetParm(L"A")->GetType());
    EXPECT_EQ(CString(L"x"), parms->GetValue(L"other"));
}

TEST_F(FrameTest, StampingCopiesTheRowOncePerFurtherHandle)
{
    NDataModelDataSet positions;
    DizParam::GjPosInfoParam::InitParmsData(&positions);
    const int p = positions.InsertRow(0);
    positions.SetAsString(L"handle", p, L"H1");
    positions.SetAsString(L"Positions", p, L"A/1");
    positions.SetAsInteger(L"TopAxis", p, 1);
    positions.SetAsInteger(L"ButtonAxis", p, 2);
    positions.SetAsInteger(L"LeftAxis", p, 3);
    positions.SetAsInteger(L"RightAxis", p, 4);
    CString xml;
    positions.SaveDataSetXMLBuf(xml);
    CParms host;
    host.Add(DizParam::GjPosInfoParam::GJPOSINFOPARMS, xml);

    CBizDataAccess_Graph access(Header(57, 5, L"H1;H0;H2"), new NDataModelDataSet, host);
    EXPECT_EQ(nullptr, access.GetParms()->GetParm(L"GJPOSINFOPARMS")); // consumed, not a parameter
    NDataModelDataSet* result = access.GetResultDataSet();
    const int row = result->InsertRow(0);
    result->SetAsString(L"GJLB", row, L"箍筋");
    result->SetAsFloat(L"ZZ", row, 12.345);
    EXPECT_EQ(1, access.OnResultRow(row, 9)); // no record on floor 9: the first record
    ASSERT_EQ(3, result->GetRowCount());
    const wchar_t* handles[] = {L"H1", L"H0", L"H2"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(CString(handles[r - 1]), result->GetAsString(L"cadhandle", r));
        EXPECT_EQ(CString(L"箍筋"), result->GetAsString(L"GJLB", r));
        EXPECT_EQ(12.345, result->GetAsFloat(L"ZZ", r));
        EXPECT_EQ(5, result->GetAsInteger(L"floorid", r));
        EXPECT_EQ(57, result->GetAsInteger(L"comid", r));
    }
    EXPECT_EQ(CString(L"A/1"), result->GetAsString(L"Positions", 1));
    EXPECT_EQ(4, result->GetAsInteger(L"RightAxis", 1));
    EXPECT_EQ(2, result->GetAsInteger(L"ButtonAxis", 1));
    // The copies of entities without a position row do not carry H1's position.
    for (int r = 2; r <= 3; ++r) {
        EXPECT_EQ(CString(L""), result->GetAsString(L"Positions", r));
        EXPECT_EQ(CString(L""), result->GetAsString(L"TopAxis", r));
    }
}

// A handle is taken as it is compared: without the blanks at its ends, of
// whichever kind (the one set), and its hex digits the same in either case,
// where the row is stamped and where its position is looked up.
TEST_F(FrameTest, HandlesAreTakenWithoutBlanksAndCase)
{
    NDataModelDataSet positions;
    DizParam::GjPosInfoParam::InitParmsData(&positions);
    const int p = positions.InsertRow(0);
    positions.SetAsString(L"handle", p, L"2F1A");
    positions.SetAsString(L"Positions", p, L"A/1");
    CString xml;
    positions.SaveDataSetXMLBuf(xml);

    std::vector<wchar_t> set;
    for (wchar_t c = 1; c <= 0x10FFFF; ++c)
        if (blanks::IsBlank(c)) set.push_back(c);
    for (wchar_t named : {L' ', L'\t', wchar_t(0x3000)})
        ASSERT_NE(std::find(set.begin(), set.end(), named), set.end()) << int(named);
    for (wchar_t blank : set) {
        SCOPED_TRACE(int(blank));
        const std::wstring b(1, blank);
        CParms host;
        host.Add(DizParam::GjPosInfoParam::GJPOSINFOPARMS, xml);
        const std::wstring handles = b + L"2f1a" + b + L";" + b + L";" + b + b + L"3A0C" + b;
        CBizDataAccess_Graph access(Header(57, 5, handles.c_str()), new NDataModelDataSet, host);
        NDataModelDataSet* result = access.GetResultDataSet();
        EXPECT_EQ(1, access.OnResultRow(result->InsertRow(0), 5));
        ASSERT_EQ(2, result->GetRowCount());
        EXPECT_EQ(CString(L"2f1a"), result->GetAsString(L"cadhandle", 1));
        EXPECT_EQ(CString(L"A/1"), result->GetAsString(L"Positions", 1));
        EXPECT_EQ(CString(L"3A0C"), result->GetAsString(L"cadhandle", 2));
        EXPECT_EQ(CBizDataAccess_Graph::HandleKey((b + L"2f1a").c_str()), CBizDataAccess_Graph::HandleKey(L"2F1A"));
    }
    EXPECT_NE(CBizDataAccess_Graph::HandleKey(L"2F1A"), CBizDataAccess_Graph::HandleKey(L"2F1B"));
}

TEST_F(FrameTest, AttributeRowsAreTranslatedOrRemappedByTheirKind)
{
    // A column (211): references to attributes are resolved, concrete grades of
    // the model mapped; settings of other families and a column message whose
    // setting is not "1" stay as they are.
    const char* sql =
        "INSERT INTO component (id, com_type, floor_id, name) VALUES (80, 211, 5, 'KZ80');"
        "INSERT INTO component_attr (com_id, seq, name, value) VALUES (80, 1, 'zjattr', '22');"
        "INSERT INTO concrete_grade_map (sl_grade, gj_grade) VALUES ('C30', 'C30G');"
        "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, parmtype, invalid_msg) VALUES"
        " (80, 1, 'TQD', 'C30', 1, ''),"
        " (80, 2, 'zj', 'zjattr', 2, ''),"
        " (80, 3, 'hnt', 'C30', 0, ''),"
        " (80, 4, 'sltqd', 'C30', 1, ''),"
        " (80, 5, 'xtl', '11304', 3, ''),"
        " (80, 6, 'zdjqj', '0', 3, '20251|x'),"
        " (80, 7, 'bjmwzcd', '20105', 0, '');";
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(CProjectDatabase::Instance()->Handle(), sql, nullptr, nullptr, nullptr));

    std::unique_ptr<CParms> parms(CBizDataAccess::GetComParms(80));
    const struct { const wchar_t* name; const wchar_t* value; const wchar_t* insertValue; } cases[] = {
        {L"TQD", L"C30G", L"C30"},      // attribute kind, and the grade name: mapped
        {L"zj", L"22", L"zjattr"},      // attribute reference resolved
        {L"hnt", L"C30", L"C30"},       // plain: as stored
        {L"sltqd", L"C30", L"C30"},     // attribute kind, not the grade name: no mapping
        {L"xtl", L"11304", L"11304"},   // beam setting on a column: not remapped
        {L"bjmwzcd", L"20105", L"20105"}, // only type 201 rewrites it
    };
    for (const auto& c : cases) {
        CParm* p = parms->GetParm(c.name);
        ASSERT_NE(nullptr, p) << CString(c.name).ToUtf8();
        EXPECT_EQ(CString(c.value), p->GetParmValue()) << CString(c.name).ToUtf8();
        EXPECT_EQ(CString(c.insertValue), p->GetInsertValue()) << CString(c.name).ToUtf8();
    }
    EXPECT_EQ(CString(L"20251|x"), parms->GetParm(L"zdjqj")->GetInvalidMsg());
    EXPECT_EQ(nullptr, parms->GetParm(L"Graphicbjmwzcd"));
}
