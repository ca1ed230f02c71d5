// Every rule script a calculation of the demo runs, taken away in turn from a
// copy of the calculated demo, and made to throw: each component that ran it
// is calculated again, and ends named by the bill with exit 1 (and by its
// results, as the bill lists the first 20 only), or with its rows as before. Which scripts a component runs is what the engine itself
// asks for while it calculates (SetScriptAsked), never a list of ours: a
// script added to the demo, or a family calculated by another road, is
// walked without a word here. A run that loses a script and passes for whole
// is a bar the surveyor never sees.
#include <gtest/gtest.h>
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
#include "macro/CMacroImpManager.h"
#include "platform/mfc/CString.h"
#include "support/SysDataFolder.h"
#include "support/WorkingFolder.h"

namespace {

namespace fs = std::filesystem;

using hosttest::Calc;
using hosttest::Sql;
using hosttest::SqlText;
using hosttest::StoredRows;

// Each script the engine asks for, by key, with the components whose
// calculation asked for it.
std::map<std::string, std::set<int>>* g_ranBy = nullptr;
int g_calculating = 0;

void Asked(const CString& key)
{
    if (g_ranBy) (*g_ranBy)[key.ToUtf8()].insert(g_calculating);
}

// The walk's sample (WholeWalk) takes every kSample-th script.
constexpr size_t kSample = 8;
using hosttest::WholeWalk;

class HostScripts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hosttest::CreateCalculatedDemo(calculated);
    }

    tavrintest::SysDataFolder dir{"tavrin-scripts"};
    tavrintest::WorkingFolder here{dir.str()};
    const std::string calculated = (dir / "calculated.db").string();
    const std::string db = (dir / "p.db").string();
};

TEST_F(HostScripts, EveryScriptACalculationRunsIsMissedWhenLost)
{
    // What each component's calculation asks for, the component alone.
    std::map<std::string, std::set<int>> ranBy;
    std::map<int, std::vector<std::string>> before;
    std::vector<int> ids;
    {
        const Sql sql(calculated);
        for (const std::string& id : sql.Rows("SELECT id FROM component ORDER BY id")) ids.push_back(std::stoi(id));
    }
    g_ranBy = &ranBy;
    const ScriptAsked was = SetScriptAsked(Asked);
    for (int id : ids) {
        g_calculating = id;
        const hosttest::HostRun alone = Calc(calculated, std::to_string(id));
        EXPECT_EQ(0, alone.status) << alone.err;
    }
    SetScriptAsked(was);
    g_ranBy = nullptr;

    // Reached at least: every script recorded is one the demo has, and every
    // component with rows of a calculation ran one.
    const Sql sql(calculated);
    std::set<int> ran;
    for (const auto& k : ranBy) {
        ran.insert(k.second.begin(), k.second.end());
        EXPECT_EQ(1u, sql.Rows("SELECT 1 FROM macro WHERE key = " + SqlText(k.first)).size()) << k.first;
    }
    for (const std::string& id : sql.Rows("SELECT DISTINCT com_id FROM result_row UNION SELECT DISTINCT comid FROM "
                                          "graphic_result_row")) {
        EXPECT_EQ(1u, ran.count(std::stoi(id))) << "component " << id << " has rows but ran no script";
        before[std::stoi(id)] = StoredRows(sql, std::stoi(id));
    }
    ASSERT_FALSE(ranBy.empty());
    // And no more: the demo holds exactly the scripts its components reach,
    // as many as the README says, and the one it names beside them.
    std::string unreached;
    for (const std::string& key : sql.Rows("SELECT key FROM macro"))
        if (!ranBy.count(key)) unreached += key + "\n";
    EXPECT_EQ("图形法钢筋\\独基\\纵向钢筋.js\n", unreached);
    EXPECT_EQ(265u, ranBy.size());

    const auto start = std::chrono::steady_clock::now();
    const bool whole = WholeWalk();
    const struct {
        const char* name;
        const char* sql;   // on the script's row
    } kLosses[] = {
        {"deleted", "DELETE FROM macro WHERE key = "},
        {"throwing", "UPDATE macro SET content = 'throw new Error(''lost in the walk'');' WHERE key = "},
    };
    size_t taken = 0, index = 0;
    int cases = 0, checked = 0, named = 0, unchanged = 0, silent = 0;
    std::string faults;
    for (const auto& k : ranBy) {
        if (!whole && index++ % kSample) continue;
        ++taken;
        for (const auto& loss : kLosses) {
            ++cases;
            fs::remove(db);
            fs::copy_file(calculated, db);
            ASSERT_TRUE(Sql(db).Exec(loss.sql + SqlText(k.first)));
            std::vector<std::string> args = {"calc", db};
            for (int id : k.second) args.push_back(std::to_string(id));
            hosttest::Tavrin(args);
            const hosttest::HostRun bill = hosttest::Tavrin({"bill", db});
            const Sql lost(db);
            for (int id : k.second) {
                ++checked;
                // The bill names the first 20 and counts the rest; the
                // component's results name it whatever its place.
                const std::string line = "component " + std::to_string(id) + ": ";
                const hosttest::HostRun results = hosttest::Tavrin({"results", db, std::to_string(id)});
                if (bill.status == 1 && results.status == 1 && results.err.find(line) != std::string::npos) {
                    ++named;
                } else if (StoredRows(lost, id) == before[id]) {
                    ++unchanged;
                } else {
                    ++silent;
                    faults += k.first + " " + loss.name + ": component " + std::to_string(id) +
                              " not named, rows changed\n" + results.err;
                }
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("script-removal walk (%s): %zu scripts recorded, %zu taken, %d cases, %d components checked: %d named, "
                "%d unchanged, %d silent (%.1f s)\n",
                whole ? "whole" : "every 8th script", ranBy.size(), taken, cases, checked, named, unchanged, silent,
                seconds);
    EXPECT_EQ(whole ? ranBy.size() : (ranBy.size() + kSample - 1) / kSample, taken);
    EXPECT_EQ(0, silent) << faults;
}

} // namespace
