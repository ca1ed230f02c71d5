// Which rule script a top run takes, per beam type: one table per chooser.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

struct RunCase
{
    int spans;          // N
    int f, l, r;
    const wchar_t* rt;  // row text; null: r as text
    const wchar_t* c;   // cantilever code
    const wchar_t* R;   // right-end flag
    const wchar_t* L;   // left-end flag
    const wchar_t* w;   // width letter
    const wchar_t* h;   // height letter
    int shape;
    const wchar_t* e;   // beam-end code
    std::wstring path;  // expected script; empty: no rule takes the run
};

// Frequently used folders.
const std::wstring kPure = L"梁\\纯悬挑梁上部\\";
const std::wstring kFrame = L"梁\\框架梁\\上部钢筋\\";
const std::wstring kDiff = L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\";
const std::wstring kSame = L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\";
const std::wstring kSecondary = L"梁\\次梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\";
const std::wstring kBoth = L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\";
const std::wstring kRoof = L"梁\\屋面框架梁\\上部钢筋\\";
const std::wstring kRoofCant = L"梁\\屋面框架梁\\上部钢筋\\悬挑梁\\";
const std::wstring kFrameSec = L"梁\\框架梁\\截面改变\\上部钢筋\\高或宽截面不同\\";
const std::wstring kSupportSec = L"梁\\框支梁\\截面改变\\上部钢筋\\高或宽截面不同\\";
const std::wstring kRoofSec = L"梁\\屋面框架梁\\截面改变\\上部钢筋\\高或宽截面不同\\";

SpanRow Span()
{
    return {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"},
            {L"A3", L"150"},  {L"A4", L"150"},     {L"BG", L"3.0"}};
}

enum Chooser { Frame, NonFrame, Supporting, Roof };

class KZJChooserTest : public RecordingBeamFixture
{
protected:
    void Check(Chooser chooser, int type, const std::vector<RunCase>& runs)
    {
        for (const RunCase& c : runs)
        {
            RecordingBeamContext& ctx = MakeBeam(type, std::vector<SpanRow>(c.spans, Span()), {{L"stcj", L""}});
            TopRun run;
            run.SetSpan(c.f);
            run.SetLastSpan(c.l);
            run.SetRow(c.r);
            run.m_strRowText.Format(L"%d", c.r);
            if (c.rt) run.m_strRowText = c.rt;
            run.m_strCantileverCode = c.c;
            run.m_strRightEndFlag = c.R;
            run.m_strLeftEndFlag = c.L;
            run.m_strWidthLetter = c.w;
            run.m_strHeightLetter = c.h;
            run.m_nShapeNumber = c.shape;
            run.m_strBeamEndCode = c.e;
            run.SetCount(2);
            run.SetText(L"C25");
            run.ParseDiameter();
            CPF_LIANG_KZJAnalyse analysis;
            switch (chooser)
            {
            case Frame: analysis.CalculateCell(&ctx, &run); break;
            case NonFrame: analysis.CalculateCell121(&ctx, &run); break;
            case Supporting: analysis.CalculateCell113(&ctx, &run); break;
            case Roof: analysis.CalculateCell112(&ctx, &run); break;
            }
            const std::string expected = CString(c.path.c_str()).ToUtf8();
            SCOPED_TRACE("case " + std::to_string(&c - runs.data()) + ": " + expected);
            if (c.path.empty())
                EXPECT_TRUE(ctx.calls.empty());
            else
            {
                ASSERT_EQ(1u, ctx.calls.size());
                EXPECT_EQ(expected, ctx.calls[0].script.ToUtf8());
            }
        }
    }
};

} // namespace

