// What the demo's rule scripts hand back, spoiled one variable at a time: the
// engine itself tells which variables each run of each script assigns
// (SetAnswerAssigned), never a list of ours. Each variable in turn is set, by
// a last line of its script, to NaN, to a negative, to a text, to undefined,
// to 1e15 and to a number in exponent form (which must end as the same number
// written in decimals does, and a figure parameter named); a lap or formula (a
// text the run hands back) to a text that is no formula; each to null, which a
// later script of the same run reads as 0 (a count script's GJSL, handed on to
// its length or weight script: the sampled walk takes that case of every value
// so handed on); a row's grade, diameter and weight, in each script whose runs
// answer a row, to what the row's other figures do not bear out; and each
// script is emptied. The components that ran the script
// are calculated again, and each must end named (calc, bill and its results
// exit 1 naming it) or with its rows as before: an answer taken as no bars, or
// stored at the end of a column, is a bar the surveyor never sees.
// An emptied plane-notation script is one the project lacks; an emptied
// candidate of the wizard and graphic methods (a script whose runs answer
// g_bSuccess) keeps the meaning its method gives it, and may also end as
// that script declining would.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InProcessHost.h"
#include "ProjectSql.h"
#include "WholeWalk.h"
#include "frame/CBizDataAccess.h"
#include "macro/CMacroImpManager.h"
#include "macro/RowWeight.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "tavrin/QVCommon.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"
#include "platform/mfc/NumberText.h"

namespace {

namespace fs = std::filesystem;

using hosttest::Sql;
using hosttest::SqlText;
using hosttest::StoredRows;

// What the engine told of the runs while one component was calculated.
struct Recorded
{
    // Each script asked for, with the components that asked for it.
    std::map<std::string, std::set<int>> ranBy;
    // Each script's variables (of every run of it), and whether the run
    // handed the variable back as a text: a lap or formula.
    std::map<std::string, std::map<std::string, bool>> assigned;
    // The scripts whose runs answer whether they apply.
    std::set<std::string> candidates;
    // The scripts a run's list holds before its last: what they set is handed
    // on to the scripts after them.
    std::set<std::string> handing;
    // Each script's figure parameters (of every run of it).
    std::map<std::string, std::set<std::string>> figureParms;
    // The scripts whose runs answer a result row (its weight among the
    // outputs) as the last script of the run's list, and those that come
    // before another in such a list: what these set, the next works on.
    std::set<std::string> endRows, handOn;
};
Recorded* g_recorded = nullptr;
int g_calculating = 0;

void Asked(const CString& key)
{
    if (g_recorded) g_recorded->ranBy[key.ToUtf8()].insert(g_calculating);
}

void Assigned(const std::vector<CString>& keys, const std::vector<CString>& names, const CParms& outputs)
{
    if (!g_recorded) return;
    for (const CString& key : keys) {
        const std::string k = key.ToUtf8();
        std::map<std::string, bool>& vars = g_recorded->assigned[k];
        for (const CString& name : names) {
            const CParm* output = outputs.GetParm(name);
            vars[name.ToUtf8()] = output && output->GetType() == CParm::TEXT;
        }
        if (outputs.GetParm(L"g_bSuccess")) g_recorded->candidates.insert(k);
        if (&key != &keys.back()) g_recorded->handing.insert(k);
        CStringArray figure;
        QVCommon::Split(CBizDataAccess::GetSteeldiagramParmsDataSet(numbertext::Integer(outputs.GetValue(L"gjth"))), L"|",
                        figure);
        for (const CString& parm : figure) g_recorded->figureParms[k].insert(parm.ToUtf8());
    }
    if (!keys.empty() && outputs.GetParm(tavrin::kRowFigures.weight)) {
        g_recorded->endRows.insert(keys.back().ToUtf8());
        for (size_t i = 0; i + 1 < keys.size(); ++i) g_recorded->handOn.insert(keys[i].ToUtf8());
    }
}

// The last lines that set a row's grade, diameter and weight to what the
// row's other figures do not bear out, by the project's unit weights: a grade
// they do not hold, the next diameter they hold (the last the one before),
// and another weight.
std::vector<std::pair<std::string, std::string>> NotBorneOut(const Sql& sql)
{
    const tavrin::RowFigureOutputs& row = tavrin::kRowFigures;
    std::vector<std::pair<std::string, std::string>> lines;
    const std::vector<std::string> held = sql.Rows("SELECT DISTINCT jb FROM specific_gravity");
    for (char grade = 'A'; grade <= 'Z'; ++grade) {
        if (std::find(held.begin(), held.end(), std::string(1, grade)) != held.end()) continue;
        lines.push_back({"grade not held", CString(row.grade).ToUtf8() + " = '" + grade + "';\n"});
        break;
    }
    const std::vector<std::string> d = sql.Rows("SELECT DISTINCT d FROM specific_gravity ORDER BY d");
    if (d.size() >= 2) {
        std::string next = "({";
        for (size_t i = 0; i < d.size(); ++i)
            next += (i ? "," : "") + d[i] + ":" + d[i + 1 < d.size() ? i + 1 : i - 1];
        const std::string diameter = CString(row.diameter).ToUtf8();
        lines.push_back({"another diameter", diameter + " = " + next + "})[" + diameter + "];\n"});
    }
    const std::string weight = CString(row.weight).ToUtf8();
    lines.push_back({"another weight", weight + " = 2 * " + weight + " + 1;\n"});
    return lines;
}

// One spoiled script: its new text, and what the case is.
struct Case
{
    std::string script;
    std::string name;
    std::string content;   // the script's text in the case
    std::string twin;      // the same value in decimals, which must end alike ("": none)
    bool twinEnough;       // ending as the twin does is enough (a value the engine does not take whole)
};

// How the components that ran a script ended.
struct Ending
{
    bool named;
    std::vector<std::string> rows;
    std::string said;
};

class HostAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hosttest::CreateCalculatedDemo(calculated);
    }

    // The components calculated again in a copy of the calculated demo with
    // one script's text replaced.
    std::map<int, Ending> Run(const Case& c, const std::set<int>& ids)
    {
        fs::remove(db);
        fs::copy_file(calculated, db);
        EXPECT_TRUE(
            Sql(db).Exec("UPDATE macro SET content = " + SqlText(c.content) + " WHERE key = " + SqlText(c.script)));
        std::vector<std::string> args = {"calc", db};
        for (int id : ids) args.push_back(std::to_string(id));
        const hosttest::HostRun calc = hosttest::Tavrin(args);
        const hosttest::HostRun bill = hosttest::Tavrin({"bill", db});
        const Sql sql(db);
        std::map<int, Ending> endings;
        for (int id : ids) {
            // The bill names the first 20 and counts the rest; the
            // component's results name it whatever its place.
            const std::string line = "component " + std::to_string(id) + ": ";
            const hosttest::HostRun results = hosttest::Tavrin({"results", db, std::to_string(id)});
            const bool named = calc.status == 1 && bill.status == 1 && results.status == 1 &&
                               results.err.find(line) != std::string::npos;
            endings[id] = {named, StoredRows(sql, id), calc.err};
        }
        return endings;
    }

    tavrintest::SysDataFolder dir{"tavrin-answers"};
    tavrintest::WorkingFolder here{dir.str()};
    const std::string calculated = (dir / "calculated.db").string();
    const std::string db = (dir / "p.db").string();
};

