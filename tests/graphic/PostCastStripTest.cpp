// Drawn post-cast strip: the crossings the host hands in, read from the XML of
// each crossing parameter, to items (or stirrups) in crossing-kind order; the
// formula texts of a bar's length; the merge of equal rows of one entity.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "graphic/CGraphHjd_Biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "platform/steel/CVectorParms.h"
#include "platform/steel/CVectorParmsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/GraphicRequest.h"
#include "tavrin/CCalcReport.h"

namespace {

using graphictest::RecordingGraph;
using graphictest::U;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;
typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

struct FaceBar
{
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* length;
    const wchar_t* count;
};

// One Item of a crossing document: keys (-1: none), main-face bars, vector rows.
struct CrossingItem
{
    int k1, k2;
    std::vector<FaceBar> bars;
    Values vectors;
};

CString CrossingXml(const std::vector<CrossingItem>& items)
{
    CString xml = L"<Hjd>";
    for (const CrossingItem& item : items) {
        NDataModelDataSet face;
        for (const wchar_t* f : {L"GJMC", L"GJValue", L"LenValue", L"SLValue"}) face.AddField(f, 15, 0);
        for (const FaceBar& b : item.bars) {
            const int r = face.InsertRow(0);
            face.SetAsString(L"GJMC", r, b.name);
            face.SetAsString(L"GJValue", r, b.text);
            face.SetAsString(L"LenValue", r, b.length);
            face.SetAsString(L"SLValue", r, b.count);
        }
        CVectorParmsTable vectors;
        vectors.InitFieldStr();
        for (const auto& v : item.vectors) {
            const int r = vectors.InsertRow(0);
            vectors.SetAsString(CVectorParms::parmName, r, v.first);
            vectors.SetAsString(CVectorParms::ParmValue, r, v.second);
        }
        CString faceXml, vectorXml;
        face.SaveDataSetXMLBuf(faceXml);
        vectors.SaveDataSetXMLBuf(vectorXml);
        CString open = L"<Item>";
        if (item.k1 >= 0) open.Format(L"<Item k1=\"%d\" k2=\"%d\">", item.k1, item.k2);
        xml += open + faceXml + vectorXml + L"</Item>";
    }
    return xml + L"</Hjd>";
}

// Every bar name of the wall, slab and raft tables, one text each.
std::vector<FaceBar> AllPlainBars()
{
    std::vector<FaceBar> bars;
    for (const wchar_t* name :
         {L"墙内竖向内侧加强筋", L"墙内竖向外侧加强筋", L"墙横向内侧加强筋", L"墙横向外侧加强筋", L"板内上部横向加强筋",
          L"板内下部横向加强筋", L"板内纵向上部分布筋", L"板内纵向下部分布筋", L"筏板内上部横向加强筋",
          L"筏板内下部横向加强筋", L"筏板内上部纵向分布筋", L"筏板内下部纵向分布筋", L"筏板加强带上部横向加强筋",
          L"筏板加强带下部横向加强筋", L"筏板加强带纵向上部分布筋", L"筏板加强带纵向下部分布筋",
          L"筏板加强带内截高方向拉筋1", L"筏板加强带内截高方向拉筋2", L"筏板加强带内纵向上部分布筋",
          L"筏板加强带内纵向下部分布筋"})
        bars.push_back({name, L"C12@150", L"Ln+2*LaE", L"HJDK/S+1"});
    return bars;
}

InputRow Row(const wchar_t* comtype, const wchar_t* gjlb, const wchar_t* width = L"800", const wchar_t* bzjc = L"6000",
             const wchar_t* hc = L"7000", const wchar_t* bc = L"", const wchar_t* gs = L"2")
{
    return {{L"comtype", comtype}, {L"GJLB", gjlb}, {L"hjdk", width}, {L"bzjc", bzjc},
            {L"Hc", hc},           {L"Bc", bc},     {L"gs", gs}};
}

struct DrawnStrip
{
    DrawnStrip(const std::vector<InputRow>& rows, const Values& values = {}) : request(3012, 1, L"AA1", rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        biz.SetOrAddParm(L"JCTQD", L"C30", L"", 1);
        for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 1);
    }
    // The crossing parameter code holding the document.
    void Crossing(const wchar_t* code, const std::vector<CrossingItem>& items)
    {
        biz.GetWorkParms().Add(code, L"1", L"", 1)->SetInvalidMsg(CrossingXml(items));
    }
    GraphicRequest request;
    RecordingGraph<CGraphHjd_Biz> biz;
};

