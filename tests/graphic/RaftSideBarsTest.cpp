// Drawn raft side bars: one side-bar item per edge row, the lap and anchorage names
// of the length formula in the script's terms, and a missing bar stopping the rows.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "graphic/CGraphMTJ_biz.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;
typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

struct DrawnRaftEdge
{
    DrawnRaftEdge(const Values& values, const std::vector<InputRow>& rows)
        : request(3011, 1, L"1A2", rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 2);
        biz.asked = {L"gs", L"Ln", L"gjxx", L"bh", L"wzcd3"};
    }
    GraphicRequest request;
    RecordingGraph<CGraphMTJ_biz> biz;
};

class RaftSideBars : public graphictest::GraphicFixture
{
};

TEST_F(RaftSideBars, OneItemPerEdgeRowWithItsOwnCountAndLength)
{
    DrawnRaftEdge edge({{L"GZJ", L"C12@200"}, {L"JCTQD", L"C30"}, {L"DCTQD", L"C25"}, {L"hd", L"500"},
                        {L"wzcd3", L"LaE(La)"}, {L"fsljcd", L"35*d"}},
                       {{{L"gs", L"3"}, {L"Ln", L"6000"}, {L"gjxx", L"C12"}},
                        {{L"gs", L"4"}, {L"Ln", L"4500"}},
                        {{L"gs", L"2"}, {L"Ln", L"1200"}, {L"gjxx", L"C14"}}});
    EXPECT_EQ(1, edge.biz.CalcByType());
    ASSERT_EQ(3u, edge.biz.runs.size());
    const std::vector<std::vector<std::string>> seen = {
        {"3", "6000", "C12", "500", "MGZ"}, {"4", "4500", "", "500", "MGZ"}, {"2", "1200", "C14", "500", "MGZ"}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ("筏基\\侧面构造纵筋.js", edge.biz.runs[i].script);
        EXPECT_EQ("侧面筋", edge.biz.runs[i].name);
        EXPECT_EQ(seen[i], edge.biz.runs[i].values) << i;
    }
    const CParms& work = edge.biz.GetWorkParms();
    for (const wchar_t* name : {L"JCTQD", L"DCTQD", L"fsljcd"}) EXPECT_EQ(CParm::TEXT, work.GetParm(name)->GetType());
    // The anchorage lookup reads the grade from the component's list.
    const CParm* tqd = edge.request.access->GetParms()->GetParm(L"TQD");
    ASSERT_NE(nullptr, tqd);
    EXPECT_EQ("C30", tqd->GetParmValue().ToUtf8());
    EXPECT_EQ("铜墙度", tqd->GetCaption().ToUtf8());
}

TEST_F(RaftSideBars, LengthFormulaNamesTheAnchorageAndLapForTheScript)
{
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"LaE(La)+LlE(Ll)", "MGZ+eval(get_dj())"},
        {L"LlE+10*d", "eval(get_dj())+10*d"},
        {L"LlE(Ll)+Ll", "eval(get_dj())+eval(get_dj())"},
        {L"LaE(La)", "MGZ"},
    };
    for (const auto& c : cases) {
        DrawnRaftEdge edge({{L"wzcd3", c.first}, {L"hd", L"400"}, {L"GZJ", L"C12@200"}}, {});
        EXPECT_EQ(1, edge.biz.CalcByType());
        const CParms& work = edge.biz.GetWorkParms();
        EXPECT_EQ(c.second, work.GetValue(L"wzcd3").ToUtf8());
        // Moved last; only the grade and the thickness, added later, follow it.
        int at = work.GetCount() - 1;
        while (at >= 0 && work.GetAt(at)->GetParmName() != L"wzcd3") --at;
        ASSERT_GE(at, 0);
        EXPECT_EQ(CParm::NUMBER, work.GetAt(at)->GetType());
        for (int i = at + 1; i < work.GetCount(); ++i) {
            const CString name = work.GetAt(i)->GetParmName();
            EXPECT_TRUE(name == L"bh" || name == L"TQD") << name.ToUtf8();
        }
    }
}

TEST_F(RaftSideBars, NoBarStopsAtTheFirstRowAndNoRowsRunNothing)
{
    const std::vector<InputRow> rows = {{{L"gs", L"3"}, {L"Ln", L"6000"}}, {{L"gs", L"1"}, {L"Ln", L"100"}}};
    for (const wchar_t* bar : {L"0", L""}) {
        DrawnRaftEdge edge({{L"GZJ", bar}}, rows);
        EXPECT_EQ(0, edge.biz.CalcByType());
        EXPECT_TRUE(edge.biz.runs.empty());
        // The first row's values were taken before it stopped.
        EXPECT_EQ("6000", edge.biz.GetWorkParms().GetValue(L"Ln").ToUtf8());
    }
    DrawnRaftEdge none({{L"GZJ", L"C12@200"}}, {});
    EXPECT_EQ(1, none.biz.CalcByType());
    EXPECT_TRUE(none.biz.runs.empty());
    // Without JCTQD the grade is still added, empty.
    const CParm* tqd = none.request.access->GetParms()->GetParm(L"TQD");
    ASSERT_NE(nullptr, tqd);
    EXPECT_EQ("", tqd->GetParmValue().ToUtf8());
}

} // namespace
