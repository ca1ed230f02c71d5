// The wall business object: numbering, regrouping and folding of the rows.
#include "frame/RegroupRows.h"
#include "platform/steel/CGraphicsResult.h"
#include "wall/CJLQBiz.h"
#include "wall/WallFixture.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CComponentExcute.h"

using namespace walltest;

namespace {

struct Row
{
    const wchar_t* name;
    const wchar_t* index1;
    const wchar_t* grade;
    double zj;
    int gs;
    double cd;
    double zz;
};

class WallRows : public WallFixture
{
protected:
    void SetUp() override
    {
        WallFixture::SetUp();
        access = Access(3002);
        biz.SetDataAccess(access.get());
        biz.CreateContext();
        rows = access->GetResultDataSet();
    }

    void Fill(std::initializer_list<Row> list)
    {
        int index = 0;
        for (const Row& r : list) {
            const int i = rows->InsertRow(0);
            rows->SetAsString(L"GJLB", i, r.name);
            rows->SetAsString(L"INDEX1", i, r.index1);
            rows->SetAsInteger(L"INDEX0", i, ++index);
            rows->SetAsString(L"GJJB", i, r.grade);
            rows->SetAsFloat(L"ZJ", i, r.zj);
            rows->SetAsInteger(L"GS", i, r.gs);
            rows->SetAsFloat(L"CD", i, r.cd);
            rows->SetAsFloat(L"ZZ", i, r.zz);
            rows->SetAsInteger(L"TH", i, 1);
            rows->SetAsInteger(L"JT", i, 1);
        }
    }

    void SetRegroup(const wchar_t* mode) { AddParm(access.get(), L"pjzsz", mode); }

    std::unique_ptr<CBizDataAccess_Com> access;
    CJLQBiz biz;
    NDataModelDataSet* rows = nullptr;
};

} // namespace

TEST_F(WallRows, RegroupingAveragesTheGroup)
{
    SetRegroup(L"1");
    Fill({{L"5.水平内侧钢筋1", L"1", L"C", 12, 3, 1000, 2.664},
          {L"5.拉筋", L"5", L"C", 12, 2, 500, 0.888},
          {L"5.水平内侧钢筋2", L"1", L"C", 12, 1, 2001, 1.777}});
    biz.RegroupRows();
    ASSERT_EQ(2, rows->GetRowCount());
    EXPECT_EQ("5.水平内侧钢筋2", U(rows->GetAsString(L"GJLB", 1)));
    EXPECT_EQ(4, rows->GetAsInteger(L"GS", 1));
    EXPECT_DOUBLE_EQ(5001.0 / 4, rows->GetAsFloat(L"CD", 1)); // (3*1000 + 2001) / 4
    EXPECT_EQ("1250.250", U(rows->GetAsString(L"JSGS", 1)));
    EXPECT_EQ("净长", U(rows->GetAsString(L"GSMS", 1)));
    EXPECT_EQ(1001, rows->GetAsInteger(L"TH", 1));
    EXPECT_EQ(1001, rows->GetAsInteger(L"JT", 1));
    EXPECT_EQ(0, rows->GetAsInteger(L"JTGS", 1));
    EXPECT_EQ("L", U(rows->GetAsString(L"JTFormula", 1)));
    EXPECT_NEAR(4.441, rows->GetAsFloat(L"ZZ", 1), 1e-9);
    NDataModelDataSet parms;
    ASSERT_TRUE(parms.LoadDataSetXMLBuf(rows->GetAsString(L"JTParms", 1), 0));
    ASSERT_EQ(1, parms.GetRowCount());
    EXPECT_EQ("L", U(parms.GetAsString(L"parmName", 1)));
    EXPECT_EQ("1250", U(parms.GetAsString(L"ParmValue", 1)));
    EXPECT_EQ("5.拉筋", U(rows->GetAsString(L"GJLB", 2))); // another category stays
}

TEST_F(WallRows, NoRegroupingWhenOffOrSingle)
{
    for (const wchar_t* mode : {L"2", L""}) {
        rows->Reset();
        SetRegroup(mode);
        Fill({{L"a", L"1", L"C", 12, 3, 1000, 1}, {L"b", L"1", L"C", 12, 1, 2000, 1}});
        biz.RegroupRows();
        EXPECT_EQ(2, rows->GetRowCount()) << U(mode);
    }
    rows->Reset();
    SetRegroup(L"1");
    Fill({{L"a", L"1", L"C", 12, 3, 1000, 1}});
    biz.RegroupRows();
    EXPECT_EQ(1000, rows->GetAsFloat(L"CD", 1));
    EXPECT_EQ(1, rows->GetAsInteger(L"TH", 1));
}

TEST_F(WallRows, GroupWithoutBarsKeepsItsFirstRow)
{
    SetRegroup(L"1");
    Fill({{L"a", L"1", L"C", 12, 0, 1000, 1}, {L"b", L"1", L"C", 12, 0, 2000, 1}});
    biz.RegroupRows();
    ASSERT_EQ(1, rows->GetRowCount());
    EXPECT_EQ(1000, rows->GetAsFloat(L"CD", 1));
    EXPECT_EQ(1, rows->GetAsInteger(L"TH", 1));
}