class PostCastStrip : public graphictest::GraphicFixture
{
};

// name | INDEX1 | script of every run
std::vector<std::string> Runs(const RecordingGraph<CGraphHjd_Biz>& biz)
{
    std::vector<std::string> out;
    for (const auto& r : biz.runs) out.push_back(r.name + " | " + r.values[0] + " | " + r.script);
    return out;
}

TEST_F(PostCastStrip, CrossingKindsInOrderWithTheirBarsIndexKindsAndScripts)
{
    struct Case
    {
        const char* what;
        std::vector<InputRow> rows;
        const wchar_t* vectorId; // of the raft crossing's vector rows
        std::vector<std::string> runs;
    } cases[] = {
        {"wall rows first, then the raft, whatever the input order",
         {Row(L"5", L"5"), Row(L"1", L"3"), Row(L"1", L"1")},
         L"80901",
         {"墙横向内侧加强筋 | 3 | 后浇带\\后浇带1.js", "墙内竖向内侧加强筋 | 1 | 后浇带\\后浇带1.js",
          "筏板加强带上部横向加强筋 | 19 | 后浇带\\后浇带2.js"}},
        {"every slab bar",
         {Row(L"2", L"4"), Row(L"2", L"1"), Row(L"2", L"2"), Row(L"2", L"3")},
         L"80901",
         {"板内纵向下部分布筋 | 8 | 后浇带\\后浇带1.js", "板内上部横向加强筋 | 5 | 后浇带\\后浇带1.js",
          "板内下部横向加强筋 | 6 | 后浇带\\后浇带1.js", "板内纵向上部分布筋 | 7 | 后浇带\\后浇带1.js"}},
        {"every raft bar, the band with VectorID 80901",
         {Row(L"5", L"1"), Row(L"5", L"2"), Row(L"5", L"3"), Row(L"5", L"4"), Row(L"5", L"5"), Row(L"5", L"6"),
          Row(L"5", L"7"), Row(L"5", L"8"), Row(L"5", L"9"), Row(L"5", L"10"), Row(L"5", L"11"), Row(L"5", L"12")},
         L"80901",
         {"筏板内上部横向加强筋 | 15 | 后浇带\\后浇带1.js", "筏板内下部横向加强筋 | 16 | 后浇带\\后浇带1.js",
          "筏板内上部纵向分布筋 | 17 | 后浇带\\后浇带1.js", "筏板内下部纵向分布筋 | 18 | 后浇带\\后浇带1.js",
          "筏板加强带上部横向加强筋 | 19 | 后浇带\\后浇带2.js", "筏板加强带下部横向加强筋 | 20 | 后浇带\\后浇带3.js",
          "筏板加强带纵向上部分布筋 | 21 | 后浇带\\后浇带1.js", "筏板加强带纵向下部分布筋 | 22 | 后浇带\\后浇带1.js",
          "筏板加强带内截高方向拉筋1 | 23 | 后浇带\\后浇带5.js", "筏板加强带内截高方向拉筋2 | 24 | 后浇带\\后浇带5.js",
          "筏板加强带内纵向上部分布筋 | 25 | 后浇带\\后浇带1.js", "筏板加强带内纵向下部分布筋 | 26 | 后浇带\\后浇带1.js"}},
        {"the band with another VectorID",
         {Row(L"5", L"6"), Row(L"5", L"5")},
         L"80902",
         {"筏板加强带下部横向加强筋 | 20 | 后浇带\\后浇带4.js", "筏板加强带上部横向加强筋 | 19 | 后浇带\\后浇带4.js"}},
        {"a GJLB outside the table looks up the name \"\" and writes nothing",
         {Row(L"5", L"13"), Row(L"2", L"13"), Row(L"9", L"1")},
         L"80901",
         {}},
    };
    for (const Case& c : cases) {
        DrawnStrip strip(c.rows);
        strip.biz.asked = {L"INDEX1"};
        for (const wchar_t* code : {L"tqhjd", L"bhjd"}) strip.Crossing(code, {{-1, -1, AllPlainBars(), {}}});
        strip.Crossing(L"fbhjd", {{-1, -1, AllPlainBars(), {{L"VectorID", c.vectorId}}}});
        EXPECT_EQ(1, strip.biz.CalcByType()) << c.what;
        EXPECT_EQ(c.runs, Runs(strip.biz)) << c.what;
        // The input set is left without a filter.
        EXPECT_EQ(static_cast<int>(c.rows.size()), strip.request.access->GetInputDataSet()->GetRowCount()) << c.what;
    }
}

