// Side structural bars: the side-bar notation, the runs it gives, their end
// types and script choice, and the bars of special section shapes.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_GZJAnalyse.h"
#include "beam/CPF_LIANG_GZJRegularExp.h"
#include "beam/CPF_LIANG_JLJAnalyse.h"
#include "beam/CPF_LIANG_LJAnalyse.h"
#include "beam/CPF_LIANG_NJAnalyse.h"
#include "beam/CPF_LIANG_NJRegularExp.h"
#include "tavrin/CCalcReport.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrixCell SideRun;
typedef CPF_LIANG_GZJAnalyse::CLIANG_GZJMatrix SideMatrix;

SpanRow Span(const wchar_t* side = L"")
{
    return {{L"KC", L"6300"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {L"CMYJ", side}};
}

std::vector<SpanRow> Spans(int n, const wchar_t* first = L"", const wchar_t* kh0 = nullptr)
{
    std::vector<SpanRow> spans(n, Span());
    spans[0][L"CMYJ"] = first;
    if (kh0)
        for (int i = 0; i < n; ++i) spans[i][L"kh"] = std::to_wstring(std::stoi(kh0) + i);
    return spans;
}

std::string Joined(const CStringArray& items)
{
    std::string s;
    for (const CString& i : items) s += (s.empty() ? "" : ",") + i.ToUtf8();
    return s;
}

std::string Value(const CParms& parms, const wchar_t* name)
{
    return parms.GetValue(name).ToUtf8();
}

class SideBarTest : public RecordingBeamFixture
{
};

} // namespace

TEST_F(SideBarTest, NotationGivesEachKindItsItemsAndRejectsBadTexts)
{
    struct Case
    {
        const wchar_t* text;
        int spans;
        const wchar_t* kh0; // first written span number; null: 1
        int check;
        const char* side;
        const char* torsion;
    };
    const std::vector<Case> cases = {
        {L"G4C12[1-3]", 3, nullptr, 1, "G4C12[1-3]", ""},
        {L"G4C12[1-3]", 4, L"0", 1, "G4C12[1-3]", ""},
        {L"G4C12+N2C14+2C12", 1, nullptr, 1, "G4C12,2C12", "N2C14"},
        {L"N2C12+N2C12", 1, nullptr, 1, "", "N2C12,N2C12"},
        {L"N2C14[2-3]+G2C10", 3, nullptr, 1, "G2C10", "N2C14[2-3]"},
        // A range reaching span 10 reads as the item pattern reads it.
        {L"G4C12[1-12]", 12, nullptr, 1, "G4C12[1-12]", ""},
        {L"", 1, nullptr, 1, "", ""},
        {L"G4C12+", 1, nullptr, 0, "", ""},
        {L"G4C12[1-]", 3, nullptr, 0, "", ""},
        {L"G4C12[1 -3]", 3, nullptr, 0, "", ""},
        {L"g4C12", 1, nullptr, 0, "", ""},
        {L"G4c12", 1, nullptr, 0, "", ""},
        {L"G99999999999C12", 1, nullptr, 0, "", ""},
        // Ranges that give no run of the beam.
        {L"N2C14[3-1]", 3, nullptr, 0, "", ""},
        {L"G4C12[1-5]", 3, nullptr, 0, "", ""},
        {L"G4C12[0-2]", 3, nullptr, 0, "", ""},
        {L"G4C12[13-13]", 12, nullptr, 0, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, Spans(c.spans, c.text, c.kh0));
        CPF_LIANG_GZJRegularExp side(&ctx);
        CPF_LIANG_NJRegularExp torsion(&ctx);
        EXPECT_EQ(c.check, side.Check(0));
        EXPECT_EQ(c.check, torsion.Check(0));
        if (!c.check) continue;
        CStringArray sideItems, torsionItems;
        side.GetItems(0, sideItems);
        torsion.GetItems(0, torsionItems);
        EXPECT_EQ(c.side, Joined(sideItems));
        EXPECT_EQ(c.torsion, Joined(torsionItems));
    }
}