TEST_F(WallRows, MergedNameStopsAfterTheCharacterFollowingTheBarWord)
{
    EXPECT_EQ("拉筋1", U(tavrin::MergedRowName(L"x", L"拉筋1")));
    EXPECT_EQ("5.水平内侧钢筋2", U(tavrin::MergedRowName(L"x", L"5.水平内侧钢筋23")));
    EXPECT_EQ("5.拉筋", U(tavrin::MergedRowName(L"x", L"5.拉筋")));
    EXPECT_EQ("x", U(tavrin::MergedRowName(L"x", L"other")));
}

TEST_F(WallRows, FoldingOfIdenticalRows)
{
    Fill({{L"a", L"1", L"C", 12.0, 3, 1000, 1.006},
          {L"b", L"1", L"C", 12.000001, 2, 1000, 2.004},
          {L"c", L"1", L"C", 12.001, 2, 1000, 1},
          {L"d", L"1", L"C", 12, 4, 1000, 3.333}});
    EXPECT_EQ(1, biz.MergeSameRows(biz.GetContext()));
    ASSERT_EQ(2, rows->GetRowCount());
    EXPECT_EQ("a", U(rows->GetAsString(L"GJLB", 1)));
    EXPECT_EQ(9, rows->GetAsInteger(L"GS", 1));
    EXPECT_NEAR(1.01 + 2.00 + 3.33, rows->GetAsFloat(L"ZZ", 1), 1e-9); // each to 0.01, halves up
    EXPECT_EQ("c", U(rows->GetAsString(L"GJLB", 2)));                  // 0.001 apart stays
}

TEST_F(WallRows, NumberingAndAnEmptyTable)
{
    biz.NumberRows(biz.GetContext());
    biz.RegroupRows();
    EXPECT_EQ(1, biz.MergeSameRows(biz.GetContext()));
    EXPECT_EQ(0, rows->GetRowCount());
    Fill({{L"a", L"1", L"C", 12, 1, 1000, 1}, {L"b", L"2", L"C", 12, 1, 1000, 1}});
    rows->SetAsInteger(L"INDEX0", 1, 30101);
    rows->SetAsInteger(L"INDEX0", 2, 30102);
    biz.NumberRows(biz.GetContext());
    EXPECT_EQ(std::vector<std::string>({"1", "2"}), Column(rows, L"INDEX0"));
}

// Weights are summed in hundredths of 64 bits: two of 30,000,000.5 kg make
// 60,000,001 kg, past the 21,474,836.47 kg an int of hundredths holds. A
// weight beyond even that refuses the component.
TEST_F(WallRows, WeightsSumInSixtyFourBits)
{
    CCalcReport::Instance()->Reset();
    Fill({{L"a", L"1", L"C", 12, 1, 1000, 30000000.5}, {L"b", L"1", L"C", 12, 1, 1000, 30000000.5}});
    biz.MergeSameRows(biz.GetContext());
    ASSERT_EQ(1, rows->GetRowCount());
    EXPECT_DOUBLE_EQ(60000001.0, rows->GetAsFloat(L"ZZ", 1));
    EXPECT_TRUE(CCalcReport::Instance()->GetRefusal().IsEmpty());

    rows->Reset();
    Fill({{L"a", L"1", L"C", 12, 1, 1000, 1e30}, {L"b", L"1", L"C", 12, 1, 1000, 1e30}});
    biz.MergeSameRows(biz.GetContext());
    EXPECT_NE(std::string::npos, CCalcReport::Instance()->GetRefusal().ToUtf8().find("out of range"));
    CCalcReport::Instance()->Reset();
}

TEST_F(WallRows, EachEntityOfTheGraphicMethodKeepsItsRows)
{
    NDataModelDataSet* input = new NDataModelDataSet;
    for (const wchar_t* f : {L"ID", L"GJXX", L"GJLB", L"GJGS", L"LENGTH", L"ZZZWD", L"YZZWD"}) input->AddField(f, 15, 0);
    const wchar_t* lengths[] = {L"6000", L"3000", L"6000"};
    for (int i = 0; i < 3; ++i) {
        const int r = input->InsertRow(0);
        input->SetAsString(L"GJXX", r, L"C12@200");
        input->SetAsString(L"GJLB", r, L"1");
        input->SetAsString(L"LENGTH", r, lengths[i]);
    }
    CalHeaderInfo_ header;
    header.ComID = 3006;
    header.FloorID = 1;
    header.Handles = L"A1;A2";
    CParms host;
    host.Add(L"bw", L"250", CString(), 2);
    NDataModelDataSet shown;
    ShowRowsIn(shown);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(header, input, host));

    // Spans 1 and 3 fold per entity; the copies of the first run were renamed with it.
    std::map<std::string, std::vector<std::string>> byHandle;
    for (int r = 1; r <= shown.GetRowCount(); ++r)
        byHandle[U(shown.GetAsString(CGraphicsResult::cadhandle, r))].push_back(
            U(shown.GetAsString(L"GJLB", r)) + " x" + U(shown.GetAsString(L"GS", r)));
    const std::vector<std::string> each = {"5.水平内侧钢筋1 x62", "5.水平内侧钢筋2 x16"};
    EXPECT_EQ(each, byHandle["A1"]);
    EXPECT_EQ(each, byHandle["A2"]);
    EXPECT_EQ(2u, byHandle.size());
}
