// The numbers and names a stored data table holds are read whole, and the
// formulas the rules write calculate as they are written: set in a copy of
// the demo project and calculated by the host in this process, each case ends
// as the plain value's rows or named with its text, never silently read by
// its leading digits. A table of cases, then the walk over a data table's
// numbers at any depth.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"

namespace {

using hosttest::LinesOf;
using hosttest::SetParm;
using hosttest::Swap;

// A text inside an input row's value (a table kept as XML) swapped for another.
std::string InInput(int comId, const char* field, const std::string& was, const std::string& text)
{
    return Swap("component_input", "value", "com_id = " + std::to_string(comId) + " AND field = '" + field + "'", was,
                text);
}

// A parameter the component does not give, given.
std::string GiveParm(int comId, const std::string& name, const std::string& value)
{
    return "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype) VALUES (" +
           std::to_string(comId) + ", 999, '" + name + "', '" + value + "', '', 1, 3)";
}

// AZ1's h1 row of its section sizes, its DataType written as type.
std::string H1Declared(const std::string& type)
{
    return InInput(1021, "VectorParms", "<Col name=\"DataType\">2</Col><Col name=\"parmName\">h1</Col>",
                   "<Col name=\"DataType\">" + type + "</Col><Col name=\"parmName\">h1</Col>");
}

// A constructional column: KZ1 as type 221, its non-seismic length so.
std::string Constructional(const std::string& fxlccd)
{
    return "UPDATE component SET com_type = 221 WHERE id = 1002; " + SetParm(1002, "fxlccd", fxlccd);
}

class HostDataTables : public hosttest::DemoCases
{
protected:
    HostDataTables() : DemoCases("tavrin-data-tables") {}
};

TEST_F(HostDataTables, NumbersAreReadWholeAndFormulasCalculateAsWritten)
{
    struct Case
    {
        const char* what;
        int comId;
        std::string set;
        int status;             // -1: not refused for the value (the demo lacks the type's scripts)
        std::string named;      // a line on the component holds it ("": no line at all)
        std::string sameRowsAs; // a statement whose rows these are ("": not compared)
    };
    const std::string thWas = "<Col name=\"th\">195</Col>";
    const Case cases[] = {
        // A figure number is a value of its stored table: named with its way down and its text.
        {"a figure number with letters after it", 1001,
         InInput(1001, "qtgjcontent", thWas, "<Col name=\"th\">195abc</Col>"), 1, "\"195abc\"", ""},
        {"a figure number with a fraction", 1001, InInput(1001, "qtgjcontent", thWas, "<Col name=\"th\">195.5</Col>"),
         1, "\"195.5\"", ""},
        // A size reaches the scripts as a number whatever its row declares: "200"+160 is no 200160.
        {"a section size declared a text", 1021, H1Declared("1"), 0, "", "SELECT 1"},
        {"a DataType that is no number", 1021, H1Declared("2abc"), 1, "\"2abc\"", ""},
        {"a DataType with a fraction", 1021, H1Declared("2.5"), 1, "\"2.5\"", ""},
        // A name's blanks at its ends are no part of it, a field's or a parameter's.
        {"a field's name with blanks at its ends", 1001,
         InInput(1001, "qtgjcontent", "name=\"th\"", "name=\"\u3000th \"") + ";" +
             InInput(1001, "qtgjcontent", "<Field name=\"xl\"", "<Field name=\" xl\""),
         0, "", "SELECT 1"},
        {"a parameter's name with blanks at its ends", 1021,
         InInput(1021, "VectorParms", "<Col name=\"parmName\">h1</Col>", "<Col name=\"parmName\"> h1\t</Col>"), 0, "",
         "SELECT 1"},
        // A lap-form parameter that is no data table, in a family other than the columns'.
        {"a beam's own lap forms that are no table", 1001, GiveParm(1001, "DJXS", "abc"), 1,
         "parameter DJXS = \"abc\": not a data table", ""},
        {"a beam's own lap forms written as a list", 1001, GiveParm(1001, "DJXS", "6-40$2"), 1,
         "parameter DJXS = \"6-40$2\": not a data table", ""},
        // A refused entry names its formula, not the list.
        {"a formula that does not read", 1002, Constructional("0$Hn/6*abc(;0$Hn/6"), 1,
         "its formula \"Hn/6*abc(\" is not an arithmetic formula", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(c.comId, c.set, r);
        const std::vector<std::string> lines = LinesOf(r.err, c.comId);
        if (c.status < 0) {
            for (const std::string& l : lines) EXPECT_EQ(std::string::npos, l.find("fxlccd")) << l;
            continue;
        }
        EXPECT_EQ(c.status, r.status) << r.err;
        if (c.named.empty()) {
            EXPECT_TRUE(lines.empty()) << r.err;
        } else {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&c](const std::string& l) { return l.find(c.named) != std::string::npos; }))
                << c.named << "\n"
                << r.err;
        }
        // A stopped component keeps no rows.
        if (c.status != 0) {
            EXPECT_TRUE(rows.empty());
        } else {
            EXPECT_FALSE(rows.empty());
        }
        if (!c.sameRowsAs.empty()) {
            hosttest::HostRun plain{0, {}};
            EXPECT_EQ(RowsAfter(c.comId, c.sameRowsAs, plain), rows);
        }
    }
}

