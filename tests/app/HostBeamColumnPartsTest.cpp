// Every part of a beam's, foundation beam's or column's bar text counts: set
// in the demo project and calculated by the host in this process, a text is
// read whole, each part with its rows, or refused with its field named.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"

namespace {

using hosttest::LinesOf;
using hosttest::SetInput;
using hosttest::SetParm;
using hosttest::Sql;

// The statement that puts text in place of was inside an input cell.
std::string Swap(const std::string& where, const std::string& was, const std::string& text)
{
    return hosttest::Swap("component_input", "value", where, was, text) + ";";
}

// KL1's other stirrup of span 1, KZ1's of floor 4, AZ1's stirrup piece kj3 of floor 1.
std::string BeamOther(const std::string& text)
{
    return Swap("com_id = 1001 AND row_no = 1 AND field = 'qtgjcontent'", ">C8@200<", ">" + text + "<");
}
std::string ColumnOther(const std::string& text)
{
    return Swap("com_id = 1002 AND row_no = 4 AND field = 'qtgj'", ">C8@200<", ">" + text + "<");
}
std::string ConcealedPiece(const std::string& text)
{
    const std::string entry = "kj3</Col><Col name=\"ParmValue\">";
    return Swap("com_id = 1021 AND row_no = 1 AND field = 'VectorParms'", entry + "C8@100(4)<", entry + text + "<");
}

class HostBeamColumnParts : public hosttest::DemoCases
{
protected:
    HostBeamColumnParts() : DemoCases("tavrin-parts") {}

