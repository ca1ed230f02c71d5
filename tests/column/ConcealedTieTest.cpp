// Ties of concealed columns in the component method: the section's ties in
// order with their "BD", the strengthening names, the count scripts, the
// outer-hoop-only gate and bad notations.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "column/CPF_ANZHU_LJAnalyse.h"
#include "column/RecordingColumnContext.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;
using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Vector-parameter XML of (name, value) pairs.
std::wstring VectorXml(const Pairs& parms)
{
    std::wstring xml = L"<DataSet><Field name=\"ParmID\" type=\"3\"/><Field name=\"VectorID\" type=\"3\"/>"
                       L"<Field name=\"DataType\" type=\"3\"/><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
    for (const auto& p : parms)
        xml += L"<Row><Col name=\"DataType\">1</Col><Col name=\"parmName\">" + p.first +
               L"</Col><Col name=\"ParmValue\">" + p.second + L"</Col></Row>";
    return xml + L"</DataSet>";
}

class ConcealedTies : public tavrintest::ColumnFixture
{
protected:
    // Floors 0..n-1 over a foundation layer, each with its section and pieces.
    std::vector<ScriptRun>& Run(const std::vector<std::pair<const wchar_t*, Pairs>>& floors, const wchar_t* gjfg,
                                int method = 1)
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < floors.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i), L"");
            row[L"JMLX"] = floors[i].first;
            row[L"VectorParms"] = VectorXml(floors[i].second);
            rows.push_back(row);
        }
        Column(231, method, rows);
        access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        access().parms.Add(L"gjfg", gjfg, L"", 1);
        Start();
        CPF_ANZHU_LJAnalyse a(&context());
        a.Analyse(&context());
        return context().runs;
    }
    static std::string V(const ScriptRun& r, const wchar_t* name) { return r.parms.GetValue(name).ToUtf8(); }
};

const Pairs k23105 = {{L"b2", L"300"},      {L"h2", L"200"},       {L"lj1", L"A8@100/200"},
                      {L"lj2", L"4C10@150"}, {L"lj3", L"A8@200"},   {L"Hlj", L"A8@200"},
                      {L"Blj", L"A8@200"},   {L"Llj", L"A8@200"}};

TEST_F(ConcealedTies, SectionTiesInOrder)
{
    const auto& runs = Run({{L"23105", k23105}, {L"23105", k23105}}, L"1");
    std::vector<std::string> got;
    for (const ScriptRun& r : runs)
        if (V(r, L"RowNum") == "1")
            got.push_back(V(r, L"GJLB") + " " + V(r, L"BD") + " " + V(r, L"INDEX0") + " " + V(r, L"spgs") + " " +
                          r.script.ToUtf8());
    const std::string tie = "|柱\\暗柱\\拉筋.js";
    const std::vector<std::string> want = {
        "1.拉筋  1 b2 22401 1 柱\\暗柱\\两个间距根数.js" + tie, "1.拉筋  2 h2 22402 4 柱\\暗柱\\单个间距根数.js" + tie,
        "1.拉筋  3 h2 22403 1 柱\\暗柱\\单个间距根数.js" + tie, "1.H边加强拉筋 b2 22404 1 柱\\暗柱\\单个间距根数.js" + tie,
        "1.B边加强拉筋 h2 22405 1 柱\\暗柱\\单个间距根数.js" + tie, "1.L边加强拉筋 h2 22406 1 柱\\暗柱\\单个间距根数.js" + tie};
    EXPECT_EQ(want, got);
    // The foundation layer counts by its own script.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ("柱\\暗柱\\基础层根数.js" + tie, runs[0].script.ToUtf8());
    EXPECT_EQ("100", V(runs[0], L"jmjj"));
    EXPECT_EQ("200", V(runs[0], L"fjmjj"));
}

TEST_F(ConcealedTies, GateBadTextsAndGraphicMethod)
{
    // "gjfg" 2: no ties on the foundation layer, ties above it.
    const auto& gated = Run({{L"23101", {{L"lj1", L"A8@100"}}}, {L"23101", {{L"lj1", L"A8@100"}}}}, L"2");
    ASSERT_EQ(1u, gated.size());
    EXPECT_EQ("1", V(gated[0], L"RowNum"));

    // A tie without a spacing, an unknown code, bad XML: nothing.
    EXPECT_TRUE(Run({{L"23101", {{L"lj1", L"C10"}}}, {L"29999", {{L"lj1", L"A8@100"}}}, {L"23101", {}}}, L"1").empty());
    std::vector<ColumnRow> rows = {FloorRow(1, L"")};
    rows[0][L"JMLX"] = L"23101";
    rows[0][L"VectorParms"] = L"not xml";
    Column(231, 1, rows);
    Start();
    CPF_ANZHU_LJAnalyse a(&context());
    a.Analyse(&context());
    EXPECT_TRUE(context().runs.empty());
    EXPECT_EQ(0, a.GetVectorParms().GetCount());

    // Drawn concealed columns get their ties elsewhere.
    EXPECT_TRUE(Run({{L"23101", {{L"lj1", L"A8@100"}}}, {L"23101", {{L"lj1", L"A8@100"}}}}, L"1", 2).empty());
}

TEST_F(ConcealedTies, SpacingFormula)
{
    for (const auto& c : std::vector<std::pair<const wchar_t*, std::string>>{{L"8", "50+8"}, {L"0", "50+10"}}) {
        std::vector<ColumnRow> rows = {FloorRow(1, L""), FloorRow(2, L"")};
        rows[1][L"JMLX"] = L"23101";
        rows[1][L"VectorParms"] = VectorXml({{L"lj1", L"A10.5@100"}});
        Column(231, 1, rows);
        access().parms.Add(L"gjjj", L"50+d", L"", 2);
        Start();
        context().SetFloorValue(L"MinDia", 1, c.first);
        CPF_ANZHU_LJAnalyse a(&context());
        a.Analyse(&context());
        ASSERT_EQ(1u, context().runs.size());
        EXPECT_EQ(c.second, V(context().runs[0], L"gjjj"));
    }
}

} // namespace
