// The demo project's frame column through the calculation entry: its
// longitudinal bars, stirrups, joint-core stirrups, other stirrups and
// hanger bars become rows.
#include "ColumnFixture.h"

#include <algorithm>
#include <map>
#include <vector>

#include "frame/CBizDataAccess_Com.h"
#include "macro/CMacroImpManager.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CComponentExcute.h"

using namespace columntest;

namespace {

class DemoColumn : public ColumnTest
{
protected:
    DemoColumn() : ColumnTest("../../demo") {}
    // The engine keeps the shared scripts of the first project it ran; the
    // demo's own (with max and min) must be the ones its scripts run after.
    void SetUp() override
    {
        ColumnTest::SetUp();
        CMacroImpManager::Release();
    }
};

// One result row as "name | grade | diameter | count | length | joints | weight | figure | error".
std::string RowLine(NDataModelDataSet& rows, int r)
{
    std::string line;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"JTGS", L"ZZ", L"TH", L"errortype"})
        line += (line.empty() ? "" : " | ") + Utf8(rows.GetAsString(f, r));
    return line;
}

// The rows the entry hands the host when it does not save them.
void ShowRowsIn(NDataModelDataSet& rows)
{
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"JTGS", L"ZZ", L"TH", L"errortype"})
        rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
}

TEST_F(DemoColumn, LongitudinalBarsAndStirrupsCalculated)
{
    NDataModelDataSet rows;
    ShowRowsIn(rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(211, 0));
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1002, 211));

    // Corner, H-side and B-side bars of the four storeys, none an error row.
    // Stirrups: outer hoop and the two inner hoops of 4*4 on each storey
    // (storeys 2 and 3 share one floor and so one set of rows), and as many
    // joint-core rows.
    // The other stirrup of storey 4 and the hanger bars of figure 20001 on
    // every storey (two per floor).
    int corner = 0, hSide = 0, bSide = 0, stirrups = 0, jointCore = 0, other = 0, hangers = 0;
    for (int r = 1; r <= rows.GetRowCount(); ++r) {
        const std::string name = Utf8(rows.GetAsString(L"GJLB", r));
        corner += name.find("角筋") != std::string::npos;
        hSide += name.find("H边纵筋") != std::string::npos;
        bSide += name.find("B边纵筋") != std::string::npos;
        stirrups += name.find(".箍筋") != std::string::npos;
        jointCore += name.find(".节点域箍筋") != std::string::npos;
        other += name.find(".其它箍筋") != std::string::npos;
        hangers += name.find("加强吊筋") != std::string::npos;
        EXPECT_EQ("0", Utf8(rows.GetAsString(L"errortype", r))) << RowLine(rows, r);
        EXPECT_GT(rows.GetAsFloat(L"ZZ", r), 0) << RowLine(rows, r);
    }
    EXPECT_EQ(4, corner);
    EXPECT_EQ(5, hSide);
    EXPECT_EQ(5, bSide);
    EXPECT_EQ(9, stirrups);
    EXPECT_EQ(9, jointCore);
    EXPECT_EQ(1, other);
    EXPECT_EQ(6, hangers);
    const std::string macros = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, macros.find("not found")) << macros;
    EXPECT_EQ(std::string::npos, macros.find("Error")) << macros;

    const std::string log = ReadLog("CalAnalyse.log");
    EXPECT_EQ(std::string::npos, log.find("CPF_ANZHU_LJAnalyse")) << log;
}

