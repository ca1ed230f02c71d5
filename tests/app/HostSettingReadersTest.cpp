// An anchorage or lap setting is chosen for each bar by its grade and
// diameter, and only the chosen one is evaluated: one that is no formula of d
// stops exactly the components that evaluate it, named once as the setting
// with its table, and every other component keeps its rows. Which components
// evaluate a setting is told by the engine itself, with the demo's values:
// the anchorage rule records each setting it evaluates
// (CGetTZSheet::SetAnchorageRead), and a run that evaluates a setting whose
// formula reads a name of the shared scripts that throws when it is read
// fails on it.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "tavrin/CGetTZSheet.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

// A name of the shared scripts that throws when it is read.
const char kProbe[] = "tavrinProbe";
const char kProbeScript[] =
    "UPDATE macro SET content = content || char(13, 10) || 'Object.defineProperty(this, \"tavrinProbe\", "
    "{ get: function () { throw new Error(\"evaluated\"); } });' WHERE key = '平法宏\\xs.js'";

// The components that each anchorage setting is evaluated for, by the
// component calculating when the rule read it.
std::map<std::string, std::set<int>>& AnchorageReads()
{
    static std::map<std::string, std::set<int>> reads;
    return reads;
}
std::set<std::string>& ReadNow()
{
    static std::set<std::string> names;
    return names;
}
void RecordRead(const wchar_t* setting) { ReadNow().insert(CString(setting).ToUtf8()); }

class HostSettingReaders : public hosttest::DemoCases
{
protected:
    HostSettingReaders() : DemoCases("tavrin-setting-readers") {}

    // The demo with the setting's text, calculated whole (in the order of ids,
    // with reads recorded when record is set).
    HostRun WithSetting(const std::string& setting, const std::string& text, const std::string& more = "",
                        bool record = false)
    {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        Sql sql(copy);
        EXPECT_TRUE(sql.Exec(more + (more.empty() ? "" : "; ") + "UPDATE rebar_setting SET parmvalue = " +
                             hosttest::SqlText(text) + " WHERE family = 0 AND parmname = " +
                             hosttest::SqlText(setting)))
            << sql.Error();
        std::vector<std::string> args = {"calc", copy};
        for (int id : ids) args.push_back(std::to_string(id));
        HostHooks hooks;
        size_t at = 0;
        const CGetTZSheet::AnchorageRead was = CGetTZSheet::SetAnchorageRead(record ? RecordRead : nullptr);
        ReadNow().clear();
        hooks.afterComponent = [&](size_t) {
            for (const std::string& name : ReadNow()) AnchorageReads()[name].insert(ids.at(at));
            ReadNow().clear();
            ++at;
        };
        HostRun r = hosttest::Tavrin(args, hooks);
        CGetTZSheet::SetAnchorageRead(was);
        return r;
    }

    std::string DemoText(const std::string& setting, const char* column = "parmvalue") const
    {
        return Sql(demo).Rows(std::string("SELECT ") + column +
                              " FROM rebar_setting WHERE family = 0 AND parmname = " + hosttest::SqlText(setting)).at(0);
    }