TEST_F(SideBarTest, RangesBecomeRunsOverSpanIndexes)
{
    struct Case
    {
        const wchar_t* item;
        const wchar_t* kh0;
        int first, last, count;
        const char* text;
    };
    const std::vector<Case> cases = {
        {L"G4C12[1-3]", nullptr, 0, 2, 4, "C12"},
        {L"G4C12[1-3]", L"0", 1, 3, 4, "C12"},
        {L"2C10", nullptr, 1, 1, 2, "C10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.item).ToUtf8());
        RecordingBeamContext& ctx = MakeBeam(111, Spans(4, L"", c.kh0));
        SideMatrix matrix(&ctx);
        SideRun* run = matrix.AddCell(0, 1, c.item);
        ASSERT_NE(nullptr, run);
        EXPECT_EQ(c.first, run->GetFirstSpan());
        EXPECT_EQ(c.last, run->GetLastSpan());
        EXPECT_EQ(c.count, run->GetCount());
        EXPECT_EQ(c.text, run->GetText().ToUtf8());
    }
}

TEST_F(SideBarTest, BadTextStopsTheBeamsSideBarsWithTheSpanByItsInputRow)
{
    std::vector<SpanRow> spans = Spans(3);
    spans[1][L"CMYJ"] = L"G4C12+";
    RecordingBeamContext& ctx = MakeBeam(111, spans);
    CPF_LIANG_GZJAnalyse analysis;
    EXPECT_EQ(nullptr, analysis.BuildMatrix(&ctx));
    EXPECT_EQ(0, analysis.Calculate(&ctx));
    EXPECT_EQ(0, analysis.CalculateSpecialSection(&ctx));
    EXPECT_EQ("第2跨，构造筋格式不正确", analysis.m_strErrorInfo.ToUtf8());
    EXPECT_TRUE(ctx.calls.empty());
}

TEST_F(SideBarTest, EqualRunsOfNeighbouringSpansJoinUnlessTheBeamSaysNot)
{
    struct Case
    {
        const wchar_t* yjpjxz; // null: absent
        size_t rows;
    };
    for (const Case& c : std::vector<Case>{{nullptr, 1}, {L"1", 1}, {L"0", 2}})
    {
        SCOPED_TRACE(c.yjpjxz ? CString(c.yjpjxz).ToUtf8() : "absent");
        std::vector<SpanRow> spans = Spans(2, L"G4C12");
        spans[1][L"CMYJ"] = L"G4C12";
        std::vector<std::pair<const wchar_t*, const wchar_t*>> parms;
        if (c.yjpjxz) parms.push_back({L"yjpjxz", c.yjpjxz});
        RecordingBeamContext& ctx = MakeBeam(111, spans, parms);
        CPF_LIANG_GZJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        ASSERT_EQ(c.rows, ctx.calls.size());
        // One run over both spans measures both; the split runs one each.
        const int lnz = std::stoi(Value(ctx.calls[0].parms, L"Lnz"));
        if (c.rows == 1)
            EXPECT_EQ(6300 * 2 - 150 - 150, lnz);
        else
            EXPECT_EQ(6300 - 300, lnz);
    }
}

TEST_F(SideBarTest, EndTypesByBreakAndCantilever)
{
    struct Case
    {
        int leftBreak, leftSide, rightBreak, rightSide;
        const wchar_t* code;
        int flags;
        int left, right;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, L"0", 7, 0, 0},
        {0, 0, 0, 0, L"1", 7, 1, 0},
        {0, 0, 0, 0, L"2", 7, 0, 1},
        {0, 0, 0, 0, L"3", 7, 1, 1},
        {1, 1, 0, 0, L"0", 7, 2, 0},
        {1, 0, 0, 0, L"0", 7, 4, 0},
        {0, 0, 1, 1, L"0", 7, 0, 2},
        {0, 0, 1, 0, L"3", 7, 1, 4},
        // Only what the flags ask for is reported.
        {1, 1, 1, 0, L"3", 1, 1, 1},
        {1, 1, 1, 0, L"3", 2, 2, 0},
        {1, 1, 1, 0, L"3", 4, 0, 4},
        {1, 1, 1, 0, L"0", 0, 0, 0},
    };
    RecordingBeamContext& ctx = MakeBeam(111, Spans(1));
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        SideRun run;
        run.m_nLeftBreak = c.leftBreak;
        run.m_nLeftBreakSide = c.leftSide;
        run.m_nRightBreak = c.rightBreak;
        run.m_nRightBreakSide = c.rightSide;
        run.m_strCantileverCode = c.code;
        int left = -1, right = -1;
        CPF_LIANG_GZJAnalyse::GetEndTypes(&ctx, &run, c.flags, left, right);
        EXPECT_EQ(c.left, left);
        EXPECT_EQ(c.right, right);
    }
}

