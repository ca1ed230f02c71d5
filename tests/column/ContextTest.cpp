// The column context: floor numbers, the per-floor table, the prepared row
// lists and the lap of the largest bar.
#include "ColumnFixture.h"

#include "platform/steel/CComParmsSet_ParmName.h"

using namespace columntest;

namespace {

class FloorNames : public ColumnTest
{
protected:
    FloorNames() : ColumnTest("column/floors") {}
};

TEST_F(FloorNames, RangesAddEveryNumberAndBadNamesAddNothing)
{
    ColumnAccess a(211);
    a.AddRow({{L"xh", L"1"}, {L"cc", L"1"}});
    auto ctx = Context(a);

    struct Case { const wchar_t* number; int id; const char* caption; };
    const Case cases[] = {
        {L"1", 1, "1层"}, {L"3", 2, "3~5层"}, {L"4", 2, "3~5层"}, {L"5", 2, "3~5层"}, {L"9", 9, "9层"},
        // "2~x", "~3", "B2", "7~6" and the 5000-storey range name no storey.
        {L"2", 0, nullptr}, {L"6", 0, nullptr}, {L"7", 0, nullptr}, {L"8", 0, nullptr}, {L"0", 0, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, ctx->GetFloorIdOfNumber(c.number)) << Utf8(c.number);
        CParm* p = ctx->GetFloorNumberMap().GetParm(c.number);
        if (c.caption) {
            ASSERT_NE(nullptr, p) << Utf8(c.number);
            EXPECT_EQ(c.caption, Utf8(p->GetCaption()));
            EXPECT_EQ(1, p->GetType());
        } else {
            EXPECT_EQ(nullptr, p) << Utf8(c.number);
        }
    }
    const CStringArray& list = ctx->GetFloorNumberList();
    ASSERT_EQ(5, list.GetSize());
    const wchar_t* order[] = {L"1", L"3", L"4", L"5", L"9"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CString(order[i]), list[i]);
    // The typing error is told, not expanded.
    EXPECT_NE(std::string::npos, ErrorLog().find("8~5008")) << ErrorLog();
}

TEST_F(ColumnTest, SectionSizesOfTheFloorTable)
{
    struct Case { int type; int mode; const wchar_t* jmcc; int bc; int hc; };
    // The concealed column's parameters: b2 300, h2 600, h3 450 under section code 23110.
    const Case cases[] = {
        {211, 1, L"600*500", 600, 500},
        {211, 1, L"800", 800, 800},
        {211, 1, L"圆柱", -1, -1},
        {211, 2, L"700*650", 700, 650},
        {231, 1, L"400*300", 600, 600},   // the concealed section, not the text
        {231, 2, L"400*300", 400, 300},   // the graphic method reads the text
        {211, 1, L"99999999999*5", 2147483647, 5},
    };
    const wchar_t* vector =
        L"<DataSet><Field name=\"parmName\"/><Field name=\"ParmValue\"/><Field name=\"DataType\" type=\"3\"/>"
        L"<Row><Col name=\"parmName\">b2</Col><Col name=\"ParmValue\">300</Col><Col name=\"DataType\">2</Col></Row>"
        L"<Row><Col name=\"parmName\">h2</Col><Col name=\"ParmValue\">600</Col><Col name=\"DataType\">2</Col></Row>"
        L"<Row><Col name=\"parmName\">h3</Col><Col name=\"ParmValue\">450</Col><Col name=\"DataType\">2</Col></Row>"
        L"</DataSet>";
    for (const Case& c : cases) {
        ColumnAccess a(c.type, c.mode);
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"jmcc", c.jmcc}, {L"JMLX", L"23110"}, {L"VectorParms", vector}});
        auto ctx = Context(a);
        EXPECT_EQ(c.bc, ctx->GetFloorBc(0)) << Utf8(c.jmcc) << " " << c.type << "/" << c.mode;
        EXPECT_EQ(c.hc, ctx->GetFloorHc(0)) << Utf8(c.jmcc) << " " << c.type << "/" << c.mode;
        EXPECT_EQ(-1, ctx->GetFloorBc(1));
    }
}

TEST_F(ColumnTest, ConcealedSectionSizeByCode)
{
    struct Case { const wchar_t* code; const wchar_t* vector; int size; };
    auto xml = [](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> parms) {
        CString s = L"<DataSet><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
        for (const auto& p : parms)
            s += CString(L"<Row><Col name=\"parmName\">") + p.first + L"</Col><Col name=\"ParmValue\">" + p.second +
                 L"</Col></Row>";
        return s + L"</DataSet>";
    };
    const CString bh = xml({{L"b2", L"300"}, {L"h2", L"500"}, {L"h3", L"700"}, {L"h4", L"800"}, {L"h5", L"900"},
                            {L"k1", L"250"}, {L"k2", L"350"}, {L"gd", L"420"}});
    const Case cases[] = {
        {L"23101", bh, 500}, {L"23111", bh, 500}, {L"23103", bh, 350}, {L"23108", bh, 420},
        {L"23109", bh, 800}, {L"23110", bh, 700}, {L"23112", bh, 900}, {L"23199", bh, 1},
        {L"23110", L"<not xml", 0},  // a text that does not load: no parameters
    };
    for (const Case& c : cases) {
        ColumnAccess a(231);
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"JMLX", c.code}, {L"VectorParms", c.vector}});
        auto ctx = Context(a);
        EXPECT_EQ(c.size, ctx->GetConcealedSectionSize(0)) << Utf8(c.code);
    }
}

