// Where the engine works a value out itself, not a run (a wall's strengthening
// start and count and its concealed-column widths, a column's zones, laps and
// storey heights where a short top storey is merged, a beam's extension
// lengths, an anchorage, a masonry tie's leg, a row's formula in figures): a value put in is one term; a text
// its evaluator cannot read is worked out as a run works it out or named once
// as written, never read as 0; no finite value inside max or min is none; a
// length beyond the int range names the value it came from and stops there.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "frame/CFieldCheck.h"
#include "platform/base/ScriptLexicon.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"
#include "platform/script/CScriptControl.h"

namespace {

using hosttest::HostRun;
using hosttest::SetInput;
using hosttest::SetParm;
using hosttest::SetSetting;
using hosttest::Sql;
using hosttest::SqlText;

// Q1's strengthening bars counted by their spacing from the start distance
// sxjjl, not given as a count.
const std::string kBySpacing = "UPDATE component_parm SET parmvalue = replace(parmvalue, '>4C16<', '>C16@200<') "
                               "WHERE com_id = 1003 AND parmname = 'SXJQJ';";
// KZ1's top storey short enough to merge with the one below, which works the
// storey's zones and the laps of its bars out itself.
const std::string kShortTop = SetInput(1002, 4, "dbg", "13.350") + ";" + SetParm(1002, "ISDC", "1") + ";";
// Its bars lapped by the lap settings (lap form 1), as the merge then reads them.
const std::string kLapped = kShortTop + "UPDATE lap_form SET value = 1 WHERE com_type = 211;";
// A masonry tie of 1# bars drawn over a wall of 2400: its leg S_qsrcd is cut
// to the wall, and its rule script adds the two legs.
const std::string kMasonryTie =
    "INSERT INTO component (id, com_type, floor_id, name) VALUES (1099, 323, 1, 'QTJJ1');"
    "INSERT INTO component_drawing (com_id, handles) VALUES (1099, '3B99');"
    "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES "
    "(1099, 1, 'TQD', 'C30', '', 1), (1099, 2, 'QTJJType', '1', '', 1), (1099, 3, 'JJ1', '2A6', '', 1), "
    "(1099, 4, 'S_qsrcd', 'Ln/2', '', 2), (1099, 5, 'S_gsrcd', '300', '', 2), (1099, 6, 'wallLn_Left', '2400', '', 2);"
    "INSERT INTO macro (key, content) VALUES ('图形法钢筋\\砌体加筋\\1#钢筋.js', "
    "'cd = S_qsrcd + S_gsrcd; L = cd; gjth = 1; GJ_weight = roundTo(GJSL * cd / 1000 * GJBZ, 3); "
    "expression = \"\" + cd; DJ = 0; g_bSuccess = 1;');";
// The line member XGJ1's bars with the row formula its script writes in figures.
std::string LineMemberFormula(const std::string& text)
{
    return "UPDATE macro SET content = replace(content, 'expression = \"(\" + Ln + \"-2*\" + bhc + \")+\" + H1 + \"+\" + "
           "H2;', 'expression = \"" +
           text + "\"; ') WHERE key = '图形法钢筋\\线构件\\线构件纵筋.js'";
}

// A value as a line quotes it: a long one cut after 40 characters.
std::string Shown(const std::string& value)
{
    const CString wide(value.c_str());
    return wide.GetLength() <= 40 ? value : CString(wide.Left(40) + L"...").ToUtf8();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

size_t LinesHolding(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (const std::string& line : Lines(text)) n += line.find(part) != std::string::npos;
    return n;
}

// Terms that call every function of the script engine's Math and read each of
// its constants, as the engine has them (scriptlex::kMathFunctions and
// kMathConstants, which the engine holds them to), and that come to 0
// exactly: each call is one the engine itself works out to a whole number
// (Math.cos(0) is 1), taken back out, so that b with them put before it is b
// only where every call is worked out as a run works it out. A call of no
// whole value (Math.random()) is taken times 0. No term holds a "*" before
// the first call, so that a lap written so is one lap.
std::string EveryMathMember()
{
    static const std::string terms = [] {
        CScriptControl* engine = nullptr;
        EXPECT_EQ(S_OK, CScriptControl::CreateInstance(&engine));
        EXPECT_EQ(S_OK, engine->put_Language(L"JScript"));
        auto whole = [engine](const std::string& call, std::string& value) {
            CScriptVariant v;
            if (engine->Eval(CString(call.c_str()).GetString(), &v) != S_OK) return false;
            value = v.ToText().ToUtf8();
            double n = 0;
            return numbertext::ReadWhole(v.ToText().GetString(), n) && n == static_cast<long long>(n) && n >= 0;
        };
        std::string out;
        for (const wchar_t* f : scriptlex::kMathFunctions) {
            const std::string name = "Math." + CString(f).ToUtf8();
            std::string term = "+" + name + "()*0", value;
            for (const char* args : {"1", "0", "0,1", "1,1"})
                if (whole(name + "(" + args + ")", value)) {
                    term = "+" + name + "(" + args + ")-" + value;
                    break;
                }
            out += term;
        }
        for (const wchar_t* k : scriptlex::kMathConstants) {
            const std::string call = "Math.floor(Math." + CString(k).ToUtf8() + ")";
            std::string value;
            EXPECT_TRUE(whole(call, value)) << call;
            out += "+" + call + "-" + value;
        }
        engine->Release();
        return out.substr(1);
    }();
    return terms;
}

class HostWorkedOut : public hosttest::DemoCases
{
protected:
    HostWorkedOut() : DemoCases("tavrin-worked-out") {}

    // What the component's rows come to after the statements, calculated
    // alone: each row's name, grade, diameter, count, length, weight and joints.
    std::vector<std::string> Quantities(int comId, const std::string& statements, HostRun& run)
    {
        RowsAfter(comId, statements, run);
        Sql sql(copy);
        std::vector<std::string> rows =
            sql.Rows("SELECT GJLB, GJJB, ZJ, GS, CD, ZZ, JTGS FROM result_row WHERE com_id = ?1 ORDER BY row_no", comId);
        for (const std::string& r : sql.Rows("SELECT GJLB, GJJB, ZJ, GS, CD, ZZ, JTGS FROM graphic_result_row "
                                             "WHERE comid = ?1 ORDER BY id",
                                             comId))
            rows.push_back(r);
        return rows;
    }
};

// The cases found on the demo: a sum is one term, a formula of the runs'
// language is worked out as they work it out, a lap whose joint count cannot
// be read is read whole; each gives the rows of the value it stands for.
TEST_F(HostWorkedOut, AValueGivesTheRowsOfWhatItStandsFor)
{
    struct Same {
        int comId;
        std::string set, as;
    };
    const std::string mergedAs = SetParm(1002, "slccd", "0$max(Hn/6,Hc,500);0$max(Hn/6,Hc,3000)");
    const Same cases[] = {
        {1003, kBySpacing + SetParm(1003, "sxjjl", "50+50"), kBySpacing + SetParm(1003, "sxjjl", "100")},
        {1003, kBySpacing + SetParm(1003, "sxjjl", "(50+50)"), kBySpacing + SetParm(1003, "sxjjl", "100")},
        {1003, kBySpacing + SetParm(1003, "sxjjl", "Math.max(jmjj/2,50)"), kBySpacing + SetParm(1003, "sxjjl", "100")},
        {1002, kShortTop + SetParm(1002, "slccd", "0$max(Hn/6,Hc,500);0$Math.max(Hn/6,Hc,3000)"),
         kShortTop + mergedAs},
        // A function of the shared scripts, where the storey is merged and where it is not.
        {1002, kShortTop + SetParm(1002, "slccd", "0$max(Hn/6,Hc,500);0$ceilCount(Hn/6)+3000-ceilCount(Hn/6)"),
         kShortTop + mergedAs},
        {1002, SetParm(1002, "slccd", "0$max(Hn/6,Hc,500);0$ceilCount(Hn/6)"),
         SetParm(1002, "slccd", "0$max(Hn/6,Hc,500);0$Math.ceil(Hn/6-1e-9)")},
        {1001, SetParm(1001, "srcd1", "Math.max(Ln/3,1)"), SetParm(1001, "srcd1", "max(Ln/3,1)")},
        {1011, SetParm(1011, "jcsrcd1", "Math.min(Ln/3,1e6)"), SetParm(1011, "jcsrcd1", "Ln/3")},
        {1011, SetParm(1011, "jcsrcd2", "Math.min(Ln/3,1e6)"), SetParm(1011, "jcsrcd2", "Ln/3")},
        {1021, SetSetting("DJ3", "(2*28)*d"), SetSetting("DJ3", "56*d")},
        {1021, SetSetting("DJ3", "(56)*1*d"), SetSetting("DJ3", "56*d")},
    };
    for (const Same& c : cases) {
        SCOPED_TRACE(c.set);
        HostRun r{0, {}}, plain{0, {}};
        const std::vector<std::string> rows = Quantities(c.comId, c.set, r);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(Quantities(c.comId, c.as, plain), rows);
        EXPECT_EQ(0, plain.status) << plain.err;
        EXPECT_FALSE(rows.empty());
    }
    // Not vacuous: the short storey is merged, which the storey's own zone would not make it.
    HostRun merged{0, {}}, own{0, {}};
    EXPECT_NE(Quantities(1002, kShortTop, own), Quantities(1002, kShortTop + mergedAs, merged));
}

// A wizard wall's value written as a call of a function of the shared scripts
// ("max(250,1)") is what the same call of Math's is ("Math.max(250,1)"): the
// trial that decides whether a candidate rule applies, run without the shared
// scripts, is handed the value the run after it has. The values are Q2's
// numbers, by the rules of its type, each written "max(v,1)" of its own v.
TEST_F(HostWorkedOut, AWizardWallsValueCallingASharedFunctionIsWhatMathsCallIs)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& row : Sql(demo).Rows("SELECT parmname || '|' || parmvalue FROM component_parm "
                                                 "WHERE com_id = 1061 ORDER BY seq, parmname")) {
        const std::string name = row.substr(0, row.find('|')), value = row.substr(row.find('|') + 1);
        const CFieldCheck::Rule* rule = CFieldCheck::Find(311, CFieldCheck::kParameter, CString(name.c_str()));
        double number = 0;
        if (rule && (rule->kind == CFieldCheck::kSize || rule->kind == CFieldCheck::kNotNegative ||
                     rule->kind == CFieldCheck::kNumber) &&
            numbertext::ReadWhole(CString(value.c_str()).GetString(), number) && number >= 1)
            values.emplace_back(name, value);
    }
    HostRun plain{0, {}};
    const std::vector<std::string> base = Quantities(1061, "", plain);
    ASSERT_EQ(0, plain.status) << plain.err;
    ASSERT_FALSE(base.empty());
    size_t same = 0;
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name + " = " + value);
        HostRun math{0, {}}, shared{0, {}};
        const std::vector<std::string> mathRows = Quantities(1061, SetParm(1061, name, "Math.max(" + value + ",1)"), math);
        const std::vector<std::string> rows = Quantities(1061, SetParm(1061, name, "max(" + value + ",1)"), shared);
        EXPECT_EQ(math.status, shared.status) << shared.err;
        EXPECT_EQ(mathRows, rows);
        std::vector<std::string> mathLines = hosttest::LinesOf(math.err, 1061);
        for (std::string& line : mathLines)
            if (line.find("\"Math.max(") != std::string::npos) line.replace(line.find("Math.max("), 9, "max(");
        EXPECT_EQ(mathLines, hosttest::LinesOf(shared.err, 1061)) << shared.err;
        if (shared.status == 0) {
            EXPECT_EQ(base, rows);
            same += rows == base;
        }
    }
    // Not vacuous: the wall's sizes are among them, and give its rows.
    EXPECT_GT(same, 0u);
}