    // The component's bars (name, grade, diameter, count, length, weight) after
    // the statements, with a stand-in for each rule script the project lacks
    // (the demo holds only those its own texts reach; a count script's stand-in
    // counts one bar), so that every bar the text gives has its rows.
    std::vector<std::string> BarsAfter(int comId, const std::string& statements, hosttest::HostRun& run)
    {
        RowsAfter(comId, statements, run);
        Sql sql(copy);
        for (int round = 0; round < 5 && run.err.find("rule scripts the project lacks") != std::string::npos; ++round) {
            std::istringstream in(run.err.substr(run.err.find("rule scripts the project lacks")));
            std::string line;
            std::getline(in, line);
            while (std::getline(in, line) && line.compare(0, 2, "  ") == 0)
                sql.Exec("INSERT OR IGNORE INTO macro (key, content) VALUES ('" + line.substr(2) +
                         "', 'if (!(GJSL > 0)) GJSL = 1; cd = 1000; L = cd; gjth = 1; "
                         "GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3);')");
            run = hosttest::Calc(copy, std::to_string(comId));
        }
        return sql.Rows("SELECT GJLB, GJJB, ZJ, GS, CD, ZZ FROM result_row WHERE com_id = ?1 ORDER BY 1, 2, 3, 4, 5",
                        comId);
    }
};

// The two worked examples of the row-count form, and "6C25 4/2", give the
// rows of the same bars written row by row, in every field that reads the form.
TEST_F(HostBeamColumnParts, TheRowCountFormGivesTheRowsOfItsRowsWrittenOut)
{
    struct Field
    {
        int comId;
        std::string set; // a statement with "%" for the text
    };
    // JZL1's support texts list the bars that run through it: emptied, they
    // leave the continuous bars alone to change.
    const std::string noSupports =
        "UPDATE component_input SET value = '' WHERE com_id = 1011 AND field IN ('SBZZZGJ', 'SBYZZGJ');";
    const Field fields[] = {
        {1001, SetInput(1001, 2, "SBKZGJ", "%")},  {1001, SetInput(1001, 2, "XBGJ", "%")},
        {1001, SetInput(1001, 2, "SBZZZGJ", "%")}, {1001, SetInput(1001, 2, "SBYZZGJ", "%")},
        {1001, SetParm(1001, "stcj", "%")},        {1011, SetInput(1011, 2, "SBKZGJ", "%")},
        {1011, SetInput(1011, 2, "XBGJ", "%")},    {1011, SetInput(1011, 2, "SBZZZGJ", "%")},
        {1011, SetInput(1011, 2, "SBYZZGJ", "%")}, {1011, noSupports + SetParm(1011, "xbtcj", "%")},
    };
    const std::pair<std::string, std::string> texts[] = {
        {"4C25+2C22 4/2", "4C25/2C22"}, {"4C25+2C22 3/3", "3C25/1C25+2C22"}, {"6C25 4/2", "4C25/2C25"}};
    for (const Field& f : fields) {
        for (const auto& t : texts) {
            auto with = [&f](const std::string& text) {
                std::string s = f.set;
                return s.replace(s.find('%'), 1, text);
            };
            SCOPED_TRACE(with(t.first));
            hosttest::HostRun counted{0, {}}, written{0, {}};
            const std::vector<std::string> rows = BarsAfter(f.comId, with(t.first), counted);
            EXPECT_EQ(0, counted.status) << counted.err;
            EXPECT_EQ(BarsAfter(f.comId, with(t.second), written), rows);
            EXPECT_EQ(0, written.status) << written.err;
            EXPECT_FALSE(rows.empty());
        }
    }
}

// A joint-core text gives its stirrups by their count, their spacings or both:
// the count is that many of each piece, counted by no script; a looser
// second spacing adds no stirrup to the joint; a text with neither would
// count nothing and is reported.
TEST_F(HostBeamColumnParts, AJointCoreTextCountsItsStirrupsByItsCountOrItsSpacings)
{
    const std::string name = "1.节点域箍筋";
    // The count of each of its rows (name, grade, diameter, count, ...).
    auto countsOf = [&name](const std::vector<std::string>& rows) {
        std::vector<std::string> counts;
        for (const std::string& r : rows) {
            if (r.find(name) != 0) continue;
            std::istringstream cells(r);
            std::string cell;
            for (int k = 0; k < 4; ++k) std::getline(cells, cell, '\x1f');
            counts.push_back(cell);
        }
        return counts;
    };
    struct Case
    {
        const char* text;
        std::vector<std::string> counts; // GS of each piece; empty: reported
    };
    const Case cases[] = {
        {"C10@100", {"7.0", "7.0", "7.0"}},
        {"C10@100/200", {"7.0", "7.0", "7.0"}},
        {"20C10", {"20.0", "20.0", "20.0"}},
        {"40C10", {"40.0", "40.0", "40.0"}},
        {"4C10@100", {"4.0", "4.0", "4.0"}},
        {"C10", {}},
        {"C10@0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> rows = BarsAfter(1002, SetInput(1002, 1, "jdygj", c.text), r);
        EXPECT_EQ(c.counts, countsOf(rows));
        if (!c.counts.empty()) {
            EXPECT_EQ(0, r.status) << r.err;
            continue;
        }
        EXPECT_EQ(1, r.status);
        const std::string line = "input row 1, jdygj = \"" + std::string(c.text) + "\": 第1行，节点域箍筋格式不正确";
        EXPECT_EQ(std::vector<std::string>{line}, LinesOf(r.err, 1002)) << r.err;
    }
}

// A text no form of its item writes is never read as another: it is
// reported with its field, and its bars are left out.
TEST_F(HostBeamColumnParts, ATextNoFormWritesIsReportedAndItsBarLeftOut)
{
    struct Case
    {
        int comId;
        std::string set;
        std::string says; // after "component ID: "
        const char* lost; // a text only the lost bar's rows hold
        bool allOfThem;
    };
    const Case cases[] = {
        // A concealed column's stirrup piece is no spiral.
        {1021, ConcealedPiece("LC8@100(4)"), "input row 1, VectorParms kj3 = \"LC8@100(4)\": 第1行，箍筋格式不正确",
         "箍筋", false},
        // A foundation beam's support text lists the bars that run through it.
        {1011, SetInput(1011, 1, "SBZZZGJ", "2C20"),
         "input row 1, SBZZZGJ = \"2C20\": holds fewer of the bars that run through the beam (xbtcj) than run "
         "through its support: its bars are left out",
         "1.左支座负筋", true},
        {1011, SetInput(1011, 1, "SBZZZGJ", "2C25+2C20"),
         "input row 1, SBZZZGJ = \"2C25+2C20\": holds fewer of the bars that run through the beam (xbtcj) than run "
         "through its support: its bars are left out",
         "1.左支座负筋", true},
        // An empty bar text in a row with a figure and a count.
        {1001, BeamOther(""), "input row 1, qtgjcontent row 1, gj = \"\": empty, and nothing stands in for it", "其它",
         true},
        {1002, ColumnOther(""), "input row 4, qtgj row 1, gj = \"\": empty, and nothing stands in for it", "其它",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ExpectReportedAndOnlyLost(c.comId, c.set, c.says, c.lost, c.allOfThem);
    }
}

// What a stirrup's cells hand their rules is read (a leading count, the
// legs of other stirrups); what its notation writes and no cell reads is
// named, and the text calculates as read: its rows are those of the text
// without the part.
TEST_F(HostBeamColumnParts, APartNoRuleReadsIsNamedAndTheTextCalculates)
{
    const std::string notRead = " is not read by this item";
    const hosttest::ReadCase cases[] = {
        {1001, BeamOther("C8@200(4)"), {}, ""},
        {1001, BeamOther("2C8@200"), {}, ""},
        {1001, SetInput(1001, 1, "KJ", "2C10@100(2)"), {}, ""},
        {1001, SetInput(1001, 1, "KJ", "C10@100(2)/200(4)"),
         {"input row 1, KJ = \"C10@100(2)/200(4)\": the leg count (4) after the second spacing" + notRead},
         SetInput(1001, 1, "KJ", "C10@100(2)/200")},
        {1001, SetInput(1001, 1, "KJ", "C10@100/200(2-1)"),
         {"input row 1, KJ = \"C10@100/200(2-1)\": the leg type 1" + notRead}, SetInput(1001, 1, "KJ", "C10@100/200(2)")},
        {1001, SetInput(1001, 3, "cljj", "6C10(2-1)"),
         {"input row 3, cljj = \"6C10(2-1)\": the leg type 1" + notRead + ": its legs come in no such kind"},
         SetInput(1001, 3, "cljj", "6C10(2)")},
        {1002, SetInput(1002, 1, "kj", "LC10@100/200"),
         {"input row 1, kj = \"LC10@100/200\": the spiral mark L" + notRead + ": a spiral winds round a round section only"},
         SetInput(1002, 1, "kj", "C10@100/200")},
        {1021, ConcealedPiece("2C8@100(4)"), {}, ""},
    };
    for (const hosttest::ReadCase& c : cases)
        ExpectReadOrNamed(c, [this](int comId, const std::string& set, hosttest::HostRun& r) {
            return BarsAfter(comId, set, r);
        });
}

} // namespace
