// Stirrups of drawn concealed columns: the compound sections with the
// concealed count scripts, the free notation through the frame drivers
// (a column on a wall becomes 213), and the count-script table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/CPF_ANZHU_GJAnalyse.h"
#include "column/RecordingColumnContext.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;
using Pairs = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

class OpenConcealed : public CPF_ANZHU_GJAnalyse
{
public:
    using CPF_ANZHU_GJAnalyse::CPF_ANZHU_GJAnalyse;
    CParms& VectorParms() { return m_VectorParms; }
};

class ConcealedStirrups : public tavrintest::ColumnFixture
{
protected:
    // Graphic floors xh 1..n on floor ids 41, 42, ... with their drawn parameters.
    tavrintest::RecordingColumnContext& Floors(const std::vector<Pairs>& floors, const wchar_t* anzlx,
                                               const wchar_t* kj = L"")
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < floors.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i) + 1, L"");
            row[L"cc"] = std::to_wstring(41 + i);
            row[L"bFillGjxx"] = L"1";
            row[L"kj"] = kj;
            row[L"kjzh"] = L"2*2";
            rows.push_back(row);
        }
        Column(231, 2, rows);
        for (size_t i = 0; i < floors.size(); ++i) {
            CParms& p = access().floorParms[static_cast<int>(41 + i)];
            for (const auto& kv : floors[i]) p.Add(kv.first, kv.second, L"", 1);
            p.Add(L"ANZLX", anzlx, L"", 2);
        }
        return Start();
    }
};

TEST_F(ConcealedStirrups, DrawnSectionTakesTheConcealedScripts)
{
    const Pairs floor = {{L"VectorID_Gj", L"20309"}, {L"kj3", L"A8@100/200"}, {L"lj1", L"A6@200"}};
    Floors({floor, floor}, L"1");
    OpenConcealed a(&context());
    a.Analyse(&context());
    std::vector<std::string> got;
    for (const ScriptRun& r : context().runs)
        if (r.parms.GetValue(L"RowNum") == L"1") got.push_back(r.script.ToUtf8());
    const std::vector<std::string> want = {"柱\\箍筋\\根数\\框架柱\\两个间距根数.js|柱\\暗柱\\箍筋1.js",
                                           "柱\\暗柱\\单个间距根数.js|柱\\暗柱\\拉筋.js"};
    EXPECT_EQ(want, got);
}

TEST_F(ConcealedStirrups, FreeNotationOnAWallTakesTheOnWallDriver)
{
    const Pairs floor = {{L"VectorID_Gj", L"20315"}};
    Floors({floor, floor}, L"2", L"A8@100");
    OpenConcealed a(&context());
    a.Analyse(&context());
    ASSERT_FALSE(context().runs.empty());
    EXPECT_EQ("1", context().runs[0].parms.GetValue(L"IsLSQSCJ_ZLL").ToUtf8());
    EXPECT_EQ(213, context().GetComType());
}

TEST_F(ConcealedStirrups, CountScripts)
{
    const struct
    {
        const wchar_t* anzlx;
        int row;
        const wchar_t* piece;
        const char* count;
        const char* tie;
    } cases[] = {
        {L"3", 0, L"A8@100", "柱\\箍筋\\根数\\梁上柱\\根数.js", "柱\\箍筋\\根数\\梁上柱\\根数.js"},
        {L"2", 0, L"A8@100", "柱\\箍筋\\根数\\墙上柱\\两个间距根数.js", "柱\\箍筋\\根数\\墙上柱\\两个间距根数.js"},
        {L"2", 1, L"A8@100/200", "柱\\箍筋\\根数\\框架柱\\两个间距根数.js", "柱\\暗柱\\两个间距根数.js"},
        {L"1", 1, L"A8@100", "柱\\箍筋\\根数\\框架柱\\单个间距根数.js", "柱\\暗柱\\单个间距根数.js"},
    };
    for (const auto& c : cases) {
        Floors({{}, {}}, c.anzlx);
        OpenConcealed a(&context());
        EXPECT_EQ("", a.GetTieScripts(L"lj1", c.row, &context()).ToUtf8());
        a.VectorParms().Add(L"lj1", c.piece, L"", 1);
        EXPECT_EQ(c.count, a.GetCountScript(L"lj1", c.row, &context()).ToUtf8());
        EXPECT_EQ(std::string(c.tie) + "|柱\\暗柱\\拉筋.js", a.GetTieScripts(L"lj1", c.row, &context()).ToUtf8());
    }
}

} // namespace
