// The graphic stirrup analysis: which count and leg-shape scripts each cell
// runs, the index numbers its component's sequences give, and the anchorage
// of the notation.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "graphic/CGraph_Biz.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "platform/steel/CProjectDatabase.h"
#include "support/GraphicRequest.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;

const std::string kCount142 = "梁\\过梁\\箍筋根数.js";
const std::string kOuter = "|梁\\箍筋\\外侧钢筋1#.js";
const std::string kSingle = "|梁\\箍筋\\单肢箍3#.js";
const std::string kInner = "|梁\\箍筋\\内侧钢筋2#.js";
const std::string kInner4 = "|梁\\箍筋\\内侧钢筋4#.js";

// Component id of each owner type in the fixture.
int ComOf(int type)
{
    switch (type) {
    case 141: return 3004;
    case 147: return 3005;
    case 148: return 3006;
    case 720: return 3012;
    default: return 3001;
    }
}

class GraphStirrups : public graphictest::GraphicFixture
{
protected:
    // An owner of the type, prepared, with kj set; its runs recorded.
    struct Owner
    {
        Owner(int type, int floor, const wchar_t* kj) : request(ComOf(type), floor, L"1A2")
        {
            biz.SetDataAccess(request.access.get());
            biz.Prepare();
            if (kj) biz.SetOrAddParm(L"kj", kj, L"箍筋", 1);
            biz.asked = {L"INDEX0", L"S", L"GJLB", L"MGZ"};
        }
        GraphicRequest request;
        RecordingGraph<CGraph_Biz> biz;
    };

    static std::vector<std::string> Scripts(const RecordingGraph<CGraph_Biz>& biz)
    {
        std::vector<std::string> out;
        for (const auto& r : biz.runs) out.push_back(r.script);
        return out;
    }
};

// Leg count and arrangement to the shapes run, through AnalyseSplit of each owner type.
TEST_F(GraphStirrups, LegsAndOwnerChooseTheScripts)
{
    const std::string c147 = "梁\\连梁\\箍筋根数.js", c148 = "梁\\暗梁\\箍筋根数.js";
    struct Case
    {
        int type;
        const wchar_t* kj;
        std::vector<std::string> scripts;
    } cases[] = {
        {142, L"A8@100(2)", {kCount142 + kOuter}},
        {142, L"A8@100(4-2)", {kCount142 + kInner}},
        {142, L"A8@100(4-1)", {kCount142 + kOuter, kCount142 + kInner}},
        {142, L"A8@100(6-3)", {kCount142 + kOuter, kCount142 + kInner, kCount142 + kInner4}},
        {142, L"A8@100(5-1)", {kCount142 + kOuter, kCount142 + kSingle, kCount142 + kInner}},
        // 4 legs of type 0 or 3 take the setup's composition of 4 legs, "2".
        {142, L"A8@100(4-0)", {kCount142 + kInner}},
        {142, L"A8@100(4-3)", {kCount142 + kInner}},
        {142, L"A8@100(1)", {kCount142 + kSingle}},
        {142, L"A8@100(3)", {kCount142 + kOuter, kCount142 + kSingle}},
        {142, L"A8@100(11)", {kCount142 + kSingle, kCount142 + kInner}},
        {142, L"A8@100(12)", {kCount142 + kInner}},
        // Legs 0 fall back to the second leg count, 2 unless written.
        {142, L"A8@100(0)", {kCount142 + kOuter}},
        // Two stirrup texts: the first runs (the second is named).
        {142, L"A8@100(2)+A10@200(4-1)", {kCount142 + kOuter}},
        {147, L"A8@100(2)", {c147 + kOuter}},
        {148, L"A8@100(2)", {c148 + kOuter}},
        // Owners without a count script of their own run nothing here.
        {141, L"A8@100(2)", {}},
        {720, L"A8@100(2)", {}},
        // Notations no pattern accepts give no cells.
        {142, L"A8@", {}},
        {142, L"箍筋", {}},
        // The split reads one zone from the grade letter on, and a second
        // spacing only with legs of its own (the rest is named).
        {142, L"2A8@100(2)", {kCount142 + kOuter}},
        {142, L"A8@100/200(2)", {kCount142 + kOuter}},
        {142, L"A8@100(4)/200(2)", {kCount142 + kInner}},
    };
    for (const Case& c : cases) {
        Owner owner(c.type, 1, c.kj);
        CGraph_GJAnalyse analysis(&owner.biz);
        EXPECT_EQ(1, analysis.AnalyseSplit()) << c.type << " " << CString(c.kj).ToUtf8();
        EXPECT_EQ(c.scripts, Scripts(owner.biz)) << c.type << " " << CString(c.kj).ToUtf8();
        for (const auto& run : owner.biz.runs) EXPECT_EQ("箍筋", run.name);
    }
}

