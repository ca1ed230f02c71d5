// The demo project's frame beam KL1 (component 1001) through the calculation
// entry on the real engine: every longitudinal row against figures worked out
// by hand from the demo's data, on both script paths, and the bill it makes;
// then its stirrups and auxiliary bars the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "DemoRows.h"
#include "support/ProjectFixture.h"
#include "tavrin/CCalcReport.h"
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
using demorows::Row;

// Stirrups and auxiliary bars. Stirrups C10@100/200(2): dense zones of max(1.5
// x 650, 500) = 975 at each end, the first stirrup 50 from the support face;
// the closed hoop 2 x (260 + 610) inside the cover 20 plus two 135° hooks of
// max(10d, 75) + 1.9d = 119 (seismic grade 2): 1740 + 238 = 1978.
const Row kAuxRows[] = {
    // Span 3's 2C18#250 under a secondary beam 250 wide: 2 x 20d = 720 level,
    // two 45° slopes (650 - 40) / sin 45° = 862.7 each, the secondary beam's
    // width plus 2 x 50 at the bottom: 2795.3. 2 x 2.795 x 2.00 = 11.18.
    {"3.吊筋 1", 18, 2, 2795, 0, "0", 11.180, 1},
    // G4C12 over the three spans: Lnz 19800 + 2 x 15d = 20160; 2 joints from the
    // 9 m stock, each a structural bar's lap of 15d = 180: 20520.
    // 4 x 20.52 x 0.888 = 72.88704.
    {"1.构造筋 1", 12, 4, 20520, 2, "2*180", 72.887, 1},
    // A6@400 ties: one row per pair of side bars (4 bars: 2 rows, with N2C14 in
    // span 2: 3 rows), each ceil((Ln - 100) / 400) + 1 ties: 2 x 18, 3 x 15, 2 x 18;
    // 300 - 40 + 2d plus two hooks as the stirrups', max(10d, 75) + 1.9d = 86.4:
    // 444.8. 36 x 0.445 x 0.222 = 3.55644.
    {"1.拉筋 1", 6, 36, 445, 0, "0", 3.556, 1, "A"},
    // 45 x 0.445 x 0.222 = 4.44555.
    {"2.拉筋 1", 6, 45, 445, 0, "0", 4.446, 1, "A"},
    {"3.拉筋 1", 6, 36, 445, 0, "0", 3.556, 1, "A"},
    // N2C14 in span 2, into both supports max(laE 560, 300 + 70): 5400 + 1120 =
    // 6520. 2 x 6.52 x 1.21 = 15.7784.
    {"2.扭筋 1", 14, 2, 6520, 0, "0", 15.778, 1},
};

// Rows after the longitudinal ones.
const Row kStirrupRows[] = {
    // Span 1, Ln 6600: 2 x (ceil((975 - 50) / 100) + 1) = 22 dense, ceil((6600 -
    // 1950) / 200) - 1 = 23 between: 45. 45 x 1.978 x 0.617 = 54.91809.
    {"1.箍筋 1", 10, 45, 1978, 0, "0", 54.919, 195},
    // Span 2, Ln 5400: 22 + ceil(3450 / 200) - 1 = 39. 39 x 1.978 x 0.617 = 47.59654.
    {"2.箍筋 1", 10, 39, 1978, 0, "0", 47.597, 195},
    {"3.箍筋 1", 10, 45, 1978, 0, "0", 54.919, 195},
    // Span 1's other stirrup C8@200 of the closed-hoop figure 195 with B 260,
    // H 610, LW 95.2: 2 x (260 + 610) + 2 x 95.2 = 1930.4; ceil((6600 - 100) / 200)
    // + 1 = 34. 34 x 1.930 x 0.395 = 25.9199.
    {"1.其它箍筋 1", 8, 34, 1930, 0, "0", 25.920, 195},
    // Span 3's 6C10(2): six hoops as the stirrups'. 6 x 1.978 x 0.617 = 7.322556.
    {"3.附加箍筋 1", 10, 6, 1978, 0, "0", 7.323, 195},
};

