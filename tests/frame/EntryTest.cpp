// The calculation entry: builder table, the road of both methods, result
// disposal, the caught CSeException and the requests the entry refuses.
#include "FrameFixture.h"

#include <memory>
#include <sqlite3.h>

#include "beam/CPF_LIANGBuilder.h"
#include "column/CPF_ZHUBuilder.h"
#include "graphic/CGraphBuilder.h"
#include "irregular/CPF_YIXINGBuilder.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "tavrin/DizParam.h"
#include "wall/CJLQBuilder.h"
#include "wizard/CXDF_Builder.h"

using namespace frametest;

namespace {

const wchar_t* const kStirrup = L"测试\\默认.js|测试\\箍筋.js";

std::string KindOf(CBizBuilder* b)
{
    if (dynamic_cast<CPF_LIANGBuilder*>(b)) return "beam";
    if (dynamic_cast<CPF_ZHUBuilder*>(b)) return "column";
    if (dynamic_cast<CJLQBuilder*>(b)) return "wall";
    if (dynamic_cast<CPF_YIXINGBuilder*>(b)) return "irregular";
    if (dynamic_cast<CXDF_Builder*>(b)) return "wizard";
    if (dynamic_cast<CGraphBuilder*>(b)) return "graphic";
    return "?";
}

// The component's stored result rows, as the project holds them now.
NDataModelDataSet* Stored(int comId)
{
    return CAccessComponentsGjTable::Instance()->GetCalResultDataSet(comId);
}

std::vector<std::string> Names(NDataModelDataSet* rows)
{
    std::vector<std::string> names;
    for (int r = 1; rows && r <= rows->GetRowCount(); ++r) names.push_back(rows->GetAsString(L"GJLB", r).ToUtf8());
    return names;
}

} // namespace

TEST(BuilderTable, ChoosesTheBuilderByTypeCodeAndMethod)
{
    struct Case { int code; int graphic; const char* kind; };
    const Case cases[] = {
        {111, 0, "beam"},      {134, 1, "beam"},      {125, 0, "beam"},   {124, 0, "wizard"},
        {144, 0, "wizard"},    {144, 1, "beam"},      {141, 0, "wizard"}, {141, 1, "graphic"},
        {211, 0, "column"},    {223, 1, "column"},    {321, 0, "column"}, {216, 1, "graphic"},
        {313, 0, "wall"},      {313, 1, "wall"},      {323, 1, "graphic"},
        {413, 0, "irregular"}, {563, 1, "irregular"}, {811, 0, "wizard"}, {901, 0, "wizard"},
        {901, 1, "graphic"},
    };
    std::unique_ptr<CEntry> entry(new CEntry);
    for (const Case& c : cases) {
        std::unique_ptr<CBizBuilder> builder(entry->GetBuilder(c.code, c.graphic));
        EXPECT_EQ(c.kind, KindOf(builder.get())) << c.code << " graphic " << c.graphic;
        EXPECT_EQ(c.code, builder->m_nComType);
    }
}

TEST(Entry, InstanceAndDisplaySettingsAreClassWide)
{
    NDataModelDataSet shown;
    CComponentExcute::SetShowResult2Dlg(1, &shown);
    CComponentExcute* first = CComponentExcute::Instance();
    EXPECT_EQ(first, CComponentExcute::Instance());
    CComponentExcute::Release();
    EXPECT_EQ(nullptr, CComponentExcute::m_pInstance);
    EXPECT_NE(nullptr, CComponentExcute::Instance());
    EXPECT_EQ(0, CComponentExcute::IsSaveResult2DB());
    EXPECT_EQ(&shown, CComponentExcute::s_pResultDataSet2Dlg);
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    EXPECT_EQ(1, CComponentExcute::IsSaveResult2DB());
}

TEST_F(FrameTest, TypeWithoutCalculationIsReportedAndTouchesNothing)
{
    EXPECT_EQ(0, CComponentExcute::HasCalculation(811, 0));
    EXPECT_EQ(0, CComponentExcute::HasCalculation(901, 0));

    EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateComponent(58, 811));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(CString(L"no calculation for type code 811"), Messages()[0].text);
    // The stored results, of any result type, stay.
    EXPECT_EQ(std::vector<std::string>{"untouched"}, Names(Stored(58)));
    // The cursor comes back all the same.
    EXPECT_EQ(CRecordingHostUi::Arrow, m_ui.Calls().back().kind);

    UseTestBiz();
    EXPECT_EQ(1, CComponentExcute::HasCalculation(811, 0));
}