TEST_F(GraphStirrups, WithoutSetupFourLegsOfTypeZeroAreArrangementOne)
{
    ASSERT_TRUE(CProjectDatabase::Instance()->Exec(L"DELETE FROM gj_setup"));
    for (const wchar_t* kj : {L"A8@100(4-0)", L"A8@100(4-3)"}) {
        Owner owner(142, 1, kj);
        CGraph_GJAnalyse analysis(&owner.biz);
        analysis.AnalyseSplit();
        EXPECT_EQ((std::vector<std::string>{kCount142 + kOuter, kCount142 + kInner}), Scripts(owner.biz));
    }
}

TEST_F(GraphStirrups, WithoutKjSplitAnswersZeroAndRunsNothing)
{
    Owner owner(142, 1, nullptr);
    owner.biz.GetWorkParms().Remove(L"kj");
    CGraph_GJAnalyse analysis(&owner.biz);
    EXPECT_EQ(0, analysis.AnalyseSplit());
    EXPECT_EQ(1, analysis.Analyse());
    EXPECT_TRUE(owner.biz.runs.empty());
}

// Sequences are the component's: they run on across its analyses and start
// at 1 for every component, whatever ran before it; the post-cast strip
// counts apart.
TEST_F(GraphStirrups, SequencesRunOnWithinAComponentAndStartAnewForEach)
{
    Owner first(142, 0, L"A8@100(4-1)");
    {
        CGraph_GJAnalyse analysis(&first.biz);
        analysis.AnalyseSplit();
    }
    {
        CGraph_GJAnalyse again(&first.biz);
        again.AnalyseSplit();
    }
    ASSERT_EQ(4u, first.biz.runs.size());
    EXPECT_EQ("10501", first.biz.runs[0].values[0]);
    EXPECT_EQ("10502", first.biz.runs[1].values[0]);
    EXPECT_EQ("10503", first.biz.runs[2].values[0]);
    EXPECT_EQ("10504", first.biz.runs[3].values[0]);

    Owner third(147, 3, L"A8@100(2)");
    CGraph_GJAnalyse analysis(&third.biz);
    analysis.AnalyseSplit();
    ASSERT_EQ(1u, third.biz.runs.size());
    EXPECT_EQ("40501", third.biz.runs[0].values[0]);

    Owner strip(720, 1, L"A8@100(2)");
    strip.biz.SetOrAddParm(L"MGZ", L"777", L"锚固", 2);
    CGraph_GJAnalyse post(&strip.biz);
    EXPECT_EQ(1, post.Analyse());
    ASSERT_EQ(1u, strip.biz.runs.size());
    EXPECT_EQ("后浇带\\后浇带.js" + kOuter, strip.biz.runs[0].script);
    EXPECT_EQ("20501", strip.biz.runs[0].values[0]);
    // The strip keeps the anchorage its owner set.
    EXPECT_EQ("777", strip.biz.runs[0].values[3]);
}

// A cell run adds S from the spacing, names the rows and works out MGZ from the
// notation when the list has one.
TEST_F(GraphStirrups, CellRunAddsSpacingNameAndAnchorage)
{
    Owner owner(142, 1, L"C8@150(2)");
    owner.biz.SetOrAddParm(L"MGZ", L"0", L"锚固", 2);
    owner.biz.SetOrAddParm(L"GJLB", L"x", L"", 1);
    CGraph_GJAnalyse analysis(&owner.biz);
    analysis.AnalyseSplit();
    ASSERT_EQ(1u, owner.biz.runs.size());
    EXPECT_EQ("150", owner.biz.runs[0].values[1]);
    EXPECT_EQ("箍筋", owner.biz.runs[0].values[2]);
    // C8 at C30: 40d = 320.
    EXPECT_EQ("320", owner.biz.runs[0].values[3]);
}

