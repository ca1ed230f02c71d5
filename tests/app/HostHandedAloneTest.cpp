// What a rule-script run is handed is the component's alone: a value its
// readers named is handed to no run (the component stops with one line
// naming it), and no counter or working value of one component reaches the
// runs of another, whatever the process calculated before. The runs are
// told by the engine itself (SetScriptRan), split by component where the
// host says one is done.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "ScriptRuns.h"

namespace {

using hosttest::HostRun;
using hosttest::ScriptRun;
using hosttest::SetParm;
using hosttest::Sql;

// One calculation of components in the order given: what the host answered,
// and the runs of each component, in that order.
struct CalcRuns
{
    HostRun host{0, {}};
    std::vector<std::vector<ScriptRun>> of;
};

class HostHandedAlone : public hosttest::DemoCases
{
protected:
    HostHandedAlone() : DemoCases("tavrin-handed-alone") {}

    // ids calculated in one calc of a fresh copy of the demo, after statements.
    CalcRuns Calculate(const std::vector<int>& ids, const std::string& statements = "")
    {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        CalcRuns r;
        if (!statements.empty() && !Sql(copy).Exec(statements)) {
            ADD_FAILURE() << statements;
            return r;
        }
        hosttest::RecordedRuns recorded;
        HostHooks hooks;
        hooks.afterComponent = [&](size_t) { r.of.push_back(recorded.Take()); };
        std::vector<std::string> args = {"calc", copy};
        for (int id : ids) args.push_back(std::to_string(id));
        r.host = hosttest::Tavrin(args, hooks);
        EXPECT_EQ(ids.size(), r.of.size()) << r.host.err;
        r.of.resize(ids.size());
        return r;
    }

    // The first difference of a component's runs from its runs alone, every
    // value counted (the sequence numbers too); empty when there is none.
    static std::string Difference(const std::vector<ScriptRun>& alone, const std::vector<ScriptRun>& runs)
    {
        std::string what;
        const std::set<std::string> none;
        return hosttest::CompareRuns(alone, none, runs, none, what, true) == hosttest::RunsDiffer::kNot ? "" : what;
    }
};

// KL1's "xtl" (a number the beam reads) as a word or a formula of names no
// run knows was read as a formula, handed to 21 runs that failed on it, and
// named only after them; "3#" was named before any. It is named as written,
// not as the engine reads it ("abc*010" was named "abc*10"). ZM1's stirrup
// runs took their sequence numbers from a counter of the process: after the
// drawn lintel they were handed INDEX0 30502, alone 30501.
TEST_F(HostHandedAlone, ANamedValueIsHandedToNoRunAndNoRunToAnotherComponentsCounters)
{
    struct Case
    {
        const char* what;
        std::string set;                // statements on the fresh copy ("" none)
        std::vector<int> calc;          // the components calculated, in this order
        int watched;                    // the component held
        std::vector<std::string> lines; // every line on it, after "component ID: "
        bool runs;                      // false: it makes no run; true: its runs are those it makes alone
    };
    const Case cases[] = {
        {"a word", SetParm(1001, "xtl", "abc"), {1001}, 1001, {"parameter xtl = \"abc\": not a number"}, false},
        {"a formula of a name no run knows", SetParm(1001, "xtl", "abc*2"), {1001}, 1001,
         {"parameter xtl = \"abc*2\": not a number"}, false},
        {"a call of one", SetParm(1001, "xtl", "max(abc,1)"), {1001}, 1001, {"parameter xtl = \"max(abc,1)\": not a number"},
         false},
        {"one the engine reads otherwise than written", SetParm(1001, "xtl", "abc*010"), {1001}, 1001,
         {"parameter xtl = \"abc*010\": not a number"}, false},
        {"a word the scripts know", SetParm(1001, "xtl", "NaN"), {1001}, 1001,
         {"parameter xtl = \"NaN\": not a number"}, false},
        {"no formula at all", SetParm(1001, "xtl", "3#"), {1001}, 1001, {"parameter xtl = \"3#\": not a number"}, false},
        {"after the drawn lintel", "", {1081, 1085}, 1085, {}, true},
        {"before it", "", {1085, 1081}, 1085, {}, true},
        {"the drawn lintel after the column cap", "", {1085, 1081}, 1081, {}, true},
        {"after the coping and the post-cast strip", "", {1087, 1082, 1085}, 1085, {}, true},
        {"after a beam of the other method", "", {1071, 1081}, 1081, {}, true},
    };
    std::map<int, std::vector<ScriptRun>> alone;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.runs && !alone.count(c.watched)) {
            CalcRuns by = Calculate({c.watched});
            ASSERT_EQ(0, by.host.status) << by.host.err;
            ASSERT_FALSE(by.of[0].empty());
            alone[c.watched] = std::move(by.of[0]);
        }
        const CalcRuns r = Calculate(c.calc, c.set);
        const size_t at = static_cast<size_t>(std::find(c.calc.begin(), c.calc.end(), c.watched) - c.calc.begin());
        EXPECT_EQ(c.lines, hosttest::LinesOf(r.host.err, c.watched)) << r.host.err;
        EXPECT_EQ(c.runs ? 0 : 1, r.host.status) << r.host.err;
        if (c.runs)
            EXPECT_EQ("", Difference(alone[c.watched], r.of[at]));
        else
            EXPECT_EQ(0u, r.of[at].size()) << (r.of[at].empty() ? "" : r.of[at][0].key);
    }
}