TEST_F(PostCastStrip, RowValuesReachTheItem)
{
    DrawnStrip strip({Row(L"2", L"1", L"800", L"5600", L"7000", L"", L"abc"), Row(L"2", L"3", L"800", L"7000", L"6500"),
                      Row(L"1", L"2", L"900", L"3300"), Row(L"5", L"5", L"1000", L"4000", L"4200")},
                     {{L"H1", L"350"}});
    strip.biz.asked = {L"HJDK", L"gs",  L"Ln",     L"L",  L"H",     L"H2",  L"HJDXJQG",       L"S",
                       L"MGZ",  L"d",   L"Length", L"gjgs", L"gjxx", L"cover", L"INDEX0", L"INDEX2"};
    strip.Crossing(L"tqhjd", {{-1, -1, {{L"墙内竖向外侧加强筋", L"C14@200", L"HJDXJQG-2*cover", L"2*HJDK/S"}}, {{L"cover", L"15"}}}});
    strip.Crossing(L"bhjd", {{-1, -1,
                              {{L"板内上部横向加强筋", L"C12@150", L"Ln+2*LaE", L"ceil(HJDK/S)+1"},
                               {L"板内纵向上部分布筋", L"C10@200", L"L+2*LA", L"L/S"}},
                              {{L"cover", L"20"}}}});
    strip.Crossing(L"fbhjd", {{-1, -1, {{L"筏板加强带上部横向加强筋", L"C20@100", L"Ln", L"Ln/jj"}}, {{L"cover", L"40"}}}});
    EXPECT_EQ(1, strip.biz.CalcByType());
    const std::string c12 = U(strip.biz.GetMGZ(12, L"C")), c10 = U(strip.biz.GetMGZ(10, L"C")),
                      c14 = U(strip.biz.GetMGZ(14, L"C")), c20 = U(strip.biz.GetMGZ(20, L"C"));
    ASSERT_NE("", c12);
    ASSERT_NE(c12, c10);
    // Ln and L stay from earlier rows where a row sets the other (the last one added wins).
    const std::vector<std::vector<std::string>> seen = {
        {"900", "2", "", "", "", "", "3300", "200", c14, "14", "HJDXJQG-2*cover", "2*HJDK/S", "C14@200", "15", "20201",
         "2"},
        {"800", "0", "5600", "", "7000", "", "3300", "150", c12, "12", "Ln+2*La", "ceil(HJDK/S)+1", "C12@150", "20",
         "20501", "2"},
        {"800", "2", "5600", "7000", "6500", "", "3300", "200", c10, "10", "L+2*La", "L/S", "C10@200", "20", "20702",
         "2"},
        {"1000", "2", "4000", "7000", "4200", "350", "3300", "100", c20, "20", "Ln", "Ln/jj", "C20@100", "40", "21901",
         "2"},
    };
    ASSERT_EQ(seen.size(), strip.biz.runs.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], strip.biz.runs[i].values) << i;
}