TEST_F(SideBarTest, ChainChoosesTheScriptAndEndValues)
{
    const std::wstring f = L"梁\\框架梁\\构造筋\\";
    const std::wstring tail = L"|" + f + L"构造筋有折点.js|" + f + L"折梁构造筋图号.js";
    struct Case
    {
        int type;
        const wchar_t* code;
        int leftBreak, leftSide, rightBreak, rightSide;
        std::wstring script;
        const char *ztype, *ytype; // null: not added
    };
    const std::vector<Case> cases = {
        {144, L"0", 1, 1, 1, 0, L"梁\\基础连梁\\腰筋.js", nullptr, nullptr},
        {113, L"0", 1, 1, 0, 0, L"梁\\框支梁\\构造筋1.js", nullptr, nullptr},
        {113, L"1", 0, 0, 0, 0, L"梁\\框支梁\\构造筋3.js", nullptr, nullptr},
        {113, L"2", 0, 0, 0, 0, L"梁\\框支梁\\构造筋2.js", nullptr, nullptr},
        {113, L"3", 0, 0, 0, 0, L"梁\\框支梁\\构造筋4.js", nullptr, nullptr},
        // Every end pair of the break-point rule.
        {121, L"0", 1, 1, 0, 0, f + L"左阳折点.js|" + f + L"右端锚固.js" + tail, "3", "1"},
        {121, L"0", 1, 0, 1, 1, f + L"左阴折点.js|" + f + L"右阳折点.js" + tail, "4", "3"},
        {121, L"1", 0, 0, 1, 0, f + L"左端悬挑.js|" + f + L"右阴折点.js" + tail, "2", "4"},
        {121, L"2", 1, 1, 0, 0, f + L"左阳折点.js|" + f + L"右端悬挑.js" + tail, "3", "2"},
        {112, L"3", 0, 0, 1, 1, f + L"左端悬挑.js|" + f + L"右阳折点.js" + tail, "2", "3"},
        {121, L"0", 0, 0, 1, 0, f + L"左端锚固.js|" + f + L"右阴折点.js" + tail, "1", "4"},
        {111, L"0", 0, 0, 0, 0, L"梁\\构造筋.js", nullptr, nullptr},
        {111, L"1", 0, 0, 0, 0, L"梁\\构造筋4.js", nullptr, nullptr},
        {111, L"2", 0, 0, 0, 0, L"梁\\构造筋4.js", nullptr, nullptr},
        {111, L"3", 0, 0, 0, 0, L"梁\\构造筋3.js", nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        RecordingBeamContext& ctx = MakeBeam(c.type, Spans(2));
        // The top bars may have left end types of another run in the template.
        ctx.GetScriptParms().Add(L"ztype", L"9");
        SideRun run;
        run.SetSpan(0);
        run.SetLastSpan(1);
        run.SetCount(2);
        run.SetText(L"C12");
        run.ParseDiameter();
        run.m_strCantileverCode = c.code;
        run.m_nLeftBreak = c.leftBreak;
        run.m_nLeftBreakSide = c.leftSide;
        run.m_nRightBreak = c.rightBreak;
        run.m_nRightBreakSide = c.rightSide;
        CPF_LIANG_GZJAnalyse analysis;
        analysis.RunCell(&ctx, &run);
        ASSERT_EQ(1u, ctx.calls.size());
        EXPECT_EQ(CString(c.script.c_str()), ctx.calls[0].script);
        const CParms& p = ctx.calls[0].parms;
        if (c.ztype)
        {
            EXPECT_EQ(c.ztype, Value(p, L"ztype"));
            EXPECT_EQ(c.ytype, Value(p, L"ytype"));
        }
        else
        {
            EXPECT_EQ(nullptr, p.GetParm(L"ytype"));
        }
        EXPECT_EQ("1.构造筋 1", Value(p, L"GJLB"));
        EXPECT_EQ("9", Value(p, L"INDEX1"));
    }
}

TEST_F(SideBarTest, SpecialSectionsCarryWaistOrFlangeBars)
{
    auto section = [](const wchar_t* hlgzj) {
        return std::wstring(L"101|<DataSet><Row><Col name=\"parmname\">HLGZJ</Col><Col name=\"parmvalue\">") +
               hlgzj + L"</Col></Row><Row><Col name=\"parmname\">YBWSCD</Col><Col name=\"parmvalue\">200</Col>"
                       L"</Row></DataSet>";
    };
    struct Case
    {
        const wchar_t* shape;
        const wchar_t* hlgzj;
        int result;
        std::vector<std::string> names; // per row, in span order
        const char* index1;
        std::vector<std::string> says = {}; // the input errors
    };
    const std::vector<Case> cases = {
        {L"矩形", L"G2C12", 0, {}, nullptr},
        // A text no side-bar form reads is reported with the way down to it, never left out unsaid.
        {L"花篮形1",
         L"G2C12x",
         1,
         {},
         nullptr,
         {"input row 1, jmlxnr HLGZJ = \"G2C12x\": 第1跨，构造筋格式不正确",
          "input row 2, jmlxnr HLGZJ = \"G2C12x\": 第2跨，构造筋格式不正确"}},
        {L"花篮形1", L"", 1, {}, nullptr},
        {L"倒T型", L"G2C12", 1, {"1.翼部纵筋 1", "2.翼部纵筋 1"}, "28"},
        {L"花篮形1", L"G2C12", 1, {"1.构造腰筋 1", "2.构造腰筋 1"}, "27"},
        // Each item of a "+" text is a group of its own; torsion items are not side bars.
        {L"花篮形1", L"G2C12+G2C14+N2C16", 1, {"1.构造腰筋 1", "1.构造腰筋 1", "2.构造腰筋 1", "2.构造腰筋 1"}, "27"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.shape).ToUtf8() + " " + CString(c.hlgzj).ToUtf8());
        std::vector<SpanRow> spans = Spans(2);
        for (SpanRow& s : spans) s[L"jmlxnr"] = section(c.hlgzj);
        RecordingBeamContext& ctx = MakeBeam(111, spans, {{L"JMLX", c.shape}, {L"yjpjxz", L"0"}});
        CCalcReport::Instance()->Reset();
        CPF_LIANG_GZJAnalyse analysis;
        EXPECT_EQ(c.result, analysis.CalculateSpecialSection(&ctx));
        std::vector<std::string> said;
        for (const CString& line : CCalcReport::Instance()->GetInputErrorTexts()) said.push_back(line.ToUtf8());
        EXPECT_EQ(c.says, said);
        ASSERT_EQ(c.names.size(), ctx.calls.size());
        for (size_t i = 0; i < c.names.size(); ++i)
        {
            const CParms& p = ctx.calls[i].parms;
            EXPECT_EQ(CString(L"梁\\异形梁\\异形构造腰筋.js"), ctx.calls[i].script);
            EXPECT_EQ(c.names[i], Value(p, L"GJLB"));
            EXPECT_EQ(c.index1, Value(p, L"INDEX1"));
            EXPECT_EQ("200", Value(p, L"YBWSCD"));
        }
    }
}