// A constructional column's non-seismic length reaches every rule-script run
// that is handed it as the number its formula works out to with that run's
// values (the floor's clear height Hn, the anchorage MGZ for LaE), and the
// rows are measured with it; a formula that does not work out stops the
// column, named with its formula. KZ1 made one, with rule scripts of its own
// that measure with the length: a bar runs its floor's height and the length
// on, a stirrup count is one per 100 of the length and one more.
TEST_F(HostDataTables, AConstructionalColumnsNonSeismicLengthWorksOut)
{
    const std::string bar = "L = cg + fxlccd; cd = L; jtgs = 0; gjth = 1; "
                            "GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3); expression = \"cg+fxlccd\";";
    std::string scripts;
    for (const char* rule : {"底层柱", "中间层", "顶层", "二次搭接插筋", "二次搭接插筋顶层"})
        scripts += "INSERT INTO macro (key, content) VALUES ('构件法\\平法宏\\柱\\构造柱\\" + std::string(rule) +
                   ".js', " + hosttest::SqlText(bar) + "); ";
    scripts += "INSERT INTO macro (key, content) VALUES ('构件法\\平法宏\\柱\\箍筋\\根数\\构造柱\\两个间距根数.js', "
               "'GJSL = Math.ceil(fxlccd / 100) + 1; countExpression = \"fxlccd/100+1\";'); ";
    struct Case
    {
        const char* fxlccd;
        const char* onFloor1; // the length handed on KZ1's floor 1 (Hn 5000) and on the others (Hn 2950)
        const char* above;
        const char* named;    // its line, for one that does not work out
    };
    // Every bar laps by lap form 1 (the project's for type 221): the first formula.
    const Case cases[] = {
        {"0$500;0$500", "500", "500", nullptr},
        // 5000/6*50/100 = 416.67; 2950/6*50/100 = 245.83: the whole part.
        {"0$Hn/6*50%;0$Hn/6*50%", "416", "245", nullptr},
        // max(MGZ, Hn)*5/100, the clear height the larger: 250 and 147.5.
        {"0$max(LaE,Hn)*5%;0$Hn/6", "250", "147", nullptr},
        {"0$LaE(La)+La;0$Hn/6", nullptr, nullptr,
         "parameter fxlccd = \"0$LaE(La)+La;0$Hn/6\": its formula \"LaE(La)+La\" reads La, which the column does "
         "not give"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fxlccd);
        hosttest::RecordedRuns recorded;
        hosttest::HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(1002, scripts + Constructional(c.fxlccd), r);
        const std::vector<hosttest::ScriptRun> runs = recorded.Take();
        if (c.named) {
            // (The runs handed the floor above's formula as written, scfxlccd, fail on it too.)
            const std::vector<std::string> lines = LinesOf(r.err, 1002);
            EXPECT_EQ(1, r.status);
            EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), c.named)) << r.err;
            EXPECT_TRUE(rows.empty());
            continue;
        }
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_TRUE(LinesOf(r.err, 1002).empty()) << r.err;
        // Every run handed the length is handed the number of its floor.
        size_t handed = 0;
        for (const hosttest::ScriptRun& run : runs) {
            std::map<std::string, std::string> in;
            for (const auto& v : run.in) in[v.first] = v.second;
            // A hanger bar declares a length of its own after the column's, 0, in every column.
            if (!in.count("fxlccd") || run.key.find("加强吊筋") != std::string::npos) continue;
            ++handed;
            ASSERT_TRUE(in["Hn"] == "5000" || in["Hn"] == "2950") << run.key << " Hn " << in["Hn"];
            EXPECT_EQ(in["Hn"] == "5000" ? c.onFloor1 : c.above, in["fxlccd"]) << run.key;
        }
        EXPECT_GT(handed, 0u);
        // The rows the scripts measured with it: a bar's length, a stirrup's count.
        hosttest::Sql sql(copy);
        const std::string onFloor1 = c.onFloor1, above = c.above;
        EXPECT_EQ((std::vector<std::string>{std::to_string(5650 + std::stoi(onFloor1)) + ".0",
                                            std::to_string(3600 + std::stoi(above)) + ".0"}),
                  sql.Rows("SELECT DISTINCT CD FROM result_row WHERE com_id = 1002 AND JSGS = 'cg+fxlccd' ORDER BY CD DESC"));
        // A stirrup count on each floor id, the standard floor 2~3 counting twice.
        auto count = [](const std::string& length) { return std::to_string((std::stoi(length) + 99) / 100 + 1); };
        EXPECT_EQ((std::vector<std::string>{"1:" + count(onFloor1) + ".0",
                                            "2:" + std::to_string(2 * std::stoi(count(above))) + ".0",
                                            "3:" + count(above) + ".0"}),
                  sql.Rows("SELECT DISTINCT cc || ':' || GS FROM result_row WHERE com_id = 1002 AND GJLB LIKE '%.箍筋%' "
                           "ORDER BY cc"));
    }
}