// KZ1's zone lengths are handed storey by storey, each the formula of the
// list's entry the storey reads with the column's values put in: one naming
// what no run has was named, as that formula ("max(Hn1/6,600,500)"), after
// the runs of the storeys before it had been handed the list. It is named as
// the list the project holds, before any run, and the column keeps no rows.
// An entry no storey reads is handed to no run, and a formula of the values
// the runs are handed names nothing.
TEST_F(HostHandedAlone, AColumnsZoneListIsNamedAsWrittenBeforeAnyRun)
{
    const int kz1 = 1002;
    struct Case
    {
        std::string set;
        std::vector<std::string> lines; // every line on KZ1, after "component 1002: "; none: it calculates
    };
    const Case cases[] = {
        {SetParm(kz1, "slccd", "0$max(Hn1/6,Hc,500);0$max(Hn/6,Hc,500)"),
         {"parameter slccd = \"0$max(Hn1/6,Hc,500);0$max(Hn/6,Hc,500)\": not a number"}},
        {SetParm(kz1, "xlccd", "0$max(Hn/3,500);0$max(Hn/6,Hc1,500)"),
         {"parameter xlccd = \"0$max(Hn/3,500);0$max(Hn/6,Hc1,500)\": not a number"}},
        {SetParm(kz1, "xlxcd", "0$max(Hn/3,0500);0$max(Hn/6,Hc,500,abc)"),
         {"parameter xlxcd = \"0$max(Hn/3,0500);0$max(Hn/6,Hc,500,abc)\": not a number"}},
        {SetParm(kz1, "fxlccd", "0$0;0$Hn1/6"), {"parameter fxlccd = \"0$0;0$Hn1/6\": not a number"}},
        {SetParm(kz1, "fslccd", "0$0;0$abc"), {"parameter fslccd = \"0$0;0$abc\": not a number"}},
        {SetParm(kz1, "fxlccd", "0$abc;0$0"), {}},
        {SetParm(kz1, "slccd", "0$max(Hn/6,Hc,bhc*25);0$max(Hn/6,Hc,jdg)"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const CalcRuns r = Calculate({kz1}, c.set);
        EXPECT_EQ(c.lines, hosttest::LinesOf(r.host.err, kz1)) << r.host.err;
        const bool named = !c.lines.empty();
        EXPECT_EQ(named ? 1 : 0, r.host.status) << r.host.err;
        if (named) {
            EXPECT_EQ(0u, r.of[0].size()) << (r.of[0].empty() ? "" : r.of[0][0].key);
            EXPECT_TRUE(hosttest::StoredRows(Sql(copy), kz1).empty());
        } else {
            EXPECT_FALSE(r.of[0].empty());
        }
    }
}

// Every pair of the demo's components of one family (the first digit of
// their type code), calculated in one calc in both orders: each run of each
// component is handed, and hands back, what it is and gives when the
// component is calculated alone, before any pair. The families and pairs
// are the demo's, read from its table; a few seconds walk them whole.
TEST_F(HostHandedAlone, EveryPairOfAFamilyRunsAsEachAlone)
{
    std::map<int, std::vector<int>> families;
    std::vector<int> ids;
    for (const std::string& row : Sql(demo).Rows("SELECT id, com_type FROM component ORDER BY id")) {
        const size_t cut = row.find('\x1f');
        const int id = std::stoi(row.substr(0, cut));
        ids.push_back(id);
        families[std::stoi(row.substr(cut + 1)) / 100].push_back(id);
    }
    const auto start = std::chrono::steady_clock::now();
    std::map<int, std::vector<ScriptRun>> alone;
    for (int id : ids) {
        CalcRuns r = Calculate({id});
        EXPECT_EQ(0, r.host.status) << r.host.err;
        // Reached: every component of the demo runs rule scripts.
        EXPECT_FALSE(r.of[0].empty()) << id;
        alone[id] = std::move(r.of[0]);
    }
    size_t pairs = 0, compared = 0;
    int cases = 0, disagreements = 0;
    std::map<int, size_t> judged; // how often each component's runs were compared
    std::string faults;
    for (const auto& family : families) {
        const std::vector<int>& of = family.second;
        for (size_t i = 0; i < of.size(); ++i)
            for (size_t j = i + 1; j < of.size(); ++j) {
                ++pairs;
                for (const std::vector<int>& order : {std::vector<int>{of[i], of[j]}, std::vector<int>{of[j], of[i]}}) {
                    ++cases;
                    const CalcRuns r = Calculate(order);
                    EXPECT_EQ(0, r.host.status) << r.host.err;
                    for (size_t k = 0; k < order.size(); ++k) {
                        ++judged[order[k]];
                        compared += r.of[k].size();
                        const std::string d = Difference(alone[order[k]], r.of[k]);
                        if (d.empty()) continue;
                        ++disagreements;
                        faults += "calc " + std::to_string(order[0]) + " " + std::to_string(order[1]) +
                                  ": component " + std::to_string(order[k]) + ": " + d + "\n";
                    }
                }
            }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("component-order walk (whole): %zu components of %zu families, %zu pairs, %d cases, %zu runs "
                "compared: %d disagreements (%.1f s)\n",
                ids.size(), families.size(), pairs, cases, compared, disagreements, seconds);
    EXPECT_EQ(0, disagreements) << faults;
    // Reached: each component with another of its family, in both places beside each.
    EXPECT_GT(pairs, 0u);
    for (const auto& family : families)
        for (int id : family.second) EXPECT_EQ(2 * (family.second.size() - 1), judged[id]) << id;
    EXPECT_GE(compared, static_cast<size_t>(cases) * 2);
}

} // namespace
