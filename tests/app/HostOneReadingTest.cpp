// A bar text means one thing wherever it is read: set in the demo project and
// calculated by the host in this process, each text is judged by what the
// engine hands its rule scripts, against the text it must read as.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"

namespace {

using hosttest::LinesOf;
using hosttest::SetInput;
using hosttest::SetParm;

class HostOneReading : public hosttest::DemoCases
{
protected:
    HostOneReading() : DemoCases("tavrin-one-reading") {}
};

// Each text calculates (exit 0) with every run handed what the text it reads
// as hands (the texts themselves aside, which reach the scripts as written),
// and the lines on its component are those named.
//  - A wall's bars under category 1 count from "GJGS": the count of
//    "2C12@200" is named and reaches no run.
//  - A bar field is read as a bar text first: "2E22" is 2 bars of E22, never
//    2×10²², read as "2C22" is but for its grade.
//  - The wizard drops the blanks around a separator in one step, and the
//    layers its wall's bars are counted in come from what that step leaves:
//    "2C10 @ 200" is "2C10@200".
TEST_F(HostOneReading, EachTextIsHandedOnAsTheTextItReadsAs)
{
    struct Case
    {
        const char* what;
        int comId;
        std::string set, readAs;                 // statements: the texts, and the texts they read as
        std::vector<std::string> texts, readAsTexts; // the texts as written, which reach the scripts so
        std::vector<std::string> named;          // every line on the component, after "component ID: "
        bool ownGrade = false;                   // grade E where the text it reads as writes C
    };
    // A beam's through bars are also the first bars over its supports: both are written so.
    auto beamBars = [](const std::string& bar) {
        return SetParm(1001, "stcj", "2" + bar) + ";" +
               hosttest::Swap("component_input", "value", "com_id = 1001 AND field IN ('SBZZZGJ', 'SBYZZGJ')", "2C22",
                              "2" + bar);
    };
    const Case cases[] = {
        {"a wall's bars of category 1 count from GJGS", 1003, SetInput(1003, 1, "GJXX", "2C12@200"),
         SetInput(1003, 1, "GJXX", "C12@200"), {"2C12@200"}, {"C12@200"},
         {"input row 1, GJXX = \"2C12@200\": the count 2 is not read by this item: its count comes from GJGS"}},
        {"a beam's through bars of grade E", 1001, beamBars("E22"), beamBars("C22"),
         {"2E22", "2E22+2C20", "2E22+2C20/2C18", "2E22+2C25"}, {"2C22", "2C22+2C20", "2C22+2C20/2C18", "2C22+2C25"},
         {}, true},
        {"a corbel's horizontal bars of grade E", 1041, SetParm(1041, "spj1", "4E16"), SetParm(1041, "spj1", "4C16"),
         {"4E16"}, {"4C16"}, {}, true},
        {"a wizard wall's inner horizontal bars with blanks", 1061, SetParm(1061, "spj2", "2C10 @ 200"),
         SetParm(1061, "spj2", "2C10@200"), {"2C10 @ 200"}, {"2C10@200"}, {}},
        {"a wizard wall's inner vertical bars with blanks", 1061, SetParm(1061, "zj2", " 2C12 @ 200 / C12@ 200"),
         SetParm(1061, "zj2", "2C12@200/C12@200"), {" 2C12 @ 200 / C12@ 200"}, {"2C12@200/C12@200"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::RecordedRuns recorded;
        hosttest::HostRun plain{0, {}}, r{0, {}};
        RowsAfter(c.comId, c.readAs, plain);
        std::vector<hosttest::ScriptRun> plainRuns = recorded.Take();
        RowsAfter(c.comId, c.set, r);
        const std::vector<hosttest::ScriptRun> runs = recorded.Take();
        EXPECT_EQ(0, plain.status) << plain.err;
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(c.named, LinesOf(r.err, c.comId)) << r.err;
        ASSERT_FALSE(runs.empty());
        if (c.ownGrade) {
            // Another grade anchors and laps as its own (MGZ, DJ), so the runs
            // are those of the text it reads as, one for one, and each run
            // handed grade E is handed the bars the text writes.
            ASSERT_EQ(plainRuns.size(), runs.size());
            int graded = 0;
            for (size_t k = 0; k < runs.size(); ++k) {
                EXPECT_EQ(plainRuns[k].key, runs[k].key);
                std::map<std::string, std::string> in, plainIn;
                for (const auto& v : runs[k].in) in[v.first] = v.second;
                for (const auto& v : plainRuns[k].in) plainIn[v.first] = v.second;
                if (in["JB"] != "E") continue;
                ++graded;
                EXPECT_EQ("C", plainIn["JB"]) << runs[k].key;
                EXPECT_EQ(plainIn["d"], in["d"]) << runs[k].key;
                EXPECT_EQ(plainIn["GJSL"], in["GJSL"]) << runs[k].key;
            }
            EXPECT_GT(graded, 0);
            continue;
        }
        const std::set<std::string> own(c.texts.begin(), c.texts.end()), plainOwn(c.readAsTexts.begin(), c.readAsTexts.end());
        std::string what;
        EXPECT_EQ(hosttest::RunsDiffer::kNot, hosttest::CompareRuns(plainRuns, plainOwn, runs, own, what)) << what;
    }
}

// A bar text is read as one before any number reading in a drawn member's
// fields as in the wizard's: each text set in a field of the drawn lintel
// (1081) ends as the same text set in the wizard lintel's top bars "szj"
// (1071), with the same exit and the same lines on the value, and
// the runs handed grade E are handed the same diameters and counts in both.
// Without the unit weights of grade E both name the bar the weights lack.
TEST_F(HostOneReading, ADrawnBarFieldReadsABarTextAsTheWizardDoes)
{
    const std::string noGradeE = ";DELETE FROM specific_gravity WHERE jb = 'E'";
    const struct
    {
        const char* field;
        std::string text, also; // the text, and statements beside it
        int status;             // the exit both end with
    } cases[] = {
        {"stcj", "2E12", "", 0},
        {"stcj", "2E22", "", 0},
        {"xbtcj", "3E14", "", 0},
        {"stcj", "2e12", "", 0}, // lower case reads as upper in both
        {"stcj", "2E12", noGradeE, 1},
    };
    // The grade, diameter and count of each run handed grade E.
    auto graded = [](const std::vector<hosttest::ScriptRun>& runs) {
        std::multiset<std::string> bars;
        for (const hosttest::ScriptRun& run : runs) {
            std::map<std::string, std::string> in;
            for (const auto& v : run.in) in[v.first] = v.second;
            if (in["JB"] == "E") bars.insert(in["d"] + " x" + in["GJSL"]);
        }
        return bars;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text + c.also);
        hosttest::RecordedRuns recorded;
        hosttest::HostRun wizard{0, {}}, drawn{0, {}};
        RowsAfter(1071, SetParm(1071, "szj", c.text) + c.also, wizard);
        const auto wizardBars = graded(recorded.Take());
        RowsAfter(1081, SetParm(1081, c.field, c.text) + c.also, drawn);
        const auto drawnBars = graded(recorded.Take());
        EXPECT_EQ(c.status, wizard.status) << wizard.err;
        EXPECT_EQ(c.status, drawn.status) << drawn.err;
        // The lines on the value; the error rows the scripts make of a bar
        // that weighs nothing have each lintel's own names.
        auto onValue = [](const std::string& err, int comId, const std::string& field) {
            std::vector<std::string> lines;
            const std::string parm = "parameter " + field + " ";
            for (const std::string& line : LinesOf(err, comId))
                if (line.compare(0, parm.size(), parm) == 0) lines.push_back(line.substr(parm.size()));
            return lines;
        };
        EXPECT_EQ(onValue(wizard.err, 1071, "szj"), onValue(drawn.err, 1081, c.field)) << drawn.err;
        EXPECT_FALSE(drawnBars.empty());
        EXPECT_EQ(wizardBars, drawnBars);
    }
}

// Plane notation is read as drawings write it: blanks at a text's ends or
// beside a "+" are refused in every cell of it, as in a column's stirrups
// "kj", those inside its tables and vector lists included (the wizard's
// texts take them).
TEST_F(HostOneReading, PlaneNotationRefusesBlanksInEveryCell)
{
    auto swapIn = [](int comId, int row, const char* field, const std::string& was, const std::string& text) {
        return hosttest::Swap("component_input", "value",
                              "com_id = " + std::to_string(comId) + " AND row_no = " + std::to_string(row) +
                                  " AND field = '" + field + "'",
                              ">" + was + "<", ">" + text + "<");
    };
    const struct
    {
        int comId;
        std::string set;
        std::string says; // the line on the component, after "component ID: "
    } cases[] = {
        {1002, SetInput(1002, 1, "kj", " C10@100/200 "),
         "input row 1, kj = \" C10@100/200 \": 第1行，箍筋格式不正确"},
        {1002, SetInput(1002, 1, "jdygj", " C10@100 "),
         "input row 1, jdygj = \" C10@100 \": 第1行，节点域箍筋格式不正确"},
        {1001, swapIn(1001, 1, "qtgjcontent", "C8@200", " C8@200 "),
         "input row 1, qtgjcontent row 1, gj = \" C8@200 \": 第1跨，其它钢筋 C8@200 格式不正确，未计算"},
        {1002, swapIn(1002, 4, "qtgj", "C8@200", "C8@200 "), "input row 4, qtgj row 1, gj = \"C8@200 \": 第4行，箍筋格式不正确"},
        {1002, swapIn(1002, 4, "qtgj", "C8@200", "C8@200 + 2C12"),
         "input row 4, qtgj row 1, gj = \"C8@200 + 2C12\": 第4行，箍筋格式不正确"},
        {1021, swapIn(1021, 1, "VectorParms", "A6@200", " A6@200"),
         "input row 1, VectorParms lj1 = \" A6@200\": 第1行，拉筋格式不正确"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        hosttest::HostRun r{0, {}};
        RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        const std::vector<std::string> lines = LinesOf(r.err, c.comId);
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), c.says)) << r.err;
    }
}

} // namespace