const Row kRows[] = {
    // stcj 2C22: 19800 + 2 x (580 + 330) = 21620; ceil(21620 / 9000) - 1 = 2 joints of
    // 56 x 22 = 1232: 21620 + 2464 = 24084. 2 x 24.084 x 2.98 = 143.54064.
    {"1.上通长筋 1", 22, 2, 24084, 2, "2*1232", 143.541, 64},
    // Span 1, left end support, 2C22+2C20 less the through bars: 2C20, bent
    // 580 + 300 = 880 plus srcd1 6600 / 3 = 2200: 3080. 2 x 3.080 x 2.47 = 15.2152.
    {"1.左支座负筋 1", 20, 2, 3080, 0, "0", 15.215, 18},
    // Span 3, left, written unlike span 2's right: 2C20, 2200 into its span, 600
    // through the support, laE 800 beyond: 3600. 2 x 3.6 x 2.47 = 17.784.
    {"3.左支座负筋 1", 20, 2, 3600, 0, "0", 17.784, 1},
    // Span 2, right, 2C22+2C25: 2C25, srcd1 5400 / 3 = 1800 + 600 + laE 1000 =
    // 3400. 2 x 3.4 x 3.85 = 26.18.
    {"2.右支座负筋 1", 25, 2, 3400, 0, "0", 26.180, 1},
    // Span 3, right end support: 2C20, 2200 + 880 = 3080, as span 1's left.
    {"3.右支座负筋 1", 20, 2, 3080, 0, "0", 15.215, 18},
    // Span 1, right, written alike on span 2's left (which gives no row): 2C20
    // 2200 + 600 + 2200 = 5000, 2 x 5 x 2.47 = 24.7; row 2, 2C18 at Ln/4:
    // 1650 + 600 + 1650 = 3900, 2 x 3.9 x 2.00 = 15.6.
    {"1.右支座负筋 1", 20, 2, 5000, 0, "0", 24.700, 1},
    {"1.右支座负筋 2", 18, 2, 3900, 0, "0", 15.600, 1},
    // Bottom 4C25 of span 1: bent 580 + 375 = 955 at the end support, 6600, and
    // max(laE 1000, 300 + 125) = 1000 into the middle support: 8555 (no joint).
    // 4 x 8.555 x 3.85 = 131.747.
    {"1.下部钢筋 1", 25, 4, 8555, 0, "0", 131.747, 18},
    // Span 2, 4C22: 880 + 5400 + 880 = 7160. 4 x 7.16 x 2.98 = 85.3472.
    {"2.下部钢筋 1", 22, 4, 7160, 0, "0", 85.347, 1},
    // Span 3 mirrors span 1.
    {"3.下部钢筋 1", 25, 4, 8555, 0, "0", 131.747, 18},
};

// Every row of KL1 in the order the display gets them.
std::vector<Row> DemoBeam_AllRows()
{
    std::vector<Row> all(std::begin(kAuxRows), std::end(kAuxRows));
    all.insert(all.end(), std::begin(kRows), std::end(kRows));
    all.insert(all.end(), std::begin(kStirrupRows), std::end(kStirrupRows));
    return all;
}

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
        demorows::AddFields(rows);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1001, 111));
    }

    static std::vector<Row> AllRows() { return DemoBeam_AllRows(); }

    void ExpectHandRows(NDataModelDataSet& rows, const char* path) { demorows::ExpectRows(rows, AllRows(), path); }
};

TEST_F(DemoBeam, RowsOfKL1AsWorkedOutByHand)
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
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(1001, 111));
    // KL1 stands on floor "2~3": its rows count twice.
    std::map<std::pair<std::string, int>, double> expected;
    for (const Row& r : AllRows()) expected[{r.grade ? r.grade : "C", r.diameter}] += 2 * r.weight;
    std::vector<CProjectReport::BillLine> bill;
    ASSERT_EQ(1, CProjectReport::BillByGradeDiameter(*CProjectDatabase::Instance(), bill));
    std::map<std::pair<std::string, int>, double> got;
    for (const auto& line : bill) got[{line.key1.ToUtf8(), std::stoi(line.key2.ToUtf8())}] += static_cast<double>(line.grams) / 1000;
    ASSERT_EQ(expected.size(), got.size());
    for (const auto& e : expected) EXPECT_NEAR(e.second, got[e.first], 1e-6) << e.first.first << e.first.second;
}

} // namespace

namespace {

class DemoScripts : public tavrintest::ProjectFixture
{
protected:
    DemoScripts() : ProjectFixture("../../demo", "tavrin-demo-stirrups") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        WorkInSysDataFolder();
    }
};