// The concealed column AZ1: its all-bar rows, stirrup pieces and ties, none an
// error row and no failed run.
TEST_F(DemoColumn, ConcealedColumnCalculated)
{
    NDataModelDataSet rows;
    rows.AddField(L"DJ", 15, 0);
    ShowRowsIn(rows);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1021, 231));
    int bars = 0, stirrups = 0, ties = 0;
    for (int r = 1; r <= rows.GetRowCount(); ++r) {
        const std::string name = Utf8(rows.GetAsString(L"GJLB", r));
        bars += name.find("纵筋") != std::string::npos;
        stirrups += name.find(".箍筋") != std::string::npos;
        ties += name.find(".拉筋") != std::string::npos;
        EXPECT_EQ("0", Utf8(rows.GetAsString(L"errortype", r))) << RowLine(rows, r);
        EXPECT_GT(rows.GetAsFloat(L"ZZ", r), 0) << RowLine(rows, r);
    }
    EXPECT_EQ(2, bars);
    EXPECT_EQ(4, stirrups);
    EXPECT_EQ(4, ties);
    const std::string macros = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, macros.find("not found")) << macros;
    EXPECT_EQ(std::string::npos, macros.find("Error")) << macros;

    // Worked by hand (cover 20, seismic grade 2, C8 0.395 and A6 0.222 kg/m):
    // kj3 (Bb b2 = 200, Hb h1+h2 = 400) and kj4 (Bb h2, Hb b1+b2) of 4 legs,
    //   composed as type 2 by the demo's setup: inner hoops only; core 160 by
    //   360, one space (160 - D 16)/3 + 16 = 64, hooks max(10 d, 75) + 1.9 d
    //   = 95.2: 2 × (64 + 360) + 190.4 = 1038.4 → 1038; counted at 100 over
    //   Hn less 100: storey 1 (Hn 5000) 50, storey 2 (Hn 2950) 30;
    //   50 × 1.038 × 0.395 = 20.501, 30 × 1.038 × 0.395 = 12.300.
    // lj1 (BD b2) and lj2 (BD h2) A6@200: 200 - 40 + 2 × 6 + 2 × 86.4 = 344.8
    //   → 345; counted at 200: 26 and 16; 26 × 0.345 × 0.222 = 1.991,
    //   16 × 0.345 × 0.222 = 1.225.
    // All bars 8C16, lapped (type 231 takes lap form 1 at every diameter), the
    //   lap 56 d = 896, the anchorage 40 d = 640; for a lapped concealed column
    //   the lower non-connection zone is max(Hn/3, 500), storey 2: Hn 2950,
    //   983.33. The laps column says what the length holds:
    // 1.纵筋 1, bottom storey: 600 - 40 into the footing, bent 15 d = 240 as
    //   600 < 640; up 5650 + 983.33 and the lap with the bar above, 896:
    //   8089.33 → 8089, + 240 = 8329, laps 56*d; 8 × 8.329 × 1.58 = 105.279.
    // 2.纵筋 1, top storey: 3600 - 983.33 - 20 = 2596.67 → 2597, bent 12 d =
    //   192 as jdg - bhc = 630 < 640: 2789; no bar above, so no lap, laps 0;
    //   8 × 2.789 × 1.58 = 35.253.
    std::vector<std::string> got;
    for (int r = 1; r <= rows.GetRowCount(); ++r)
        got.push_back(RowLine(rows, r) + (Utf8(rows.GetAsString(L"GJLB", r)).find("纵筋") != std::string::npos
                                              ? " | " + Utf8(rows.GetAsString(L"DJ", r))
                                              : ""));
    const std::vector<std::string> want = {
        "1.纵筋 1 | C | 16 | 8 | 8329 | 0 | 105.279 | 18 | 0 | 56*d",
        "2.纵筋 1 | C | 16 | 8 | 2789 | 0 | 35.253 | 18 | 0 | 0",
        "1.箍筋  1 | C | 8 | 50 | 1038 | 0 | 20.501 | 195 | 0", "1.箍筋  2 | C | 8 | 50 | 1038 | 0 | 20.501 | 195 | 0",
        "2.箍筋  1 | C | 8 | 30 | 1038 | 0 | 12.3 | 195 | 0",   "2.箍筋  2 | C | 8 | 30 | 1038 | 0 | 12.3 | 195 | 0",
        "1.拉筋  1 | A | 6 | 26 | 345 | 0 | 1.991 | 1 | 0",     "1.拉筋  2 | A | 6 | 26 | 345 | 0 | 1.991 | 1 | 0",
        "2.拉筋  1 | A | 6 | 16 | 345 | 0 | 1.225 | 1 | 0",     "2.拉筋  2 | A | 6 | 16 | 345 | 0 | 1.225 | 1 | 0",
    };
    EXPECT_EQ(want, got);
}