TEST_F(FrameTest, UnknownComponentIsRefused)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"x", INT_MIN}};
    EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateComponent(999, 111));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(CString(L"not in the project"), Messages()[0].text);
    EXPECT_EQ(nullptr, Stored(999));
}

TEST_F(FrameTest, ComponentMethodWritesNumberedRowsAndSavesThem)
{
    UseTestBiz();
    plan().steps = {
        {0, kStirrup, L"1.箍筋 1", INT_MIN},
        {1, kStirrup, L"2.箍筋 1", INT_MIN},
        {1, kStirrup, L"2.箍筋 2", INT_MIN},
        {0, L"测试\\默认.js|测试\\零根.js", L"零根", INT_MIN},  // count 0: no row
        {2, L"测试\\默认.js|测试\\半根.js", L"半根", INT_MIN},  // count 0.5: a row marked as an error
        {0, L"测试\\默认.js|测试\\坏图.js", L"坏图", INT_MIN},  // a diagram parameter of 0
        {0, L"测试\\默认.js|测试\\错误.js", L"错误", INT_MIN},  // script error: no row
    };
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(57, 111));
    EXPECT_TRUE(Messages().empty());

    NDataModelDataSet* rows = Stored(57);
    ASSERT_NE(nullptr, rows);
    // The rows of result type "2" stay ahead of the new ones; the others are gone.
    EXPECT_EQ((std::vector<std::string>{"keep1", "keep2", "1.箍筋 1", "2.箍筋 1", "2.箍筋 2", "半根", "坏图"}),
              Names(rows));

    // Span 1 had "kc" 0: its length came from "hc" (6000).
    EXPECT_EQ(CString(L"C"), rows->GetAsString(L"GJJB", 3));
    EXPECT_EQ(10, rows->GetAsInteger(L"ZJ", 3));
    EXPECT_EQ(31, rows->GetAsInteger(L"GS", 3));
    EXPECT_EQ(24, rows->GetAsInteger(L"GS", 4));
    EXPECT_EQ(1600, rows->GetAsInteger(L"CD", 3));
    EXPECT_NEAR(31 * 1.6 * 0.617, rows->GetAsFloat(L"ZZ", 3), 1e-9);
    EXPECT_EQ(CString(L"2*(B+H)"), rows->GetAsString(L"JSGS", 3));
    EXPECT_EQ(CString(L"ceil(kc/200)+1"), rows->GetAsString(L"GSMS", 3));
    EXPECT_EQ(1, rows->GetAsInteger(L"TH", 3));
    EXPECT_EQ(1, rows->GetAsInteger(L"JT", 3));
    EXPECT_EQ(CString(L"2*(B+H)"), rows->GetAsString(L"JTFormula", 3));
    EXPECT_EQ(CString(L"10d"), rows->GetAsString(L"WG", 3));
    EXPECT_EQ(CString(L"普通钢筋"), rows->GetAsString(L"GJLX", 3));
    EXPECT_EQ(CString(L"C30"), rows->GetAsString(L"TQD", 3));
    EXPECT_EQ(CString(L"0"), rows->GetAsString(L"resulttype", 3));
    EXPECT_EQ(CString(L"0"), rows->GetAsString(L"errortype", 3));
    EXPECT_EQ(5, rows->GetAsInteger(L"cc", 3));
    EXPECT_EQ(1, rows->GetAsInteger(L"ccAmount", 3));

    // The diagram's parameters as the script left them, sorted by name.
    NDataModelDataSet parms;
    ASSERT_TRUE(parms.LoadDataSetXMLBuf(rows->GetAsString(L"JTParms", 3), 0));
    ASSERT_EQ(2, parms.GetRowCount());
    EXPECT_EQ(CString(L"B"), parms.GetAsString(L"parmName", 1));
    EXPECT_EQ(CString(L"300"), parms.GetAsString(L"ParmValue", 1));
    EXPECT_EQ(CString(L"H"), parms.GetAsString(L"parmName", 2));
    EXPECT_EQ(CString(L"500"), parms.GetAsString(L"ParmValue", 2));

    // Index numbers: (span + 1) * 10000 + kind * 100 + the span's running number.
    const int index0[] = {10701, 20701, 20702, 30701, 10703};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(index0[i], rows->GetAsInteger(L"INDEX0", 3 + i)) << i;
    EXPECT_EQ(7, rows->GetAsInteger(L"INDEX1", 4));
    EXPECT_EQ(2, rows->GetAsInteger(L"INDEX2", 4));

    EXPECT_EQ(CString(L"1"), rows->GetAsString(L"errortype", 6)); // count 0.5
    EXPECT_EQ(CString(L"1"), rows->GetAsString(L"errortype", 7)); // diagram parameter 0

    // The script log: one line per run, the failed one with the engine's error.
    const std::string macroLog = ReadLog("macrolist.log");
    EXPECT_EQ(3, Count(macroLog, "平法宏\\测试\\默认.js|测试\\箍筋.js:"));
    EXPECT_EQ(1, Count(macroLog, "平法宏\\测试\\默认.js|测试\\错误.js:("));
    EXPECT_EQ(1, Count(macroLog, "clock[32]'s sum is ("));
    EXPECT_NE(std::string::npos, ReadLog("CalAnalyse.log").find("ComID : 57,ComType :111"));
}

