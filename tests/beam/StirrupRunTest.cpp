// Stirrup rows through the real context, script service and engine: one cell
// per chooser, with the fixture project's count and length scripts.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "BeamFixture.h"
#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_GJAnalyse.h"

using namespace beamtest;

namespace {

SpanRow Span(const wchar_t* stirrups, const wchar_t* left = L"0", const wchar_t* right = L"0")
{
    return {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"},  {L"A2", L"150"},      {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"KJ", stirrups}, {L"zzzType", left}, {L"yzzType", right}, {L"jygj", L""}};
}

struct Row
{
    std::string name, count, length;
    bool operator==(const Row& o) const { return name == o.name && count == o.count && length == o.length; }
};

std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << r.name << " x" << r.count << " L" << r.length;
}

class StirrupRunTest : public RecordingBeamFixture
{
protected:
    RecordingBeamContext& Beam(int type, const std::vector<SpanRow>& spans)
    {
        RecordingBeamContext& ctx = MakeBeam(type, spans, {{L"bhc", L"25"}});
        ctx.runScripts = true;
        m_sysData->WriteSwitch("1");
        if (!ctx.GetScriptParms().SetValue(L"JMLX", L"矩形")) ctx.GetScriptParms().Add(L"JMLX", L"矩形");
        return ctx;
    }

    std::vector<Row> Rows()
    {
        std::vector<Row> out;
        NDataModelDataSet& rows = m_access->m_result;
        for (int r = 1; r <= rows.GetRowCount(); ++r)
            out.push_back({U(rows.GetAsString(L"GJLB", r)), U(rows.GetAsString(L"GS", r)),
                           U(rows.GetAsString(L"CD", r))});
        return out;
    }
};

// 2 x 300 - 4 x 25 + 2 x 600 - 4 x 25... : 2 (250 + 550) + 23.8 d for d = 10.
const char* const kOuterLength = "1838";

TEST_F(StirrupRunTest, FrameBeamSpan)
{
    RecordingBeamContext& ctx = Beam(111, {Span(L""), Span(L"C10@100/200(2)")});
    CPF_LIANG_GJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    // Ln 5700: dense zones of 900 with 10 stirrups each, 19 between.
    EXPECT_EQ((std::vector<Row>{{"2.箍筋 1", "39", kOuterLength}}), Rows()) << ReadLog("macrolist.log");
}

TEST_F(StirrupRunTest, FrameSupportingBeamSpan)
{
    RecordingBeamContext& ctx = Beam(113, {Span(L"C10@100/200(2)")});
    CPF_LIANG_GJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate113(&ctx));
    // Dense zones of 1200 with 13 stirrups each, 16 between.
    EXPECT_EQ((std::vector<Row>{{"1.箍筋 1", "42", kOuterLength}}), Rows());
}

TEST_F(StirrupRunTest, TieBeamBetweenPileCapsStartsAtTwo)
{
    RecordingBeamContext& ctx = Beam(144, {Span(L"C10@200(2)", L"4", L"4")});
    ctx.GetScriptParms().Add(L"ldgz", L"10702")->SetInvalidMsg(
        L"<DataSet><Row><Col name=\"parmname\">msrcd</Col><Col name=\"parmvalue\">300</Col></Row></DataSet>");
    CPF_LIANG_GJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate144(&ctx));
    // Over 5700 + 2 x 300 - 100 at 200.
    EXPECT_EQ((std::vector<Row>{{"1.箍筋 2", "32", kOuterLength}}), Rows());
}

} // namespace