// A lap-form parameter that is no data table stops the component that gives
// it, in every family, as it stops a column.
TEST_F(HostDataTables, LapFormsThatAreNoTableAreNamedInEveryFamily)
{
    std::vector<std::string> ids;
    {
        hosttest::Sql sql(demo);
        ids = sql.Rows("SELECT id FROM component ORDER BY id");
    }
    ASSERT_GE(ids.size(), 20u);
    std::string silent;
    for (const std::string& id : ids) {
        const int comId = std::stoi(id);
        hosttest::HostRun r{0, {}};
        // The component's own, where it gives one; else one given.
        const std::string set = "DELETE FROM component_parm WHERE com_id = " + id + " AND parmname = 'DJXS'; " +
                                GiveParm(comId, "DJXS", "abc");
        const std::vector<std::string> rows = RowsAfter(comId, set, r);
        const std::vector<std::string> lines = LinesOf(r.err, comId);
        const bool named = std::find(lines.begin(), lines.end(), "parameter DJXS = \"abc\": not a data table") != lines.end();
        if (r.status != 1 || !named || !rows.empty()) silent += "component " + id + ": exit " + std::to_string(r.status) + "\n" + r.err;
    }
    EXPECT_EQ("", silent);
}

// Every number a stored data table holds, at any depth, written with blanks
// inside, letters after, a comma, a fraction where a whole number belongs,
// or blanks at its ends and a sign: each case ends as the plain value's rows
// or named with its text (exit 1), never silent.
TEST_F(HostDataTables, DataTableWalk)
{
    struct Place
    {
        const char* what;
        int comId;
        const char* field;   // the input field holding the table
        std::string before; // the text around the number, before and after it
        std::string after;
        std::string number;
        bool whole;          // where a whole number belongs
    };
    const Place places[] = {
        {"KL1's figure number", 1001, "qtgjcontent", "<Col name=\"th\">", "</Col>", "195", true},
        {"KL1's count coefficient", 1001, "qtgjcontent", "<Col name=\"xl\">", "</Col>", "1", true},
        {"KL1's figure parameter B, a table inside a cell", 1001, "qtgjcontent",
         "&gt;B&lt;/Col&gt;&lt;Col name=\"ParmValue\"&gt;", "&lt;", "260", false},
        {"KZ1's figure number", 1002, "qtgj", "<Col name=\"th\">", "</Col>", "195", true},
        {"AZ1's DataType", 1021, "VectorParms", "<Col name=\"DataType\">", "</Col><Col name=\"parmName\">b1<", "2",
         true},
        {"AZ1's section size b1", 1021, "VectorParms", "<Col name=\"parmName\">b1</Col><Col name=\"ParmValue\">",
         "</Col>", "200", false},
    };
    struct Form
    {
        std::string text;
        bool plain; // gives the plain value's rows when it calculates
    };
    int cases = 0, plain = 0, named = 0;
    std::string silent;
    for (const Place& p : places) {
        const std::string& n = p.number;
        std::vector<Form> forms = {{" " + n + "\u3000", true},
                                   {"+" + n, true},
                                   {n.substr(0, 1) + " " + n.substr(1) + (n.size() > 1 ? "" : "0"), false},
                                   {n + "abc", false},
                                   {n + ",5", false}};
        if (p.whole) forms.push_back({n + ".5", false});
        hosttest::HostRun unchanged{0, {}};
        const std::vector<std::string> plainRows = RowsAfter(p.comId, "SELECT 1", unchanged);
        ASSERT_EQ(0, unchanged.status) << unchanged.err;
        for (const Form& f : forms) {
            ++cases;
            hosttest::HostRun r{0, {}};
            const std::string set = InInput(p.comId, p.field, p.before + n + p.after, p.before + f.text + p.after);
            const std::vector<std::string> rows = RowsAfter(p.comId, set, r);
            // Shown as the line quotes it: without the blanks at its ends.
            std::string shown = f.text;
            shown.erase(0, shown.find_first_not_of(' '));
            const bool quoted = r.err.find("\"" + shown) != std::string::npos || r.err.find(shown + "\"") != std::string::npos;
            if (r.status == 0 && f.plain && rows == plainRows) {
                ++plain;
            } else if (r.status == 1 && quoted) {
                ++named;
            } else {
                silent += std::string(p.what) + " written \"" + f.text + "\": exit " + std::to_string(r.status) + "\n" + r.err;
            }
        }
    }
    std::printf("data-table walk (%zu places, %d cases): %d as the plain value, %d named, %d silent\n",
                sizeof places / sizeof places[0], cases, plain, named, cases - plain - named);
    EXPECT_EQ("", silent);
}

} // namespace
