// Bottom-bar runs read from the notation, their merges and cantilever splits,
// and the calculation pipelines on small beams.
#include "BottomBeam.h"
#include "macro/CMacroImpManager.h"
#include "platform/mfc/NumberText.h"

namespace bottomtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(BottomTest, NotationGivesRunsPerRow)
{
    struct Case
    {
        const wchar_t* text;
        Strings runs; // "row:count text first-last", NA for not-anchored bars
    } cases[] = {
        {L"4C25", {"1:4C25 0-0"}},
        {L"6C25 2/4", {"2:2C25 0-0", "1:4C25 0-0"}},
        {L"2C25/4C25", {"2:2C25 0-0", "1:4C25 0-0"}},
        {L"6C25(-2)/4C25", {"2:2C25 0-0 NA", "2:4C25 0-0", "1:4C25 0-0"}},
        {L"4C25 (-2)", {"1:2C25 0-0 NA", "1:2C25 0-0"}},
        {L"4C25+2C22 (-2)/4", {"2:2C25 0-0 NA", "1:2C25 0-0", "1:2C22 0-0"}},
        {L"2C25+2C25 4", {"1:4C25 0-0"}},
        {L"2C25+2C25", {"1:4C25 0-0"}},
        {L"2C25(-3)", {"1:3C25 0-0 NA"}},
        {L"4C25(-0)", {"1:4C25 0-0"}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        Beam beam(111, 1);
        beam.Set(0, L"XBGJ", c.text);
        SCOPED_TRACE(CString(c.text).ToUtf8());
        ASSERT_NE(nullptr, beam.Matrix());
        EXPECT_EQ(c.runs, Describe(beam.Matrix()->m_Cells));
    }
}

TEST_F(BottomTest, MalformedSpanStopsTheBuildWithItsOrdinal)
{
    for (const wchar_t* text : {L"6C25 2(-2)/4", L"2C25 X", L"99999999999C25", L"4C2 5"}) {
        Beam beam(111, 3);
        beam.Set(0, L"XBGJ", L"4C25").Set(1, L"XBGJ", text);
        CPF_LIANG_XBGJAnalyse analysis;
        EXPECT_EQ(nullptr, analysis.BuildMatrix(&beam.Context()));
        EXPECT_EQ(CString(L"第2跨，下部钢筋格式不正确"), analysis.m_strErrorInfo);
        EXPECT_EQ(0, analysis.Calculate(&beam.Context()));
    }
    // Rows without the column read "0", which is no bottom-bar text.
    struct WithoutColumn : RecordingBeamContext
    {
        CString GetValue(int row, const CString& field) override
        {
            return field == L"XBGJ" ? CString(L"0") : RecordingBeamContext::GetValue(row, field);
        }
    } context;
    Beam beam(111, 2);
    context.Attach(&beam.access);
    context.Init();
    CPF_LIANG_XBGJAnalyse analysis;
    EXPECT_EQ(nullptr, analysis.BuildMatrix(&context));
    EXPECT_EQ(CString(L"第1跨，下部钢筋格式不正确").ToUtf8(), analysis.m_strErrorInfo.ToUtf8());
}

TEST_F(BottomTest, NotAnchoredRunsMoveAsideOnce)
{
    Beam beam(111, 2);
    beam.Set(0, L"XBGJ", L"6C25(-2)/4C25").Set(1, L"XBGJ", L"2C25(-1)");
    auto* m = beam.Matrix();
    m->SeparateNotAnchoredCells();
    m->SeparateNotAnchoredCells();
    EXPECT_EQ((Strings{"2:4C25 0-0", "1:4C25 0-0", "1:1C25 1-1"}), Describe(m->m_Cells));
    EXPECT_EQ((Strings{"1:1C25 1-1 NA", "2:2C25 0-0 NA"}), Describe(m->NotAnchoredCells));

    // A copy of the matrix leaves the not-anchored runs behind.
    CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix copy(*m);
    EXPECT_EQ(Describe(m->m_Cells), Describe(copy.m_Cells));
    EXPECT_TRUE(copy.NotAnchoredCells.IsEmpty());
}

TEST_F(BottomTest, CantileverSpansAreCutOffAndTagged)
{
    struct Case
    {
        const wchar_t* code;
        int first, last;
        Strings runs;
    } cases[] = {
        {L"3", 0, 1, {"1:2C25 1-1 tag2", "1:2C25 0-0 tag1"}},
        {L"3", 0, 3, {"1:2C25 1-2", "1:2C25 0-0 tag1", "1:2C25 3-3 tag2"}},
        {L"3", 0, 0, {"1:2C25 0-0"}},
        {L"2", 2, 3, {"1:2C25 2-2", "1:2C25 3-3 tag2"}},
        {L"2", 3, 3, {"1:2C25 3-3 tag2"}},
        {L"1", 0, 2, {"1:2C25 1-2", "1:2C25 0-0 tag1"}},
        {L"1", 0, 0, {"1:2C25 0-0 tag1"}},
    };
    for (const Case& c : cases) {
        Beam beam(112, 4);
        CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix m(&beam.Context());
        auto run = MakeRun(c.first, c.last);
        run->m_strCantileverCode = c.code;
        m.m_Cells.Add(run.release());
        m.SplitCantileverCells();
        EXPECT_EQ(c.runs, Describe(m.m_Cells)) << CString(c.code).ToUtf8() << " " << c.first << "-" << c.last;
    }
}

TEST_F(BottomTest, ArrangementModeReadsMissingAsTwo)
{
    for (auto [value, mode2] : std::vector<std::pair<const wchar_t*, int>>{{nullptr, 1}, {L"2", 1}, {L"3", 0}, {L"", 0}}) {
        Beam beam(111, 1);
        if (value) beam.Parm(L"xbpjfs", value);
        CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix m(&beam.Context());
        EXPECT_EQ(mode2, m.IsXbpjfsMode2());
    }
}

TEST_F(BottomTest, EmptyBeamCalculatesToNothing)
{
    Beam beam(111, 2);
    EXPECT_EQ(1, beam.Analysis().Calculate(&beam.Context()));
    EXPECT_TRUE(beam.Context().calls.empty());
}

TEST_F(BottomTest, FramePipelineCalculatesEveryRunOnce)
{
    // Span 1 carries 4C25 and 2 bars that do not reach the supports.
    Beam beam(111, 3);
    beam.Set(0, L"XBGJ", L"4C25").Set(1, L"XBGJ", L"6C25(-2)").Set(2, L"XBGJ", L"4C25");
    beam.Matrix()->SeparateNotAnchoredCells();
    EXPECT_EQ(1, beam.Analysis().Calculate(&beam.Context()));
    std::vector<CString> scripts;
    for (const ScriptCall& r : beam.Context().calls) {
        EXPECT_TRUE(r.lnz);
        scripts.push_back(r.script);
    }
    EXPECT_EQ((std::vector<CString>{L"梁\\框架梁\\下部钢筋\\首跨下部钢筋(g).js", L"梁\\框架梁\\下部钢筋\\中间跨下部钢筋(g).js",
                                    L"梁\\框架梁\\下部钢筋\\尾跨下部钢筋(g).js",
                                    L"梁\\梁中下部钢筋不伸入支座的情况(框支梁除外).js"}),
              scripts);
}

TEST_F(BottomTest, BeamWhoseBarsAreAllUnanchoredIsStillCalculated)
{
    Beam beam(111, 1);
    beam.Set(0, L"XBGJ", L"2C25(-3)");
    beam.Matrix()->SeparateNotAnchoredCells();
    EXPECT_EQ(1, beam.Analysis().Calculate(&beam.Context()));
    ASSERT_EQ(1u, beam.Context().calls.size());
    EXPECT_EQ(CString(L"梁\\梁中下部钢筋不伸入支座的情况(框支梁除外).js").ToUtf8(),
              beam.Context().calls[0].script.ToUtf8());
    EXPECT_EQ(CString(L"3").ToUtf8(), beam.Context().calls[0].parms.GetValue(L"GJSL").ToUtf8());
}

TEST_F(BottomTest, TwoSpanRunWithBothEndsFreeIsCutIntoItsCantilevers)
{
    for (int type : {112, 113}) {
        Beam beam(type, 2);
        beam.Set(0, L"A1", L"0").Set(0, L"A2", L"0").Set(1, L"A3", L"0").Set(1, L"A4", L"0");
        beam.Set(0, L"XBGJ", L"4C25").Set(1, L"XBGJ", L"4C25");
        EXPECT_EQ(1, type == 112 ? beam.Analysis().Calculate112(&beam.Context())
                                 : beam.Analysis().Calculate113(&beam.Context()));
        EXPECT_EQ((Strings{"1:4C25 1-1 tag2", "1:4C25 0-0 tag1"}), Describe(beam.Matrix()->m_Cells)) << type;
        ASSERT_EQ(2u, beam.Context().calls.size());
        EXPECT_EQ(CString(L"梁\\框架梁\\下部钢筋\\右悬挑跨下部钢筋.js"), beam.Context().calls[0].script);
        EXPECT_EQ(CString(L"梁\\框架梁\\下部钢筋\\左悬挑跨下部钢筋.js"), beam.Context().calls[1].script);
    }
}

TEST_F(BottomTest, SecondaryBeamPipelineMergesSpansAndRunsTheRealEngine)
{
    // Mode 2 (no "xbpjfs"): equal runs of neighbouring spans become one run.
    Beam beam(121, 3);
    beam.Parm(L"sbwmcd", L"0"); // the template's anchorage formulas name it
    beam.Set(0, L"XBGJ", L"2C25").Set(1, L"XBGJ", L"2C25").Set(2, L"XBGJ", L"2C25");
    beam.Context().runScripts = true;
    EXPECT_EQ(1, beam.Analysis().Calculate121(&beam.Context()));
    EXPECT_EQ((Strings{"1:2C25 0-2"}), Describe(beam.Matrix()->m_Cells));
    ASSERT_EQ(1u, beam.Context().calls.size());
    EXPECT_EQ(CString(L"梁\\次梁\\下部钢筋\\下部筋.js").ToUtf8(), beam.Context().calls[0].script.ToUtf8());
    ASSERT_EQ(1, beam.access.m_result.GetRowCount()) << CMacroImpManager::Instance()->GetLastErrorInfo().ToUtf8();
    const int lnz = beam.Context().GetLengthBetween(0, 2, 0, 0, 1);
    EXPECT_EQ(lnz + 600, numbertext::Integer(beam.access.m_result.GetAsString(L"CD", 1)));

    // With "xbpjfs" "3" the runs stay per span.
    Beam split(121, 3);
    split.Parm(L"xbpjfs", L"3").Parm(L"d_length", L"0");
    split.Set(0, L"XBGJ", L"2C25").Set(1, L"XBGJ", L"2C25");
    EXPECT_EQ(1, split.Analysis().Calculate121(&split.Context()));
    EXPECT_EQ((Strings{"1:2C25 0-0", "1:2C25 1-1"}), Describe(split.Matrix()->m_Cells));
}

TEST_F(BottomTest, FoundationTieBeamBottomRunsTakeTheTieScripts)
{
    Beam beam(144, 2);
    beam.Set(0, L"XBGJ", L"4C25");
    EXPECT_EQ(1, beam.Analysis().Calculate144(&beam.Context()));
    ASSERT_EQ(1u, beam.Context().calls.size());
    EXPECT_EQ(CString(L"梁\\基础连梁\\下部钢筋\\两端无外伸.js").ToUtf8(), beam.Context().calls[0].script.ToUtf8());
    EXPECT_TRUE(beam.Context().calls[0].lnz);
    Beam bad(144, 2);
    bad.Set(1, L"XBGJ", L"4C25 X");
    CPF_LIANG_XBGJAnalyse analysis;
    EXPECT_EQ(0, analysis.Calculate144(&bad.Context()));
    EXPECT_EQ(CString(L"第2跨，下部钢筋格式不正确").ToUtf8(), analysis.m_strErrorInfo.ToUtf8());
}

} // namespace
} // namespace bottomtest