TEST_F(DemoScripts, OneBadTextLosesOnlyItsOwnRows)
{
    struct Case
    {
        const char* field;
        int span; // input row, from 1
        const char* text;
        int result;
        const char* message; // after the span's number, which is its input row's
        std::vector<std::string> lost; // row names the bad text takes away
    };
    const std::vector<std::string> longitudinal = {
        "1.上通长筋 1",     "1.左支座负筋 1", "3.左支座负筋 1", "2.右支座负筋 1", "3.右支座负筋 1",
        "1.右支座负筋 1", "1.右支座负筋 2", "1.下部钢筋 1",   "2.下部钢筋 1",   "3.下部钢筋 1"};
    const std::vector<Case> cases = {
        {"KJ", 1, "C10@100/200(", 1, "箍筋格式不正确", {"1.箍筋 1", "2.箍筋 1", "3.箍筋 1"}},
        // The ties are counted from the side bars.
        {"CMYJ", 2, "G4C12+", 1, "构造筋格式不正确",
         {"1.构造筋 1", "1.拉筋 1", "2.拉筋 1", "3.拉筋 1", "2.扭筋 1"}},
        {"CMLJ", 1, "A6@", 1, "拉筋格式不正确", {"1.拉筋 1", "2.拉筋 1", "3.拉筋 1"}},
        {"DJ", 3, "2C", 1, "吊筋格式不正确", {"3.吊筋 1"}},
        {"jygj", 1, "bad", 1, "加腋筋格式不正确", {}},
        {"SBKZGJ", 1, "2C", 1, "跨中筋格式不正确", longitudinal},
        // Only the additional stirrups' check decides the beam's result.
        {"cljj", 3, "2C10(4", 0, "负加箍筋格式不正确", {"3.附加箍筋 1"}},
    };
    std::vector<std::string> all;
    for (const Row& r : DemoBeam_AllRows()) all.push_back(r.name);
    CProjectDatabase* db = CProjectDatabase::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CString sql;
        sql.Format(L"UPDATE component_input SET value = '%s' WHERE com_id = 1001 AND row_no = %d AND field = '%s';",
                   CString(c.text).GetString(), c.span, CString(c.field).GetString());
        if (std::string(c.field) == "jygj")
            sql.Format(L"INSERT INTO component_input (com_id, row_no, field, value) VALUES (1001, %d, 'jygj', '%s');",
                       c.span, CString(c.text).GetString());
        ASSERT_EQ(1, db->Exec(sql)) << db->GetLastError().ToUtf8();
        NDataModelDataSet rows;
        for (const wchar_t* f : {L"GJLB", L"errortype"}) rows.AddField(f, 15, 0);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        EXPECT_EQ(c.result, CComponentExcute::Instance()->ExeCalculateComponent(1001, 111));
        CComponentExcute::SetShowResult2Dlg(0, nullptr);
        std::string names;
        for (int n = 1; n <= rows.GetRowCount(); ++n) names += rows.GetAsString(L"GJLB", n).ToUtf8() + "|";
        std::string want;
        for (const std::string& name : all)
            if (std::find(c.lost.begin(), c.lost.end(), name) == c.lost.end()) want += name + "|";
        EXPECT_EQ(want, names);
        const std::string message = "第" + std::to_string(c.span) + "跨，" + c.message;
        EXPECT_NE(std::string::npos, ErrorLog().find(message)) << ErrorLog();
        // The host is told the notation check's message with the field, the input row and the text it refused.
        const std::string where =
            "input row " + std::to_string(c.span) + ", " + c.field + " = \"" + c.text + "\": ";
        std::string told;
        for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told += text.ToUtf8() + "\n";
        EXPECT_NE(std::string::npos, told.find(where + message)) << told;
        // A fresh project for the next case.
        TearDown();
        SetUp();
    }
}

TEST_F(DemoScripts, OneSpanStirrupsAsWorkedOutByHand)
{
    // One span of 6000 on axes, supports 250 on each side of the axis, 300*600,
    // C8@100/200(2); cover 20 and seismic grade 2 from the demo's settings.
    CProjectDatabase* db = CProjectDatabase::Instance();
    ASSERT_EQ(1, db->Exec(L"INSERT INTO component (id, com_type, floor_id, name) VALUES (9001, 111, 1, 'L9001');"
                          L"INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype)"
                          L" VALUES (9001, 1, 'TQD', 'C30', '', 1, 0), (9001, 2, 'JMLX', '矩形', '', 1, 0);"
                          L"INSERT INTO component_input (com_id, row_no, field, value) VALUES"
                          L" (9001, 1, 'kh', '1'), (9001, 1, 'KC', '6000'), (9001, 1, 'JM', '300*600'),"
                          L" (9001, 1, 'A1', '250'), (9001, 1, 'A2', '250'), (9001, 1, 'A3', '250'),"
                          L" (9001, 1, 'A4', '250'), (9001, 1, 'BG', '3.6'), (9001, 1, 'KJ', 'C8@100/200(2)');"))
        << db->GetLastError().ToUtf8();
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(9001, 111));
    CComponentExcute::SetShowResult2Dlg(0, nullptr);

    // Ln = 6000 - 2 x 250 = 5500; dense zones max(1.5 x 600, 500) = 900:
    // 2 x (ceil((900 - 50) / 100) + 1) = 20, between ceil((5500 - 1800) / 200) - 1
    // = 18: 38 stirrups. Hoop 2 x (260 + 560) = 1640 plus two hooks of
    // max(10 x 8, 75) + 1.9 x 8 = 95.2: 1830.4. 38 x 1.830 x 0.395 = 27.4683.
    int found = 0;
    for (int n = 1; n <= rows.GetRowCount(); ++n) {
        if (rows.GetAsString(L"GJLB", n) != L"1.箍筋 1") continue;
        ++found;
        EXPECT_EQ("C", rows.GetAsString(L"GJJB", n).ToUtf8());
        EXPECT_EQ(8, rows.GetAsInteger(L"ZJ", n));
        EXPECT_EQ(38, rows.GetAsInteger(L"GS", n));
        EXPECT_EQ(1830, static_cast<int>(std::lround(rows.GetAsFloat(L"CD", n))));
        EXPECT_NEAR(27.468, rows.GetAsFloat(L"ZZ", n), 1e-9);
        EXPECT_EQ("0", rows.GetAsString(L"errortype", n).ToUtf8());
    }
    EXPECT_EQ(1, found);
}

} // namespace