// Both beam kinds: the same operation on their own crossing parameter, names and index kinds.
TEST_F(PostCastStrip, BeamCrossingsTakeTheirItemByKeysAndTheStirrupAnchorageFromTheTransverseBars)
{
    struct Kind
    {
        const wchar_t* comtype;
        const wchar_t* code;
        const wchar_t* names[3]; // stirrup, top, bottom
        const char* kinds[3];
    } kinds[] = {
        {L"3", L"lhjd", {L"梁内加强箍筋", L"梁内横向上部加强筋", L"梁内横向下部加强筋"}, {"9", "10", "11"}},
        {L"4", L"jlhjd", {L"基础梁加强箍筋", L"基础梁横向上部加强筋", L"基础梁横向下部加强筋"}, {"12", "13", "14"}},
    };
    for (const Kind& k : kinds) {
        const std::vector<FaceBar> bars300 = {{k.names[0], L"A8@100(2)", L"2*(b+h)+2*LaE", L"gs"},
                                              {k.names[1], L"C20", L"HJDK+2*LaE", L"2"},
                                              {k.names[2], L"D14", L"HJDK+2*LA", L"3"}};
        const std::vector<FaceBar> bars250 = {{k.names[1], L"C16", L"HJDK+2*LaE", L"2"}};
        DrawnStrip strip({Row(k.comtype, L"2", L"800", L"500", L"500", L"250"),
                          Row(k.comtype, L"1", L"800", L"600", L"600", L"300"),
                          Row(k.comtype, L"2", L"800", L"600", L"1", L"1"),
                          Row(k.comtype, L"3", L"800", L"600", L"600", L"300")});
        strip.Crossing(k.code, {{300, 600, bars300, {{L"cover", L"25"}}}, {250, 500, bars250, {{L"cover", L"20"}}}});
        strip.biz.asked = {L"gjxx", L"MGZ", L"SPEMGZ", L"INDEX1", L"kj", L"fbfw", L"b", L"h", L"cover", L"Length"};
        EXPECT_EQ(1, strip.biz.CalcByType());

        // The largest diameter (20, of C20) and the highest grade (D, of D14), each taken on its own.
        const std::string special = U(strip.biz.GetMGZ(20, L"D"));
        ASSERT_NE(special, U(strip.biz.GetMGZ(20, L"C")));
        ASSERT_NE(special, U(strip.biz.GetMGZ(14, L"D")));
        ASSERT_EQ(3u, strip.biz.runs.size()) << U(k.code);
        // A transverse row before any stirrup row: its own anchorage, SPEMGZ empty.
        EXPECT_EQ("后浇带\\后浇带1.js", strip.biz.runs[0].script);
        EXPECT_EQ((std::vector<std::string>{"C16", U(strip.biz.GetMGZ(16, L"C")), "", k.kinds[1], "", "", "", "", "20",
                                            "HJDK+2*La"}),
                  strip.biz.runs[0].values);
        // The stirrup row: the count script and the outer shape, MGZ of the transverse bars.
        EXPECT_EQ("后浇带\\后浇带.js|梁\\箍筋\\外侧钢筋1#.js", strip.biz.runs[1].script);
        EXPECT_EQ(U(k.names[0]), strip.biz.runs[1].name);
        EXPECT_EQ((std::vector<std::string>{"A8@100(2)", special, special, "5", "A8@100(2)", "600", "300", "600",
                                            "25", "2*(b+h)+2*MGZ"}),
                  strip.biz.runs[1].values);
        // Bc 1, Hc 1 match no Item: that row alone is skipped. The last row keeps SPEMGZ.
        EXPECT_EQ(U(k.names[2]), strip.biz.runs[2].name);
        EXPECT_EQ((std::vector<std::string>{"D14", U(strip.biz.GetMGZ(14, L"D")), special, k.kinds[2], "A8@100(2)",
                                            "600", "300", "600", "25", "HJDK+2*La"}),
                  strip.biz.runs[2].values);
    }
}

TEST_F(PostCastStrip, SpecialAnchorageWithoutATransverseBarSetsNothing)
{
    DrawnStrip strip({});
    strip.Crossing(L"lhjd", {{300, 600, {{L"梁内横向上部加强筋", L"not a bar", L"HJDK", L"2"}}, {}}});
    strip.biz.PrepareStripParms();
    strip.biz.SetOrAddParm(L"MGZ", L"333", L"", 2);
    CStringArray names;
    names.Add(L"梁内横向上部加强筋");
    names.Add(L"梁内横向下部加强筋");
    EXPECT_EQ("", U(strip.biz.SetSpecialAnchorage(names, 300, 600)));
    EXPECT_EQ("", U(strip.biz.SetSpecialAnchorage(names, 1, 1)));
    EXPECT_EQ("333", U(strip.biz.GetParmValue(L"MGZ")));
    EXPECT_EQ("", U(strip.biz.GetParmValue(L"SPEMGZ")));
}

