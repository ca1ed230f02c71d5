// The rule scripts are handed what the engine decided with. DJ2, the demo's
// drawn isolated footing, shortens its bars from a side of dsljfwsz on: the
// engine reads that range as a whole number to choose the shortened item,
// and its scripts read it again to keep bars full length. "2500.5" was once
// decided with as 2500 (the shortened item run for side A, 2500 long) and
// handed to the scripts as 2500.5 (side A below the range: all 14 bars full
// length), so 26 transverse bars stood where 14 fit. Where the engine takes
// the whole number of a value, a fraction there is dropped by the engine and
// the scripts alike: the component gives the rows of the whole number, and
// every run is handed it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"

namespace {

using hosttest::SetInput;
using hosttest::SetParm;

class HostDecidedWith : public hosttest::DemoCases
{
protected:
    HostDecidedWith() : DemoCases("tavrin-decided-with") {}

    // The rows of every component after the statements, the whole copy calculated.
    std::vector<std::string> AllRowsAfter(const std::string& statements, hosttest::HostRun& run)
    {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        hosttest::Sql sql(copy);
        if (!sql.Exec(statements)) {
            ADD_FAILURE() << sql.Error() << "\n" << statements;
            return {};
        }
        run = hosttest::Calc(copy);
        std::vector<std::string> rows;
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id"))
            for (const std::string& row : hosttest::StoredRows(sql, std::stoi(id))) rows.push_back(id + ": " + row);
        return rows;
    }