    // The components the run stopped: those it recorded as refused.
    std::set<int> Stopped() const
    {
        return hosttest::Ids(Sql(copy).Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
    }

    void SetUp() override
    {
        DemoCases::SetUp();
        for (const std::string& row : Sql(demo).Rows("SELECT id FROM component ORDER BY id")) ids.push_back(std::stoi(row));
    }

    std::vector<int> ids;
};

// One line naming the setting, with its row (rowid), its text and what it is
// not, followed by how many components it stopped; true when so.
testing::AssertionResult NamedOnce(const std::string& err, const std::string& setting, const std::string& row,
                                   const std::string& text, size_t stopped)
{
    const std::string head = "setting " + setting + " (rebar_setting row " + row + ") = \"" + text + "\": not a";
    const size_t at = err.find(head);
    if (at == std::string::npos) return testing::AssertionFailure() << "not named: " << head << "\n" << err;
    const std::string line = err.substr(at, err.find('\n', at) + 1 - at);
    if (line != head + " number\n" && line != head + "n arithmetic formula\n")
        return testing::AssertionFailure() << "named otherwise: " << line;
    return hosttest::NamedOnceStopping(err, line, stopped);
}

TEST_F(HostSettingReaders, ASettingThatIsNoFormulaOfDStopsTheComponentsThatEvaluateItAlone)
{
    // The engine's own account of who evaluates what, with the demo's values.
    AnchorageReads().clear();
    const HostRun plain = WithSetting("MG1", DemoText("MG1"), "", true);
    ASSERT_EQ(0, plain.status) << plain.err;
    Sql demoSql(demo);
    const std::vector<CString> settings = CGetTZSheet::ChosenSettings();
    ASSERT_FALSE(settings.empty());
    std::set<int> everStopped;
    bool anyRunEvaluates = false;
    for (const CString& name : settings) {
        const std::string setting = name.ToUtf8(), demoText = DemoText(setting);
        SCOPED_TRACE(setting + " = " + demoText);
        // The demo's formulas are a number times d.
        const std::string times = demoText.substr(0, demoText.find('*'));
        std::set<int> evaluating = AnchorageReads()[setting];
        const HostRun probed = WithSetting(setting, demoText + "*" + kProbe, kProbeScript);
        bool runsEvaluate = false;
        for (int id : ids)
            for (const std::string& line : hosttest::LinesOf(probed.err, id))
                if (line.find(kProbe) != std::string::npos) {
                    evaluating.insert(id);
                    runsEvaluate = true;
                }

        // A name that no formula of d has (its number written with a leading
        // 0, which the engine reads as "35*dd" and the line quotes as
        // written) stops the components that evaluate it. So does a text that
        // is no arithmetic formula where a run evaluates it (the anchorage
        // rule judges both alike), but none that a run is only handed (a
        // parameter declared with such a text holds it quoted).
        const std::string noFormulaOfD = "0" + times + "*dd";
        std::vector<std::string> texts = {noFormulaOfD};
        anyRunEvaluates = anyRunEvaluates || runsEvaluate;
        if (runsEvaluate) texts.push_back("GJSL=777," + demoText);
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const HostRun r = WithSetting(setting, text);
            const std::set<int> stopped = Stopped();
            if (text == noFormulaOfD)
                EXPECT_EQ(evaluating, stopped);
            else
                EXPECT_TRUE(std::includes(evaluating.begin(), evaluating.end(), stopped.begin(), stopped.end()));
            EXPECT_EQ(stopped.empty() ? 0 : 1, r.status) << r.err;
            if (stopped.empty())
                EXPECT_EQ(std::string::npos, r.err.find("setting " + setting)) << r.err;
            else
                EXPECT_TRUE(NamedOnce(r.err, setting, DemoText(setting, "rowid"), text, stopped.size()));
            Sql sql(copy);
            for (int id : ids) {
                SCOPED_TRACE(id);
                EXPECT_EQ(std::vector<std::string>(), hosttest::LinesOf(r.err, id)) << r.err;
                if (stopped.count(id))
                    EXPECT_EQ(std::vector<std::string>(), hosttest::StoredRows(sql, id));
                else
                    EXPECT_EQ(hosttest::StoredRows(demoSql, id), hosttest::StoredRows(sql, id));
            }
            everStopped.insert(stopped.begin(), stopped.end());
        }
    }
    // Not vacuous: settings stop components, runs evaluate some of them.
    EXPECT_FALSE(everStopped.empty());
    EXPECT_TRUE(anyRunEvaluates);
    // The demo's 8 components without a grade A bar never evaluate MG1.
    EXPECT_EQ(13u, AnchorageReads()["MG1"].size());
    EXPECT_TRUE(AnchorageReads()["MGB3"].empty());
}

} // namespace
