// A figure's values go into its length formula where their names stand whole:
// "H" of "H1" is part of another name, so the order in which a bar's figure
// parameters are listed changes nothing. The same other bar is given to a
// beam and a column (plane notation), a wall's strengthening bars and a drawn
// linear member (the wizard's handler of the graphic method); the row's length
// must be the formula's own. A walk then puts values into every formula the
// demo project holds and a fixture of further formula texts, whole names and
// plain replacement side by side: where no name is part of another they must
// give the same text, and in every case the order must not matter. A beam's
// formulas for its ends take the end's sizes the same way, and the engine's
// code puts no name in by plain replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CalculatedDemo.h"
#include "DemoCases.h"
#include "InProcessHost.h"
#include "ScriptRuns.h"
#include "ProjectSql.h"
#include "support/SysDataFolder.h"
#include "frame/CBizContext.h"
#include "platform/base/ScriptLexicon.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "tavrin/QVCommon.h"

namespace {

using hosttest::Sql;

// Where a component keeps its list of other bars, and what its row is called.
struct OtherBars
{
    int com;
    const char* table;
    const char* column;   // the list's text
    const char* key;      // the column naming the field
    const char* field;
    const char* rowName;  // a LIKE pattern of the row's GJLB
};

const OtherBars kPlaces[] = {
    {1001, "component_input", "value", "field", "qtgjcontent", "%其它钢筋%"},   // beam
    {1002, "component_input", "value", "field", "qtgj", "%其它钢筋%"},          // column
    {1003, "component_parm", "parmvalue", "parmname", "SXJQJ", "%竖向加强筋%"}, // wall
    {1086, "component_parm", "parmvalue", "parmname", "qtgj", "其它钢筋%"},      // drawn member
};

// The list's one bar with figure 64 ("L+2*H", so that L and H draw it), the
// figure parameters in the order given and the formula written.
std::string WithBar(const std::string& list, const std::vector<std::pair<const char*, const char*>>& parms,
                    const char* formula)
{
    std::string xml = "&lt;DataSet&gt;&lt;Field name=&quot;parmName&quot; type=&quot;15&quot;/&gt;"
                      "&lt;Field name=&quot;ParmValue&quot; type=&quot;15&quot;/&gt;";
    for (const auto& p : parms)
        xml += std::string("&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;") + p.first +
               "&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;" + p.second + "&lt;/Col&gt;&lt;/Row&gt;";
    xml += "&lt;/DataSet&gt;";
    static const std::regex th("<Col name=\"th\">[0-9]+</Col>");
    static const std::regex bar("<Col name=\"JTParms\">.*?</Col><Col name=\"JTFormula\">.*?</Col>");
    const std::string figure = std::regex_replace(list, th, "<Col name=\"th\">64</Col>");
    return std::regex_replace(figure, bar, "<Col name=\"JTParms\">" + xml + "</Col><Col name=\"JTFormula\">" +
                                               formula + "</Col>");
}

class HostWholeNames : public hosttest::CalculatedDemo
{
protected:
    HostWholeNames() : CalculatedDemo("tavrin-whole-names") {}
};

TEST_F(HostWholeNames, AFiguresNamesAreWholeInEveryMethod)
{
    struct Case
    {
        const char* formula;
        std::vector<std::pair<const char*, const char*>> parms;
        const char* cd;
    };
    const Case cases[] = {
        {"L+H+H1", {{"L", "700"}, {"H", "150"}, {"H1", "50"}}, "900.0"},
        {"L+H+H1", {{"H1", "50"}, {"H", "150"}, {"L", "700"}}, "900.0"},
        {"2*H1+H", {{"L", "700"}, {"H", "150"}, {"H1", "50"}}, "250.0"},
        {"L+H_1+H", {{"H", "150"}, {"L", "700"}, {"H_1", "50"}}, "900.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + ", first " + c.parms[0].first);
        FreshCopy();
        {
            const Sql sql(db);
            for (const OtherBars& p : kPlaces) {
                const std::string where = std::string(" FROM ") + p.table + " WHERE com_id = ?1 AND " + p.key +
                                          " = " + hosttest::SqlText(p.field);
                for (const std::string& row : sql.Rows(std::string("SELECT rowid, ") + p.column + where, p.com)) {
                    const size_t cut = row.find('\x1f');
                    ASSERT_TRUE(sql.Set(p.table, p.column, std::stoll(row.substr(0, cut)),
                                        WithBar(row.substr(cut + 1), c.parms, c.formula)));
                }
            }
        }
        for (const OtherBars& p : kPlaces) {
            const hosttest::HostRun calc = hosttest::Calc(db, std::to_string(p.com));
            EXPECT_EQ(0, calc.status) << p.com << ": " << calc.err;
            const std::string like = hosttest::SqlText(p.rowName);
            EXPECT_EQ(std::vector<std::string>{c.cd},
                      Sql(db).Rows("SELECT CD FROM result_row WHERE com_id = ?1 AND GJLB LIKE " + like +
                                       " UNION ALL SELECT CD FROM graphic_result_row WHERE comid = ?1 AND GJLB LIKE " +
                                       like,
                                   p.com))
                << p.com;
        }
    }
}

// ---- the walk ----------------------------------------------------------------

bool InName(wchar_t c)
{
    return scriptlex::IsAsciiNamePart(c) || scriptlex::IsNameIdeograph(c);
}

// Whether a name is written in the formula only as itself: no other word of
// the formula (a name, a function, a member) holds it.
bool StandsAlone(const std::wstring& formula, const std::wstring& name)
{
    for (size_t i = 0; i < formula.size();) {
        if (!InName(formula[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < formula.size() && InName(formula[end])) ++end;
        const std::wstring word = formula.substr(i, end - i);
        if (word != name && word.find(name) != std::wstring::npos) return false;
        i = end;
    }
    return true;
}

// The formula texts of a table's column, and those of the other bars' lists in it.
void Collect(const Sql& sql, const std::string& query, std::set<std::string>& formulas)
{
    static const std::regex jt("<Col name=\"JTFormula\">([^<]*)</Col>");
    for (const std::string& value : sql.Rows(query)) {
        formulas.insert(value);
        for (std::sregex_iterator m(value.begin(), value.end(), jt), end; m != end; ++m) formulas.insert((*m)[1]);
    }
}

TEST(FormulaNameWalk, WholeNamesChangeNothingWhereNoNameHoldsAnother)
{
    tavrintest::SysDataFolder dir{"tavrin-formula-name-walk"};
    const std::string db = (dir / "demo.db").string();
    CString error;
    ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(db), error))
        << error.ToUtf8();
    std::set<std::string> texts;
    {
        const Sql sql(db);
        Collect(sql, "SELECT parmvalue FROM rebar_setting", texts);
        Collect(sql, "SELECT parmvalue FROM component_parm", texts);
        Collect(sql, "SELECT value FROM component_input", texts);
        Collect(sql, "SELECT formula FROM steel_diagram", texts);
    }
    std::ifstream fixture(TAVRIN_SOURCE_DIR "/tests/fixtures/formula_texts.txt");
    ASSERT_TRUE(fixture.good());
    for (std::string line; std::getline(fixture, line);)
        if (!line.empty() && line[0] != '#') texts.insert(line);

    int cases = 0, alone = 0, within = 0;
    std::vector<std::string> differ;
    for (const std::string& text : texts) {
        CString formula(text);
        CStringArray read;
        // A formula of the settings' form ("max(LaE,Ln)*5%") as the calculation converts it.
        if (!qvcommon::IsArithmeticFormula(formula, read) &&
            !qvcommon::IsArithmeticFormula(formula = CBizContext::ConvertFormula(formula), read))
            continue;
        std::vector<std::wstring> names;
        for (const CString& n : read)
            if (std::find(names.begin(), names.end(), n.str()) == names.end()) names.push_back(n.str());
        // A formula, not one name alone (a grade "C30", a code).
        if (names.empty() || formula.str().find_first_of(L"+-*/(") == std::wstring::npos) continue;
        ++cases;
        bool apart = true;
        for (const std::wstring& n : names) apart = apart && StandsAlone(formula.str(), n);
        // Each name a value of its own, put in first to last and last to first.
        auto put = [&](bool reversed, auto replace) {
            CString out = formula;
            for (size_t k = 0; k < names.size(); ++k) {
                const size_t i = reversed ? names.size() - 1 - k : k;
                replace(out, CString(names[i].c_str()), CString(std::to_wstring(100 + 7 * i).c_str()));
            }
            return out.str();
        };
        auto whole = [](CString& f, const CString& n, const CString& v) { qvcommon::ReplaceWholeName(f, n, v); };
        auto plain = [](CString& f, const CString& n, const CString& v) { f.Replace(n, v); };
        auto word = [](CString& f, const CString& n, const CString& v) { QVCommon::ReplaceJSGS(f, n, v); };
        const std::wstring got = put(false, whole);
        bool same = got == put(true, whole);
        if (apart) {
            ++alone;
            same = same && got == put(false, plain) && got == put(true, plain) && got == put(false, word);
        } else {
            ++within;
        }
        if (!same) differ.push_back(text);
    }
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ, the first: " << differ[0];
    // The walk reaches the formulas of both kinds: passing over them would pass nothing.
    EXPECT_GT(alone, 20);
    EXPECT_GT(within, 0);
    std::printf("formula-name walk (%d cases): %d with no name inside another the same as before, %d with one, "
                "%zu differ\n",
                cases, alone, within, differ.size());
}

} // namespace

namespace {

// A beam's formula for each end gets that end's sizes put in where their
// names stand whole: "Hc1" is no support width, and a formula naming what no
// run has is named as the user wrote it, once, before any run is handed it.
TEST_F(HostWholeNames, ABeamsEndFormulasTakeItsSizesWhereTheirNamesStandWhole)
{
    struct Case
    {
        int comId;
        const char* name;
        const char* formula;
    };
    const Case cases[] = {
        {1001, "sbwmcd", "Hc1-bhc+15*d"},
        {1001, "xbwmcd", "Hcx+Hc"},
        {1011, "zzfjmg", "Hc1-bhc+15*d"},
        {1011, "jclmgcd", "2*Hbb-bhc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        FreshCopy();
        ASSERT_TRUE(Sql(db).Exec(hosttest::SetParm(c.comId, c.name, c.formula)));
        hosttest::RecordedRuns recorded;
        const hosttest::HostRun r = hosttest::Calc(db, std::to_string(c.comId));
        EXPECT_EQ(1, r.status);
        const std::string line = "parameter " + std::string(c.name) + " = \"" + c.formula + "\": not an arithmetic formula";
        EXPECT_EQ(std::vector<std::string>{line}, hosttest::LinesOf(r.err, c.comId)) << r.err;
        for (const hosttest::ScriptRun& run : recorded.Take())
            for (const auto& parm : run.in)
                EXPECT_EQ(std::string::npos, parm.second.find(c.formula)) << run.key << " handed " << parm.first;
    }
}

// Every formula into which the engine puts a value or another name takes it
// where the name stands whole: the engine's own code holds no plain
// replacement of a name. Rewriting max and min for the script engine puts no
// value in (its stored texts expect it as it is), and a script path's "n" is
// no formula.
TEST(FormulaNames, NoNameIsPutInInsideAnother)
{
    static const std::regex plain(R"re(\.Replace\(L"([A-Za-z_][A-Za-z0-9_]*)")re");
    static const std::set<std::string> kept = {"max", "min"};
    const std::set<std::string> paths = {"src/beam/CPF_LIANG_KZJAnalyseRules.cpp"};
    std::vector<std::string> found;
    const std::filesystem::path src = std::filesystem::path(TAVRIN_SOURCE_DIR) / "src";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string rel = std::filesystem::relative(entry.path(), TAVRIN_SOURCE_DIR).string();
        // The platform layer's own names (CString::Replace itself, XML entities) are no formulas.
        if (rel.rfind("src/platform/", 0) == 0) continue;
        ++files;
        std::ifstream in(entry.path());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            for (std::sregex_iterator m(line.begin(), line.end(), plain), end; m != end; ++m)
                if (!kept.count((*m)[1]) && !(paths.count(rel) && (*m)[1] == "n"))
                    found.push_back(rel + ":" + std::to_string(n) + ": " + line);
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.empty()) << found.size() << " plain replacements of a name, the first: " << found.front();
}

} // namespace