// GetMGZ reads the list of the cell being run, and nothing once the run returned.
TEST_F(GraphStirrups, AnchorageOfTheRunningCell)
{
    struct Case
    {
        float d;
        const wchar_t* grade;
        const char* mgz;
    } cases[] = {
        {25, L"C", "1000"}, {28, L"C", "1232"}, {25, L"A", "875"}, {28, L"A", "1064"},
        {25, L"B", "825"},  {25, L"D", "1200"}, {6, L"A", "250"},
    };
    Owner owner(142, 1, L"A8@150(2)");
    owner.biz.SetOrAddParm(L"MGZ", L"0", L"锚固", 2);
    CGraph_GJAnalyse analysis(&owner.biz);
    std::vector<std::string> got;
    owner.biz.during = [&] {
        for (const Case& c : cases) got.push_back(analysis.GetMGZ(c.d, c.grade).ToUtf8());
    };
    analysis.AnalyseSplit();
    ASSERT_EQ(sizeof cases / sizeof cases[0], got.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(cases[i].mgz, got[i]) << cases[i].d;
    // After the run its list is gone: no anchorage is read from it.
    EXPECT_EQ("-1", analysis.GetMGZ(25, L"C").ToUtf8());

    // Without TQD: empty.
    Owner bare(142, 1, L"A8@150(2)");
    bare.biz.SetOrAddParm(L"MGZ", L"0", L"锚固", 2);
    bare.biz.GetWorkParms().Remove(L"TQD");
    CGraph_GJAnalyse plain(&bare.biz);
    std::string without = "unset";
    bare.biz.during = [&] { without = plain.GetMGZ(25, L"C").ToUtf8(); };
    plain.AnalyseSplit();
    EXPECT_EQ("", without);
}

// What the cells an entry runs hand their scripts is read; every other part
// of the text is named, and the text runs as read: the split of a lintel's
// stirrups keeps A8@100(2) of "A8@100/200(2)" and runs its outer hoop alone.
TEST_F(GraphStirrups, PartsTheEntryLeavesUnreadAreNamed)
{
    struct Case
    {
        const wchar_t* kj;
        bool split;
        std::vector<std::string> named; // each "... is not read by this item"
        std::vector<std::string> scripts;
    };
    const std::string notRead = " is not read by this item";
    const Case cases[] = {
        {L"A8@100(2)", true, {}, {kCount142 + kOuter}},
        {L"A8@100/200(2)", true, {"the second spacing 200" + notRead}, {kCount142 + kOuter}},
        {L"10A8@100/200(2)", true, {"the count 10" + notRead, "the second spacing 200" + notRead},
         {kCount142 + kOuter}},
        {L"A8@100(4)/200(2)", true, {"the leg count (2) after the second spacing" + notRead}, {kCount142 + kInner}},
        {L"A8@100(2-1)", true, {"the leg type 1" + notRead}, {kCount142 + kOuter}},
        {L"A8@100(2)+A10@200(4-1)", true, {"the second stirrup text \"A10@200(4-1)\"" + notRead},
         {kCount142 + kOuter}},
        // The whole notation: a count is the dense stirrups', beside one spacing too.
        {L"10A8@100/200(2)", false, {}, {}},
        {L"2A8@100(2)", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.kj).ToUtf8());
        Owner owner(142, 1, c.kj);
        CGraph_GJAnalyse analysis(&owner.biz);
        EXPECT_EQ(1, c.split ? analysis.AnalyseSplit() : analysis.Analyse());
        EXPECT_EQ(1, analysis.GetCells().GetSize() > 0 ? 1 : 0);
        std::vector<std::string> named;
        for (const CString& line : analysis.GetUnreadParts()) named.push_back(line.ToUtf8());
        EXPECT_EQ(c.named, named);
        if (c.split) {
            EXPECT_EQ(c.scripts, Scripts(owner.biz));
        }
    }
}

// Cells of an earlier parse are freed when Analyse parses again (the sanitizer
// build reports a leak otherwise).
TEST_F(GraphStirrups, AnalyseAgainFreesTheEarlierCells)
{
    Owner owner(142, 1, L"A8@100/200(2)");
    CGraph_GJAnalyse analysis(&owner.biz);
    analysis.AnalyseSplit();
    EXPECT_EQ(1, analysis.Analyse());
    EXPECT_EQ(1, analysis.Analyse());
    EXPECT_EQ(1, analysis.GetCells().GetSize());
}

} // namespace
