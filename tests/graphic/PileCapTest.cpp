// Drawn pile cap: the section chosen in the drawing to the sizes, section code and
// flow of the pile-cap handler; one bar per input row for a section without a flow;
// the three-pile bar texts from the attribute rows.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "frame/CFieldCheck.h"
#include "graphic/CGraphCT_BIZ.h"
#include "graphic/GraphicFixture.h"
#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"
#include "tavrin/CCalcReport.h"

namespace {

using graphictest::RecordingGraph;
using tavrintest::GraphicRequest;
using tavrintest::InputRow;
typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

// The drawing's sizes, each its own figure so that a size read from the wrong name shows.
const Values kSizes = {{L"H", L"1001"}, {L"A", L"2002"}, {L"B", L"1503"}, {L"A1", L"11"}, {L"A2", L"12"},
                       {L"A3", L"13"},  {L"B1", L"21"},   {L"B2", L"22"},   {L"B3", L"23"}, {L"B4", L"24"},
                       {L"B5", L"25"}};

template <class Biz>
struct DrawnCap
{
    DrawnCap(int comId, const Values& values, const std::vector<InputRow>& rows = {})
        : request(comId, 1, L"1A2", rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        for (const auto& v : kSizes) biz.SetOrAddParm(v.first, v.second, L"", 2);
        for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 1);
    }
    GraphicRequest request;
    RecordingGraph<Biz> biz;
};

class PileCap : public graphictest::GraphicFixture
{
};

int LastAt(const CParms& parms, const wchar_t* name)
{
    for (int i = parms.GetCount() - 1; i >= 0; --i)
        if (parms.GetAt(i)->GetParmName() == name) return i;
    return -1;
}