TEST_F(PostCastStrip, LengthFormulaToItsTexts)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* length;
        const char* loaded;
        const char* expression;
        const char* words;
    } cases[] = {
        {L"板内上部横向加强筋", L"L+2*MGZ", "L+2*MGZ", "L+\"+\"+2+\"*\"+MGZ", "后浇带绘制长度+2*锚固长度"},
        {L"板内上部横向加强筋", L"LaE+HJDK", "La+HJDK", "La+\"+\"+HJDK", "锚固长度+后浇带宽度"},
        {L"板内上部横向加强筋", L"max(LA,35*d)+Ln-bhc", "max(La,35*d)+Ln-bhc",
         "\"max(\"+La,35+\"*\"+d+\")\"+\"+\"+Ln+\"-\"+bhc", "max(锚固长度,35*d)+后浇带绘制长度n-保护层"},
        {L"板内上部横向加强筋", L"2*(HJDK+LlE)", "2*(HJDK+LlE)", "2+\"*(\"+HJDK+\"+\"+LlE+\")\"",
         "2*(后浇带宽度+搭接长度)"},
        {L"板内上部横向加强筋", L"HJDXJQG/(2*H1)", "HJDXJQG/(2*H1)", "HJDXJQG+\"/(\"+2+\"*\"+H1+\")\"",
         "后浇带相交的墙高/(2*板下厚度)"},
        // La becomes MGZ only for the two stirrup names.
        {L"梁内加强箍筋", L"2*(b+h)+2*LaE", "2*(b+h)+2*MGZ", "2+\"*(\"+b+\"+\"+h+\")\"+\"+\"+2+\"*\"+MGZ",
         "2*(b+h)+2*锚固长度"},
        {L"基础梁加强箍筋", L"LA+LN", "MGZ+LN", "MGZ+\"+\"+LN",
         "锚固长度+后浇带在板、筏板交集的净长(扣除相交梁宽、基础梁宽)"},
    };
    for (const Case& c : cases) {
        DrawnStrip strip({});
        strip.Crossing(L"bhjd", {{-1, -1, {{c.name, L"C12@150", c.length, L"gs"}}, {}}});
        ASSERT_EQ(1, strip.biz.LoadStripBar(L"bhjd", c.name, -1, -1));
        const CParms& work = strip.biz.GetWorkParms();
        EXPECT_EQ(c.loaded, U(work.GetValue(L"Length")));
        EXPECT_EQ(c.expression, U(work.GetValue(L"expression_HJD")));
        EXPECT_EQ(c.words, U(work.GetValue(L"gsms_HJD")));
        // Loaded again: one Length, one gjgs and one of each text, the others removed.
        ASSERT_EQ(1, strip.biz.LoadStripBar(L"bhjd", c.name, -1, -1));
        int lengths = 0, texts = 0;
        for (int i = 0; i < work.GetCount(); ++i) {
            const CString n = work.GetAt(i)->GetParmName();
            lengths += n == L"Length" || n == L"gjgs";
            texts += n == L"expression_HJD" || n == L"gsms_HJD";
        }
        EXPECT_EQ(2, lengths);
        EXPECT_EQ(2, texts);
    }
}

