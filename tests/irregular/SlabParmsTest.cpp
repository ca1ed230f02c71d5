// Script parameters of an irregular slab's bar group in both methods.
#include "irregular/CPF_YIXING_Analyse.h"
#include "irregular/IrregularFixture.h"
#include "platform/mfc/NumberText.h"

using namespace irregulartest;

namespace {

class SlabParmsTest : public IrregularFixture
{
protected:
    // The cell of a bar item on row.
    static std::unique_ptr<CPF_YIXING_Analyse::CYIXING_Matrix> Cell(const wchar_t* item, int row = 0)
    {
        std::unique_ptr<CPF_YIXING_Analyse::CYIXING_Matrix> m(new CPF_YIXING_Analyse::CYIXING_Matrix);
        m->AddItem(0, row, item);
        return m;
    }
};

} // namespace

TEST_F(SlabParmsTest, ComponentMethodList)
{
    auto access = Component(4131);
    AddParm(access.get(), L"fjwzcd", L"bh-2*bhc", CString(), 1);
    AddRow(access.get(), {{L"gjxx", L"8C12@200"}, {L"gjlb", L"1"}, {L"zzlx", L"4"}, {L"yzlx", L"5"},
                          {L"bzjc", L"3600"}, {L"bh", L"120"}, {L"fbfw", L"2000"}, {L"gs", L"2"}, {L"wzsm", L"南侧"}});
    AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", L"3"}, {L"bzjc", L"根据计算设置"}, {L"wzsm", L""}});
    AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", L"3"}, {L"bzjc", L""}, {L"wzsm", L""}});
    auto ctx = Context(access.get());
    auto m = Cell(L"8C12@200");
    CParms list;
    m->GetAt(0)->GetInputParams(ctx.get(), list, 0);
    EXPECT_EQ("xs3(3600)", U(list.GetValue(L"bzjc")));
    EXPECT_EQ("bh2-2*15", U(list.GetValue(L"fjwzcd2")));
    EXPECT_EQ("南侧X向底筋", U(list.GetValue(L"GJLB")));
    EXPECT_EQ("413", U(list.GetValue(L"ComType")));
    EXPECT_EQ("8", U(list.GetValue(L"GJSL")));
    for (const wchar_t* name : {L"jj", L"jj2", L"jmjj", L"fjmjj"}) EXPECT_EQ("200", U(list.GetValue(name))) << U(name);
    EXPECT_EQ("2", U(list.GetValue(L"gs")));
    EXPECT_EQ("C", U(list.GetValue(L"JB")));
    EXPECT_EQ("12.0", U(list.GetValue(L"d")));
    EXPECT_GT(numbertext::Integer(list.GetValue(L"MGZ")), 0);
    // The support lengths exist for every script, empty.
    for (const wchar_t* name : {L"zzk", L"xrzzcd", L"srzzcd", L"bdxmg1", L"bdsmg1", L"bdxmg2", L"bdsmg2"})
        ASSERT_NE(nullptr, list.GetParm(name)) << U(name);
    EXPECT_EQ("", U(list.GetValue(L"xrzzcd")));

    // Order: the row fields, then the bar settings merged in place, the
    // header, the anchorage and the support lengths last.
    auto last = [&](const wchar_t* name) {
        int at = -1;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetAt(i)->GetParmName() == name) at = i;
        return at;
    };
    EXPECT_LT(last(L"fbfw"), last(L"bh2"));
    EXPECT_LT(last(L"bh2"), last(L"MGZ"));
    EXPECT_LT(last(L"MGZ"), last(L"xrzzcd"));

    // The second cell adds to the same list: its values are the ones that count.
    auto second = Cell(L"C10@200", 1);
    second->GetAt(0)->GetInputParams(ctx.get(), list, 1);
    EXPECT_EQ("xs3(0)", U(list.GetValue(L"bzjc")));
    EXPECT_EQ("X向面筋", U(list.GetValue(L"GJLB")));
    EXPECT_EQ("0", U(list.GetValue(L"GJSL")));
    EXPECT_EQ("10.0", U(list.GetValue(L"d")));
    // An empty net length is 0 too, not a call without its length.
    auto third = Cell(L"C10@200", 2);
    third->GetAt(0)->GetInputParams(ctx.get(), list, 2);
    EXPECT_EQ("xs3(0)", U(list.GetValue(L"bzjc")));
}

TEST_F(SlabParmsTest, GraphicMethodCountsAndIndex)
{
    CParms host;
    auto access = Graphic(4131, 2, host);
    AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", L"26"}, {L"gs", L"6"}, {L"index", L"2"}});
    AddRow(access.get(), {{L"gjxx", L""}, {L"gjlb", L"1"}, {L"gs", L"4"}, {L"index", L"3"}});
    AddRow(access.get(), {{L"gjxx", L""}, {L"gjlb", L"1"}, {L"gs", L"6"}, {L"index", L"2"}});
    auto ctx = Context(access.get());
    auto m = Cell(L"7C10@200");
    CParms list;
    // The first row is a column-strip stirrup row: its count is the cell's.
    m->GetAt(0)->GetInputParams(ctx.get(), list, 0);
    EXPECT_EQ("柱上板带箍筋", U(list.GetValue(L"GJLB")));
    EXPECT_EQ("7", U(list.GetValue(L"GJSL")));
    EXPECT_EQ("2", U(list.GetValue(L"gs")));
    // Later rows count their own "gs"; the name stays as the first row left it.
    m->GetAt(0)->UpdateInputParams(ctx.get(), list, 1);
    EXPECT_EQ("4", U(list.GetValue(L"GJSL")));
    EXPECT_EQ("3", U(list.GetValue(L"gs")));
    EXPECT_EQ("柱上板带箍筋", U(list.GetValue(L"GJLB")));

    // A bottom-bar cell counts the row's "gs" from its first row on.
    auto bottom = Cell(L"7C10@200", 1);
    CParms own;
    bottom->GetAt(0)->GetInputParams(ctx.get(), own, 2);
    EXPECT_EQ("6", U(own.GetValue(L"GJSL")));
    EXPECT_EQ("2", U(own.GetValue(L"gs")));
    EXPECT_EQ("底筋", U(own.GetValue(L"GJLB")));
}

TEST_F(SlabParmsTest, WithoutComponentListTheAnchorageIsMinusOne)
{
    CBizContext_PF_YIXING detached;
    auto m = Cell(L"C10@200");
    CParms list;
    m->GetAt(0)->GetInputParams(&detached, list, 0);
    EXPECT_EQ("-1", U(list.GetValue(L"MGZ")));
}
