// Which script each bottom-bar chooser gives a run, and the parameters the run
// takes to it.
#include "BottomBeam.h"
#include "platform/mfc/NumberText.h"

namespace bottomtest {
namespace {

#define FRAME L"梁\\框架梁\\下部钢筋\\"
#define SECTION L"梁\\框架梁\\截面改变\\下部钢筋\\"

struct RuleCase
{
    int type;
    int spans;
    int first, last;
    const wchar_t* code;   // cantilever code
    const wchar_t* height; // section-change letters
    const wchar_t* width;
    int notAnchored;
    const wchar_t* xbpjfs; // null: no parameter
    const wchar_t* script; // "" for no run
};

// Chooses the run's script with the chooser of its beam type; "" when none ran.
CString Choose(const RuleCase& c, ScriptCall* ran = nullptr, int leftBreak = 0, int rightBreak = 0)
{
    Beam beam(c.type, c.spans);
    if (c.xbpjfs) beam.Parm(L"xbpjfs", c.xbpjfs);
    RecordingBeamContext& context = beam.Context();
    auto run = MakeRun(c.first, c.last);
    run->m_strCantileverCode = c.code;
    run->m_strHeightLetter = c.height;
    run->m_strWidthLetter = c.width;
    run->NotAnchoredCount = c.notAnchored;
    run->m_nLeftBreak = leftBreak;
    run->m_nRightBreak = rightBreak;
    CPF_LIANG_XBGJAnalyse analysis;
    switch (c.type) {
    case 112: analysis.CalculateCell112(&context, run.get()); break;
    case 113: analysis.CalculateCell113(&context, run.get()); break;
    case 121:
    case 125: analysis.CalculateCell121(&context, run.get()); break;
    case 122:
    case 123: analysis.CalculateCellArc(&context, run.get()); break;
    default: analysis.CalculateCell(&context, run.get()); break;
    }
    if (context.calls.empty()) return CString();
    EXPECT_EQ(1u, context.calls.size());
    if (ran) *ran = context.calls[0];
    return context.calls[0].script;
}

TEST_F(BottomTest, FrameChoosersTakeTheFirstRuleThatApplies)
{
    const RuleCase cases[] = {
        {111, 3, 0, 2, L"0", L"Z", L"Z", -1, nullptr, FRAME L"通长筋.js"},
        {111, 3, 0, 0, L"0", L"Z", L"Z", -1, nullptr, FRAME L"首跨下部钢筋(g).js"},
        {111, 3, 1, 1, L"0", L"Z", L"Z", -1, nullptr, FRAME L"中间跨下部钢筋(g).js"},
        {111, 3, 2, 2, L"0", L"Z", L"Z", -1, nullptr, FRAME L"尾跨下部钢筋(g).js"},
        // Not anchored comes first, 113 included.
        {111, 3, 0, 2, L"0", L"Z", L"Z", 2, nullptr, L"梁\\梁中下部钢筋不伸入支座的情况(框支梁除外).js"},
        {113, 3, 1, 1, L"0", L"Z", L"Z", 2, nullptr, L"梁\\梁中下部钢筋不伸入支座的情况(框支梁除外).js"},
        // Both ends free: one span or several.
        {111, 1, 0, 0, L"3", L"Z", L"Z", -1, nullptr, L"梁\\两端悬挑梁.js"},
        {111, 3, 0, 2, L"3", L"Z", L"Z", -1, nullptr, L"梁\\两端悬挑梁 （只有一跨）.js"},
        // A free end: through-bar form only with "xbpjfs" "2", not when it is missing.
        {111, 3, 0, 0, L"1", L"Z", L"Z", -1, L"2", FRAME L"左端悬挑通长筋.js"},
        {111, 3, 0, 0, L"1", L"Z", L"Z", -1, nullptr, FRAME L"左悬挑跨下部钢筋.js"},
        {111, 3, 2, 2, L"2", L"Z", L"Z", -1, L"2", FRAME L"右端悬挑通长筋.js"},
        {111, 3, 2, 2, L"2", L"Z", L"Z", -1, L"3", FRAME L"右悬挑跨下部钢筋.js"},
        // Letters make both ends section changes; the letter picks the script.
        {111, 3, 0, 1, L"0", L"A", L"Z", -1, nullptr, SECTION L"右端直锚.js"},
        {111, 3, 0, 1, L"0", L"Z", L"A", -1, nullptr, SECTION L"右端弯锚.js"},
        {111, 3, 1, 1, L"0", L"L", L"Z", -1, nullptr, SECTION L"右端弯锚，左端直锚.js"},
        {112, 3, 1, 1, L"0", L"L", L"Z", -1, nullptr, L"梁\\屋面框架梁\\截面改变\\下部钢筋\\右端弯锚，左端直锚.js"},
        {111, 3, 1, 1, L"0", L"Z", L"L", -1, nullptr, SECTION L"左端弯锚，右端直锚.js"},
        {112, 3, 1, 1, L"0", L"Z", L"L", -1, nullptr, L"梁\\屋面框架梁\\截面改变\\下部钢筋\\左端弯锚，右端直锚.js"},
        {113, 3, 1, 1, L"0", L"L", L"Z", -1, nullptr, SECTION L"右端弯锚，左端直锚.js"},
        // 113's end support follows a cantilever span; 111's does not.
        {113, 3, 1, 2, L"0", L"Z", L"Z", -1, nullptr, FRAME L"通长筋.js"},
        {111, 3, 1, 2, L"0", L"Z", L"Z", -1, nullptr, FRAME L"尾跨下部钢筋(g).js"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.first << "-" << c.last << " code "
                                        << CString(c.code).ToUtf8() << " " << CString(c.height).ToUtf8()
                                        << CString(c.width).ToUtf8());
        // The two 113/111 cantilever cases have a free left end at span 0.
        const bool leftCantilever = c.first == 1 && c.last == 2;
        if (leftCantilever) {
            Beam beam(c.type, c.spans);
            beam.Set(0, L"A1", L"0").Set(0, L"A2", L"0");
            RecordingBeamContext& context = beam.Context();
            auto run = MakeRun(c.first, c.last);
            CPF_LIANG_XBGJAnalyse analysis;
            if (c.type == 113)
                analysis.CalculateCell113(&context, run.get());
            else
                analysis.CalculateCell(&context, run.get());
            ASSERT_EQ(1u, context.calls.size());
            EXPECT_EQ(CString(c.script).ToUtf8(), CString(context.calls[0].script).ToUtf8());
            continue;
        }
        EXPECT_EQ(CString(c.script).ToUtf8(), Choose(c).ToUtf8());
    }
}

TEST_F(BottomTest, SectionChangeLettersAndTheCantileverCode)
{
    // "C" applies whatever the code; "A" only with the code 0. A free end is
    // taken by the cantilever rule before either is tried.
    Beam beam(111, 3);
    CString script;
    auto run = MakeRun(1, 1);
    run->m_strCantileverCode = L"2";
    run->m_strHeightLetter = L"C";
    EXPECT_EQ(1, CPF_LIANG_XBGJAnalyse::MatchSectionChange(&beam.Context(), run.get(), script));
    EXPECT_EQ(CString(SECTION L"中间跨右端直锚下部钢筋.js").ToUtf8(), script.ToUtf8());
    run->m_strHeightLetter = L"A";
    EXPECT_EQ(0, CPF_LIANG_XBGJAnalyse::MatchSectionChange(&beam.Context(), run.get(), script));
    // Not-anchored runs take no section-change script, except under 113.
    run->m_strCantileverCode = L"0";
    run->NotAnchoredCount = 2;
    EXPECT_EQ(0, CPF_LIANG_XBGJAnalyse::MatchSectionChange(&beam.Context(), run.get(), script));
    EXPECT_EQ(1, CPF_LIANG_XBGJAnalyse::MatchSectionChange(&beam.Context(), run.get(), script, 113));
    EXPECT_EQ(CString(SECTION L"右端直锚.js").ToUtf8(), script.ToUtf8());
}

TEST_F(BottomTest, NonFrameChoosersTakeSecondaryAndArcScripts)
{
    const RuleCase cases[] = {
        {121, 3, 1, 1, L"0", L"Z", L"Z", -1, nullptr, L"梁\\次梁\\下部钢筋\\下部筋.js"},
        {122, 3, 1, 1, L"0", L"Z", L"Z", -1, nullptr, L"梁\\次梁\\下部钢筋\\下部筋.js"},
        {121, 3, 1, 1, L"0", L"D", L"Z", -1, nullptr, L"梁\\次梁\\截面改变\\下部钢筋\\右端变化.js"},
        {121, 3, 1, 1, L"0", L"Z", L"D", -1, nullptr, L"梁\\次梁\\截面改变\\下部钢筋\\梁宽\\右端弯锚.js"},
        {121, 3, 1, 1, L"0", L"Z", L"J", -1, nullptr, L"梁\\次梁\\截面改变\\下部钢筋\\两端变化.js"},
        {121, 3, 0, 0, L"1", L"B", L"Z", -1, nullptr, L"梁\\框架梁\\下部钢筋\\左悬挑跨下部钢筋.js"},
        {123, 3, 1, 1, L"0", L"J", L"Z", -1, nullptr, L"梁\\弧形非框架梁\\截面改变\\下部钢筋\\两端弯锚.js"},
        {123, 3, 1, 1, L"0", L"Z", L"J", -1, nullptr, L"梁\\弧形非框架梁\\截面改变\\下部钢筋\\两端直锚.js"},
        {122, 3, 1, 1, L"0", L"Z", L"E", -1, nullptr, L"梁\\弧形非框架梁\\截面改变\\下部钢筋\\左端直锚.js"},
        {121, 1, 0, 0, L"3", L"Z", L"Z", -1, nullptr, L"梁\\两端悬挑梁.js"},
        {121, 3, 0, 2, L"3", L"Z", L"Z", -1, nullptr, L"梁\\两端悬挑梁 （只有一跨）.js"},
        {125, 3, 1, 1, L"0", L"Z", L"Z", 2, nullptr, L"梁\\梁中下部钢筋不伸入支座的情况(框支梁除外).js"},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(CString(c.script).ToUtf8(), Choose(c).ToUtf8()) << c.type << " " << CString(c.height).ToUtf8()
                                                                  << CString(c.width).ToUtf8();
}

TEST_F(BottomTest, FoldedRunRunsItsEndScriptsWithItsOwnEndTypes)
{
    // A fold point at the left end, the beam's end support at the right.
    RuleCase c{112, 3, 1, 2, L"0", L"Z", L"Z", -1, nullptr, nullptr};
    ScriptCall ran;
    EXPECT_EQ(CString(FRAME L"左折点.js|" FRAME L"右端端支座.js|" FRAME L"下部钢筋有折点.js|" FRAME
                          L"折梁下部筋图号.js"),
              Choose(c, &ran, 1, 0));
    EXPECT_FALSE(ran.lnz);
    EXPECT_EQ(CString(L"3").ToUtf8(), CString(ran.parms.GetValue(L"ztype")).ToUtf8());
    EXPECT_EQ(CString(L"5").ToUtf8(), CString(ran.parms.GetValue(L"ytype")).ToUtf8());

    // End types an earlier top run left in the template do not override the run's own.
    Beam beam(112, 3);
    beam.Context().GetScriptParms().Add(L"ztype", L"9", L"左端类型", 2);
    beam.Context().GetScriptParms().Add(L"ytype", L"9", L"右端类型", 2);
    auto run = MakeRun(1, 2);
    run->m_nLeftBreak = 1;
    CPF_LIANG_XBGJAnalyse analysis;
    analysis.CalculateCell112(&beam.Context(), run.get());
    ASSERT_EQ(1u, beam.Context().calls.size());
    EXPECT_EQ(CString(L"3").ToUtf8(), CString(beam.Context().calls[0].parms.GetValue(L"ztype")).ToUtf8());
    // They lead the list, where they stood before the template was appended.
    EXPECT_EQ(CString(L"ztype").ToUtf8(), beam.Context().calls[0].parms.GetAt(0)->GetParmName().ToUtf8());
    EXPECT_EQ(CString(L"5").ToUtf8(), CString(beam.Context().calls[0].parms.GetValue(L"ytype")).ToUtf8());

    // Type 125 has no folded rule; 122 does not try it.
    for (int type : {125, 122}) {
        RuleCase other{type, 3, 1, 1, L"0", L"Z", L"Z", -1, nullptr, nullptr};
        EXPECT_EQ(CString(L"梁\\次梁\\下部钢筋\\下部筋.js").ToUtf8(), CString(Choose(other, nullptr, 1, 0)).ToUtf8()) << type;
    }
}

TEST_F(BottomTest, FoldedSecondaryBeamTakesItsAnchorageFromClmg)
{
    struct Case
    {
        const wchar_t* clmg;
        const wchar_t* value; // null: none of the four
    } cases[] = {{L"x$100;y$200", L"200"}, {L"x$100", L"x$100"}, {L"x$100;y", nullptr}};
    for (const Case& c : cases) {
        Beam beam(121, 3);
        beam.Parm(L"clmg", c.clmg);
        auto run = MakeRun(1, 1);
        run->m_nRightBreak = 1;
        CPF_LIANG_XBGJAnalyse analysis;
        analysis.CalculateCell121(&beam.Context(), run.get());
        ASSERT_EQ(1u, beam.Context().calls.size());
        const CParms& p = beam.Context().calls[0].parms;
        for (const wchar_t* name : {L"xbzmcd1", L"xbzmcd2", L"xbfzmcd1", L"xbfzmcd2"}) {
            if (c.value)
                EXPECT_EQ(CString(c.value).ToUtf8(), CString(p.GetValue(name)).ToUtf8()) << CString(c.clmg).ToUtf8();
            else
                EXPECT_EQ(nullptr, p.GetParm(name)) << CString(c.clmg).ToUtf8();
        }
    }
}

TEST_F(BottomTest, RunsAreNamedAndCountedPerKind)
{
    Beam beam(111, 3);
    RecordingBeamContext& context = beam.Context();
    for (int span = 0; span < 3; ++span)
        for (const wchar_t* counter : {L"xtcj", L"xbj"}) context.SetWorkInt(span, counter, 0);
    CPF_LIANG_XBGJAnalyse analysis;
    auto through1 = MakeRun(0, 2);
    auto through2 = MakeRun(0, 1);
    auto single = MakeRun(1, 1);
    for (auto* run : {through1.get(), through2.get(), single.get()}) analysis.CalculateCell(&context, run);
    ASSERT_EQ(3u, context.calls.size());
    EXPECT_EQ(CString(L"1.下通长筋 0").ToUtf8(), CString(context.calls[0].parms.GetValue(L"GJLB")).ToUtf8());
    EXPECT_EQ(CString(L"2").ToUtf8(), CString(context.calls[0].parms.GetValue(L"INDEX1")).ToUtf8());
    EXPECT_EQ(CString(L"1.下通长筋 1").ToUtf8(), CString(context.calls[1].parms.GetValue(L"GJLB")).ToUtf8());
    EXPECT_EQ(CString(L"2.下部钢筋 0").ToUtf8(), CString(context.calls[2].parms.GetValue(L"GJLB")).ToUtf8());
    EXPECT_EQ(CString(L"8").ToUtf8(), CString(context.calls[2].parms.GetValue(L"INDEX1")).ToUtf8());

    // One span of a one-span beam is a through run.
    Beam one(111, 1);
    one.Context().SetWorkInt(0, L"xtcj", 0);
    auto whole = MakeRun(0, 0);
    analysis.CalculateCell(&one.Context(), whole.get());
    ASSERT_EQ(1u, one.Context().calls.size());
    EXPECT_EQ(CString(L"1.下通长筋 0").ToUtf8(), CString(one.Context().calls[0].parms.GetValue(L"GJLB")).ToUtf8());
}

TEST_F(BottomTest, SecondaryAnchorageTextsSplitByGrade)
{
    struct Case
    {
        const wchar_t* clmg;
        const wchar_t* grade;
        const wchar_t* value; // null: neither parameter
    } cases[] = {
        {L"p$10;r$20", L"A8", L"10"}, {L"p$10;r$20", L"C25", L"20"}, {L"p$10", L"C25", nullptr},
        {L"p$1;r$2;s$3", L"C25", nullptr}, {L"p$10;r", L"C25", nullptr},
    };
    for (const Case& c : cases) {
        Beam beam(121, 3);
        beam.Parm(L"clmg", c.clmg);
        auto run = MakeRun(1, 1, 2, c.grade);
        CParms parms;
        run->BuildScriptParms(&beam.Context(), &parms);
        for (const wchar_t* name : {L"xbwmcd1", L"xbwmcd2"}) {
            if (c.value)
                EXPECT_EQ(CString(c.value).ToUtf8(), CString(parms.GetValue(name)).ToUtf8()) << CString(c.clmg).ToUtf8();
            else
                EXPECT_EQ(nullptr, parms.GetParm(name)) << CString(c.clmg).ToUtf8();
        }
    }
}

TEST_F(BottomTest, EndSupportBitsLookPastCantileverSpansFor112And113)
{
    for (auto [type, bits] : std::vector<std::pair<int, int>>{{112, 3}, {113, 3}, {111, 2}}) {
        Beam beam(type, 3);
        beam.Parm(L"Position", L"0");
        beam.Set(0, L"A1", L"0").Set(0, L"A2", L"0");
        auto run = MakeRun(1, 2);
        EXPECT_EQ(bits, run->GetEndSupportBits(&beam.Context())) << type;
        CParms parms;
        run->BuildScriptParms(&beam.Context(), &parms);
        EXPECT_EQ(bits, numbertext::Integer(parms.GetValue(L"Position"))) << type;
    }
}

TEST_F(BottomTest, LengthListOfAnArcBeamKeepsOneSpanInLn)
{
    Beam beam(122, 3);
    beam.Parm(L"R", L"10000");
    for (int s = 0; s < 3; ++s) beam.Set(s, L"jd", L"30");
    RecordingBeamContext& context = beam.Context();
    auto run = MakeRun(0, 1);
    CParms reduced, full;
    run->BuildLengthParms(&context, &reduced);
    run->BuildScriptParms(&context, &full);
    EXPECT_EQ(CString(IntToCString(context.GetArcLength(0))).ToUtf8(), CString(reduced.GetValue(L"Ln")).ToUtf8());
    EXPECT_EQ(CString(IntToCString(context.GetArcLengthOver(0, 1))).ToUtf8(), CString(reduced.GetValue(L"Lnz")).ToUtf8());
    EXPECT_EQ(reduced.GetValue(L"Lnz"), full.GetValue(L"Ln"));
    EXPECT_NE(reduced.GetValue(L"Ln"), reduced.GetValue(L"Lnz"));
    // The measuring list carries no row name or index numbers.
    EXPECT_EQ(CString(L"钢筋").ToUtf8(), CString(reduced.GetValue(L"GJLB")).ToUtf8());
}

} // namespace
} // namespace bottomtest
