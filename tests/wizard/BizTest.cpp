// The wizard business base: preparation of the working parameters, the
// lap-form table, the floor count, anchorage and figure values.
#include <gtest/gtest.h>
#include <climits>
#include <string>

#include "frame/CBizDataAccess.h"
#include "macro/CMacroImpManager.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/WizardFixture.h"

using tavrintest::MemoryWizardAccess;
using wizardtest::CountOf;
using wizardtest::U;

namespace {

// A subclass that does not handle its type code.
class UnhandledBiz : public CXDF_Biz
{
public:
    int CalcByType() override
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

class WizardBizTest : public wizardtest::WizardFixture
{
protected:
    void Prepare(MemoryWizardAccess& access)
    {
        biz.SetDataAccess(&access);
        biz.Prepare();
    }
    CXDF_Biz biz;
};

CString LapXml()
{
    return L"<DataSet><Field name=\"ZJFW\" type=\"15\"/><Field name=\"Value\" type=\"15\"/>"
           L"<Row><Col name=\"ZJFW\">0-12</Col><Col name=\"Value\">2</Col></Row>"
           L"<Row><Col name=\"ZJFW\">13-50</Col><Col name=\"Value\">3</Col></Row></DataSet>";
}

TEST_F(WizardBizTest, WorkingParametersAfterPreparation)
{
    MemoryWizardAccess access(241, 2);
    access.m_parms.Add(L"d", L"22", L"", 2);
    access.m_parms.Add(L"JB", L"C", L"", 1);
    access.m_parms.Add(L"gs", L"7", L"", 2);
    access.m_parms.Add(L"wg", L"180", L"", 1);
    access.m_parms.Add(L"MG1", L"35*d", L"", 2);
    access.m_parms.Add(L"DJ6", L"48*d", L"", 2);
    access.m_parms.Add(L"GJJSGZ", L"4", L"", 1);
    access.m_parms.Add(L"GJ_rule", L"x", L"", 2);
    access.m_parms.Add(L"GJWG", L"10d", L"", 1);
    access.AddDrawing({{L"d", L"25", 2}, {L"kj2", L"A8@150", 1}, {L"", L"lost", 1}, {L"hd", L"500", 2}});
    Prepare(access);

    struct Row { const wchar_t* name; const char* value; int type; };
    const Row expected[] = {
        {L"d", "25", 2},        // drawing over component over default
        {L"JB", "C", 1},        // component over default
        {L"GJSL", "1", 2},      // default
        {L"jj", "0", 2},
        {L"MGZ", "0", 2},
        {L"gs", "7", 2},        // the component's own, not the template's
        {L"wg", "180", 1},
        {L"kj2", "A8@150", 1},
        {L"hd", "500", 2},
        {L"MG1", "35*d", 1},    // retyped to text
        {L"DJ6", "48*d", 1},
        {L"GJJSGZ", "4", 1},
        {L"GJ_rule", "0", 2},
        {L"GJWG", "10d", 1},
        {L"g_bSuccess", "1", 2}, // template
        {L"expression", "", 1},
        {L"INDEX2", "0", 2},
    };
    CParms& work = biz.GetWorkParms();
    for (const Row& r : expected) {
        const CParm* p = work.GetParm(r.name);
        ASSERT_NE(nullptr, p) << U(r.name);
        EXPECT_EQ(r.value, U(p->GetParmValue())) << U(r.name);
        EXPECT_EQ(r.type, p->GetType()) << U(r.name);
        EXPECT_EQ(1, CountOf(work, r.name)) << U(r.name);
    }
    EXPECT_EQ(nullptr, work.GetParm(L"ZJWG")); // a missing setting is not invented
    EXPECT_EQ(nullptr, work.GetParm(L""));
    EXPECT_EQ("配筋图参数", U(work.GetParm(L"kj2")->GetCaption()));
    // The drawing parameters joined the component's list.
    EXPECT_EQ("A8@150", U(access.m_parms.GetValue(L"kj2")));
    EXPECT_EQ("25", U(access.m_parms.GetValue(L"d")));
    EXPECT_EQ(4, biz.GetGJJSGZ());
    EXPECT_EQ(0, biz.GetGJRule());
    EXPECT_EQ(241, biz.GetComType());
}

TEST_F(WizardBizTest, LapFormTable)
{
    struct Case { const wchar_t* djxs; int floor; const char* table; const wchar_t* d; const char* form; };
    const Case cases[] = {
        {nullptr, 2, "0-12$2;13-50$3", L"12", "2"},   // from the floor and type data
        {nullptr, 2, "0-12$2;13-50$3", L"13", "3"},
        {nullptr, 2, "0-12$2;13-50$3", L"12.5", "1"}, // no range holds it
        {nullptr, 2, "0-12$2;13-50$3", L"60", "1"},
        {L"xml", 1, "0-12$2;13-50$3", L"8", "2"},     // the component's own text first
        {L"", 1, "", L"12", "1"},                      // no data for the floor
        {L"<not xml", 1, "", L"12", "1"},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(241, c.floor);
        if (c.djxs) access.m_parms.Add(L"DJXS", CString(c.djxs) == L"xml" ? LapXml() : CString(c.djxs), L"", 1);
        CXDF_Biz one;
        one.SetDataAccess(&access);
        one.Prepare();
        EXPECT_EQ(c.table, U(one.GetLapFormTable())) << c.floor;
        EXPECT_EQ(c.form, U(one.LookupLapForm(c.d))) << U(c.d);
    }
}

TEST_F(WizardBizTest, FloorCount)
{
    struct Case { int floor; int count; };
    const Case cases[] = {{2, 3}, {1, 1}, {99, 1}, {3, 1}, {4, 1}};
    for (const Case& c : cases) {
        MemoryWizardAccess access(241, c.floor);
        CXDF_Biz one;
        one.SetDataAccess(&access);
        one.Prepare();
        EXPECT_EQ(c.floor, one.GetFloorId());
        EXPECT_EQ(c.count, one.GetFloorCount()) << c.floor;
    }
}

TEST_F(WizardBizTest, SetupDataSetAndParameterAccess)
{
    MemoryWizardAccess access(241);
    Prepare(access);
    NDataModelDataSet* setup = biz.GetSetupDataSet();
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ(setup, biz.GetSetupDataSet());
    EXPECT_EQ(3, setup->GetRowCount());

    biz.SetOrAddParm(L"GJSL", L"4", L"根数", 1);
    biz.SetOrAddParm(L"pjsl", L"2", L"排数", 2);
    const CParm* count = biz.GetWorkParms().GetParm(L"GJSL");
    EXPECT_EQ("4", U(count->GetParmValue()));
    EXPECT_EQ("根数", U(count->GetCaption()));
    EXPECT_EQ(1, count->GetType());
    EXPECT_EQ(1, CountOf(biz.GetWorkParms(), L"GJSL"));
    EXPECT_EQ("2", U(biz.GetParmValue(L"pjsl")));
    EXPECT_EQ("", U(biz.GetParmValue(L"nothing")));
}

TEST_F(WizardBizTest, CalculationAlwaysSucceeds)
{
    MemoryWizardAccess access(799);
    UnhandledBiz unhandled;
    unhandled.SetDataAccess(&access);
    EXPECT_EQ(1, unhandled.ExeCalculate());
    EXPECT_EQ(1, unhandled.calls);
    EXPECT_EQ(nullptr, unhandled.CreateContext());

    // A data access without input rows, parameters or result rows.
    MemoryWizardAccess empty(799);
    empty.m_noInput = empty.m_noParms = empty.m_noResult = true;
    CXDF_Biz bare;
    bare.SetDataAccess(&empty);
    EXPECT_EQ(1, bare.ExeCalculate());
    EXPECT_EQ("B", U(bare.GetParmValue(L"JB")));
    EXPECT_EQ("1", U(bare.GetParmValue(L"g_bSuccess")));
    EXPECT_EQ("-1", U(bare.GetMGZ(25, L"C")));
}

class WizardAnchorageTest : public WizardBizTest
{
protected:
    void SetUp() override
    {
        WizardBizTest::SetUp();
        const wchar_t* const settings[][2] = {
            {L"ZDCMG", L"0"},     {L"MG1", L"35*d"},  {L"MG2", L"33*d"},  {L"MG3", L"40*d"},
            {L"MG4", L"30*d"},    {L"MG5", L"45*d"},  {L"MG6", L"10*d"},  {L"MGB1", L"38*d"},
            {L"MGB2", L"36*d"},   {L"MGB3", L"44*d"}, {L"GJLX", L"普通钢筋"}, {L"TQD", L"C30"},
            {L"KZDJ", L"2"}};
        for (const auto& s : settings) access.m_parms.Add(s[0], s[1], L"", 2);
        Prepare(access);
    }
    MemoryWizardAccess access{241};
};

TEST_F(WizardAnchorageTest, ByGradeAndDiameter)
{
    struct Case { double d; const wchar_t* grade; const char* mgz; };
    const Case cases[] = {
        {25, L"A", "875"},  {28, L"A", "1064"}, {25, L"B", "825"},  {28, L"B", "1008"},
        {25, L"C", "1000"}, {28, L"C", "1232"}, {25, L"F", "1125"}, {25, L"G", "250"},
        {25, L"X", "750"},  {28, L"F", "1260"}, {6, L"A", "250"},   {12, L"G", "200"},
        {12.5, L"C", "500"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mgz, U(biz.GetMGZ(c.d, c.grade))) << c.d << U(c.grade);
    EXPECT_EQ(1, access.m_parms.GetParm(L"MG3")->GetType());

    EXPECT_EQ("1000", U(biz.CalcMGZ(L"N2C25")));
    EXPECT_EQ("0", U(biz.CalcMGZ(L"abc")));
    // A diameter of thousands of digits gives a finite answer.
    const CString huge = CString(L"C") + CString(std::wstring(3000, L'9').c_str());
    const CString mgz = biz.CalcMGZ(huge);
    EXPECT_EQ(1, QVCommon::IsNumeric(mgz)) << U(mgz);
}

TEST_F(WizardAnchorageTest, WithoutTQDOrSettings)
{
    access.m_parms.Remove(L"TQD");
    EXPECT_EQ("", U(biz.GetMGZ(25, L"C")));

    MemoryWizardAccess sparse(241);
    sparse.m_parms.Add(L"TQD", L"C30", L"", 1);
    sparse.m_parms.Add(L"MG3", L"40*d", L"", 1);
    CXDF_Biz one;
    one.SetDataAccess(&sparse);
    one.Prepare();
    EXPECT_EQ("1000", U(one.GetMGZ(25, L"C")));
    EXPECT_EQ("250", U(one.GetMGZ(25, L"A"))); // the missing setting reads as nothing: the lower bound
}

class WizardFigureTest : public WizardBizTest
{
protected:
    // Runs the fixture figure script on the shared engine, as an item run does.
    void RunFigureScript()
    {
        MemoryWizardAccess access(241);
        Prepare(access);
        CString text;
        ASSERT_NE(0, CBizDataAccess::GetMacroContent(L"向导法宏\\测试\\简图.js", text));
        CParms in = biz.GetWorkParms();
        CParms out;
        CXDF_Biz::BuildResultParms(out);
        ASSERT_EQ(1, CMacroImpManager::Instance()->ExecuteScript(text, in, out, 0))
            << U(CMacroImpManager::Instance()->GetLastErrorInfo());
    }

    static std::string Rows(const CString& xml)
    {
        NDataModelDataSet rows;
        rows.AddField(L"parmName", 15, 0);
        rows.AddField(L"ParmValue", 15, 0);
        EXPECT_NE(0, rows.LoadDataSetXMLBuf(xml, 0)) << U(xml);
        std::string out;
        for (int r = 1; r <= rows.GetRowCount(); ++r)
            out += U(rows.GetAsString(L"parmName", r)) + "=" + U(rows.GetAsString(L"ParmValue", r)) + ";";
        return out;
    }
};

TEST_F(WizardFigureTest, RowsInTheFiguresOrderAndTheFlag)
{
    RunFigureScript();
    struct Case { const wchar_t* figure; const char* rows; int flag; };
    const Case cases[] = {
        {L"1", "L=3000;", 0},
        {L"3", "L=3000;H=0;B=0;", 1}, // 0 and a text both read 0 and mark the row
        {L"5", "E=0;", 1},            // the only parameter evaluates to nothing
        {L"6", "ZZ_none=0;", 1},      // a name the run does not define
        {L"4", "", 0},                // a figure without names
        {L"x", "", 0},                // not a figure number
    };
    for (const Case& c : cases) {
        const CString xml = biz.EvalSteeldiagramParms(c.figure);
        EXPECT_EQ(c.rows, Rows(xml)) << U(c.figure);
        EXPECT_EQ(c.flag, biz.GetDiagramFlag()) << U(c.figure);
    }
    EXPECT_EQ("L+H+B", U(biz.GetJTFormula(L"3")));
    EXPECT_EQ("", U(biz.GetJTFormula(L"abc")));
}

} // namespace