TEST_F(SideBarTest, AnalysisKeepsTheLastMatrixItBuilt)
{
    RecordingBeamContext& ctx = MakeBeam(111, Spans(2, L"G4C12+G2C10"), {{L"JMLX", L"花篮形1"}});
    CPF_LIANG_GZJAnalyse analysis;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> handed(analysis.BuildMatrix(&ctx));
    ASSERT_NE(nullptr, handed);
    EXPECT_EQ(nullptr, analysis.m_pMatrix);
    EXPECT_EQ(6, handed->GetSpanCount(0));
    analysis.Calculate(&ctx);
    ASSERT_NE(nullptr, analysis.GetMatrix());
    EXPECT_EQ(2, analysis.GetMatrix()->GetSize());
    // A special-section pass replaces it (the old one is deleted; the sanitizer sees a leak otherwise).
    analysis.CalculateSpecialSection(&ctx);
    ASSERT_NE(nullptr, analysis.GetMatrix());
    EXPECT_EQ(0, analysis.GetMatrix()->GetSize());
}

// One run of each kind through the real context and script engine.
TEST_F(SideBarTest, EachKindWritesItsRowThroughTheEngine)
{
    SpanRow span = Span(L"G4C12+N2C14");
    span[L"CMLJ"] = L"A6@200";
    span[L"SBKZGJ"] = L"2C25+(2C12)";
    RecordingBeamContext& ctx = MakeBeam(111, {span}, {{L"srcd1", L"Ln/3"}});
    ctx.runScripts = true;
    m_sysData->WriteSwitch("1");
    CPF_LIANG_GZJAnalyse().Calculate(&ctx);
    CPF_LIANG_LJAnalyse().Calculate(&ctx);
    CPF_LIANG_NJAnalyse().Calculate(&ctx);
    CPF_LIANG_JLJAnalyse().Calculate(&ctx);
    ASSERT_EQ(4u, ctx.calls.size());
    NDataModelDataSet& rows = m_access->m_result;
    ASSERT_EQ(4, rows.GetRowCount()) << ReadLog("macrolist.log");
    struct Row
    {
        const char* name;
        const char* count;
        int length;
        const char* index1;
    };
    // Clear span 6000, beam width 300.
    const Row expected[] = {
        {"1.构造筋 1", "4", 6000 + 2 * 15 * 12, "9"},
        {"1.拉筋 1", "186", 300 + 2 * 10 * 6, "12"},
        {"1.扭筋 1", "2", 6000 + 2 * numbertext::Integer(ctx.calls[2].parms.GetValue(L"MGZ")), "10"},
        {"1.架立筋 1", "2", 6000 - 2000 - 2000 + 300, "7"},
    };
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(expected[i].name, rows.GetAsString(L"GJLB", i + 1).ToUtf8());
        EXPECT_EQ(expected[i].count, rows.GetAsString(L"GS", i + 1).ToUtf8());
        EXPECT_EQ(expected[i].length, numbertext::Integer(rows.GetAsString(L"CD", i + 1)));
        EXPECT_EQ(expected[i].index1, rows.GetAsString(L"INDEX1", i + 1).ToUtf8());
    }
}

