// Bar items into cells, category names by method, and the support-bar layout.
#include "irregular/CPF_YIXING_Analyse.h"
#include "irregular/IrregularFixture.h"

using namespace irregulartest;

namespace {

class BaseTest : public IrregularFixture
{
};

} // namespace

TEST_F(BaseTest, ItemsIntoCells)
{
    struct Case
    {
        const wchar_t* item;
        bool cell;
        int count;
        const char* grade;
        float diameter;
        int spacing, spacing2;
    } cases[] = {
        {L"10C12@150", true, 10, "C", 12, 150, 150},
        {L"C10@100/200", true, 0, "C", 10, 100, 200},
        {L"C12.5", true, 0, "C", 12.5f, 0, 0},
        {L"C10@200(4)/150(2)", true, 0, "C", 10, 200, 200},
        {L"C12-150*200", true, 0, "C", 12, 150, 200}, // a raft tie's second spacing
        {L"99999999999C12@99999999999", true, 2147483647, "C", 12, 2147483647, 2147483647},
        {L"", false, 0, "", 0, 0, 0},
        {L"x", false, 0, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CPF_YIXING_Analyse::CYIXING_Matrix m;
        m.AddItem(0, 3, c.item);
        ASSERT_EQ(c.cell ? 1 : 0, m.GetCount()) << U(c.item);
        if (!c.cell) continue;
        const CPF_YIXING_Analyse::CYIXING_MatrixCell* cell = m.GetAt(0);
        EXPECT_EQ(3, cell->GetRow());
        EXPECT_EQ(c.count, cell->GetCount()) << U(c.item);
        EXPECT_EQ(c.grade, U(cell->GetGrade())) << U(c.item);
        EXPECT_FLOAT_EQ(c.diameter, cell->GetDiameter()) << U(c.item);
        EXPECT_EQ(c.spacing, cell->GetSpacing()) << U(c.item);
        EXPECT_EQ(c.spacing2, cell->GetSpacing2()) << U(c.item);
    }
}

TEST_F(BaseTest, CategoryNamesByMethod)
{
    auto component = Component(4131);
    auto graphic = Graphic(4131, 2);
    auto c1 = Context(component.get());
    auto c2 = Context(graphic.get());
    struct Case
    {
        const wchar_t* code;
        const char* detailed;
        const char* merged;
    } cases[] = {
        {L"1", "X向底筋", "底筋"},   {L"29", "", "温度筋"},
        {L"34", "跨板单边支座负筋", "跨板单边支座负筋"},
        {L"36", "", "单挑跨板负筋被打断"}, {L"38", "", "单挑跨板负筋被打断"},
        {L"37", "", ""}, {L"39", "", ""}, {L"x", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.detailed, U(CPF_YIXING_Analyse::GetCategoryName(c1.get(), c.code))) << U(c.code);
        EXPECT_EQ(c.merged, U(CPF_YIXING_Analyse::GetCategoryName(c2.get(), c.code))) << U(c.code);
    }
}

TEST_F(BaseTest, SupportBarLayout)
{
    const CString table =
        L"<DataSet><Field name=\"vectorid\" type=\"3\"/><Field name=\"datatype\" type=\"3\"/>"
        L"<Field name=\"parmname\" type=\"15\"/><Field name=\"parmvalue\" type=\"15\"/>"
        L"<Row><Col name=\"vectorid\">1</Col><Col name=\"datatype\">1</Col><Col name=\"parmname\">cjxs</Col>"
        L"<Col name=\"parmvalue\">a+b</Col></Row>"
        L"<Row><Col name=\"vectorid\">2</Col><Col name=\"datatype\">2</Col><Col name=\"parmname\">cjjj</Col>"
        L"<Col name=\"parmvalue\">1000</Col></Row></DataSet>";
    struct Case
    {
        const wchar_t* value;
        CString attached;
        int added;
    } cases[] = {
        {L"2", L"30350|" + table, 2},
        {L"2", table, 0},            // no "|"
        {L"2", L"30350|<bad", 0},
        {L"1", L"30350|" + table, 0},
        {L"2", L"", 0},
    };
    for (const Case& c : cases) {
        auto access = Component(4131);
        AddParm(access.get(), L"CJGFJS", c.value, c.attached);
        auto ctx = Context(access.get());
        CParms out;
        CPF_YIXING_Analyse::AddSupportLayoutParms(ctx.get(), out);
        ASSERT_EQ(c.added, out.GetCount()) << U(c.attached);
        if (c.added != 2) continue;
        EXPECT_EQ("cjxs", U(out.GetAt(0)->GetParmName()));
        EXPECT_EQ(1, out.GetAt(0)->GetType());
        EXPECT_EQ("1000", U(out.GetAt(1)->GetParmValue()));
        EXPECT_EQ(2, out.GetAt(1)->GetType());
    }
}