// KZ1's first two storeys as a new column 1007 on floor 1, with the corner
// bars and B-side bars given; the H sides have none.
void CopyTwoFloors(CProjectDatabase* db, const wchar_t* corner1, const wchar_t* corner2, const wchar_t* bSide)
{
    CString sql;
    sql.Format(L"INSERT INTO component (id, com_type, floor_id, name) VALUES (1007, 211, 1, 'KZ1 两层');"
               L"INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype,"
               L" invalid_msg)"
               L" SELECT 1007, seq, parmname, parmvalue, caption, datatype, parmtype, invalid_msg FROM component_parm"
               L" WHERE com_id = 1002;"
               L"INSERT INTO component_input (com_id, row_no, field, value)"
               L" SELECT 1007, 2, field, value FROM component_input WHERE com_id = 1002 AND field = 'qtgj';"
               L"INSERT INTO component_input (com_id, row_no, field, value)"
               L" SELECT 1007, row_no, field, CASE WHEN field = 'hbzbj' THEN '' WHEN field = 'bbzbj' THEN '%ls'"
               L" WHEN field = 'jj' AND row_no = 1 THEN '%ls' WHEN field = 'jj' THEN '%ls' ELSE value END"
               L" FROM component_input WHERE com_id = 1002 AND row_no <= 2 AND field <> 'qtgj';",
               bSide, corner1, corner2);
    ASSERT_EQ(1, db->Exec(sql)) << Utf8(db->GetLastError());
}

