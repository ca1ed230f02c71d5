// The demo project's frame beam KL1 (component 1001) through the calculation
// entry on the real engine: every longitudinal row against figures worked out
// by hand from the demo's data, on both script paths, and the bill it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CComponentExcute.h"

namespace {

// KL1: spans of 7200, 6000, 7200 on axes, every support 300 + 300, 300*650,
// cover 20, C30, seismic grade 2, stock length 9 m. Clear spans Ln 6600,
// 5400, 6600; the whole beam's clear length Lnz = 6600 + 600 + 5400 + 600 +
// 6600 = 19800. Grade C: laE = 40d (MGZ), lap 56d for lap form 1 (6-22 mm),
// none for form 4 (25-40 mm). An end support of 600 less the cover 20 is
// shorter than laE for every diameter here, so bars end there bent 15d:
// sbwmcd = xbwmcd = 600 - 20 + 15d. Support-bar extensions srcd1 = Ln/3,
// srcd2 = Ln/4 of the larger span beside the support.
struct Row
{
    const char* name;
    int diameter, count, length, joints;
    const char* laps;
    double weight; // count x length / 1000 x kg/m (0.00617 d^2 to 3 decimals), to 3 decimals
    int figure;
};

const Row kRows[] = {
    // stcj 2C22: 19800 + 2 x (580 + 330) = 21620; ceil(21620 / 9000) - 1 = 2 joints of
    // 56 x 22 = 1232: 21620 + 2464 = 24084. 2 x 24.084 x 2.986 = 143.8296.
    {"1.上通长筋 1", 22, 2, 24084, 2, "2*1232", 143.830, 64},
    // Span 1, left end support, 2C22+2C20 less the through bars: 2C20, bent
    // 580 + 300 = 880 plus srcd1 6600 / 3 = 2200: 3080. 2 x 3.080 x 2.468 = 15.20288.
    {"1.左支座负筋 1", 20, 2, 3080, 0, "0", 15.203, 18},
    // Span 3, left, written unlike span 2's right: 2C20, 2200 into its span, 600
    // through the support, laE 800 beyond: 3600. 2 x 3.6 x 2.468 = 17.7696.
    {"3.左支座负筋 1", 20, 2, 3600, 0, "0", 17.770, 1},
    // Span 2, right, 2C22+2C25: 2C25, srcd1 5400 / 3 = 1800 + 600 + laE 1000 =
    // 3400. 2 x 3.4 x 3.856 = 26.2208.
    {"2.右支座负筋 1", 25, 2, 3400, 0, "0", 26.221, 1},
    // Span 3, right end support: 2C20, 2200 + 880 = 3080, as span 1's left.
    {"3.右支座负筋 1", 20, 2, 3080, 0, "0", 15.203, 18},
    // Span 1, right, written alike on span 2's left (which gives no row): 2C20
    // 2200 + 600 + 2200 = 5000, 2 x 5 x 2.468 = 24.68; row 2, 2C18 at Ln/4:
    // 1650 + 600 + 1650 = 3900, 2 x 3.9 x 1.999 = 15.5922.
    {"1.右支座负筋 1", 20, 2, 5000, 0, "0", 24.680, 1},
    {"1.右支座负筋 2", 18, 2, 3900, 0, "0", 15.592, 1},
    // Bottom 4C25 of span 1: bent 580 + 375 = 955 at the end support, 6600, and
    // max(laE 1000, 300 + 125) = 1000 into the middle support: 8555 (no joint).
    // 4 x 8.555 x 3.856 = 131.95232.
    {"1.下部钢筋 1", 25, 4, 8555, 0, "0", 131.952, 18},
    // Span 2, 4C22: 880 + 5400 + 880 = 7160. 4 x 7.16 x 2.986 = 85.51904.
    {"2.下部钢筋 1", 22, 4, 7160, 0, "0", 85.519, 1},
    // Span 3 mirrors span 1.
    {"3.下部钢筋 1", 25, 4, 8555, 0, "0", 131.952, 18},
};

class DemoBeam : public tavrintest::ProjectFixture
{
protected:
    DemoBeam() : ProjectFixture("../../demo", "tavrin-demo-beam") {}
    void TearDown() override
    {
        CScriptControl::SetRunMode(CScriptControl::FastPath);
        CComponentExcute::SetShowResult2Dlg(0, nullptr);
        ProjectFixture::TearDown();
    }