TEST_F(FrameTest, RuleScriptsTheProjectLacksFailTheirRunAndAreRemembered)
{
    UseTestBiz();
    plan().steps = {
        {0, L"测试\\缺.js|测试\\也缺.js", L"两缺", INT_MIN},              // none exists: the run fails
        {0, L"测试\\默认.js|测试\\缺.js|测试\\箍筋.js", L"一缺", INT_MIN}, // one missing: silent
        {1, kStirrup, L"无缺", INT_MIN},
    };
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(57, 111));
    EXPECT_EQ((std::vector<std::string>{"keep1", "keep2", "一缺", "无缺"}), Names(Stored(57)));
    EXPECT_EQ(1, Count(ReadLog("macrolist.log"),
                       "平法宏\\测试\\缺.js|测试\\也缺.js:(rule script not found: "
                       "构件法\\平法宏\\测试\\缺.js|测试\\也缺.js)\r\n"));

    // Each key once, in the order first asked (after the shared scripts this
    // project lacks too).
    std::vector<std::string> missing;
    for (const CString& key : CAccessMacrosTable::Instance()->GetMissingKeys())
        if (key.Find(L"测试") != -1) missing.push_back(key.ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"构件法\\平法宏\\测试\\缺.js", "构件法\\平法宏\\测试\\也缺.js"}), missing);
}

TEST_F(FrameTest, ScriptLogKeepsTheRunWithAHeaderPerComponent)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"1.箍筋 1", INT_MIN}};
    CComponentExcute* entry = CComponentExcute::Instance();
    ASSERT_EQ(1, entry->ExeCalculateComponent(57, 111));
    EXPECT_NE(0u, ReadLog("macrolist.log").rfind("//", 0)); // the switch was off at the first step
    ASSERT_EQ(1, entry->ExeCalculateComponent(57, 111));
    // Now it was on: the header names the component, and the first call's lines
    // stay, since the log is the whole run's.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(1, Count(log, " ComID : 57,ComType :111 *****************************\r\n")) << log;
    EXPECT_EQ(2, Count(log, "箍筋.js:1.箍筋 1"));

    // A host's new run starts the log afresh.
    CComponentExcute::BeginCalculationRun();
    ASSERT_EQ(1, entry->ExeCalculateComponent(57, 111));
    const std::string fresh = ReadLog("macrolist.log");
    EXPECT_EQ(0u, fresh.rfind("//", 0)) << fresh;
    EXPECT_EQ(1, Count(fresh, "箍筋.js:1.箍筋 1"));
}