TEST_F(PileCap, SectionChoosesSizesCodeAndFlow)
{
    typedef int (CXDF_JCBiz::*Flow)();
    struct Case
    {
        const wchar_t* section;
        std::vector<std::pair<const wchar_t*, const char*>> sizes; // added in this order
        const wchar_t* codeName;                                   // null: no code
        const char* code;
        Flow flow; // null: the row bars (no rows here: nothing runs)
    } cases[] = {
        {L"50415", {{L"CTH", "1001"}, {L"CTK", "1503"}, {L"CTL", "2002"}}, L"PJLX", "53101", &CXDF_JCBiz::CalcRectPileCap},
        {L"50416", {{L"CTH", "1001"}, {L"CTK", "1503"}, {L"CTL", "2002"}}, L"PJLX", "53102", &CXDF_JCBiz::CalcRectPileCap},
        {L"50420", {{L"CTH", "1001"}, {L"CTK", "1503"}, {L"CTL", "2002"}}, L"PJLX", "53106", &CXDF_JCBiz::CalcRectPileCap},
        {L"50426",
         {{L"CTH", "1001"}, {L"spcd1", "22"}, {L"spcd2", "21"}, {L"spcd3", "23"}, {L"stcd", "24"}, {L"xtcd", "25"}},
         L"XZ", "53401", &CXDF_JCBiz::CalcHexPileCap},
        {L"50429", {{L"CTH", "1001"}, {L"bc", "21"}}, L"XZ", "53404", &CXDF_JCBiz::CalcHexPileCap},
        {L"50432", {{L"CTH", "1001"}, {L"bc", "1503"}}, L"XZ", "53503", &CXDF_JCBiz::CalcOctPileCap},
        {L"50433", {{L"CTH", "1001"}, {L"bc", "1503"}}, L"XZ", "53504", &CXDF_JCBiz::CalcOctPileCap},
        {L"50434",
         {{L"CTH", "1001"}, {L"bc2", "11"}, {L"bc5", "12"}, {L"bc1", "13"}, {L"bc4", "22"}, {L"bc3", "21"}},
         L"XZ", "53202", &CXDF_JCBiz::CalcThreePileCap},
        {L"50436", {{L"CTH", "1001"}}, L"XZ", "53201", &CXDF_JCBiz::CalcThreePileCap},
        {L"50430", {{L"CTH", "1001"}}, nullptr, nullptr, nullptr},
        {L"50431", {{L"CTH", "1001"}}, nullptr, nullptr, nullptr},
        {L"50435", {{L"CTH", "1001"}}, nullptr, nullptr, nullptr},
        {L"", {{L"CTH", "1001"}}, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::string label = CString(c.section).ToUtf8();
        // A bar of each flow's first item, so that the flows' runs tell them apart.
        const Values values = {{L"VectorID_Gj", c.section}, {L"xpj", L"C12@100"}, {L"hfbjlow", L"C12@100"},
                               {L"dlj1", L"C12@100"}, {L"hxslj", L"C12@100"}};
        DrawnCap<CGraphCT_BIZ> cap(3201, values);
        EXPECT_EQ(1, cap.biz.CalcByType()) << label;
        const CParms& work = cap.biz.GetWorkParms();
        int previous = -1;
        for (const auto& size : c.sizes) {
            EXPECT_EQ(size.second, work.GetValue(size.first).ToUtf8()) << label;
            const int at = LastAt(work, size.first);
            EXPECT_GT(at, previous) << label << " " << CString(size.first).ToUtf8();
            previous = at;
        }
        DrawnCap<CXDF_JCBiz> reference(3201, values);
        if (c.flow) {
            EXPECT_EQ(c.code, work.GetValue(c.codeName).ToUtf8()) << label;
            EXPECT_GT(LastAt(work, c.codeName), previous) << label;
            EXPECT_EQ("剖面类型", work.GetParm(c.codeName)->GetCaption().ToUtf8());
            (reference.biz.*c.flow)();
            EXPECT_FALSE(reference.biz.runs.empty()) << label;
        } else {
            EXPECT_EQ(0, LastAt(work, L"CTH")) << label; // moved to the front
            EXPECT_EQ(nullptr, work.GetParm(L"PJLX")) << label;
            EXPECT_EQ(nullptr, work.GetParm(L"XZ")) << label;
        }
        EXPECT_EQ(reference.biz.Sequence(), cap.biz.Sequence()) << label;
    }
}

TEST_F(PileCap, RowBarsByKindBeyondTwiceTheCover)
{
    const std::vector<InputRow> rows = {
        {{L"GJLB", L"1"}, {L"gs", L"3"}, {L"Ln", L"80"}, {L"gjxx", L"C16"}},  // 80 = 2 x 40: no bar
        {{L"GJLB", L"1"}, {L"gs", L"4"}, {L"Ln", L"81"}, {L"gjxx", L"C16"}},
        {{L"GJLB", L"2"}, {L"gs", L"5"}, {L"Ln", L"900"}, {L"gjxx", L"C14"}},
        {{L"GJLB", L"3"}, {L"gs", L"6"}, {L"Ln", L"900"}, {L"gjxx", L"C12"}}, // no such kind: said
        {{L"gs", L"7"}, {L"Ln", L"900"}},                                      // no kind
        {{L"GJLB", L"4"}, {L"gs", L"8"}, {L"Ln", L"80"}, {L"gjxx", L"C12"}},  // too short to read its kind
        // Beside the row's count its text's spacing and count reach the rule (form 1).
        {{L"GJLB", L"1"}, {L"gs", L"9"}, {L"Ln", L"900"}, {L"gjxx", L"C16@150"}},
        {{L"GJLB", L"2"}, {L"gs", L"9"}, {L"Ln", L"900"}, {L"gjxx", L"2C14"}},
    };
    DrawnCap<CGraphCT_BIZ> cap(3201, {{L"VectorID_Gj", L"50430"}, {L"bhc", L"40"}, {L"JCTQD", L"C30"}}, rows);
    cap.biz.asked = {L"gjsl", L"Ln", L"hxslj", L"sxslj", L"jj", L"GJSL"};
    CCalcReport::Instance()->Reset();
    EXPECT_EQ(1, cap.biz.CalcByType());
    const std::vector<CString>& errors = CCalcReport::Instance()->GetInputErrorTexts();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ("input row 4, GJLB = \"3\": " + CString(CFieldCheck::kNoRule).ToUtf8(), errors[0].ToUtf8());
    EXPECT_TRUE(CCalcReport::Instance()->GetUnread().empty());
    ASSERT_EQ(4u, cap.biz.runs.size());
    EXPECT_EQ("承台\\钢筋.js", cap.biz.runs[0].script);
    EXPECT_EQ("横向受力筋", cap.biz.runs[0].name);
    EXPECT_EQ((std::vector<std::string>{"4", "81", "C16", "", "0", "0"}), cap.biz.runs[0].values);
    EXPECT_EQ("纵向受力筋", cap.biz.runs[1].name);
    EXPECT_EQ((std::vector<std::string>{"5", "900", "C16", "C14", "0", "0"}), cap.biz.runs[1].values);
    // "C16@150" gives jj 150 beside the row's 9; "2C14" its count 2.
    EXPECT_EQ((std::vector<std::string>{"9", "900", "C16@150", "C14", "150", "0"}), cap.biz.runs[2].values);
    EXPECT_EQ((std::vector<std::string>{"9", "900", "C16@150", "2C14", "0", "2"}), cap.biz.runs[3].values);
    // The grade goes to the component's list, where the anchorage lookup reads it.
    const CParm* tqd = cap.request.access->GetParms()->GetParm(L"TQD");
    ASSERT_NE(nullptr, tqd);
    EXPECT_EQ("C30", tqd->GetParmValue().ToUtf8());
    EXPECT_EQ(CParm::TEXT, cap.biz.GetWorkParms().GetParm(L"JCTQD")->GetType());
}

TEST_F(PileCap, ThreePileBarsFromTheAttributeRows)
{
    struct Case
    {
        int com;
        std::vector<std::pair<std::string, std::string>> added; // in order
    } cases[] = {
        // Longitudinal named first: added first.
        {3202, {{"sxslj", "C16@100"}, {"hxslj", "C14@100"}}},
        {3203, {{"hxslj", "C14@100"}, {"sxslj", "C16@100"}}},
        // No attribute rows: no bar.
        {3201, {}},
    };
    for (const Case& c : cases) {
        DrawnCap<CGraphCT_BIZ> cap(c.com, {{L"VectorID_Gj", L"50436"}});
        std::vector<std::pair<std::string, std::string>> added;
        cap.biz.during = [&] {
            if (!added.empty() || !cap.biz.runs.size() || cap.biz.runs.size() > 1) return;
            const CParms& work = cap.biz.GetWorkParms();
            for (int i = 0; i < work.GetCount(); ++i) {
                const std::string name = work.GetAt(i)->GetParmName().ToUtf8();
                if (name == "hxslj" || name == "sxslj") added.emplace_back(name, work.GetAt(i)->GetParmValue().ToUtf8());
            }
        };
        cap.biz.CalcByType();
        EXPECT_EQ(c.added, added) << c.com;
    }
}

TEST_F(PileCap, LengthFormulaInTheScriptEngineTerms)
{
    DrawnCap<CGraphCT_BIZ> cap(3201, {{L"ctwz", L"max(LlE(Ll),15*d)+min(Ll,1)"}, {L"VectorID_Gj", L"50430"}});
    cap.biz.CalcByType();
    EXPECT_EQ("Math.max(eval(get_dj()),15*d)+Math.min(eval(get_dj()),1)",
              cap.biz.GetWorkParms().GetValue(L"ctwz").ToUtf8());
    EXPECT_GT(LastAt(cap.biz.GetWorkParms(), L"ctwz"), LastAt(cap.biz.GetWorkParms(), L"VectorID_Gj"));
}

} // namespace
