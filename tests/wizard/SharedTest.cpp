// Shared operations of the wizard handlers, other bars, the builder and the
// corbel column's items.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/table/NDataModelDataSet.h"
#include "support/RecordingBiz.h"
#include "tavrin/CCalcReport.h"
#include "wizard/CXDF_BanBiz.h"
#include "wizard/CXDF_Builder.h"
#include "wizard/CXDF_JCBiz.h"
#include "wizard/CXDF_JLQBiz.h"
#include "wizard/CXDF_LTBiz.h"
#include "wizard/CXDF_LianBiz.h"
#include "wizard/CXDF_OtherBiz.h"
#include "wizard/CXDF_ZhuBiz.h"
#include "wizard/WizardFixture.h"

using tavrintest::MemoryWizardAccess;
using tavrintest::RecordingBiz;
using tavrintest::RecordingBizOf;
using wizardtest::U;

namespace {

class WizardSharedTest : public wizardtest::WizardFixture
{
protected:
    template <class Biz>
    void Start(Biz& biz, MemoryWizardAccess& access)
    {
        biz.SetDataAccess(&access);
        biz.Prepare();
    }
};

TEST(WizardShared, ClampAndCompare)
{
    CXDF_Biz biz;
    const int counts[] = {1, 2, 3, 4, 5, 7, 9};
    const int clamped[] = {4, 4, 4, 4, 5, 7, 7};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(clamped[i], biz.ClampBarCount(counts[i], 4)) << counts[i];
    EXPECT_EQ(2147483647, biz.ClampBarCount(2147483647, 2147483647));

    struct Case { const wchar_t* a; const wchar_t* b; int cmp; const char* larger; };
    const Case cases[] = {
        {L"2C25", L"4B28", 1, "a"}, {L"2C25", L"3C22", 1, "a"}, {L"2C22", L"3C25", -1, "b"},
        {L"2C25", L"4C25", 0, "b"}, {nullptr, L"2A6", -1, "b"}, {L"xyz", nullptr, 0, "b"},
    };
    for (const Case& c : cases) {
        CParms parms;
        if (c.a) parms.Add(L"a", c.a);
        if (c.b) parms.Add(L"b", c.b);
        EXPECT_EQ(c.cmp, CXDF_Biz::CompareRebar(parms, L"a", L"b")) << U(c.a ? c.a : L"-") << U(c.b ? c.b : L"-");
        EXPECT_EQ(c.larger, U(CXDF_Biz::GetLargerRebar(parms, L"a", L"b")));
    }
    EXPECT_EQ("b", U(CXDF_Biz::GetTableCell(L"a$b;c$d", 0, 1)));
    EXPECT_EQ("c", U(CXDF_Biz::GetTableCell(L"a$b;c$d", 1, 0)));
    EXPECT_EQ("", U(CXDF_Biz::GetTableCell(L"a$b;c$d", 2, 0)));
    EXPECT_EQ("", U(CXDF_Biz::GetTableCell(L"a$b;c$d", 0, 2)));
    EXPECT_EQ("", U(CXDF_Biz::GetTableCell(L"", 0, 0)));
}

TEST_F(WizardSharedTest, PiecesRunOneItemEachAndTheBarStaysWhole)
{
    struct Case { bool slash; const wchar_t* text; std::vector<std::string> pieces; };
    const Case cases[] = {
        {false, L"2C25+2C22", {"2", "2"}},
        {true, L"2C25/2C22+1C20", {"2", "2", "1"}},
        {true, L"4C25", {"4"}},
        {false, L"0", {}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(241);
        access.AddDrawing({{L"bar", c.text, 1}, {L"other", L"3C16", 1}});
        RecordingBiz biz;
        Start(biz, access);
        EXPECT_EQ(1, c.slash ? biz.ImpMacroByPlusSlash(L"bar", L"筋", L"s.js") : biz.ImpMacroByPlus(L"bar", L"筋", L"s.js"));
        std::vector<std::string> counts;
        for (const auto& run : biz.runs) counts.push_back(run.Get(L"GJSL"));
        EXPECT_EQ(c.pieces, counts) << U(c.text);
        // Later items of the same bar see all of it.
        EXPECT_EQ(U(c.text), U(biz.GetParmValue(L"bar")));
    }
    // A separator doubled or at an end leaves an empty piece: a slip, refused
    // whole before any piece runs.
    for (const Case& c : {Case{false, L"2C25++2C22", {}}, Case{true, L"2C25//2C22", {}}, Case{true, L"2C25/+2C22", {}},
                          Case{true, L"2C25/", {}}}) {
        MemoryWizardAccess access(241);
        access.AddDrawing({{L"bar", c.text, 1}});
        RecordingBiz biz;
        Start(biz, access);
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(0, c.slash ? biz.ImpMacroByPlusSlash(L"bar", L"筋", L"s.js") : biz.ImpMacroByPlus(L"bar", L"筋", L"s.js"));
        EXPECT_TRUE(biz.runs.empty()) << U(c.text);
        ASSERT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size()) << U(c.text);
        EXPECT_EQ("parameter bar = \"" + U(c.text) + "\": not a bar text of its item's form",
                  U(CCalcReport::Instance()->GetInputErrorTexts()[0]));
    }
}

TEST_F(WizardSharedTest, MultiRowItems)
{
    struct Case { int row; int form; std::vector<std::string> runs; };
    const Case cases[] = {
        {-1, 2, {"N2C16 1 1", "2C18 1 1", "2C20 2 1"}},
        {2, 2, {"2C20 2 1"}}, // the torsion bar of row 1 marks the later items all the same
        {3, 2, {}},
        // A form without a prefix reads the torsion bar after its mark.
        {-1, 1, {"N2C16 1 1", "2C18 1 1", "2C20 2 1"}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(241);
        access.AddDrawing({{L"yb", L"N2C16+2C18/2C20", 1}});
        RecordingBiz biz;
        Start(biz, access);
        // The working value may hold one piece; the rows come from the component's text.
        biz.SetOrAddParm(L"yb", L"4C25", L"", 1);
        EXPECT_EQ(0, biz.ImpMacroByRow(c.row, L"yb", L"腰筋", L"s.js", tavrin::ItemForm(c.form)));
        std::vector<std::string> runs;
        for (const auto& r : biz.runs)
            runs.push_back(r.Get(L"GJSL") + "C" + r.Get(L"d") + " " + r.Get(L"range") + " " + r.Get(L"isNJ"));
        for (std::string& r : runs)
            if (r.rfind("2C16", 0) == 0) r = "N" + r; // the parsed count of N2C16 is 2
        EXPECT_EQ(c.runs, runs) << c.row << " form " << c.form;
    }
    MemoryWizardAccess access(241);
    RecordingBiz biz;
    Start(biz, access);
    biz.SetOrAddParm(L"only", L"2C20", L"", 1);
    EXPECT_EQ(0, biz.ImpMacroByRow(-1, L"only", L"腰筋", L"s.js", tavrin::ItemForm(1))); // not a component parameter
    EXPECT_EQ(1, biz.ImpMacroByRow(-1, L"none", L"腰筋", L"s.js", tavrin::ItemForm(1)));
    EXPECT_TRUE(biz.runs.empty());
}

// Texts of many rows, in both forms: every row's items run, past the few dozen
// rows at which the pattern engine gives up on keeping every capture.
TEST_F(WizardSharedTest, MultiRowTextsOfManyRows)
{
    for (int rows : {3, 150, 400}) {
        std::wstring plus, rowCounts;
        std::vector<std::string> expected, expectedCounts;
        int total = 0;
        for (int e = 1; e <= rows; ++e) {
            plus += (e > 1 ? L"/" : L"") + std::wstring(e % 2 ? L"2C16+N3C12" : L"4C20");
            rowCounts += (e > 1 ? L"/" : L"") + std::to_wstring(e % 5 + 1);
            total += e % 5 + 1;
            const std::string range = " " + std::to_string(e);
            if (e % 2) {
                expected.push_back("2C16" + range);
                expected.push_back("3C12" + range);
            } else {
                expected.push_back("4C20" + range);
            }
            expectedCounts.push_back(std::to_string(e % 5 + 1) + "C16" + range);
        }
        // The rows take every bar of the total.
        const std::wstring counts = L"G" + std::to_wstring(total) + L"C16 " + rowCounts;
        for (const auto& c : {std::make_pair(plus, expected), std::make_pair(counts, expectedCounts)}) {
            MemoryWizardAccess access(241);
            access.AddDrawing({{L"yb", c.first.c_str(), 1}});
            RecordingBiz biz;
            Start(biz, access);
            EXPECT_EQ(0, biz.ImpMacroByRow(-1, L"yb", L"腰筋", L"s.js", tavrin::ItemForm(2)));
            std::vector<std::string> runs;
            for (const auto& r : biz.runs) runs.push_back(r.Get(L"GJSL") + "C" + r.Get(L"d") + " " + r.Get(L"range"));
            EXPECT_EQ(c.second, runs) << rows << " rows";
        }
    }
}

// The count form's rows take every bar of its count: rows of fewer or more
// would drop or add bars, so such a text is reported and runs nothing.
TEST_F(WizardSharedTest, RowCountsTakeEveryBarOfTheCount)
{
    struct Case { const wchar_t* text; std::vector<std::string> runs; };
    const Case cases[] = {
        {L"6C25 2/4", {"2C25 1", "4C25 2"}},
        {L"6C25 2/3", {}},
        {L"12C25 2/4", {}},
        {L"G6C25 3/3", {"3C25 1", "3C25 2"}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(241);
        access.AddDrawing({{L"yb", c.text, 1}});
        RecordingBiz biz;
        Start(biz, access);
        CCalcReport::Instance()->Reset();
        biz.ImpMacroByRow(-1, L"yb", L"腰筋", L"s.js", tavrin::ItemForm(2));
        std::vector<std::string> runs;
        for (const auto& r : biz.runs) runs.push_back(r.Get(L"GJSL") + "C" + r.Get(L"d") + " " + r.Get(L"range"));
        EXPECT_EQ(c.runs, runs) << U(c.text);
        EXPECT_EQ(c.runs.empty() ? 1u : 0u, CCalcReport::Instance()->GetInputErrorTexts().size()) << U(c.text);
    }
}

TEST_F(WizardSharedTest, BarFieldsNamesAndSetup)
{
    MemoryWizardAccess access(241);
    access.AddDrawing({{L"zj", L"N2C25@150", 1}, {L"none", L"", 1}, {L"bad", L"abc", 1}, {L"side", L"N4C12", 1},
                       {L"side2", L"G4C12", 1}});
    CXDF_Biz biz;
    Start(biz, access);
    EXPECT_EQ("25", U(biz.GetRebarSpecValue(L"zj", L"d")));
    EXPECT_EQ("150", U(biz.GetRebarSpecValue(L"zj", L"jj")));
    EXPECT_EQ(25, biz.GetRebarDiameter(L"zj"));
    EXPECT_EQ("", U(biz.GetRebarSpecValue(L"none", L"d")));
    EXPECT_EQ("", U(biz.GetRebarSpecValue(L"bad", L"d")));
    EXPECT_EQ(0, biz.GetRebarDiameter(L"bad"));
    EXPECT_EQ("扭筋", U(biz.GetSideBarName(L"side")));
    EXPECT_EQ("构造筋", U(biz.GetSideBarName(L"side2")));
    EXPECT_EQ("", U(biz.GetSideBarName(L"none")));
    EXPECT_EQ("", U(biz.GetSideBarName(L"missing")));

    EXPECT_EQ("2", U(biz.GetCombinedType(4)));
    EXPECT_EQ("3", U(biz.GetCombinedType(5)));
    EXPECT_EQ("1", U(biz.GetCombinedType(7)));
}

CString VectorRows(const wchar_t* fields, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows)
{
    // fields: "lower" for vectorid/datatype/parmname/parmvalue, else the support-bar layout.
    const bool lower = CString(fields) == L"lower";
    CString xml = L"<DataSet>";
    for (const auto& r : rows)
        xml += CString(L"<Row><Col name=\"") + (lower ? L"parmname" : L"parmName") + L"\">" + r.first +
               L"</Col><Col name=\"" + (lower ? L"parmvalue" : L"ParmValue") + L"\">" + r.second +
               L"</Col><Col name=\"" + (lower ? L"datatype" : L"DataType") + L"\">2</Col></Row>";
    return xml + L"</DataSet>";
}

TEST_F(WizardSharedTest, ParametersFromEmbeddedXml)
{
    CParms target;
    CXDF_Biz::AddParmsFromXml(target, VectorRows(L"lower", {{L"a", L"1"}, {L"b", L"2"}}), L"截面");
    CXDF_Biz::AddParmsFromXml(target, L"7|" + VectorRows(L"lower", {{L"c", L"3"}}), L"截面");
    CXDF_Biz::AddParmsFromXml(target, L"<broken", L"截面");
    EXPECT_EQ("a=1,b=2,c=3", wizardtest::Flat(target));
    EXPECT_EQ("截面", U(target.GetParm(L"c")->GetCaption()));
    EXPECT_EQ(2, target.GetParm(L"c")->GetType());

    struct Case { const wchar_t* mode; CString message; const char* expect; };
    const Case cases[] = {
        {L"1", L"x|" + VectorRows(L"", {{L"cjsl", L"4"}}), ""},
        {L"2", L"x|" + VectorRows(L"", {{L"cjsl", L"4"}}), "cjsl=4"},
        {L"2", L"x|" + VectorRows(L"", {{L"cjsl", L"4"}, {L"cjjj", L"600"}}), "cjsl=4,cjjj=600"},
        {L"2", L"x|" + VectorRows(L"", {{L"cjsl", L"4"}, {L"cjjj", L"600"}, {L"cjd", L"C12"}}),
         "cjsl=4,cjjj=600,cjd=C12"},
        {L"2", VectorRows(L"", {{L"cjsl", L"4"}}), ""},         // one piece
        {L"2", L"x|" + VectorRows(L"", {{L"cjsl", L"4"}}) + L"|y", ""}, // three pieces
        {L"2", L"x|<broken", ""},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(411);
        access.m_parms.Add(L"CJGFJS", c.mode, L"", 1)->SetInvalidMsg(c.message);
        CXDF_Biz biz;
        Start(biz, access);
        const int before = biz.GetWorkParms().GetCount();
        biz.ExpandManualSupportBarParms();
        std::string added;
        for (int i = before; i < biz.GetWorkParms().GetCount(); ++i) {
            const CParm* p = biz.GetWorkParms().GetAt(i);
            added += (added.empty() ? "" : ",") + U(p->GetParmName()) + "=" + U(p->GetParmValue());
            EXPECT_EQ("配筋图参数", U(p->GetCaption()));
        }
        EXPECT_EQ(c.expect, added) << U(c.mode) << " " << U(c.message);
    }
}

// Other-bar rows: 2C12+3C10 of figure 3 with a signed dimension, then A8 of the
// stirrup figure 9.
CString OtherBarXml()
{
    const CString fig3 = L"&lt;DataSet&gt;&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;L&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;2000&lt;/Col&gt;&lt;/Row&gt;"
                         L"&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;H&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;200-50&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;";
    const CString fig9 = L"&lt;DataSet&gt;&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;B&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;300&lt;/Col&gt;&lt;/Row&gt;"
                         L"&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;H&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;500&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;";
    return L"<DataSet><Row><Col name=\"th\">3</Col><Col name=\"gj\">2C12+3C10</Col><Col name=\"JTParms\">" + fig3 +
           L"</Col><Col name=\"JTFormula\">L+H</Col><Col name=\"xl\">2</Col></Row>"
           L"<Row><Col name=\"th\">9</Col><Col name=\"gj\">A8</Col><Col name=\"JTParms\">" + fig9 +
           L"</Col><Col name=\"JTFormula\">2*(B+H)</Col><Col name=\"xl\">1</Col></Row></DataSet>";
}

TEST_F(WizardSharedTest, OtherBarsFromXmlAndFromInputRows)
{
    MemoryWizardAccess access(720, 1);
    access.m_parms.Add(L"TQD", L"C30", L"", 1);
    access.m_parms.Add(L"MG3", L"40*d", L"", 1);
    access.m_parms.Add(L"bhc", L"25", L"", 2);
    RecordingBiz fromXml;
    Start(fromXml, access);
    ASSERT_EQ(1, fromXml.CalcOtherRebar(OtherBarXml(), L"测试\\其它.js", L""));
    EXPECT_EQ(0, fromXml.CalcOtherRebar(L"", L"测试\\其它.js", L""));
    EXPECT_EQ(0, fromXml.CalcOtherRebar(L"<DataSet></DataSet>", L"测试\\其它.js", L""));
    ASSERT_EQ(3u, fromXml.runs.size());
    const std::vector<std::string> names = {"其它钢筋.1", "其它钢筋.2", "其它箍筋.3"};
    const std::vector<std::string> index0 = {"20910", "20911", "20920"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(names[i], U(fromXml.runs[i].name));
        EXPECT_EQ(names[i], fromXml.runs[i].Get(L"GJLB"));
        EXPECT_EQ(index0[i], fromXml.runs[i].Get(L"INDEX0"));
        EXPECT_EQ("9", fromXml.runs[i].Get(L"INDEX1"));
        EXPECT_EQ("1", fromXml.runs[i].Get(L"DJXS"));
    }
    const auto& first = fromXml.runs[0];
    EXPECT_EQ("2", first.Get(L"GJSL"));
    EXPECT_EQ("10", fromXml.runs[1].Get(L"d"));
    EXPECT_EQ("2", first.Get(L"gs"));
    EXPECT_EQ("3", first.Get(L"gjth"));
    EXPECT_EQ("2000+(200-50)", first.Get(L"cd"));
    EXPECT_EQ("2000+(200-50)", first.Get(L"expression"));
    EXPECT_EQ("480", first.Get(L"MGZ"));
    EXPECT_EQ("", first.Get(L"th_wg"));
    // The figure's dimensions end the list.
    EXPECT_EQ("H", U(first.parms.GetAt(first.parms.GetCount() - 9)->GetParmName()))
        << wizardtest::Flat(first.parms);

    // The same rows as input rows: a figure's value goes in as one quantity
    // there too, the expression kept.
    MemoryWizardAccess input(720, 1);
    input.m_parms.Add(L"TQD", L"C30", L"", 1);
    input.m_parms.Add(L"MG3", L"40*d", L"", 1);
    for (const wchar_t* f : {L"th", L"xl"}) input.m_input.AddField(f, 3, 0);
    for (const wchar_t* f : {L"gj", L"JTParms", L"JTFormula"}) input.m_input.AddField(f, 15, 0);
    ASSERT_EQ(1, input.m_input.LoadDataSetXMLBuf(OtherBarXml(), 0));
    RecordingBiz fromInput;
    Start(fromInput, input);
    ASSERT_EQ(1, fromInput.CalcInputOtherRebar(L"测试\\其它.js", L""));
    ASSERT_EQ(3u, fromInput.runs.size());
    EXPECT_EQ("2000+(200-50)", fromInput.runs[0].Get(L"cd"));
    EXPECT_EQ("2000+(200-50)", fromInput.runs[0].Get(L"expression"));
    EXPECT_EQ("其它箍筋.3", U(fromInput.runs[2].name));

    MemoryWizardAccess empty(720);
    RecordingBiz none;
    Start(none, empty);
    EXPECT_EQ(0, none.CalcInputOtherRebar(L"测试\\其它.js", L""));
    EXPECT_TRUE(none.runs.empty());
}

// A bar piece no bar form reads whole would run with the bar of the piece
// before it, or as another bar (a letter O for a zero): it runs nothing and is
// reported where the project keeps it; an empty piece or "0" holds no bar. A
// stirrup's legs after its spacing are the figure's.
TEST_F(WizardSharedTest, OtherBarPiecesNoFormReadsAreReported)
{
    const CString xml =
        L"<DataSet><Row><Col name=\"th\">3</Col><Col name=\"gj\">2C12+c8+0+((((+C8@2OO+C8@200(2)+C8@200/100+C8@200</Col>"
        L"<Col name=\"xl\">1</Col></Row></DataSet>";
    MemoryWizardAccess access(720, 1);
    RecordingBiz fromXml;
    Start(fromXml, access);
    CCalcReport::Instance()->Reset();
    ASSERT_EQ(1, fromXml.CalcOtherRebar(xml, L"s.js", L""));
    // "c8" is read as "C8", as every wizard and drawn bar text.
    ASSERT_EQ(3u, fromXml.runs.size());
    EXPECT_EQ("12", fromXml.runs[0].Get(L"d"));
    EXPECT_EQ("8", fromXml.runs[1].Get(L"d"));
    EXPECT_EQ("C", fromXml.runs[1].Get(L"JB"));
    EXPECT_EQ("200", fromXml.runs[2].Get(L"jj"));
    const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
    ASSERT_EQ(4u, said.size());
    EXPECT_EQ("parameter qtgj row 1, gj = \"((((\": not a bar text of its item's form", U(said[0]));
    EXPECT_EQ("parameter qtgj row 1, gj = \"C8@2OO\": not a bar text of its item's form", U(said[1]));
    // The figure gives an other bar its shape: legs or a second spacing are
    // read by no rule, so the piece is reported, never read without them.
    EXPECT_EQ("parameter qtgj row 1, gj = \"C8@200(2)\": not a bar text of its item's form: its item reads no legs, "
              "and \"(2)\" would be left unread",
              U(said[2]));
    EXPECT_EQ("parameter qtgj row 1, gj = \"C8@200/100\": not a bar text of its item's form: its item reads no second "
              "spacing, and \"/100\" would be left unread",
              U(said[3]));

    MemoryWizardAccess input(720, 1);
    for (const wchar_t* f : {L"th", L"xl"}) input.m_input.AddField(f, 3, 0);
    input.m_input.AddField(L"gj", 15, 0);
    for (const wchar_t* gj : {L"C10", L"xyz", L"0"}) {
        const int r = input.m_input.InsertRow(0);
        input.m_input.SetAsString(L"gj", r, gj);
        input.m_input.SetAsString(L"th", r, L"1");
    }
    RecordingBiz fromInput;
    Start(fromInput, input);
    CCalcReport::Instance()->Reset();
    ASSERT_EQ(1, fromInput.CalcInputOtherRebar(L"s.js", L""));
    EXPECT_EQ(1u, fromInput.runs.size());
    ASSERT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size());
    EXPECT_EQ("input row 2, gj = \"xyz\": not a bar text of its item's form",
              U(CCalcReport::Instance()->GetInputErrorTexts()[0]));
}

// The drawn members' other bars take their count from their rows ("xl") and
// their shape from the figure; a piece's own count and spacing reach the rule
// as well (GJSL, jj). A "+" with nothing on one side, and an empty text in a
// row with a figure and a count, would change the bars without a word: the
// row's text is reported and runs nothing.
TEST_F(WizardSharedTest, CountedOtherBarsReadTheirPieces)
{
    struct Case { const wchar_t* gj; const wchar_t* xl; int runs; const char* said; const char* count; const char* jj; };
    const Case cases[] = {
        {L"C8", L"4", 1, nullptr, "0", ""},
        {L"C8+C10", L"4", 2, nullptr, "0", ""},
        {L"c8", L"4", 1, nullptr, "0", ""},
        {L"2C8", L"4", 1, nullptr, "2", ""},
        {L"C8@200", L"4", 1, nullptr, "0", "200"},
        {L"C8++C8", L"4", 0, "gj = \"C8++C8\": not a bar text of its item's form", nullptr, nullptr},
        {L"C8+", L"4", 0, "gj = \"C8+\": not a bar text of its item's form", nullptr, nullptr},
        {L"", L"4", 0, "gj = \"\": empty, while its row gives the bar's shape and count: the row's bars are left out", nullptr, nullptr},
        {L"", L"0", 0, nullptr, nullptr, nullptr}, // no count: the row means no bar
        {L"0", L"4", 0, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const CString xml = CString(L"<DataSet><Row><Col name=\"th\">64</Col><Col name=\"gj\">") + c.gj +
                            L"</Col><Col name=\"JTFormula\">700</Col><Col name=\"xl\">" + c.xl + L"</Col></Row></DataSet>";
        MemoryWizardAccess access(901, 1);
        RecordingBiz biz;
        Start(biz, access);
        CCalcReport::Instance()->Reset();
        biz.CalcCountedOtherRebar(xml);
        EXPECT_EQ(static_cast<size_t>(c.runs), biz.runs.size()) << U(c.gj);
        for (const auto& run : biz.runs) {
            EXPECT_EQ(U(c.xl), run.Get(L"gs")) << U(c.gj);
            EXPECT_EQ(c.count, run.Get(L"GJSL")) << U(c.gj);
            EXPECT_EQ(c.jj, run.Get(L"jj")) << U(c.gj);
        }
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(c.said ? 1u : 0u, said.size()) << U(c.gj);
        if (c.said) {
            EXPECT_EQ(std::string("parameter qtgj row 1, ") + c.said, U(said[0]));
        }
    }
}

TEST_F(WizardSharedTest, OtherBarsRunOnTheEngine)
{
    MemoryWizardAccess access(720, 1);
    access.m_parms.Add(L"TQD", L"C30", L"", 1);
    CXDF_Biz biz;
    Start(biz, access);
    ASSERT_EQ(1, biz.CalcOtherRebar(OtherBarXml(), L"测试\\其它.js", L""));
    ASSERT_EQ(3, access.m_result.GetRowCount());
    // 2C12 of 2000 + 150, two pieces: 4 bars of 2150.
    EXPECT_EQ("其它钢筋.1", U(access.m_result.GetAsString(L"GJLB", 1)));
    EXPECT_EQ("4", U(access.m_result.GetAsString(L"GS", 1)));
    EXPECT_EQ("2150", U(access.m_result.GetAsString(L"CD", 1)));
    EXPECT_EQ("其它箍筋.3", U(access.m_result.GetAsString(L"GJLB", 3)));
    EXPECT_EQ("1600", U(access.m_result.GetAsString(L"CD", 3)));
}

TEST_F(WizardSharedTest, FigureNumbersGiveTheHookDigit)
{
    struct Case { const wchar_t* th; const char* wg; };
    const Case cases[] = {{L"2101", "1"}, {L"1002", "2"}, {L"1004", "2"}, {L"195", "9"}};
    for (const Case& c : cases) {
        MemoryWizardAccess access(720);
        RecordingBiz biz;
        Start(biz, access);
        const CString xml = CString(L"<DataSet><Row><Col name=\"th\">") + c.th +
                            L"</Col><Col name=\"gj\">C12</Col><Col name=\"xl\">1</Col></Row></DataSet>";
        ASSERT_EQ(1, biz.CalcOtherRebar(xml, L"s.js", L""));
        ASSERT_EQ(1u, biz.runs.size());
        EXPECT_EQ(c.wg, biz.runs[0].Get(L"th_wg")) << U(c.th);
    }
}

// The class of each code's family, and no object for a code its family does not
// calculate: the host counts that component as skipped.
TEST_F(WizardSharedTest, BuilderByFamily)
{
    struct Case { int type; const char* made; };
    const Case cases[] = {
        {99, ""},      {100, ""},     {199, ""},     {241, "Zhu"},  {242, ""},     {411, "Ban"},  {412, "Ban"},
        {521, "JC"},   {531, "JC"},   {583, "JC"},   {538, "JC"},   {537, ""},     {613, "LT"},   {799, ""},
        {800, ""},     {611, "LT"},   {612, "LT"},   {614, "LT"},   {615, ""},     {621, "LT"},   {311, "JLQ"},
        {312, "JLQ"},  {322, "JLQ"},  {321, ""},     {114, "Lian"}, {124, "Lian"}, {133, "Lian"}, {141, "Lian"},
        {142, "Lian"}, {143, "Lian"}, {144, "Lian"}, {134, ""},     {145, ""},     {710, ""},     {711, "Other"},
        {715, "Other"}, {719, "Other"}, {720, ""},
    };
    auto kind = [](CBizCommon* biz) -> std::string {
        if (!biz) return "";
        if (dynamic_cast<CXDF_ZhuBiz*>(biz)) return "Zhu";
        if (dynamic_cast<CXDF_LianBiz*>(biz)) return "Lian";
        if (dynamic_cast<CXDF_JLQBiz*>(biz)) return "JLQ";
        if (dynamic_cast<CXDF_BanBiz*>(biz)) return "Ban";
        if (dynamic_cast<CXDF_JCBiz*>(biz)) return "JC";
        if (dynamic_cast<CXDF_LTBiz*>(biz)) return "LT";
        if (dynamic_cast<CXDF_OtherBiz*>(biz)) return "Other";
        return "?";
    };
    for (const Case& c : cases) {
        CXDF_Builder builder;
        builder.SetComType(c.type);
        std::unique_ptr<CBizCommon> biz(builder.CreateBiz());
        EXPECT_EQ(c.made, kind(biz.get())) << c.type;
    }
}

TEST_F(WizardSharedTest, CorbelColumnItems)
{
    const std::vector<std::string> all = {
        "牛腿柱\\竖直箍筋1.js:竖直箍筋", "牛腿柱\\竖直箍筋2.js:竖直箍筋", "牛腿柱\\水平钢筋1.js:水平钢筋",
        "牛腿柱\\水平钢筋2.js:水平钢筋", "牛腿柱\\水平钢筋3.js:水平钢筋", "牛腿柱\\水平钢筋4.js:水平钢筋",
        "牛腿柱\\水平箍筋1.js:水平箍筋", "牛腿柱\\水平箍筋2.js:水平箍筋", "牛腿柱\\水平箍筋3.js:水平箍筋",
        "牛腿柱\\水平箍筋4.js:水平箍筋"};
    struct Case { int type; const wchar_t* spj2; std::vector<std::string> items; };
    std::vector<std::string> withoutBent = all;
    withoutBent.erase(withoutBent.begin() + 5);
    withoutBent.erase(withoutBent.begin() + 3);
    const Case cases[] = {{241, L"2C14", all}, {241, L"0", withoutBent}, {241, L"", withoutBent}, {242, L"2C14", {}}};
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        access.AddDrawing({{L"kj2", L"A8@150", 1}, {L"spj1", L"4C16", 1}, {L"spj2", c.spj2, 1}, {L"kj1", L"A8@100", 1}});
        RecordingBizOf<CXDF_ZhuBiz> biz;
        biz.SetDataAccess(&access);
        EXPECT_EQ(1, biz.ExeCalculate());
        EXPECT_EQ(c.items, biz.Sequence()) << c.type << " " << U(c.spj2);
    }
}

} // namespace