// A row that writes nothing says why: its crossing kind or bar kind is none
// the strip has, its crossing's data are missing or do not read, or its beam's
// width and height pick none of the crossing's beams.
TEST_F(PostCastStrip, BadCrossingsWriteNothingAndSayWhy)
{
    struct Case
    {
        const char* what;
        std::vector<InputRow> rows;
        const wchar_t* code;
        const wchar_t* xml; // null: the parameter is missing; "": it carries every plain bar
        const char* said;
    } cases[] = {
        {"not XML", {Row(L"2", L"1")}, L"bhjd", L"<Hjd><Item>",
         "parameter bhjd = \"1\": the crossing's bars it carries do not read"},
        {"another document", {Row(L"2", L"1")}, L"bhjd", L"<DataSet/>",
         "parameter bhjd = \"1\": the crossing's bars it carries do not read"},
        {"no crossing parameter", {Row(L"2", L"1"), Row(L"2", L"3")}, L"bhjd", nullptr,
         "parameter bhjd = \"\": not given, and nothing stands in for it"},
        {"keys no Item carries", {Row(L"3", L"2", L"800", L"6000", L"600", L"300")}, L"lhjd", nullptr,
         "input row 1, Bc = \"300\": with Hc \"600\" no beam of the crossing's bars has this section"},
        {"beam keys that are no numbers", {Row(L"3", L"2", L"800", L"6000", L"x", L"y")}, L"lhjd", nullptr,
         "input row 1, Bc = \"y\": with Hc \"x\" no beam of the crossing's bars has this section"},
        {"rows without comtype", {{{L"GJLB", L"1"}, {L"hjdk", L"800"}}}, L"bhjd", nullptr,
         "input row 1, comtype = \"\": not a crossing kind of the strip (1 to 5)"},
        {"a bar kind of another crossing", {Row(L"5", L"12"), Row(L"1", L"5")}, L"tqhjd", L"",
         "input row 2, GJLB = \"5\": not a bar kind of its crossing"},
    };
    for (const Case& c : cases) {
        DrawnStrip strip(c.rows);
        const bool plain = c.xml && !*c.xml;
        if (c.xml && !plain) strip.biz.GetWorkParms().Add(c.code, L"1", L"", 1)->SetInvalidMsg(c.xml);
        if (plain) strip.Crossing(c.code, {{-1, -1, AllPlainBars(), {}}});
        // The beam crossing holds an Item of other keys only.
        strip.Crossing(L"lhjd", {{250, 500, {{L"梁内横向上部加强筋", L"C16", L"HJDK", L"2"}}, {}}});
        strip.Crossing(L"fbhjd", {{-1, -1, AllPlainBars(), {}}});
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(1, strip.biz.CalcByType()) << c.what;
        // Only the raft's row, of a kind the raft has, writes.
        EXPECT_EQ(plain ? 1u : 0u, strip.biz.runs.size()) << c.what;
        EXPECT_EQ(static_cast<int>(c.rows.size()), strip.request.access->GetInputDataSet()->GetRowCount()) << c.what;
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        ASSERT_EQ(1u, said.size()) << c.what;
        EXPECT_EQ(c.said, said[0].ToUtf8()) << c.what;
    }
}

// A bar text of a crossing is read upper-cased, its anchorage too; one no form
// reads runs nothing and is reported with the crossing's parameter.
TEST_F(PostCastStrip, CrossingBarTextsReadUpperCasedOrReported)
{
    struct Case { const wchar_t* comtype; const wchar_t* code; FaceBar bar; const char* said; } cases[] = {
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"c12@150", L"HJDK+2*MGZ", L"HJDK/S"}, ""},
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"((((", L"HJDK+2*MGZ", L"2"},
         "parameter bhjd row 1, GJValue = \"((((\": not a bar text of its item's form"},
        {L"3", L"lhjd", {L"梁内加强箍筋", L"((((", L"2*(b+h)", L"gs"},
         "parameter lhjd Item 300*600 row 1, GJValue = \"((((\": not a bar text of its item's form"},
        // The row's formulas count the bars; the text's count and spacing reach
        // them too (form 1), and a formula that names the spacing needs one.
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"C12", L"HJDK+2*MGZ", L"2"}, ""},
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"C12@150", L"HJDK+2*MGZ", L"2"}, ""},
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"C12", L"HJDK+2*MGZ", L"ceilCount(Ln/jj)+1"},
         "parameter bhjd row 1, GJValue = \"C12\": not a bar text of its item's form: its item counts its bars from a "
         "spacing, and the text gives none"},
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"2C12@150", L"HJDK+2*MGZ", L"HJDK/S"}, ""},
        {L"2", L"bhjd", {L"板内上部横向加强筋", L"", L"HJDK+2*MGZ", L"HJDK/S"},
         "parameter bhjd row 1, GJValue = \"\": empty, while its row gives the bar's shape and count: the row's bars "
         "are left out"},
    };
    for (const Case& c : cases) {
        DrawnStrip strip({Row(c.comtype, L"1", L"800", L"6000", L"600", L"300")});
        strip.Crossing(c.code, {{300, 600, {c.bar}, {}}});
        strip.biz.asked = {L"d", L"MGZ"};
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(1, strip.biz.CalcByType());
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        EXPECT_EQ(c.said, said.empty() ? std::string() : said[0].ToUtf8()) << U(c.bar.text);
        if (*c.said) {
            EXPECT_TRUE(strip.biz.runs.empty()) << U(c.bar.text);
            continue;
        }
        ASSERT_EQ(1u, strip.biz.runs.size());
        EXPECT_EQ((std::vector<std::string>{"12", U(strip.biz.GetMGZ(12, L"C"))}), strip.biz.runs[0].values);
    }
}