    // The statements written end as those as decided do: exit 0, the same
    // rows and, where one component is calculated, each run handed and
    // handing back the same (comId 0: a setting, the whole copy calculated).
    void ExpectAsWith(int comId, const std::string& written, const std::string& decided)
    {
        hosttest::RecordedRuns recorded;
        hosttest::HostRun expected{0, {}}, got{0, {}};
        const std::vector<std::string> expectedRows =
            comId ? RowsAfter(comId, decided, expected) : AllRowsAfter(decided, expected);
        const std::vector<hosttest::ScriptRun> expectedRuns = recorded.Take();
        const std::vector<std::string> rows = comId ? RowsAfter(comId, written, got) : AllRowsAfter(written, got);
        const std::vector<hosttest::ScriptRun> runs = recorded.Take();
        ASSERT_EQ(0, expected.status) << expected.err;
        EXPECT_EQ(0, got.status) << got.err;
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(expectedRows, rows);
        std::string differ;
        if (comId != 0) {
            EXPECT_EQ(hosttest::RunsDiffer::kNot, hosttest::CompareRuns(expectedRuns, {}, runs, {}, differ, true))
                << differ;
        }
    }
};

std::string SetAttribute(int comId, const std::string& name, const std::string& value)
{
    return "UPDATE component_attr SET value = '" + value + "' WHERE com_id = " + std::to_string(comId) +
           " AND name = '" + name + "'";
}

std::string AddParm(int comId, const std::string& name, const std::string& value)
{
    return "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype) VALUES (" +
           std::to_string(comId) + ", 99, '" + name + "', '" + value + "', '', 2, 0)";
}

std::string SetSetting(const std::string& name, const std::string& value)
{
    return "UPDATE rebar_setting SET parmvalue = '" + value + "' WHERE family = 0 AND parmname = '" + name + "'";
}

// A value with a fraction where the engine takes its whole number: the
// component calculates, with the rows and the runs (each run handed and
// handing back the same) of the whole number written in its place. A
// setting gives every component the rows of its whole number; a component
// whose engine reads it as it is hands its scripts it as it is.
TEST_F(HostDecidedWith, AFractionWhereTheEngineTakesTheWholeNumberGivesTheWholeNumbersRows)
{
    const int kl1 = 1001, kz1 = 1002, q1 = 1003, jzl1 = 1011, az1 = 1021, ct1 = 1051, q2 = 1061, ct2 = 1083,
              dj2 = 1084;
    struct Case
    {
        const char* what;
        int comId;            // 0: a setting, the whole project calculated
        std::string fraction; // the statements that write the value with a fraction
        std::string whole;    // the same with its whole number
    };
    const Case cases[] = {
        {"a wall's concealed-beam height below 1", q2, AddParm(q2, "alg", "0.5"), AddParm(q2, "alg", "0")},
        {"a wall's lap form, which its rows store", q1, SetParm(q1, "SJDJ", "1.5"), SetParm(q1, "SJDJ", "1")},
        {"a wall's lap form written with .0", q1, SetParm(q1, "SJDJ", "1.0"), SetParm(q1, "SJDJ", "1")},
        {"a span's length", kl1, SetInput(kl1, 1, "KC", "7200.5"), SetInput(kl1, 1, "KC", "7200")},
        {"a foundation beam's span length", jzl1, SetInput(jzl1, 1, "KC", "6000.5"), SetInput(jzl1, 1, "KC", "6000")},
        {"a drawn footing's shortening range", dj2, SetParm(dj2, "dsljfwsz", "2500.5"), SetParm(dj2, "dsljfwsz", "2500")},
        {"the range below its side", dj2, SetParm(dj2, "dsljfwsz", "2499.5"), SetParm(dj2, "dsljfwsz", "2499")},
        {"a drawn footing's side A", dj2, SetAttribute(dj2, "length", "2500.5"), SetAttribute(dj2, "length", "2500")},
        {"a drawn footing's side B", dj2, SetAttribute(dj2, "width", "2000.5"), SetAttribute(dj2, "width", "2000")},
        {"a drawn pile cap's row count", ct2, SetInput(ct2, 1, "gs", "14.5"), SetInput(ct2, 1, "gs", "14")},
        {"the count beside an unused parameter of its number", ct2,
         AddParm(ct2, "zzdecoy", "14.5") + ";" + SetInput(ct2, 1, "gs", "14.5"),
         AddParm(ct2, "zzdecoy", "14.5") + ";" + SetInput(ct2, 1, "gs", "14")},
        {"a column's storey height", kz1, SetInput(kz1, 1, "cg", "3600.5"), SetInput(kz1, 1, "cg", "3600")},
        {"a column's joint height", kz1, SetInput(kz1, 1, "jdg", "650.5"), SetInput(kz1, 1, "jdg", "650")},
        {"a column's cover", kz1, SetInput(kz1, 1, "bhc", "20.5"), SetInput(kz1, 1, "bhc", "20")},
        {"a pile cap's kind code", ct1, AddParm(ct1, "PJLX", "53102.5"), AddParm(ct1, "PJLX", "53102")},
        {"a concealed column's section code", az1,
         SetInput(az1, 1, "JMLX", "23101.5") + ";" + SetInput(az1, 2, "JMLX", "23101.9"),
         SetInput(az1, 1, "JMLX", "23101") + ";" + SetInput(az1, 2, "JMLX", "23101")},
        {"a wizard wall's left end type", q2, SetParm(q2, "ZDQX", "31112.5"), SetParm(q2, "ZDQX", "31112")},
        {"a wizard wall's right end type", q2, SetParm(q2, "YDQX", "31123.5"), SetParm(q2, "YDQX", "31123")},
        {"a wizard wall's opening kind", q2, SetParm(q2, "WDQX", "31134.5"), SetParm(q2, "WDQX", "31134")},
        {"a wizard wall's section type", q2, SetParm(q2, "PMLX", "31102.5"), SetParm(q2, "PMLX", "31102")},
        {"a stirrup count rule setting", 0, SetSetting("GJ_rule", "1.5"), SetSetting("GJ_rule", "1")},
        {"a calculation rule setting", 0, SetSetting("GJJSGZ", "4.5"), SetSetting("GJJSGZ", "4")},
        {"a seismic grade setting", 0, SetSetting("KZDJ", "2.5"), SetSetting("KZDJ", "2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAsWith(c.comId, c.fraction, c.whole);
    }
}

// A value is known by its row: two rows that hold one number are two values,
// each decided on by its own readers. Q1's third row has additional bars, for
// which the engine reads its length as a whole number; the first row's length
// no reader takes so, and it keeps its fraction whatever the third holds.
// Where every row is read as a whole number, every row gives its integer.
TEST_F(HostDecidedWith, AValueIsKnownByItsRowNotByAnotherRowOfItsNumber)
{
    const int kl1 = 1001, kz1 = 1002, q1 = 1003;
    struct Case
    {
        const char* what;
        int comId;
        std::string fraction; // rows holding one fraction
        std::string decided;  // each row as its readers decide it
    };
    const Case cases[] = {
        {"a wall's length, read as a whole number in the third row alone", q1,
         SetInput(q1, 1, "LENGTH", "6000.5") + ";" + SetInput(q1, 3, "LENGTH", "6000.5"),
         SetInput(q1, 1, "LENGTH", "6000.5") + ";" + SetInput(q1, 3, "LENGTH", "6000")},
        {"a column's storey heights, each read as a whole number", kz1,
         SetInput(kz1, 2, "cg", "3600.5") + ";" + SetInput(kz1, 3, "cg", "3600.5"),
         SetInput(kz1, 2, "cg", "3600") + ";" + SetInput(kz1, 3, "cg", "3600")},
        {"a beam's span lengths, each read as a whole number", kl1,
         SetInput(kl1, 1, "KC", "7200.5") + ";" + SetInput(kl1, 3, "KC", "7200.5"),
         SetInput(kl1, 1, "KC", "7200") + ";" + SetInput(kl1, 3, "KC", "7200")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAsWith(c.comId, c.fraction, c.decided);
    }
}

// A line on a value the engine reads as its whole number quotes the value as
// the project holds it: the component is calculated with the integer, but the
// surveyor corrects the text written. A slab's or raft's row category whose
// whole number no rule of the row's bar takes is named with its fraction, the
// zeros after it too ("1.50" was named as the number it reads, "1.5", and
// logged as the integer, "1"); so are a raft's bottom-bar code and a wizard
// wall's end type, a parameter.
TEST_F(HostDecidedWith, ALineOnAValueReadAsItsWholeNumberQuotesItAsWritten)
{
    const int yxb1 = 1031, fb1 = 1032, q2 = 1061;
    const std::string noRule = ": no rule of its bar takes this code: the bar is left out";
    struct Case
    {
        int comId;
        std::string set;
        std::string line; // after "component ID: "
        std::string log;  // its line in error_analyse.log
    };
    const Case cases[] = {
        {fb1, SetInput(fb1, 1, "gjlb", "1.5"), "input row 1, gjlb = \"1.5\"" + noRule, "第1行，gjlb的值不可用：1.5"},
        {yxb1, SetInput(yxb1, 1, "gjlb", "11.5"), "input row 1, gjlb = \"11.5\"" + noRule, "第1行，gjlb的值不可用：11.5"},
        {fb1, SetInput(fb1, 1, "gjlb", "1.50"), "input row 1, gjlb = \"1.50\"" + noRule, "第1行，gjlb的值不可用：1.50"},
        {yxb1, SetInput(yxb1, 1, "gjlb", "11.50"), "input row 1, gjlb = \"11.50\"" + noRule,
         "第1行，gjlb的值不可用：11.50"},
        {fb1, SetInput(fb1, 1, "dbgzbh", "999.50"), "input row 1, dbgzbh = \"999.50\"" + noRule,
         "第1行，dbgzbh的值不可用：999.50"},
        {q2, SetParm(q2, "ZDQX", "31199.50"), "parameter ZDQX = \"31199.50\"" + noRule, "参数ZDQX的值不可用：31199.50"},
    };
    const std::filesystem::path log = dir / "error_analyse.log";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        std::filesystem::remove(log);
        hosttest::HostRun r{0, {}};
        RowsAfter(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(std::vector<std::string>{c.line}, hosttest::LinesOf(r.err, c.comId)) << r.err;
        std::ifstream in(log);
        std::vector<std::string> logged;
        for (std::string l; std::getline(in, l);)
            if (!l.empty() && l != "\r") logged.push_back(l.back() == '\r' ? l.substr(0, l.size() - 1) : l);
        EXPECT_FALSE(logged.empty());
        for (const std::string& l : logged) EXPECT_EQ(c.log, l);
    }
}

// A value is known by where it is read from, never by its number: a slab's
// thickness no reader takes as a whole number keeps its fraction, though a
// rule script works out a count of that very number, which the engine reads
// as a whole number.
TEST_F(HostDecidedWith, AValueNoReaderTakesAsAWholeNumberKeepsItsFraction)
{
    const int lb1 = 1004;
    const std::string countOfH = "UPDATE macro SET content = replace(content, 'GJSL = ceilCount((Lx - jj) / jj) + 1;', "
                                 "'GJSL = h;') WHERE content LIKE '%GJSL = ceilCount((Lx - jj) / jj) + 1;%'";
    hosttest::RecordedRuns recorded;
    hosttest::HostRun r{0, {}};
    RowsAfter(lb1, SetParm(lb1, "h", "30.5") + ";" + countOfH, r);
    for (const std::string& line : hosttest::LinesOf(r.err, lb1)) EXPECT_EQ(std::string::npos, line.find("parameter h =")) << line;
    int handed = 0;
    for (const hosttest::ScriptRun& run : recorded.Take())
        for (const auto& parm : run.in)
            if (parm.first == "h") {
                ++handed;
                EXPECT_EQ("30.5", parm.second) << run.key;
            }
    EXPECT_GT(handed, 0);
}

} // namespace
