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

// The value with each formula made another: the whole value, or each entry's
// formula of a "code$formula" list alike.
template <class Make>
std::string EachFormula(const std::string& value, Make make)
{
    if (value.find('$') == std::string::npos) return make(value);
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t end = value.find(';', from);
        const std::string entry = value.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const size_t dollar = entry.find('$');
        out += dollar == std::string::npos ? entry : entry.substr(0, dollar + 1) + make(entry.substr(dollar + 1));
        if (end == std::string::npos) return out;
        out += ";";
        from = end + 1;
    }
}

// The formula worked out to its negative: "0-(f)".
std::string Negated(const std::string& value)
{
    return EachFormula(value, [](const std::string& f) { return "0-(" + f + ")"; });
}

// Every formula written as text.
std::string EachWritten(const std::string& value, const std::string& text)
{
    return EachFormula(value, [&text](const std::string&) { return text; });
}

// A value as a line quotes it: a long one cut after 40 characters.
std::string Shown(const std::string& value)
{
    const CString wide(value.c_str());
    return wide.GetLength() <= 40 ? value : CString(wide.Left(40) + L"...").ToUtf8();
}

// What floating-point arithmetic leaves of 0: "0.3-0.1-0.2" works out to -2.8e-14.
constexpr char kNearlyZero[] = "0.3-0.1-0.2";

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
        // Named as the parameter it is, also where the calculation made another of it (a beam's end).
        const std::string says = "parameter " + name + " = \"" + Shown(value) + "\": below 0";
        EXPECT_EQ(std::vector<std::string>{says}, lines) << r.err;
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
        const std::string where = " FROM rebar_setting WHERE family = 0 AND parmname = " + hosttest::SqlText(setting);
        const std::string demoText = demoSql.Rows("SELECT parmvalue" + where).at(0);
        const std::string demoRow = demoSql.Rows("SELECT rowid" + where).at(0);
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
                EXPECT_TRUE(hosttest::NamedOnceStopping(r.err, "setting " + setting + " (rebar_setting row " +
                                                                   demoRow + ") = \"" + c.first + "\": " +
                                                                   c.second + "\n",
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
    EXPECT_EQ(std::vector<std::string>{"parameter DJ3 = \"-56*d\": below 0"}, hosttest::LinesOf(r.err, 1003)) << r.err;
    EXPECT_TRUE(rows.empty());

    // An anchorage setting worked out below 0 is its floor: nothing stopped.
    const HostRun anchorage = WithSetting("MG1", "0-(35*d)");
    EXPECT_EQ(0, anchorage.status) << anchorage.err;
    EXPECT_TRUE(Stopped().empty());
}

// Every formula field of the demo's components worked out to 0 up to the
// rounding of its arithmetic is 0: the rows of "0", however the field is
// worked out (by a run, or by the engine itself as a beam's extensions); a
// row that records the formula keeps it as written.
TEST_F(HostLengthFormulas, EveryFormulaOfTheDemosComponentsWorkedOutTo0UpToRoundingGivesTheRowsOf0)
{
    Sql demoSql(demo);
    size_t walked = 0;
    for (const std::string& row : demoSql.Rows("SELECT com_id || '|' || parmname || '|' || parmvalue FROM "
                                               "component_parm ORDER BY com_id, seq")) {
        const size_t a = row.find('|'), b = row.find('|', a + 1);
        const int comId = std::stoi(row.substr(0, a));
        const std::string name = row.substr(a + 1, b - a - 1), value = row.substr(b + 1);
        if (!IsLengthFormula(name)) continue;
        SCOPED_TRACE(std::to_string(comId) + " " + name + " = " + value);
        ++walked;
        HostRun zero{0, {}}, nearly{0, {}};
        const std::vector<std::string> rowsOfZero = RowsAfter(comId, hosttest::SetParm(comId, name, EachWritten(value, "0")), zero);
        std::vector<std::string> rows =
            RowsAfter(comId, hosttest::SetParm(comId, name, EachWritten(value, kNearlyZero)), nearly);
        // A row that records the formula (a footing's shortened bars) records it as written.
        const std::string written = kNearlyZero;
        for (std::string& r : rows)
            for (size_t at = r.find(written); at != std::string::npos; at = r.find(written, at + 1))
                r.replace(at, written.size(), "0");
        EXPECT_EQ(zero.status, nearly.status) << zero.err << nearly.err;
        EXPECT_EQ(rowsOfZero, rows);
    }
    EXPECT_GT(walked, 0u);
}

// A lap setting worked out to 0 up to rounding is a lap of 0, where the
// engine judges it and where it checks what the scripts made of it: the rows
// of "0", a row that keeps the lap formula as written keeping it.
TEST_F(HostLengthFormulas, ALapSettingWorkedOutTo0UpToRoundingGivesTheRowsOfALapOf0)
{
    Sql demoSql(demo);
    const std::vector<std::string> ids = demoSql.Rows("SELECT id FROM component ORDER BY id");
    const std::string nearly = std::string("(") + kNearlyZero + ")*d";
    auto allRows = [this, &ids](const std::string& formula) {
        std::vector<std::string> rows;
        Sql sql(copy);
        for (const std::string& id : ids)
            for (std::string r : hosttest::StoredRows(sql, std::stoi(id))) {
                for (size_t at = r.find(formula); at != std::string::npos; at = r.find(formula, at + 1))
                    r.replace(at, formula.size(), "0");
                rows.push_back(id + ": " + r);
            }
        return rows;
    };
    size_t lapped = 0;
    for (const CString& wide : CGetTZSheet::ChosenSettings()) {
        const std::string setting = wide.ToUtf8();
        if (!IsLengthFormula(setting)) continue;
        SCOPED_TRACE(setting);
        const HostRun zero = WithSetting(setting, "0");
        const std::vector<std::string> rowsOfZero = allRows("\x01");
        const HostRun r = WithSetting(setting, nearly);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(zero.status, r.status);
        EXPECT_EQ(rowsOfZero, allRows(nearly));
        // Not vacuous: the demo's laps are read.
        WithSetting(setting, "abc");
        lapped += !Stopped().empty();
    }
    EXPECT_GT(lapped, 0u);
}

// A beam's extension formula, which the engine works out itself, is named in
// one line as the project holds it whichever way it fails, in the words every
// other reading of the field uses; the beam keeps no rows, and the bill
// does not pass it.
TEST_F(HostLengthFormulas, AFieldIsNamedInOneFormOfWordsHoweverItFails)
{
    struct Failing {
        int comId;
        const char* name;
        const char* value;
        const char* problem;
        std::string before = ""; // statements run first
        bool shape = false;      // a drawn shape's parameter, not the component's
    };
    // KZ1's top storey short enough to merge with the one below, which works
    // out the storey's zones itself.
    const std::string shortTop =
        "UPDATE component_input SET value = '14.450' WHERE com_id = 1002 AND row_no = 4 AND field = 'dibg';"
        "UPDATE component_input SET value = '500' WHERE com_id = 1002 AND row_no = 4 AND field = 'cg';" +
        hosttest::SetParm(1002, "ISDC", "1") + ";";
    const Failing cases[] = {
        {1001, "srcd1", "1/0", "not a finite number"},
        {1001, "srcd1", "0/0", "not a finite number"},
        {1001, "srcd1", "Ln/0", "not a finite number"},
        {1001, "srcd1", "1e308*10", "not a finite number"},
        {1001, "srcd1", "-5", "below 0"},
        {1001, "srcd1", "0-(Ln/3)", "below 0"},
        {1001, "srcd1", "0-1", "below 0"},
        {1001, "srcd1", "1e999", "not an arithmetic formula"},
        {1001, "srcd1", "abc", "not an arithmetic formula"},
        {1001, "xtl", "abc", "not a number"},
        // A zone's entry that calls what neither the shared scripts nor the
        // script engine define ("round" is only Math's), as the list is held.
        {1002, "slccd", "0$max(Hn/3,500);0$round(Hn/6)", "not a number"},
        {1002, "slccd", "0$max(Hn/3,500);0$Hn/0", "not a finite number", shortTop},
        {1002, "xlccd", "0$max(Hn/3,500);0$1/0", "not a finite number", shortTop},
        // A value its own reader names in its words is not named again by a
        // run handed it, nor by a reading of its number.
        {1021, "zdjqj", "1/0", "第1行，加强吊筋的图形参数不是“图号|参数”"},
        {1021, "zdjqj", "abc", "第1行，加强吊筋的图形参数不是“图号|参数”"},
        {1021, "ANZLX", "0/0", "暗柱类型ANZLX为\"0/0\"，不是1、2或3，暗柱纵筋未计算"},
        // A drawn cap's depth, handed to its runs under the name they read.
        {1083, "H", "1/0", "not a finite number", "", true},
        {1083, "H", "abc", "not a number", "", true},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        HostRun r{0, {}};
        const std::string set =
            c.shape ? hosttest::SetShape(c.comId, c.name, c.value) : hosttest::SetParm(c.comId, c.name, c.value);
        const std::vector<std::string> rows = RowsAfter(c.comId, c.before + set, r);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(std::vector<std::string>{std::string(c.shape ? "shape parameter " : "parameter ") + c.name + " = \"" +
                                           c.value + "\": " + c.problem},
                  hosttest::LinesOf(r.err, c.comId))
            << r.err;
        // Named before the first run it would be handed to: no run failed.
        EXPECT_EQ(std::string::npos, r.err.find("rule-script run")) << r.err;
        EXPECT_TRUE(rows.empty());
    }
    // The bill does not pass a beam whose extension is of no finite value.
    HostRun r{0, {}};
    RowsAfter(1001, hosttest::SetParm(1001, "srcd1", "1/0"), r);
    const HostRun bill = hosttest::Tavrin({"bill", copy});
    EXPECT_NE(0, bill.status) << bill.out;
}

} // namespace