// Settings of the demo: cover bhc 20, joint jdg 650, stock length 9 m,
// anchorage of grade C 40 d (MGZ), lap of grade C 56 d (DJ3), nominal unit
// weights (C25 3.85, C22 2.98, C16 1.58, C14 1.21 kg/m). KZ1 stands on a
// footing 600 thick (jchd) with a bottom cover of 40 (jcbhc). Lower
// non-connection zones: storey 1 is the first storey, max(Hn/3, 500) with
// Hn = 5650 - 650 = 5000: 1666.67; storey 2, max(Hn/6, Hc, 500) with
// Hn = 3600 - 650 = 2950, Hc = 600: 600 (storey 1's scxlccd).
TEST_F(DemoColumn, TwoFloorCopyWorkedOutByHand)
{
    // 4C25 on storey 1 (-1.500 to 4.150), 4C22 on storey 2 (4.150 to 7.750).
    CopyTwoFloors(CProjectDatabase::Instance(), L"4C25", L"4C22", L"");
    NDataModelDataSet rows;
    ShowRowsIn(rows);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1007, 211));

    // 1.角筋 1, bottom storey: down through the footing to its bottom mesh,
    //   600 - 40 = 560, bent 15 d = 375 there as the footing is shallower
    //   than laE = 1000; up cg + scxlccd = 5650 + 600: 6810 + 375 = 7185;
    //   one joint with the bar above; 4 × 7.185 × 3.85 = 110.649.
    // 2.角筋 1, top storey of an interior column: jdg - bhc = 630 < 880, so a
    //   12 d bend: cg - xlccd - bhc + 12 d = 3600 - 600 - 20 + 264 = 3244,
    //   figure 18 (L + H); 4 × 3.244 × 2.98 = 38.66848 → 38.668.
    //
    // Stirrups C10@100/200 of 4*4 legs: an outer hoop and two inner hoops per
    // storey, C10 at 0.617 kg/m. The cover bhc 20 leaves a core of 560 × 560;
    // a hook is max(10 d, 75) + 1.9 d = 119 (seismic grade 2).
    // Outer hoop: 2 × (560 + 560) + 2 × 119 = 2478.
    // Inner hoops: one space of the evenly spread legs plus a main bar D:
    //   storey 1 (D 25): (560 - 25) / 3 + 25 = 203.33, 2 × (203.33 + 560) + 238
    //   = 1764.67 → 1765; storey 2 (D 22): 201.33 → 1760.67 → 1761.
    // Counts over the clear height Hn, the first and last 50 from the floor
    // and the soffit, dense at 100 over the lower and upper zones, 200 between:
    //   storey 1: Hn 5000, lower Hn/3 = 1666.67 (first storey), upper
    //   max(Hn/6, Hc, 500) = 833.33: (ceil(1616.67/100) + 1) + (ceil(783.33/100)
    //   + 1) + (ceil(2500/200) - 1) = 18 + 9 + 12 = 39;
    //   storey 2: Hn 2950, both zones 600: 7 + 7 + (ceil(1750/200) - 1) = 22.
    // Joint cores C10@100 over jdg 650: ceil(650/100) = 7 each.
    // Other stirrup of storey 2 (KZ1's of storey 4): C8@200 of the closed hoop
    //   195 with B 560, H 560, LW 95: 2 × (560 + 560) + 2 × 95 = 2430, counted
    //   at one spacing over Hn 2950: ceil(2850/200) + 1 = 16;
    //   16 × 2.43 × 0.395 = 15.3576 → 15.358.
    // Hanger figure 20001 on both storeys: 2C18 across B and across H, the
    //   560 core plus 20 d = 360 at each end: 1280; 2 × 1.28 × 2.0 = 5.12.
    // Weights: 39 × 2.478 × 0.617 = 59.628, 39 × 1.765 × 0.617 = 42.471,
    //   22 × 2.478 × 0.617 = 33.636, 22 × 1.761 × 0.617 = 23.904,
    //   7 × 2.478 × 0.617 = 10.702, 7 × 1.765 × 0.617 = 7.623,
    //   7 × 1.761 × 0.617 = 7.606.
    const std::vector<std::string> want = {
        "1.角筋 1 | C | 25 | 4 | 7185 | 1 | 110.649 | 18 | 0",
        "2.角筋 1 | C | 22 | 4 | 3244 | 0 | 38.668 | 18 | 0",
        "1.箍筋  1 | C | 10 | 39 | 2478 | 0 | 59.628 | 195 | 0",
        "1.箍筋  2 | C | 10 | 39 | 1765 | 0 | 42.471 | 195 | 0",
        "1.箍筋  3 | C | 10 | 39 | 1765 | 0 | 42.471 | 195 | 0",
        "2.箍筋  1 | C | 10 | 22 | 2478 | 0 | 33.636 | 195 | 0",
        "2.箍筋  2 | C | 10 | 22 | 1761 | 0 | 23.904 | 195 | 0",
        "2.箍筋  3 | C | 10 | 22 | 1761 | 0 | 23.904 | 195 | 0",
        "1.节点域箍筋  1 | C | 10 | 7 | 2478 | 0 | 10.702 | 195 | 0",
        "1.节点域箍筋  2 | C | 10 | 7 | 1765 | 0 | 7.623 | 195 | 0",
        "1.节点域箍筋  3 | C | 10 | 7 | 1765 | 0 | 7.623 | 195 | 0",
        "2.节点域箍筋  1 | C | 10 | 7 | 2478 | 0 | 10.702 | 195 | 0",
        "2.节点域箍筋  2 | C | 10 | 7 | 1761 | 0 | 7.606 | 195 | 0",
        "2.节点域箍筋  3 | C | 10 | 7 | 1761 | 0 | 7.606 | 195 | 0",
        "2.其它箍筋  1 | C | 8 | 16 | 2430 | 0 | 15.358 | 195 | 0",
        "1.横向加强吊筋 | C | 18 | 2 | 1280 | 0 | 5.12 | 1 | 0",
        "1.纵向加强吊筋 | C | 18 | 2 | 1280 | 0 | 5.12 | 1 | 0",
        "2.横向加强吊筋 | C | 18 | 2 | 1280 | 0 | 5.12 | 1 | 0",
        "2.纵向加强吊筋 | C | 18 | 2 | 1280 | 0 | 5.12 | 1 | 0",
    };
    std::vector<std::string> got;
    for (int r = 1; r <= rows.GetRowCount(); ++r) got.push_back(RowLine(rows, r));
    std::sort(got.begin(), got.end(), [&want](const std::string& a, const std::string& b) {
        return std::find(want.begin(), want.end(), a) < std::find(want.begin(), want.end(), b);
    });
    EXPECT_EQ(want, got);
}