TEST_F(KZJChooserTest, FrameBeams)
{
    Check(Frame, 111, {
        // whole beam
        {1, 0, 0, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", L"梁\\两端悬挑梁.js"},
        {1, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 2, L"", kPure + L"悬挑梁上部第一排钢筋2#.js"},
        {1, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 7, L"", kPure + L"悬挑梁上部第一排钢筋7#.js"},
        {1, 0, 0, 2, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kPure + L"悬挑梁上部第二排钢筋.js"},
        {2, 0, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kFrame + L"通长筋.js"},
        {2, 0, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"A", 3, L"", L""},
        {3, 0, 2, 3, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", kDiff + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 4, L"", kDiff + L"左端悬挑梁上部第一排钢筋4#.js"},
        {3, 0, 2, 2, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kDiff + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kDiff + L"右端悬挑梁上部第一排钢筋3#.js"},
        {3, 0, 2, 4, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", kBoth + L"上通长筋第二排.js"},
        {3, 0, 2, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 1, L"", kBoth + L"上通长筋1#.js"},
        {3, 0, 2, 5, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", L""},
        // runs without letters
        {3, 0, 1, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 2, L"", kBoth + L"上通长筋2#.js"},
        {3, 0, 1, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 7, L"", kBoth + L"上通长筋3#.js"},
        {3, 0, 1, 2, L"20", L"3", L"2", L"2", L"Z", L"Z", 3, L"", kBoth + L"上通长筋第二排.js"},
        {3, 0, 0, 2, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", kDiff + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 7, L"", kDiff + L"左端悬挑梁上部第一排钢筋3#.js"},
        {3, 2, 2, 3, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kDiff + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 2, 2, 1, nullptr, L"2", L"2", L"2", L"Z", L"Z", 5, L"", kDiff + L"右端悬挑梁上部第一排钢筋5#.js"},
        {3, 2, 2, 1, nullptr, L"2", L"2", L"1", L"Z", L"Z", 3, L"", kSame + L"右端悬挑梁上部第一排钢筋3#.js"},
        {3, 2, 2, 4, nullptr, L"2", L"2", L"1", L"Z", L"Z", 3, L"", kSame + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 0, 0, 1, nullptr, L"1", L"1", L"2", L"Z", L"Z", 1, L"", kSame + L"左端悬挑梁上部第一排钢筋1#.js"},
        {3, 0, 0, 2, nullptr, L"1", L"1", L"2", L"Z", L"Z", 3, L"", kSame + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 0, 10, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", L""}, // "10" is below "2" as text
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kFrame + L"通长筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"Z", L"Z", 3, L"", kFrame + L"与右支座负筋相同跨中钢筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"Z", L"Z", 3, L"", kFrame + L"与左支座负筋相同跨中钢筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"1", L"Z", L"Z", 3, L"", kFrame + L"与两边支座负筋都相同跨中钢筋.js"},
        // section letters: the width letter first, else the height letter
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"D", 2, L"", kFrameSec + L"一端悬挑2#，一端直锚第一排.js"},
        {3, 0, 0, 2, nullptr, L"1", L"2", L"2", L"Z", L"D", 3, L"", kFrameSec + L"左端悬挑，一端直锚第二排.js"},
        {3, 2, 2, 3, nullptr, L"2", L"2", L"2", L"E", L"Z", 3, L"", kFrameSec + L"右端悬挑，一端直锚第二排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"D", L"Z", 3, L"", kFrameSec + L"右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"E", 3, L"", kFrameSec + L"左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"F", L"Z", 3, L"", kFrameSec + L"右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"G", L"Z", 3, L"", kFrameSec + L"左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"F", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"G", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，左端直锚.js"},
        {3, 0, 0, 1, nullptr, L"3", L"2", L"2", L"A", L"Z", 4, L"", kFrameSec + L"左端悬挑4#，右端弯锚第一排.js"},
        {3, 2, 2, 1, nullptr, L"2", L"2", L"2", L"B", L"Z", 3, L"", kFrameSec + L"右端悬挑3#，左端弯锚第一排.js"},
        {3, 2, 2, 3, nullptr, L"2", L"2", L"2", L"B", L"Z", 3, L"", kFrameSec + L"右端悬挑，一端弯锚第二排.js"},
        {3, 2, 2, 2, L"20", L"2", L"2", L"2", L"B", L"Z", 3, L"", L""}, // the integer 20 is not 2 to 4
        {3, 0, 0, 2, nullptr, L"1", L"2", L"2", L"A", L"Z", 3, L"", kFrameSec + L"左端悬挑，一端弯锚第二排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"A", 3, L"", kFrameSec + L"右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"B", L"Z", 3, L"", kFrameSec + L"左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"C", L"A", 3, L"", kFrameSec + L"右端弯锚.js"}, // x = "C"
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"H", L"Z", 3, L"", kFrameSec + L"左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"C", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"H", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"K", L"Z", 3, L"", kFrameSec + L"两端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"J", L"Z", 3, L"", kFrameSec + L"两端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"L", L"Z", 3, L"", kFrameSec + L"左端弯锚，右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"I", 3, L"", kFrameSec + L"右端弯锚，左端直锚.js"},
    });
}

TEST_F(KZJChooserTest, NonFrameBeams)
{
    Check(NonFrame, 121, {
        {1, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 2, L"3", kPure + L"悬挑梁上部第一排钢筋2#.js"},
        {1, 0, 0, 2, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"3", kPure + L"悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 7, L"3", kBoth + L"上通长筋7#.js"},
        {3, 0, 2, 4, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"3", kBoth + L"上通长筋第二排.js"},
        {3, 0, 0, 2, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"1", kDiff + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 7, L"1", kDiff + L"左端悬挑梁上部第一排钢筋7#.js"},
        {3, 2, 2, 3, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"2", kDiff + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 2, 2, 1, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"2", kDiff + L"右端悬挑梁上部第一排钢筋3#.js"},
        // a right cantilever run starting in the beam's first span is a secondary beam's
        {3, 1, 2, 1, nullptr, L"2", L"2", L"1", L"Z", L"Z", 2, L"2", kSame + L"右端悬挑梁上部第一排钢筋2#.js"},
        {3, 0, 2, 1, nullptr, L"2", L"2", L"1", L"Z", L"Z", 2, L"3", kSecondary + L"右端悬挑梁上部第一排钢筋2#.js"},
        {3, 0, 2, 1, nullptr, L"2", L"2", L"1", L"Z", L"Z", 2, L"1", kSecondary + L"右端悬挑梁上部第一排钢筋2#.js"},
        {3, 1, 2, 2, nullptr, L"2", L"2", L"1", L"Z", L"Z", 3, L"2", kSame + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 2, nullptr, L"2", L"2", L"1", L"Z", L"Z", 3, L"1", kSecondary + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 0, 1, 1, nullptr, L"1", L"1", L"2", L"Z", L"Z", 3, L"1", kSame + L"左端悬挑梁上部第一排钢筋3#.js"},
        {3, 0, 2, 1, nullptr, L"1", L"1", L"2", L"Z", L"Z", 3, L"2", kSecondary + L"左端悬挑梁上部第一排钢筋3#.js"},
        {3, 0, 1, 3, nullptr, L"1", L"1", L"2", L"Z", L"Z", 3, L"0", kSame + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 3, nullptr, L"1", L"1", L"2", L"Z", L"Z", 3, L"3", kSecondary + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"3", kFrame + L"通长筋.js"}, // whole beam too
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"Z", L"Z", 3, L"0", kFrame + L"与右支座负筋相同跨中钢筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"Z", L"Z", 3, L"0", kFrame + L"与左支座负筋相同跨中钢筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"1", L"Z", L"Z", 3, L"0", kFrame + L"与两边支座负筋都相同跨中钢筋.js"},
        {3, 0, 0, 5, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"1", L""},
        // height changes: the roof-frame-beam section scripts
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"D", 7, L"1", kRoofSec + L"一端悬挑7#，一端直锚第一排.js"},
        {3, 0, 0, 2, nullptr, L"3", L"2", L"2", L"Z", L"D", 3, L"1", kRoofSec + L"左端悬挑，一端直锚第二排.js"},
        {3, 2, 2, 2, nullptr, L"2", L"2", L"2", L"Z", L"E", 3, L"2", kRoofSec + L"右端悬挑，一端直锚第二排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"D", 3, L"0", kRoofSec + L"中间跨右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"E", 3, L"0", kRoofSec + L"中间跨左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"F", 3, L"0", kRoofSec + L"中间跨右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"G", 3, L"0", kRoofSec + L"中间跨左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"Z", L"F", 3, L"0", kRoofSec + L"与支座负筋相同，右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"Z", L"G", 3, L"0", kRoofSec + L"与支座负筋相同，左端直锚.js"},
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"A", 2, L"1", kRoofSec + L"左端悬挑2#，右端弯锚第一排.js"},
        {3, 2, 2, 1, nullptr, L"2", L"2", L"2", L"Z", L"B", 7, L"2", kRoofSec + L"右端悬挑3#，左端弯锚第一排.js"},
        {3, 2, 2, 4, nullptr, L"2", L"2", L"2", L"Z", L"B", 3, L"2", kRoofSec + L"右端悬挑，一端弯锚第二排.js"},
        {3, 0, 0, 2, nullptr, L"1", L"2", L"2", L"Z", L"A", 3, L"1", kRoofSec + L"左端悬挑，一端弯锚第二排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"A", 3, L"0", kRoofSec + L"中间跨右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"B", 3, L"0", kRoofSec + L"中间跨左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"C", L"A", 3, L"0", kRoofSec + L"中间跨右端弯锚.js"}, // x = "C"
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"H", 3, L"0", kRoofSec + L"中间跨左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"Z", L"C", 3, L"0", kRoofSec + L"与支座负筋相同，右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"Z", L"H", 3, L"0", kRoofSec + L"与支座负筋相同，左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"K", 3, L"0", kRoofSec + L"两端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"J", 3, L"0", kRoofSec + L"两端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"L", 3, L"0", kRoofSec + L"左端弯锚，右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"I", 3, L"0", kRoofSec + L"右端弯锚，左端直锚.js"},
        // a width change alone: the frame beams' section rules
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"A", L"Z", 3, L"0", kFrameSec + L"右端弯锚.js"},
        {3, 2, 2, 2, nullptr, L"2", L"2", L"2", L"B", L"Z", 3, L"2", kFrameSec + L"右端悬挑，一端弯锚第二排.js"},
    });
}

TEST_F(KZJChooserTest, FrameSupportingBeams)
{
    Check(Supporting, 113, {
        {1, 0, 0, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", L"梁\\两端悬挑梁.js"},
        {1, 0, 0, 1, nullptr, L"2", L"2", L"2", L"Z", L"Z", 5, L"", kPure + L"悬挑梁上部第一排钢筋5#.js"},
        {1, 0, 0, 3, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", kPure + L"悬挑梁上部第二排钢筋.js"},
        {2, 0, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kRoof + L"通长筋.js"},
        {2, 0, 1, 1, nullptr, L"0", L"2", L"2", L"B", L"Z", 3, L"", L""},
        {3, 0, 2, 2, L"20", L"1", L"2", L"2", L"Z", L"Z", 3, L"", kRoofCant + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 2, L"", kRoofCant + L"左端悬挑梁上部第一排钢筋2#.js"},
        {3, 0, 2, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 7, L"", kRoofCant + L"左端悬挑梁上部第一排钢筋7#.js"},
        {3, 0, 2, 2, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kRoofCant + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kRoofCant + L"右端悬挑梁上部第一排钢筋3#.js"},
        {3, 0, 2, 3, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", kBoth + L"上通长筋第二排.js"},
        {3, 0, 2, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", kBoth + L"上通长筋3#.js"},
        // runs without letters
        {3, 0, 1, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 4, L"", kBoth + L"上通长筋4#.js"},
        {3, 0, 1, 3, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", kBoth + L"上通长筋第二排.js"},
        {3, 0, 0, 2, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", kDiff + L"左端悬挑梁上部第二排钢筋.js"},
        {3, 2, 2, 1, nullptr, L"2", L"1", L"1", L"Z", L"Z", 3, L"", kSame + L"右端悬挑梁上部第一排钢筋3#.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kFrame + L"通长筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"Z", L"Z", 3, L"", kFrame + L"与右支座负筋相同跨中钢筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"Z", L"Z", 3, L"", kFrame + L"与左支座负筋相同跨中钢筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"1", L"Z", L"Z", 3, L"", kFrame + L"与两边支座负筋都相同跨中钢筋.js"},
        {3, 0, 0, 1, nullptr, L"0", L"1", L"2", L"Z", L"Z", 3, L"", kRoof + L"与右支座负筋相同跨中钢筋(端).js"},
        {3, 0, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kRoof + L"与右支座负筋不同跨中钢筋(端).js"},
        {3, 2, 2, 1, nullptr, L"0", L"2", L"1", L"Z", L"Z", 3, L"", kRoof + L"与左支座负筋相同跨中钢筋(端).js"},
        {3, 1, 2, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kRoof + L"与左支座负筋不同跨中钢筋(端).js"},
        // section letters: some from the frame-supporting folder
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"E", L"Z", 5, L"", kFrameSec + L"一端悬挑5#，一端直锚第一排.js"},
        {3, 0, 0, 3, nullptr, L"1", L"2", L"2", L"D", L"Z", 3, L"", kFrameSec + L"左端悬挑，一端直锚第二排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"D", 3, L"", kSupportSec + L"右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"E", 3, L"", kSupportSec + L"左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"F", L"Z", 3, L"", kSupportSec + L"右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"F", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"G", L"Z", 3, L"", kSupportSec + L"左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"G", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"A", L"Z", 3, L"", kSupportSec + L"右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"B", L"Z", 3, L"", kSupportSec + L"左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"C", L"Z", 3, L"", kSupportSec + L"右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"H", L"Z", 3, L"", kSupportSec + L"左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"1", L"C", L"Z", 3, L"", kFrameSec + L"与支座负筋相同，右端弯锚.js"},
        {3, 2, 2, 3, nullptr, L"2", L"2", L"2", L"B", L"Z", 3, L"", kFrameSec + L"右端悬挑，一端弯锚第二排.js"},
        {3, 2, 2, 3, L"20", L"2", L"2", L"2", L"B", L"Z", 3, L"", L""},
        {3, 2, 2, 2, nullptr, L"2", L"2", L"2", L"A", L"Z", 3, L"", L""},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"J", 3, L"", kFrameSec + L"两端直锚.js"},
    });
}

TEST_F(KZJChooserTest, RoofFrameBeams)
{
    Check(Roof, 112, {
        {1, 0, 0, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 3, L"", L"梁\\两端悬挑梁.js"},
        {1, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 7, L"", kPure + L"悬挑梁上部第一排钢筋7#.js"},
        {2, 0, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kRoof + L"通长筋.js"},
        {3, 0, 2, 3, nullptr, L"2", L"2", L"2", L"Z", L"Z", 3, L"", kRoofCant + L"右端悬挑梁上部第二排钢筋.js"},
        {3, 0, 2, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 2, L"", kBoth + L"上通长筋2#.js"},
        {3, 0, 2, 5, nullptr, L"1", L"2", L"2", L"Z", L"Z", 3, L"", L""},
        // runs without letters
        {3, 0, 1, 1, nullptr, L"3", L"2", L"2", L"Z", L"Z", 7, L"", kBoth + L"上通长筋3#.js"},
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"Z", 7, L"", kDiff + L"左端悬挑梁上部第一排钢筋3#.js"},
        {3, 0, 0, 2, L"10", L"1", L"2", L"2", L"Z", L"Z", 3, L"", L""},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"Z", 3, L"", kFrame + L"通长筋.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"1", L"Z", L"Z", 3, L"", kFrame + L"与两边支座负筋都相同跨中钢筋.js"},
        {3, 0, 0, 1, nullptr, L"0", L"1", L"1", L"Z", L"Z", 3, L"", kRoof + L"与右支座负筋相同跨中钢筋(端).js"},
        {3, 0, 0, 1, nullptr, L"0", L"2", L"1", L"Z", L"Z", 3, L"", kRoof + L"与右支座负筋不同跨中钢筋(端).js"},
        {3, 2, 2, 1, nullptr, L"0", L"1", L"1", L"Z", L"Z", 3, L"", kRoof + L"与左支座负筋相同跨中钢筋(端).js"},
        {3, 2, 2, 1, nullptr, L"0", L"1", L"2", L"Z", L"Z", 3, L"", kRoof + L"与左支座负筋不同跨中钢筋(端).js"},
        // section changes, the width cases from their own folder
        {3, 0, 0, 1, nullptr, L"1", L"2", L"2", L"Z", L"E", 2, L"", kRoofSec + L"一端悬挑2#，一端直锚第一排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"D", 3, L"", kRoofSec + L"右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"D", L"Z", 3, L"", kRoofSec + L"梁宽\\右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"E", 3, L"", kRoofSec + L"左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"E", L"Z", 3, L"", kRoofSec + L"梁宽\\左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"F", L"Z", 3, L"", kRoofSec + L"中间跨右端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"1", L"2", L"G", L"Z", 3, L"", kRoofSec + L"与支座负筋相同，左端直锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"A", 3, L"", kRoofSec + L"右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"A", L"Z", 3, L"", kRoofSec + L"梁宽\\右端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"Z", L"B", 3, L"", kRoofSec + L"左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"B", L"Z", 3, L"", kRoofSec + L"梁宽\\左端弯锚.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"H", L"Z", 3, L"", kRoofSec + L"中间跨左端弯锚.js"},
        {3, 2, 2, 2, L"20", L"2", L"2", L"2", L"B", L"Z", 3, L"", L""},
        {3, 2, 2, 4, nullptr, L"3", L"2", L"2", L"B", L"Z", 3, L"", kRoofSec + L"右端悬挑，一端弯锚第二排.js"},
        {3, 1, 1, 1, nullptr, L"0", L"2", L"2", L"L", L"Z", 3, L"", kRoofSec + L"左端弯锚，右端直锚.js"},
    });
}