TEST_F(FrameTest, DisplayDataSetReceivesTheRowsWhenSavingIsOff)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"1.箍筋 1", INT_MIN}};
    NDataModelDataSet shown;
    shown.AddField(L"GJLB", 15, 0);
    shown.AddField(L"GS", 3, 0);
    shown.SetAsString(L"GJLB", shown.InsertRow(0), L"earlier");

    CComponentExcute::SetShowResult2Dlg(1, &shown);
    EXPECT_EQ(0, CComponentExcute::IsSaveResult2DB());
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(57, 111));
    EXPECT_EQ((std::vector<std::string>{"earlier", "keep1", "keep2", "1.箍筋 1"}), Names(&shown));
    EXPECT_EQ(31, shown.GetAsInteger(L"GS", 4));
    // Nothing reached the project.
    EXPECT_EQ((std::vector<std::string>{"keep1", "old0", "keep2", "old1"}), Names(Stored(57)));

    // Saving off and no display set: the rows go nowhere.
    CComponentExcute::SetShowResult2Dlg(1, nullptr);
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(57, 111));
    EXPECT_EQ(4, shown.GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"keep1", "old0", "keep2", "old1"}), Names(Stored(57)));
}

TEST_F(FrameTest, CaughtExceptionStillSavesTheRowsAndAnswersZero)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"1.箍筋 1", INT_MIN}, {1, kStirrup, L"2.箍筋 1", INT_MIN}};
    plan().throwAt = 1;
    EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateComponent(57, 111));

    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(CString(L"钢筋计算中断"), Messages()[0].text);
    EXPECT_EQ(MB_ICONERROR, Messages()[0].type & MB_ICONMASK);
    const std::string errors = ReadLog("error.log");
    EXPECT_EQ(1, Count(errors, "ComID : 57,ComType :111\r\n钢筋计算中断"));
    EXPECT_EQ((std::vector<std::string>{"keep1", "keep2", "1.箍筋 1"}), Names(Stored(57)));
    EXPECT_EQ(CRecordingHostUi::Arrow, m_ui.Calls().back().kind);
}

TEST_F(FrameTest, FailedSaveIsNotReportedAsSuccess)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"1.箍筋 1", INT_MIN}};
    plan().breakSave = true;
    EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateComponent(57, 111));
    ASSERT_EQ(1u, Messages().size());
    // The message says what failed, and carries no log header: its host names the component.
    EXPECT_EQ(0, Messages()[0].text.Find(L"the results were not saved: "));
    EXPECT_EQ((std::vector<std::string>{"keep1", "old0", "keep2", "old1"}), Names(Stored(57)));
}

namespace {

struct GraphicRow
{
    std::string name, handle, positions;
    int floor, com, top;
};

std::vector<GraphicRow> GraphicRows()
{
    std::vector<GraphicRow> rows;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(CProjectDatabase::Instance()->Handle(),
                       "SELECT GJLB, floorid, comid, cadhandle, ifnull(Positions, ''), ifnull(TopAxis, -1), resulttype "
                       "FROM graphic_result_row ORDER BY id",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(st, 3)),
                        reinterpret_cast<const char*>(sqlite3_column_text(st, 4)), sqlite3_column_int(st, 1),
                        sqlite3_column_int(st, 2), sqlite3_column_int(st, 5)});
    }
    sqlite3_finalize(st);
    return rows;
}

CString PositionXml()
{
    NDataModelDataSet positions;
    DizParam::GjPosInfoParam::InitParmsData(&positions);
    const struct { int floor; const wchar_t* handle; const wchar_t* text; int axis; } rows[] = {
        {5, L"A2", L"1/A-B", 12}, {6, L"B1", L"2/C", 21}};
    for (const auto& p : rows) {
        const int r = positions.InsertRow(0);
        positions.SetAsInteger(L"floorId", r, p.floor);
        positions.SetAsString(L"handle", r, p.handle);
        positions.SetAsString(L"Positions", r, p.text);
        positions.SetAsInteger(L"TopAxis", r, p.axis);
    }
    CString xml;
    positions.SaveDataSetXMLBuf(xml);
    return xml;
}

} // namespace