    // KL1's rows as the entry hands them to a display data set.
    void Calculate(NDataModelDataSet& rows)
    {
        for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JTGS", L"DJ", L"CD", L"ZZ", L"TH", L"errortype"})
            rows.AddField(f, 15, 0);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1001, 111));
    }

    // The row numbers of the longitudinal rows (the other kinds of the beam
    // have rows of their own), in their order.
    static std::vector<int> LongitudinalRows(NDataModelDataSet& rows)
    {
        std::vector<int> found;
        for (int n = 1; n <= rows.GetRowCount(); ++n) {
            const CString name = rows.GetAsString(L"GJLB", n);
            if (name.Find(L"上通长筋") >= 0 || name.Find(L"支座负筋") >= 0 || name.Find(L"下部钢筋") >= 0)
                found.push_back(n);
        }
        return found;
    }

    void ExpectHandRows(NDataModelDataSet& rows, const char* path)
    {
        const std::vector<int> found = LongitudinalRows(rows);
        ASSERT_EQ(std::size(kRows), found.size()) << path;
        for (size_t i = 0; i < found.size(); ++i) {
            const Row& r = kRows[i];
            const int n = found[i];
            SCOPED_TRACE(std::string(path) + " " + r.name);
            EXPECT_EQ(r.name, rows.GetAsString(L"GJLB", n).ToUtf8());
            EXPECT_EQ("C", rows.GetAsString(L"GJJB", n).ToUtf8());
            EXPECT_EQ(r.diameter, static_cast<int>(rows.GetAsFloat(L"ZJ", n)));
            EXPECT_EQ(r.count, rows.GetAsInteger(L"GS", n));
            EXPECT_EQ(r.length, static_cast<int>(std::lround(rows.GetAsFloat(L"CD", n))));
            EXPECT_EQ(r.joints, rows.GetAsInteger(L"JTGS", n));
            EXPECT_EQ(r.laps, rows.GetAsString(L"DJ", n).ToUtf8());
            EXPECT_NEAR(r.weight, rows.GetAsFloat(L"ZZ", n), 1e-9);
            EXPECT_EQ(r.figure, rows.GetAsInteger(L"TH", n));
            EXPECT_EQ("0", rows.GetAsString(L"errortype", n).ToUtf8());
        }
    }
};

TEST_F(DemoBeam, LongitudinalRowsOfKL1AsWorkedOutByHand)
{
    NDataModelDataSet fast;
    Calculate(fast);
    ExpectHandRows(fast, "fast path");
    // Every script ran: a failed run leaves "name:(error)" in the log.
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
    EXPECT_NE(std::string::npos, log.find("下部钢筋")) << log;

    // The plain path runs each whole text and gives the same rows.
    CScriptControl::SetRunMode(CScriptControl::WholeText);
    NDataModelDataSet plain;
    Calculate(plain);
    ExpectHandRows(plain, "plain path");
}

TEST_F(DemoBeam, BillIsTheHandRowsTimesTheStandardFloor)
{
    // KL1 stands on floor "2~3": its rows count twice. Its other kinds' rows
    // (hanger bars, side bars, ties, stirrups) count as calculated.
    NDataModelDataSet rows;
    Calculate(rows);
    std::map<std::pair<std::string, int>, double> expected;
    for (const Row& r : kRows) expected[{"C", r.diameter}] += 2 * r.weight;
    const std::vector<int> longitudinal = LongitudinalRows(rows);
    for (int n = 1; n <= rows.GetRowCount(); ++n)
        if (std::find(longitudinal.begin(), longitudinal.end(), n) == longitudinal.end())
            expected[{rows.GetAsString(L"GJJB", n).ToUtf8(), static_cast<int>(rows.GetAsFloat(L"ZJ", n))}] +=
                2 * rows.GetAsFloat(L"ZZ", n);

    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1001, 111));
    std::vector<CProjectReport::BillLine> bill;
    ASSERT_EQ(1, CProjectReport::BillByGradeDiameter(bill));
    std::map<std::pair<std::string, int>, double> got;
    for (const auto& line : bill) got[{line.key1.ToUtf8(), std::stoi(line.key2.ToUtf8())}] += line.weight;
    ASSERT_EQ(expected.size(), got.size());
    for (const auto& e : expected)
        EXPECT_NEAR(e.second, got[e.first], 1e-6) << e.first.first << e.first.second;
}

} // namespace
