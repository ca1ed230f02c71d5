// The irregular business object: numbering and, in the graphic method, the
// regrouping of rows of one name, bar type, grade and diameter.
#include <algorithm>

#include "irregular/CPF_YIXINGBiz.h"
#include "irregular/IrregularFixture.h"
#include "platform/steel/CGraphicsResult.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CalHeaderInfo_.h"

using namespace irregulartest;

namespace {

struct Row
{
    const wchar_t* name;
    const wchar_t* type;
    double zj;
    int gs;
    double cd;
    double zz;
};

class BizTest : public IrregularFixture
{
protected:
    static void Fill(NDataModelDataSet* rows, std::initializer_list<Row> list)
    {
        for (const Row& r : list) {
            const int i = rows->InsertRow(0);
            rows->SetAsString(L"GJLB", i, r.name);
            rows->SetAsString(L"GJLX", i, r.type);
            rows->SetAsString(L"GJJB", i, L"C");
            rows->SetAsFloat(L"ZJ", i, r.zj);
            rows->SetAsInteger(L"GS", i, r.gs);
            rows->SetAsFloat(L"CD", i, r.cd);
            rows->SetAsFloat(L"ZZ", i, r.zz);
            rows->SetAsInteger(L"TH", i, 1);
            rows->SetAsInteger(L"INDEX0", i, 70000 + i);
        }
    }
};

} // namespace

TEST_F(BizTest, GraphicRegroupingKeepsTheName)
{
    CParms host;
    auto access = Graphic(4131, 2, host);
    AddParm(access.get(), L"pjzsz", L"1");
    CPF_YIXINGBiz biz;
    biz.SetDataAccess(access.get());
    biz.CreateContext();
    NDataModelDataSet* rows = access->GetResultDataSet();
    Fill(rows, {{L"底筋", L"1", 12, 3, 1000, 2.664}, {L"底筋", L"2", 12, 1, 1000, 0.888},
                {L"底筋", L"1", 12, 1, 2000, 1.776}});
    biz.NumberRows(biz.GetContext());
    biz.RegroupRows();
    ASSERT_EQ(2, rows->GetRowCount());
    EXPECT_EQ("底筋", U(rows->GetAsString(L"GJLB", 1)));
    EXPECT_EQ(4, rows->GetAsInteger(L"GS", 1));
    EXPECT_DOUBLE_EQ(5000.0 / 4, rows->GetAsFloat(L"CD", 1)); // (3*1000 + 2000) / 4
    EXPECT_NEAR(4.44, rows->GetAsFloat(L"ZZ", 1), 1e-9);
    EXPECT_EQ(1001, rows->GetAsInteger(L"TH", 1));
    EXPECT_EQ("2", U(rows->GetAsString(L"GJLX", 2))); // another bar type stays apart
    EXPECT_EQ(2, rows->GetAsInteger(L"Index0", 2));
}

TEST_F(BizTest, ComponentMethodOnlyNumbers)
{
    auto access = Component(4131);
    AddParm(access.get(), L"pjzsz", L"1");
    CPF_YIXINGBiz biz;
    biz.SetDataAccess(access.get());
    Fill(access->GetResultDataSet(), {{L"X向底筋", L"1", 12, 3, 1000, 1}, {L"X向底筋", L"1", 12, 1, 1000, 1}});
    biz.ExeCalculate();
    NDataModelDataSet* rows = access->GetResultDataSet();
    ASSERT_EQ(2, rows->GetRowCount());
    EXPECT_EQ(std::vector<std::string>({"1", "2"}), Column(rows, L"INDEX0"));
    EXPECT_EQ(std::vector<std::string>({"3", "1"}), Column(rows, L"GS"));
}

TEST_F(BizTest, RaftWithoutRegroupingSetting)
{
    auto access = Graphic(5631, 1); // "pjzsz" 2
    CPF_YIXINGBiz biz;
    biz.SetDataAccess(access.get());
    biz.CreateContext();
    Fill(access->GetResultDataSet(), {{L"拉筋", L"1", 12, 3, 1000, 1}, {L"拉筋", L"1", 12, 1, 1000, 1}});
    biz.NumberRows(biz.GetContext());
    biz.RegroupRows();
    EXPECT_EQ(std::vector<std::string>({"1", "2"}), Column(access->GetResultDataSet(), L"INDEX0"));
}

TEST_F(BizTest, EachTypeRunsItsAnalysis)
{
    struct Case
    {
        int comId, comType;
        const wchar_t* category;
        const char* key;
    } cases[] = {{4131, 413, L"6", "向导法宏\\异形板\\双挑支座负筋.js"}, {5631, 563, L"20", "向导法宏\\异形筏基\\拉筋.js"}};
    for (const Case& c : cases) {
        auto access = Component(c.comId, c.comType);
        AddRow(access.get(), {{L"gjxx", L"C10@200"}, {L"gjlb", c.category}, {L"fbfw", L"1000"}});
        ClearMacroLog();
        CPF_YIXINGBiz biz;
        biz.SetDataAccess(access.get());
        EXPECT_EQ(1, biz.ExeCalculate());
        EXPECT_EQ(std::vector<std::string>({c.key}), Keys());
    }
}

TEST_F(BizTest, GraphicEntryRunsRegroupsAndShowsTheRows)
{
    NDataModelDataSet* input = new NDataModelDataSet;
    for (const wchar_t* f : {L"gjxx", L"gjlb", L"fbfw", L"zzlx", L"yzlx", L"gs", L"index", L"wzsm"})
        input->AddField(f, 15, 0);
    for (const wchar_t* text : {L"C10@200", L""}) {
        const int r = input->InsertRow(0);
        input->SetAsString(L"gjxx", r, text);
        input->SetAsString(L"gjlb", r, L"7");
        input->SetAsString(L"zzlx", r, L"1");
        input->SetAsString(L"yzlx", r, L"1");
        input->SetAsString(L"fbfw", r, L"1000");
    }
    CalHeaderInfo_ header;
    header.ComID = 4131;
    header.FloorID = 2;
    header.Handles = L"A1";
    CParms host; // the slab's "pjzsz" 1 is the component's own
    NDataModelDataSet shown;
    for (const wchar_t* f : {L"GJLB", L"GS", L"CD", L"TH", L"Index0"}) shown.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &shown);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(header, input, host));
    // Both rows ran the one-metre distribution rule and were regrouped into one.
    ASSERT_EQ(1, shown.GetRowCount());
    EXPECT_EQ("分布筋", U(shown.GetAsString(L"GJLB", 1)));
    EXPECT_EQ(2, shown.GetAsInteger(L"GS", 1));
    EXPECT_EQ(1000, shown.GetAsInteger(L"CD", 1));
    EXPECT_EQ(1001, shown.GetAsInteger(L"TH", 1));
    const std::vector<std::string> keys = Keys();
    EXPECT_EQ(2, std::count(keys.begin(), keys.end(), "图形法钢筋\\异形板\\分布筋.js"));
}