// What the engine cannot work out is named once, as the project holds it,
// and the component keeps no rows; nothing after the line claims what is not so.
TEST_F(HostWorkedOut, WhatItCannotWorkOutIsNamedOnceAndNothingAfterIt)
{
    struct Named {
        int comId;
        std::string set, line;
    };
    const Named cases[] = {
        {1003, kBySpacing + SetParm(1003, "sxjjl", "abc"), "parameter sxjjl = \"abc\": not a number"},
        {1003, kBySpacing + SetParm(1003, "sxjjl", "round(1)"), "parameter sxjjl = \"round(1)\": not a number"},
        {1003, kBySpacing + SetParm(1003, "sxjjl", "Ln/0"), "parameter sxjjl = \"Ln/0\": not a number"},
        {1003, kBySpacing + SetParm(1003, "sxjjl", "Math.foo(jmjj)"),
         "parameter sxjjl = \"Math.foo(jmjj)\": not an arithmetic formula"},
        // A formula of what the storey's runs have, which they work out where
        // the storey is not merged.
        {1002, kShortTop + SetParm(1002, "slccd", "0$max(Hn/6,Hc,500);0$max(Hn/6,Hc,jdg)"),
         "parameter slccd = \"0$max(Hn/6,Hc,500);0$max(Hn/6,Hc,jdg)\": the engine cannot work out jdg where it "
         "works the value out itself"},
        {1001, SetParm(1001, "srcd1", "max(Ln/3,0/0)"), "parameter srcd1 = \"max(Ln/3,0/0)\": not a finite number"},
        {1001, SetParm(1001, "srcd1", "min(Ln/3,0/0)"), "parameter srcd1 = \"min(Ln/3,0/0)\": not a finite number"},
        {1001, SetParm(1001, "srcd1", "Ln*1e6"), "parameter srcd1 = \"Ln*1e6\": out of range"},
        {1002, SetInput(1002, 2, "dbg", "3000000"), "input row 2, dbg = \"3000000\": out of range"},
        // A span the beam adds up beyond the range: no run is made with the sum held at its end.
        {1001, SetInput(1001, 1, "KC", "2147483647"),
         "a length or count worked out from its values is out of range: 2147490847 (from input row 1, KC = "
         "\"2147483647\")"},
    };
    for (const Named& c : cases) {
        SCOPED_TRACE(c.set);
        HostRun r{0, {}};
        const std::vector<std::string> rows = Quantities(c.comId, c.set, r);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(std::vector<std::string>{c.line}, hosttest::LinesOf(r.err, c.comId)) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("rule script")) << r.err;
        EXPECT_TRUE(rows.empty());
    }
}

