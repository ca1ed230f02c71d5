// The demo project's foundation main beam JZL1 (component 1011) through the
// calculation entry on the real engine: its rows against figures worked out
// by hand from the demo's data, and the bill it makes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "DemoRows.h"
#include "support/ProjectFixture.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CComponentExcute.h"

namespace {

// JZL1(2) 500*900: two spans of 6000 on axes, every support 300 + 300, cover
// 40, C30, stock length 9 m, lap 56d (lap form 1, grade C). Clear spans Ln
// 5400; the whole beam's clear length Lnz = 5400 + 600 + 5400 = 11400.
// Extensions "jcsrcd1" = Ln/3 with Ln the larger axis length beside the
// support: 6000 / 3 = 2000. End anchorages "jclmgcd" and "zzfjmg" =
// Hc - bhc + 15d = 600 - 40 + 15d.
using demorows::Row;

const Row kRows[] = {
    // "xbtcj" 4C25, joined with the top bars at both ends: 11400 + 2 x (600 - 40)
    // to the far faces, bent up 2 x (900 - 2 x 40) = 1640 to the top bars:
    // 14160; ceil(14160 / 9000) - 1 = 1 joint of 56 x 25 = 1400: 15560.
    // 4 x 15.56 x 3.85 = 239.624.
    {"1.下通长筋 1", 25, 4, 15560, 1, "1*1400", 239.624, 64},
    // Span 2's "4C25+2C18" less the through bars: 2C18 through the middle support
    // (600) and 2000 into span 1, the clear span 5400, and into the end support
    // 600 - 40 + 15 x 18 = 830: 8830. 2 x 8.83 x 2.00 = 35.32.
    {"2.跨中筋 1", 18, 2, 8830, 0, "0", 35.320, 18},
    // The first end support's "4C25+2C20" less the through bars: 2C20, 600 - 40 +
    // 15 x 20 = 860 in the support and 2000 into the span: 2860.
    // 2 x 2.86 x 2.47 = 14.1284.
    {"1.左支座负筋 1", 20, 2, 2860, 0, "0", 14.128, 18},
    // The last end support, the same bars mirrored.
    {"2.右支座负筋 1", 20, 2, 2860, 0, "0", 14.128, 18},
    // The middle support, "4C25+2C22" on both sides (span 2's left run writes no
    // row): 2C22, 2000 + 600 + 2000 = 4600. 2 x 4.6 x 2.98 = 27.416.
    {"1.右支座负筋 1", 22, 2, 4600, 0, "0", 27.416, 1},
    // "XBGJ" 4C25 in both spans, one run: 11400 + 2 x (600 - 40) = 12520 to where
    // the bottom bars come up; 1 joint of 1400: 13920. 4 x 13.92 x 3.85 = 214.368.
    {"1.上通长筋 1", 25, 4, 13920, 1, "1*1400", 214.368, 1},
    // C12@150/250(4-1): dense zones max(1.5 x 900, 500) = 1350 at each end of the
    // span, 2 x (ceil((1350 - 50) / 150) + 1) = 20, between ceil((5400 - 2700) /
    // 250) - 1 = 10: 30 in the span. Span 1 also crosses its end support,
    // floor((600 + 50 - 40) / 150) = 4, and the middle support, ceil((600 + 100)
    // / 150) - 1 = 4: 38. Span 2 crosses its end support only: 34.
    // Outer hoop B = 500 - 80 = 420, H = 900 - 80 = 820, two hooks of max(10 x 12,
    // 75) + 1.9 x 12 = 142.8: 2 x 1240 + 285.6 = 2765.6. 38 x 2.766 x 0.888 = 93.3359.
    {"1.箍筋 1", 12, 38, 2766, 0, "0", 93.336, 195},
    // Inner two-leg hoop over one of three spaces of the core: (420 - 25) / 3 + 25
    // = 156.7; 2 x (156.7 + 820) + 285.6 = 2238.9. 38 x 2.239 x 0.888 = 75.5528.
    {"1.箍筋 2", 12, 38, 2239, 0, "0", 75.553, 195},
    // 34 x 2.766 x 0.888 = 83.5111; 34 x 2.239 x 0.888 = 67.5999.
    {"2.箍筋 1", 12, 34, 2766, 0, "0", 83.511, 195},
    {"2.箍筋 2", 12, 34, 2239, 0, "0", 67.600, 195},
};

class DemoFoundationBeam : public tavrintest::ProjectFixture
{
protected:
    DemoFoundationBeam() : ProjectFixture("../../demo", "tavrin-demo-foundation-beam") {}

    // JZL1 calculated into a display set, its rows checked against the hand's.
    void ExpectRowsWorkedOutByHand()
    {
        NDataModelDataSet rows;
        demorows::AddFields(rows);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1011, 131));
        CComponentExcute::SetShowResult2Dlg(0, nullptr);
        demorows::ExpectRows(rows, std::vector<Row>(std::begin(kRows), std::end(kRows)), "JZL1");
    }
};

TEST_F(DemoFoundationBeam, RowsOfJZL1AsWorkedOutByHandAndTheBill)
{
    ExpectRowsWorkedOutByHand();
    // Every script ran: a failed run leaves "name:(error)" in the log.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    EXPECT_NE(std::string::npos, log.find("基础主梁")) << log;

    // Saved rather than shown: JZL1 stands on floor 1 only, so the bill is its
    // rows once, by grade and diameter.
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1011, 131));
    std::map<int, double> expected;
    for (const Row& r : kRows) expected[r.diameter] += r.weight;
    std::vector<CProjectReport::BillLine> bill;
    ASSERT_EQ(1, CProjectReport::BillByGradeDiameter(*CProjectDatabase::Instance(), bill));
    std::map<int, double> got;
    for (const auto& line : bill) {
        EXPECT_EQ("C", line.key1.ToUtf8());
        got[std::stoi(line.key2.ToUtf8())] += static_cast<double>(line.grams) / 1000;
    }
    ASSERT_EQ(expected.size(), got.size());
    for (const auto& e : expected) EXPECT_NEAR(e.second, got[e.first], 1e-6) << e.first;
}

// A not-anchored mark on span 1's top bars is read by no rule: written at
// once or after a space, the beam keeps the rows of "4C25", every script found.
TEST_F(DemoFoundationBeam, NotAnchoredMarkLeavesTheRowsOfItsItem)
{
    for (const wchar_t* text : {L"4C25 (-2)", L"4C25(-2)"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        CProjectDatabase* db = CProjectDatabase::Instance();
        CString sql;
        sql.Format(L"UPDATE component_input SET value = '%s' WHERE com_id = 1011 AND row_no = 1 AND field = 'XBGJ';",
                   text);
        ASSERT_EQ(1, db->Exec(sql)) << db->GetLastError().ToUtf8();
        ExpectRowsWorkedOutByHand();
        EXPECT_EQ(0, CCalcReport::Instance()->GetFailedRunCount());
    }
}

} // namespace