// Result rows as the item step writes them, with the fields the merge compares.
struct ResultRow
{
    const wchar_t* index1;
    const wchar_t* zj;
    const wchar_t* gs;
    const wchar_t* zz;
    const wchar_t* handle;
};

TEST_F(PostCastStrip, MergeFoldsEqualRowsOfOneEntity)
{
    struct Case
    {
        const char* what;
        const wchar_t* hbgj; // null: absent
        std::vector<ResultRow> rows;
        std::vector<std::string> merged; // "INDEX1 ZJ GS ZZ handle"
    } cases[] = {
        {"12 and 12.005 merge: 124 + 234 hundredths",
         L"1",
         {{L"9", L"12", L"4", L"1.236", L"AA1"}, {L"9", L"12.005", L"6", L"2.344", L"AA1"}},
         {"9 12 10 3.58 AA1"}},
        {"12.02 stays apart",
         L"1",
         {{L"9", L"12", L"4", L"1.236", L"AA1"}, {L"9", L"12.02", L"6", L"2.344", L"AA1"}},
         {"9 12 4 1.236 AA1", "9 12.02 6 2.344 AA1"}},
        {"HBGJ 0", L"0", {{L"9", L"12", L"4", L"1", L"AA1"}, {L"9", L"12", L"6", L"2", L"AA1"}},
         {"9 12 4 1 AA1", "9 12 6 2 AA1"}},
        {"HBGJ absent", nullptr, {{L"9", L"12", L"4", L"1", L"AA1"}, {L"9", L"12", L"6", L"2", L"AA1"}},
         {"9 12 4 1 AA1", "9 12 6 2 AA1"}},
        {"three rows, the middle of another kind",
         L"1",
         {{L"5", L"12", L"1", L"1.111", L"AA1"}, {L"6", L"12", L"2", L"2", L"AA1"}, {L"5", L"12", L"3", L"3.334", L"AA1"},
          {L"5", L"12", L"5", L"0.005", L"AA1"}},
         {"5 12 9 4.45 AA1", "6 12 2 2 AA1"}},
        {"two entities of one bar stay apart",
         L"1",
         {{L"5", L"12", L"4", L"1", L"AA1"}, {L"5", L"12", L"4", L"1", L"AA2"}, {L"5", L"12", L"1", L"0.25", L"AA2"}},
         {"5 12 4 1 AA1", "5 12 5 1.25 AA2"}},
        {"one row", L"1", {{L"5", L"12", L"4", L"1", L"AA1"}}, {"5 12 4 1 AA1"}},
        {"no rows", L"1", {}, {}},
        {"no ZJ and no ZZ read 0", L"1", {{L"5", L"", L"4", L"", L"AA1"}, {L"5", L"", L"1", L"", L"AA1"}},
         {"5 0 5 0 AA1"}},
    };
    for (const Case& c : cases) {
        DrawnStrip strip({});
        if (c.hbgj) strip.biz.SetOrAddParm(L"HBGJ", c.hbgj, L"", 1);
        NDataModelDataSet* result = strip.request.access->GetResultDataSet();
        for (const ResultRow& r : c.rows) {
            const int row = result->InsertRow(0);
            for (const auto& f : Values{{L"INDEX1", r.index1}, {L"GJJB", L"C"}, {L"JSGS", L"L+2*MGZ"}, {L"WG", L"0"},
                                        {L"DJ", L"0"}, {L"DJXS", L"1"}, {L"JTGS", L"0"}, {L"JT", L"1"},
                                        {L"ZJ", r.zj}, {L"GS", r.gs}, {L"ZZ", r.zz}, {L"cadhandle", r.handle}})
                result->SetAsString(f.first, row, f.second);
        }
        EXPECT_EQ(c.hbgj && CString(c.hbgj) == L"1" ? 1 : 0, strip.biz.MergeResultRows()) << c.what;
        std::vector<std::string> got;
        for (int r = 1; r <= result->GetRowCount(); ++r) {
            char line[120];
            std::snprintf(line, sizeof line, "%d %g %d %g %s", result->GetAsInteger(L"INDEX1", r),
                          result->GetAsFloat(L"ZJ", r), result->GetAsInteger(L"GS", r), result->GetAsFloat(L"ZZ", r),
                          U(result->GetAsString(L"cadhandle", r)).c_str());
            got.push_back(line);
        }
        EXPECT_EQ(c.merged, got) << c.what;
    }
}

} // namespace