// A row's formula in figures of no finite value describes no length: it
// fails its run, named so, never as a length of 0 that contradicts the row's.
TEST_F(HostWorkedOut, ARowsFormulaOfNoFiniteValueIsNamedSo)
{
    HostRun r{0, {}};
    Quantities(1086, LineMemberFormula("0/0"), r);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(1u, LinesHolding(r.err, "set expression = 0/0: not a finite number")) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("contradicts")) << r.err;
}

// Every point where the engine works a value out itself, walked with a sum,
// formulas of the runs' language, texts it cannot read, no finite value alone
// and inside max and min, and a value beyond the int range: each gives the
// rows of the value it stands for or is named once as written, never exit 0
// with other rows.
TEST_F(HostWorkedOut, EveryPointGivesTheRowsOfTheValueOrNamesItOnce)
{
    enum Kind { kSum, kRunsLanguage, kShared, kUnreadable, kNotFinite, kNotFiniteInCall, kBeyond };
    struct Point {
        const char* name;
        int comId;
        std::string setup;
        std::function<std::string(const std::string&)> put;  // statements that write a text there
        std::function<std::string(const std::string&)> said; // the words a line names a text with
        std::string base;       // a text of a whole number there, the cases made of it
        std::string beyond;     // a text beyond the int range; "": the base times 1e9
        bool formulas;          // whether the field takes a formula (a sum) at all
        bool answer;            // a run's answer: it fails its run, the other runs keep their rows
        std::vector<Kind> takes; // the kinds the engine works out there; empty: all
        // What a line says of a function of the shared scripts there, where
        // the runs themselves take none (a lap); null: it gives the rows.
        const char* sharedSays = nullptr;
    };
    auto parameter = [](const std::string& name, const std::string& listHead = "") {
        return [=](const std::string& text) { return "parameter " + name + " = \"" + Shown(listHead + text) + "\": "; };
    };
    // A setting is named by the row of the project's table that holds it.
    auto setting = [this](const std::string& name) {
        const std::string row =
            Sql(demo).Rows("SELECT rowid FROM rebar_setting WHERE family = 0 AND parmname = " + SqlText(name)).at(0);
        return [=](const std::string& text) {
            return "setting " + name + " (rebar_setting row " + row + ") = \"" + Shown(text) + "\": ";
        };
    };
    const std::string slccdHead = "0$max(Hn/6,Hc,500);0$", xlccdHead = "0$max(Hn/3,500);0$";
    const Point points[] = {
        {"a wall's strengthening start and count", 1003, kBySpacing,
         [](const std::string& t) { return SetParm(1003, "sxjjl", t); }, parameter("sxjjl"), "jmjj/2", "", true, false, {}},
        {"a column's upper zone where a short top storey is merged", 1002, kShortTop,
         [=](const std::string& t) { return SetParm(1002, "slccd", slccdHead + t); }, parameter("slccd", slccdHead),
         "max(Hn/6,Hc,3000)", "", true, false, {}},
        {"a column's lower zone there", 1002, kShortTop,
         [=](const std::string& t) { return SetParm(1002, "xlccd", xlccdHead + t); }, parameter("xlccd", xlccdHead),
         "max(Hn/6,Hc,500)", "", true, false, {}},
        {"a column's bar lap there", 1002, kLapped, [](const std::string& t) { return SetSetting("DJ3", t); },
         setting("DJ3"), "56*d", "", true, false, {}, "not an arithmetic formula"},
        {"a column's storey height", 1002, "", [](const std::string& t) { return SetInput(1002, 2, "dbg", t); },
         [](const std::string& t) { return "input row 2, dbg = \"" + Shown(t) + "\": "; }, "7.750", "3000000", false, false, {}},
        {"a beam's extension length", 1001, "", [](const std::string& t) { return SetParm(1001, "srcd1", t); },
         parameter("srcd1"), "max(Ln/3,2400)", "", true, false, {}},
        {"an anchorage", 1001, "", [](const std::string& t) { return SetSetting("MG3", t); }, setting("MG3"), "40*d", "", true, false, {}},
        {"a wall's concealed-column widths", 1061, "",
         [](const std::string& t) {
             return "INSERT INTO component_parm (com_id, parmname, parmvalue, datatype) VALUES (1061, 'axsz', " +
                    SqlText(t) + ", 1)";
         },
         parameter("axsz"), "800", "", true, false, {}},
        {"a masonry tie's leg", 1099, kMasonryTie, [](const std::string& t) { return SetParm(1099, "S_qsrcd", t); },
         parameter("S_qsrcd"), "Ln/2", "", true, false, {}},
        {"a row's formula in figures", 1086, "", LineMemberFormula,
         [](const std::string& t) { return "expression = " + t; }, "3300", "", true, true,
         {kSum, kNotFinite, kBeyond}},
    };
    size_t reached = 0;
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        HostRun plain{0, {}};
        const std::vector<std::string> baseRows = Quantities(p.comId, p.setup + p.put(p.base), plain);
        ASSERT_EQ(0, plain.status) << plain.err;
        ASSERT_FALSE(baseRows.empty());
        const std::string& b = p.base;
        const std::pair<Kind, std::string> cases[] = {
            {kSum, b + "+1-1"},
            {kSum, b + "-0"},
            {kRunsLanguage, "Math.max(" + b + ",0)"},
            {kRunsLanguage, "Math.min(" + b + ",1e6)"},
            {kRunsLanguage, "Math.round(" + b + ")"},
            {kRunsLanguage, EveryMathMember() + "+" + b},
            // roundTo (the demo's xs.js) takes the 0.0004 back off.
            {kShared, "roundTo(" + b + "+0.0004,3)"},
            {kUnreadable, "abc"},
            {kUnreadable, "round(1)"},
            {kNotFinite, "0/0"},
            {kNotFiniteInCall, "max(" + b + ",0/0)"},
            {kNotFiniteInCall, "min(" + b + ",0/0)"},
            {kBeyond, p.beyond.empty() ? "(" + b + ")*1e9" : p.beyond},
        };
        bool named = false;
        for (const auto& [kind, text] : cases) {
            if (!p.takes.empty() && std::find(p.takes.begin(), p.takes.end(), kind) == p.takes.end()) continue;
            SCOPED_TRACE(text);
            HostRun r{0, {}};
            const std::vector<std::string> rows = Quantities(p.comId, p.setup + p.put(text), r);
            const bool same = r.status == 0 && rows == baseRows;
            const bool once = r.status != 0 && LinesHolding(r.err, p.said(text)) == 1 && (p.answer || rows.empty());
            named = named || once;
            // A formula of the runs' language gives the rows of the value it
            // stands for, as the runs give them, or it is named with why: a
            // field of numbers alone takes no formula.
            const char* says = !p.formulas ? "not a number" : kind == kShared ? p.sharedSays : nullptr;
            if (kind == kSum && p.formulas) {
                EXPECT_TRUE(same) << r.err;
            } else if (kind == kRunsLanguage || kind == kShared) {
                if (says)
                    EXPECT_TRUE(once && LinesHolding(r.err, p.said(text) + says) == 1) << says << "\n" << r.err;
                else
                    EXPECT_TRUE(same) << r.err;
            } else {
                EXPECT_TRUE(once) << p.said(text) << "\n" << r.err;
            }
        }
        reached += named;
    }
    // Not vacuous: every point named a text it was given.
    EXPECT_EQ(sizeof points / sizeof points[0], reached);
}

} // namespace