TEST_F(SideBarTest, BentBeamsSplitTheirRunsAtBreakPoints)
{
    for (int type : {111, 121, 112})
    {
        SCOPED_TRACE(type);
        std::vector<SpanRow> spans = Spans(1, L"G2C12");
        spans[0][L"zdInfo"] = L"0;0;;3000$0.1$0.2";
        RecordingBeamContext& ctx = MakeBeam(type, spans);
        CPF_LIANG_GZJAnalyse analysis;
        EXPECT_EQ(1, analysis.Calculate(&ctx));
        if (type == 111)
        {
            ASSERT_EQ(1u, ctx.calls.size());
            EXPECT_EQ("梁\\构造筋.js", ctx.calls[0].script.ToUtf8());
            continue;
        }
        // Two pieces meeting at the (concave) break point, each numbered on the span.
        ASSERT_EQ(2u, ctx.calls.size());
        const std::string f = "梁\\框架梁\\构造筋\\";
        const std::string tail = "|" + f + "构造筋有折点.js|" + f + "折梁构造筋图号.js";
        EXPECT_EQ(f + "左端锚固.js|" + f + "右阴折点.js" + tail, ctx.calls[0].script.ToUtf8());
        EXPECT_EQ(f + "左阴折点.js|" + f + "右端锚固.js" + tail, ctx.calls[1].script.ToUtf8());
        EXPECT_EQ("1.构造筋 1", Value(ctx.calls[0].parms, L"GJLB"));
        EXPECT_EQ("1.构造筋 2", Value(ctx.calls[1].parms, L"GJLB"));
        const int total = std::stoi(Value(ctx.calls[0].parms, L"Lnz")) + std::stoi(Value(ctx.calls[1].parms, L"Lnz"));
        EXPECT_EQ(6300 - 300, total);
    }
}
