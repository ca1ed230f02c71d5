// A length formula (a lap setting, a beam's end or extension length, a
// column's zone, and every other field the rules hold as a formula) that works
// out below 0 or to no finite number with the values of the run it is handed
// to is named once where it is worked out, and stops exactly the components
// whose runs work it out: a component's own formula in one line as written, a
// setting once as the setting, with the components it stopped. The fields
// are the table's (fieldrules::IsLengthFormula); which components evaluate a
// setting is learnt from the engine, as "abc" (a name no run has) stops them.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "frame/FieldRules.h"
#include "platform/base/CParm.h"
#include "tavrin/CGetTZSheet.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

bool IsLengthFormula(const std::string& name)
{
    const CString wide(name.c_str());
    size_t length = 0;
    return fieldrules::IsLengthFormula(CParm::HashName(wide.GetString(), &length), wide);
}

// The formula worked out to its negative: "0-(f)", each entry's formula of a
// "code$formula" list alike.
std::string Negated(const std::string& value)
{
    if (value.find('$') == std::string::npos) return "0-(" + value + ")";
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t end = value.find(';', from);
        const std::string entry = value.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const size_t dollar = entry.find('$');
        out += dollar == std::string::npos ? entry : entry.substr(0, dollar + 1) + "0-(" + entry.substr(dollar + 1) + ")";
        if (end == std::string::npos) return out;
        out += ";";
        from = end + 1;
    }
}

class HostLengthFormulas : public hosttest::DemoCases
{
protected:
    HostLengthFormulas() : DemoCases("tavrin-length-formulas") {}

    // The whole demo with a setting's text.
    HostRun WithSetting(const std::string& setting, const std::string& text)
    {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        Sql sql(copy);
        EXPECT_TRUE(sql.Exec(hosttest::SetSetting(setting, text))) << sql.Error();
        return hosttest::Calc(copy);
    }

    std::set<int> Stopped() const
    {
        return hosttest::Ids(Sql(copy).Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
    }
};

TEST_F(HostLengthFormulas, EveryFormulaOfTheDemosComponentsNegatedIsNamedInOneLineAsWrittenOrLeftUnread)
{
    Sql demoSql(demo);
    std::set<std::string> named;
    size_t walked = 0;
    for (const std::string& row : demoSql.Rows("SELECT com_id || '|' || parmname || '|' || parmvalue FROM "
                                               "component_parm ORDER BY com_id, seq")) {
        const size_t a = row.find('|'), b = row.find('|', a + 1);
        const int comId = std::stoi(row.substr(0, a));
        const std::string name = row.substr(a + 1, b - a - 1), value = Negated(row.substr(b + 1));
        if (!IsLengthFormula(name)) continue;
        SCOPED_TRACE(std::to_string(comId) + " " + name + " = " + value);
        ++walked;
        HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(comId, hosttest::SetParm(comId, name, value), r);
        const std::vector<std::string> lines = hosttest::LinesOf(r.err, comId);
        if (lines.empty()) {
            // Not worked out for this component (a zone of 0 negated is 0).
            EXPECT_EQ(0, r.status) << r.err;
            EXPECT_EQ(hosttest::StoredRows(demoSql, comId), rows);
            continue;
        }
        // Named as the parameter it is, or as the one the calculation made it of (a beam's end).
        const std::string says = name + " = \"" + value + "\": below 0";
        EXPECT_TRUE(lines.size() == 1 && (lines[0] == says || lines[0] == "parameter " + says)) << says << "\n" << r.err;
        EXPECT_EQ(1, r.status);
        EXPECT_TRUE(rows.empty());
        named.insert(std::to_string(comId) + " " + name);
    }
    // Not vacuous: the beam's ends and extensions, the column's zones.
    EXPECT_GT(walked, 0u);
    for (const char* field : {"1001 sbwmcd", "1001 xbwmcd", "1001 srcd1", "1002 xlccd", "1002 slccd", "1002 xlxcd",
                              "1011 jclmgcd", "1021 slccd"})
        EXPECT_EQ(1u, named.count(field)) << field;
}

TEST_F(HostLengthFormulas, ALapSettingBelow0OrOfNoFiniteNumberStopsTheComponentsThatAbcStops)
{
    Sql demoSql(demo);
    const std::vector<std::string> ids = demoSql.Rows("SELECT id FROM component ORDER BY id");
    bool anyStopped = false;
    for (const CString& wide : CGetTZSheet::ChosenSettings()) {
        const std::string setting = wide.ToUtf8();
        // The anchorage settings take their floor for a value below it.
        if (!IsLengthFormula(setting)) continue;
        SCOPED_TRACE(setting);
        const std::string demoText =
            demoSql.Rows("SELECT parmvalue FROM rebar_setting WHERE family = 0 AND parmname = " +
                         hosttest::SqlText(setting)).at(0);
        WithSetting(setting, "abc");
        const std::set<int> evaluating = Stopped();
        anyStopped = anyStopped || !evaluating.empty();
        const std::map<std::string, std::string> cases = {{"0-(" + demoText + ")", "below 0"},
                                                          {"1/0", "not a finite number"},
                                                          {"1e999", "not an arithmetic formula"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.first);
            const HostRun r = WithSetting(setting, c.first);
            EXPECT_EQ(evaluating, Stopped());
            EXPECT_EQ(evaluating.empty() ? 0 : 1, r.status) << r.err;
            if (!evaluating.empty()) {
                EXPECT_TRUE(hosttest::NamedOnceStopping(r.err, "setting " + setting + " (rebar_setting) = \"" +
                                                                   c.first + "\": " + c.second + "\n",
                                                        evaluating.size()));
            }
            Sql sql(copy);
            for (const std::string& id : ids) {
                const int comId = std::stoi(id);
                EXPECT_EQ(std::vector<std::string>(), hosttest::LinesOf(r.err, comId)) << r.err;
                EXPECT_EQ(evaluating.count(comId) ? std::vector<std::string>() : hosttest::StoredRows(demoSql, comId),
                          hosttest::StoredRows(sql, comId))
                    << comId;
            }
        }
    }
    EXPECT_TRUE(anyStopped);
}

TEST_F(HostLengthFormulas, AComponentsOwnLapBelow0IsNamedAsItsOwnAndAnAnchorageBelow0TakesItsFloor)
{
    // Q1 gives its own DJ3, which stands in for the setting.
    HostRun r{0, {}};
    const std::vector<std::string> rows = RowsAfter(
        1003, "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) "
              "VALUES (1003, 99, 'DJ3', '-56*d', '', 1)",
        r);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(std::vector<std::string>{"DJ3 = \"-56*d\": below 0"}, hosttest::LinesOf(r.err, 1003)) << r.err;
    EXPECT_TRUE(rows.empty());

    // An anchorage setting worked out below 0 is its floor: nothing stopped.
    const HostRun anchorage = WithSetting("MG1", "0-(35*d)");
    EXPECT_EQ(0, anchorage.status) << anchorage.err;
    EXPECT_TRUE(Stopped().empty());
}

} // namespace