TEST_F(FrameTest, GraphicMethodStampsOneRowPerHandleAndReleasesTheInput)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"g5", 5}, {0, kStirrup, L"g6", 6}};
    bool deleted = false;
    NDataModelDataSet* input = new CWatchedDataSet(&deleted);
    input->AddField(L"kc", 15, 0);
    input->SetAsString(L"kc", input->InsertRow(0), L"3800");
    CParms host;
    host.Add(DizParam::GjPosInfoParam::GJPOSINFOPARMS, PositionXml());

    CalHeaderInfo_ lower, upper;
    lower.ComID = 57;
    lower.FloorID = 5;
    lower.Handles = L"A1;A2";
    upper.ComID = 69;
    upper.FloorID = 6;
    upper.Handles = L"B1;"; // a stray separator stamps no row on an empty handle
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics({lower, upper}, input, host));
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(Messages().empty());

    const std::vector<GraphicRow> rows = GraphicRows();
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("g5", rows[0].name);
    EXPECT_EQ("A1", rows[0].handle);
    EXPECT_EQ(5, rows[0].floor);
    EXPECT_EQ(57, rows[0].com);
    EXPECT_EQ("", rows[0].positions); // A1 has no position row
    EXPECT_EQ(-1, rows[0].top);
    EXPECT_EQ("g5", rows[1].name);
    EXPECT_EQ("A2", rows[1].handle);
    EXPECT_EQ("1/A-B", rows[1].positions);
    EXPECT_EQ(12, rows[1].top);
    EXPECT_EQ("g6", rows[2].name);
    EXPECT_EQ("B1", rows[2].handle);
    EXPECT_EQ(6, rows[2].floor);
    EXPECT_EQ(69, rows[2].com);
    EXPECT_EQ("2/C", rows[2].positions);
}

TEST_F(FrameTest, GraphicRequestsWithoutHeaderOrHandleAreRefused)
{
    UseTestBiz();
    plan().steps = {{0, kStirrup, L"g", INT_MIN}};
    CalHeaderInfo_ noHandle;
    noHandle.ComID = 57;
    noHandle.FloorID = 5;
    struct Case { std::vector<CalHeaderInfo_> headers; const wchar_t* handles; const wchar_t* message; };
    const Case cases[] = {
        {{}, L"", L"graphic calculation without a component header"},
        {{noHandle}, L"", L"no CAD handle"},
        {{noHandle}, L";;", L"no CAD handle"},
        {{noHandle}, L"  ", L"no CAD handle"},
        {{noHandle}, L" ;\t; ", L"no CAD handle"},
    };
    for (Case c : cases) {
        for (CalHeaderInfo_& h : c.headers) h.Handles = c.handles;
        m_ui.Clear();
        bool deleted = false;
        EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateGraphics(c.headers, new CWatchedDataSet(&deleted), CParms()));
        EXPECT_TRUE(deleted);
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ(CString(c.message), Messages()[0].text);
    }
    bool deleted = false;
    EXPECT_EQ(0, CComponentExcute::Instance()->ExeCalculateGraphics(noHandle, new CWatchedDataSet(&deleted), CParms()));
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(GraphicRows().empty());
}

namespace {
// Notes the type code asked for and leaves the choice to the table.
class CTypeRecorder : public CBuilderMaker
{
public:
    CBizBuilder* Make(int comType, int) override
    {
        asked = comType;
        return nullptr;
    }
    int asked = 0;
};
} // namespace

TEST_F(FrameTest, ColumnKindOfTheDrawingDecidesTheTypeCode)
{
    CTypeRecorder recorder;
    CBuilderMaker* const before = CBuilderMaker::Install(&recorder);
    struct Case { const wchar_t* kind; int type; };
    const Case cases[] = {{L"3", 212}, {L"2", 213}, {L"1", 211}};
    for (const Case& c : cases) {
        CalHeaderInfo_ header;
        header.ComID = 61;
        header.FloorID = 5;
        header.Handles = L"C1";
        CParms host;
        host.Add(DizParam::ZhuParam::ZHUTYPE_G, c.kind);
        recorder.asked = 0;
        CComponentExcute::Instance()->ExeCalculateGraphics(header, new NDataModelDataSet, host);
        EXPECT_EQ(c.type, recorder.asked) << CString(c.kind).ToUtf8();
    }
    CBuilderMaker::Install(before);
}