TEST_F(DemoColumn, LappedBarsCarryTheirLapAndLapForm)
{
    // On floor 1 the lap form of type 211 is 1 (lapped) for 6 to 14 mm and
    // 5 (jointed) for 16 to 40 mm: 4C14 corners and 2C16 on each B side of
    // both storeys.
    CopyTwoFloors(CProjectDatabase::Instance(), L"4C14", L"4C14", L"2C16");
    NDataModelDataSet rows;
    rows.AddField(L"DJ", 15, 0);
    rows.AddField(L"DJXS", 15, 0);
    ShowRowsIn(rows);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1007, 211));

    std::map<std::string, std::string> got;
    for (int r = 1; r <= rows.GetRowCount(); ++r)
        if (Utf8(rows.GetAsString(L"GJLB", r)).find("箍筋") == std::string::npos &&
            Utf8(rows.GetAsString(L"GJLB", r)).find("吊筋") == std::string::npos)
            got[Utf8(rows.GetAsString(L"GJLB", r))] =
            RowLine(rows, r) + " | " + Utf8(rows.GetAsString(L"DJXS", r)) + " | " + Utf8(rows.GetAsString(L"DJ", r));
    // "row | grade | d | count | length | joints | weight | figure | error | lap form | lap"
    const std::map<std::string, std::string> want = {
        // Lapped C14 of storey 1: 560 into the footing, which is deep enough to
        // anchor it straight (600 >= laE 560), so bent max(6 d, 150) = 150; up
        // 5650 + 600 plus the lap with the bar above, 56 × 14 = 784:
        // 560 + 6250 + 784 + 150 = 7744, no joint. 4 × 7.744 × 1.21 = 37.48096.
        {"1.角筋 1", "1.角筋 1 | C | 14 | 4 | 7744 | 0 | 37.481 | 18 | 0 | 1 | 56*d"},
        // Storey 2 is the top: 3600 - 600 - 20 = 2980, straight as 630 >= 560;
        // nothing above to lap with, so its laps say 0 as its length holds
        // none. 4 × 2.98 × 1.21 = 14.4232.
        {"2.角筋 1", "2.角筋 1 | C | 14 | 4 | 2980 | 0 | 14.423 | 1 | 0 | 1 | 0"},
        // Jointed C16 of storey 1: bent 15 d = 240 (600 < laE 640):
        // 560 + 6250 + 240 = 7050, one joint and no lap. 4 × 7.05 × 1.58 = 44.556.
        {"1.B边纵筋 1", "1.B边纵筋 1 | C | 16 | 4 | 7050 | 1 | 44.556 | 18 | 0 | 5 | 0"},
        // Top storey C16: 630 < 640, so a 12 d bend: 2980 + 192 = 3172.
        // 4 × 3.172 × 1.58 = 20.04704.
        {"2.B边纵筋 1", "2.B边纵筋 1 | C | 16 | 4 | 3172 | 0 | 20.047 | 18 | 0 | 5 | 0"},
    };
    EXPECT_EQ(want, got);
}

TEST_F(DemoColumn, FloorsOfTheDemoColumn)
{
    CBizDataAccess_Com access(1002, 211);
    CPF_ZHUBiz biz;
    biz.SetDataAccess(&access);
    ASSERT_EQ(1, biz.ExeCalculate());
    CBizContext_PF_ZHU* ctx = biz.GetContext();
    ASSERT_EQ(4, ctx->GetRowCount());
    // Storey 1 stands on the footing: no foundation layer, its bars kept.
    EXPECT_EQ("3C22", Utf8(ctx->GetValue(0, L"bbzbj")));
    const int positions[] = {5, 4, 4, 1};
    const int heights[] = {5650 - 650, 3600 - 650, 3600 - 650, 3600 - 650};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(positions[r], ctx->GetFloorPosition(r)) << r;
        EXPECT_EQ(heights[r], ctx->GetClearHeight(211, r)) << r;
        EXPECT_EQ(600, ctx->GetFloorBc(r));
    }
    // Storeys 2 and 3 are the standard floor 2~3 of floor id 2.
    EXPECT_EQ(2, ctx->GetFloorIdOfNumber(L"3"));
}

} // namespace