TEST_F(ColumnTest, RowListsAndLapFormsByMethod)
{
    // Component method: one list for every row, one lap-form table for every floor.
    ColumnAccess com(211, 1);
    AddFrameFloors(com);
    com.parms.Add(L"TQD", L"C35", L"", 1);
    auto c = Context(com);
    ASSERT_NE(nullptr, c->GetRowParms(0));
    EXPECT_EQ(c->GetRowParms(0), c->GetRowParms(3));
    EXPECT_EQ(c->GetRowParms(0), c->GetRowParms(17));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CString(L"6-14$2;16-25$1"), c->GetFloorValue(L"DJXS", i));
    // Template: the outputs, the declared floor values, the component's own list.
    CParms* t = c->GetRowParms(0);
    EXPECT_EQ(CString(L"GJLB"), t->GetAt(0)->GetParmName());
    EXPECT_EQ(CString(L"C35"), t->GetValue(L"TQD"));
    EXPECT_EQ(CString(L"0"), t->GetValue(L"IsLSQSCJ_ZLL"));
    EXPECT_NE(nullptr, t->GetParm(L"scxlccd"));

    // Graphic method: one list per row, the floor's own lap forms.
    ColumnAccess gra(211, 2);
    AddFrameFloors(gra);
    NDataModelDataSet own;
    own.AddField(L"ZJFW", 15, 0);
    own.AddField(L"Value", 15, 0);
    own.SetAsString(L"ZJFW", own.InsertRow(0), L"6-40");
    own.SetAsString(L"Value", 1, L"3");
    CString xml;
    own.SaveDataSetXMLBuf(xml);
    gra.floorParms[12].Add(CComParmsSet_ParmName::DJXS, xml);
    gra.floorParms[12].Add(L"zjcj", L"20107", L"", 2);
    auto g = Context(gra);
    EXPECT_NE(g->GetRowParms(0), g->GetRowParms(2));
    EXPECT_EQ(nullptr, g->GetRowParms(4));
    EXPECT_EQ(CString(L"6-14$2;16-25$1"), g->GetFloorValue(L"DJXS", 1));
    EXPECT_EQ(CString(L"6-40$3"), g->GetFloorValue(L"DJXS", 2));
    // A floor list without "zjcj" gets the default; one with it keeps its value.
    EXPECT_EQ(CString(L"20106"), gra.parms.GetValue(L"zjcj"));
    EXPECT_EQ(CString(L"20107"), gra.floorParms[12].GetValue(L"zjcj"));

    // Another method: no list at all, and a row list appends nothing.
    ColumnAccess other(211, 3);
    AddFrameFloors(other);
    auto o = Context(other);
    EXPECT_EQ(nullptr, o->GetRowParms(0));
    CParms target;
    o->AddRowParms(0, target);
    EXPECT_TRUE(target.IsEmpty());

    // Every counter of every floor starts at 1, "jqj" included.
    for (const wchar_t* counter : {L"row", L"qbzj", L"jj", L"bbzj", L"hbzj", L"gj", L"lj", L"qtgj", L"jqj"})
        EXPECT_EQ(1, c->GetWorkInt(counter, 3)) << Utf8(counter);

    CParms cell;
    com.input.AddField(L"jdygj", 15, 0);
    com.input.SetAsString(L"jdygj", 3, L"C10@100");
    c->AddRowParms(2, cell);
    EXPECT_EQ(CString(L"C10@100"), cell.GetValue(L"jdygj"));
    EXPECT_EQ(CString(L"C35"), cell.GetValue(L"TQD"));
}

TEST_F(ColumnTest, LapOfTheLargestBarByLapForm)
{
    ColumnAccess a(211);
    AddFrameFloors(a);
    const wchar_t* settings[][2] = {{L"MG1", L"35*d"}, {L"MG2", L"35*d"}, {L"MG3", L"40*d"}, {L"MG4", L"40*d"},
                                    {L"MG5", L"40*d"}, {L"MG6", L"40*d"}, {L"DJ1", L"48*d"}, {L"DJ2", L"48*d"},
                                    {L"DJ3", L"56*d"}, {L"DJ4", L"56*d"}, {L"DJ5", L"56*d"}, {L"DJ6", L"56*d"}};
    for (auto& s : settings) a.parms.Add(s[0], s[1], L"", 2);
    a.parms.Add(L"TQD", L"C30", L"", 1);
    auto ctx = Context(a);
    struct Case { int row; const wchar_t* maxDia; const wchar_t* grade; const char* djz; };
    const Case cases[] = {
        {0, L"25", L"C", "56*d"},  // form 1 (16-25): the grade's lap value
        {1, L"12", L"C", "0"},     // form 2: no lap value
        {2, L"0", L"C", "0"},      // no bar
        {3, L"22", L"", "0"},      // no grade
    };
    for (const Case& c : cases) {
        ctx->SetFloorValue(L"MaxDia", c.row, c.maxDia);
        ctx->SetFloorValue(L"JBWithMaxDia", c.row, c.grade);
    }
    ctx->UpdateMaxDiaLaps();
    for (const Case& c : cases) EXPECT_EQ(c.djz, Utf8(ctx->GetFloorValue(L"DJZ", c.row))) << c.row;
    // Out of range: nothing written, "0" read.
    ctx->SetFloorValue(L"DJZ", 4, L"9");
    EXPECT_EQ(CString(L"0"), ctx->GetFloorValue(L"DJZ", 4));
    EXPECT_EQ(CString(L"0"), ctx->GetFloorValue(L"DJZ", -1));
}

} // namespace