// A sampled walk takes every kStride-th spoiled variable (and emptied
// script) with one of its cases in turn.
constexpr size_t kStride = 8;

TEST_F(HostAnswers, EveryAnswerASpoiledScriptGivesIsNamedOrChangesNoRow)
{
    Recorded recorded;
    std::vector<int> ids;
    for (const std::string& id : Sql(calculated).Rows("SELECT id FROM component ORDER BY id"))
        ids.push_back(std::stoi(id));
    g_recorded = &recorded;
    const ScriptAsked wasAsked = SetScriptAsked(Asked);
    const AnswerAssigned wasAssigned = SetAnswerAssigned(Assigned);
    for (int id : ids) {
        g_calculating = id;
        const hosttest::HostRun alone = hosttest::Calc(calculated, std::to_string(id));
        EXPECT_EQ(0, alone.status) << alone.err;
    }
    SetAnswerAssigned(wasAssigned);
    SetScriptAsked(wasAsked);
    g_recorded = nullptr;

    // Reached at least: the engine told of variables, of the lap and of a
    // formula among them, and of candidates.
    size_t variables = 0, texts = 0;
    for (const auto& s : recorded.assigned)
        for (const auto& v : s.second) {
            ++variables;
            texts += v.second;
        }
    ASSERT_FALSE(recorded.ranBy.empty());
    ASSERT_GT(variables, recorded.assigned.size());
    ASSERT_GT(texts, 0u);
    ASSERT_FALSE(recorded.candidates.empty());
    ASSERT_FALSE(recorded.handing.empty());

    std::map<int, std::vector<std::string>> before;
    {
        const Sql sql(calculated);
        for (const auto& k : recorded.ranBy)
            for (int id : k.second) before[id] = StoredRows(sql, id);
    }

    // Each spoiled value of a script: its cases, one of them in a sampled walk.
    struct Spoiled
    {
        std::string script;
        std::vector<Case> cases;
        size_t handedOn = 0;   // the case of a value handed on that a sampled walk takes too; 0 none
    };
    std::vector<Spoiled> spoiled;
    const std::vector<std::pair<std::string, std::string>> notBorneOut = NotBorneOut(Sql(calculated));
    ASSERT_EQ(3u, notBorneOut.size());
    for (const auto& k : recorded.ranBy) {
        Spoiled emptied{k.first, {{k.first, "emptied", "", "", false}}};
        spoiled.push_back(emptied);
        const auto vars = recorded.assigned.find(k.first);
        if (vars == recorded.assigned.end()) continue;
        std::string content;
        for (const std::string& c : Sql(calculated).Rows("SELECT content FROM macro WHERE key = " + SqlText(k.first)))
            content = c;
        for (const auto& v : vars->second) {
            Spoiled one{k.first, {}};
            const auto set = [&](const char* what, const std::string& value) {
                one.cases.push_back({k.first, v.first + " " + what, content + "\n" + v.first + " = " + value + ";\n", "", false});
            };
            if (v.second) {
                set("no formula", "'(((('");
            } else {
                set("NaN", "NaN");
                set("negative", "-5000");
                set("text", "'abc'");
                set("undefined", "undefined");
                set("1e15", "1e15");
                // A number in exponent form is the number its decimals write. A
                // figure parameter of 9e-7 is 0 to its figure, which marks its
                // row; any other such value may be a sound one (a length the run
                // hands on), which must end as its decimals do.
                const bool figure = recorded.figureParms[k.first].count(v.first) > 0;
                set("exponent", figure ? "9e-7" : "1e-9");
                one.cases.back().twin =
                    content + "\n" + v.first + " = " + (figure ? "0.0000009" : "0.000000001") + ";\n";
                one.cases.back().twinEnough = !figure;
            }
            // A value that is none, which a later script of the run reads as 0 or "".
            set("null", "null");
            if (recorded.handing.count(k.first)) one.handedOn = one.cases.size();
            spoiled.push_back(one);
        }
        // A row's grade, diameter and weight, whether the script assigns them
        // or not, where its last line is the run's: set before another script
        // of the run, they are what that one works the row out from.
        if (recorded.endRows.count(k.first) && !recorded.handOn.count(k.first))
            for (const auto& line : notBorneOut)
                spoiled.push_back({k.first, {{k.first, line.first, content + "\n" + line.second, "", false}}});
    }

    const auto start = std::chrono::steady_clock::now();
    const bool whole = hosttest::WholeWalk();
    int cases = 0, checked = 0, named = 0, unchanged = 0, declined = 0, asDecimals = 0, silent = 0, handedOn = 0;
    std::string faults;
    for (size_t index = 0; index < spoiled.size(); ++index) {
        const Spoiled& s = spoiled[index];
        if (!whole && index % kStride && !s.handedOn) continue;
        const std::set<int>& ranBy = recorded.ranBy[s.script];
        for (size_t k = 0; k < s.cases.size(); ++k) {
            const bool handed = k + 1 == s.handedOn;
            if (!whole && !handed && (index % kStride || k != index / kStride % s.cases.size())) continue;
            const Case& c = s.cases[k];
            ++cases;
            handedOn += handed;
            const std::map<int, Ending> endings = Run(c, ranBy);
            // An emptied candidate may end as the script that declines.
            const bool candidate = c.content.empty() && recorded.candidates.count(c.script);
            std::map<int, Ending> declining;
            if (candidate) declining = Run({c.script, "declining", "g_bSuccess = 0;\n", "", false}, ranBy);
            std::map<int, Ending> twin;
            if (!c.twin.empty()) twin = Run({c.script, c.name + " in decimals", c.twin, "", false}, ranBy);
            for (const auto& e : endings) {
                ++checked;
                const int id = e.first;
                if (!c.twin.empty() &&
                    (twin[id].named != e.second.named || twin[id].rows != e.second.rows)) {
                    ++silent;
                    faults += c.script + " " + c.name + ": component " + std::to_string(id) +
                              " ends otherwise than in decimals\n" + e.second.said + twin[id].said;
                } else if (e.second.named) {
                    ++named;
                } else if (e.second.rows == before[id]) {
                    ++unchanged;
                } else if (candidate && !declining[id].named && e.second.rows == declining[id].rows) {
                    ++declined;
                } else if (c.twinEnough) {
                    ++asDecimals;
                } else {
                    ++silent;
                    faults += c.script + " " + c.name + ": component " + std::to_string(id) +
                              " not named, rows changed" + (candidate ? ", not as the script declining" : "") + "\n" +
                              e.second.said;
                }
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("script-answer walk (%s): %zu scripts recorded, %zu variables (%zu laps and formulas), %zu candidates, "
                "%zu handing values on (%d null cases), %d cases, %d components checked: %d named, %d unchanged, "
                "%d as declining, %d as in decimals, %d silent (%.1f s)\n",
                whole ? "whole" : "every 8th value, one case each, and each value handed on as null",
                recorded.ranBy.size(), variables, texts, recorded.candidates.size(), recorded.handing.size(), handedOn,
                cases, checked, named, unchanged, declined, asDecimals, silent, seconds);
    EXPECT_GT(cases, 0);
    EXPECT_EQ(0, silent) << faults;
}

} // namespace
