// Anchorage, lap and per-run parameters, and the script-parameter template.
#include "BeamFixture.h"

#include <string>

using namespace beamtest;

namespace {
// A context whose lap-form table a test can give.
class CLapContext : public CBizContext_PF_LIANG
{
public:
    void SetLapTable(const CString& table) { m_strLapFormTable = table; }
};

// A component without a parameter list.
class CNoParmsContext : public CBizContext_PF_LIANG
{
public:
    CParms* GetParms(const int*) override { return nullptr; }
};
} // namespace

TEST_F(BeamTest, LapFormByDiameterRange)
{
    CBizDataAccess_Com access(KL1, 111);
    CLapContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    struct Case { const wchar_t* table; const wchar_t* d; const wchar_t* form; };
    const Case cases[] = {
        // The floor's own table for the type.
        {nullptr, L"20", L"2"},
        {nullptr, L"14", L"1"},
        {nullptr, L"28", L"3"},
        {L"3-14$3;16-25$2", L"15", L"1"}, // in the gap
        {L"3-14$3;16-25$2", L"60", L"1"},
        {L"3-14$3;16-25$2", L"12.7", L"3"},
        {L"10-20$2;18-30$3", L"18", L"2"}, // overlapping: the first item wins
        {L"10-20$2;18-30$3", L"25", L"3"},
        {L"", L"20", L"1"},
        // Items without both range parts or without a form are skipped.
        {L"16-$4;-25$5;16-25;16-25$;16-25$2", L"20", L"2"},
        {L"16-$4;-25$5", L"20", L"1"},
    };
    for (const Case& c : cases) {
        if (c.table) ctx.SetLapTable(c.table);
        EXPECT_EQ(CString(c.form), ctx.LookupLapForm(c.d))
            << (c.table ? CString(c.table).ToUtf8() : "floor table") << " d " << CString(c.d).ToUtf8();
    }
}

TEST_F(BeamTest, ParameterFormulaValues)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    CParms& parms = *ctx.GetParms();
    struct Case { const wchar_t* formula; int value; };
    // mgz 700, clear spans 4500 and 6000, hb 800, hc 500.
    const Case cases[] = {
        {L"Ln/3", 2000},
        {L"Lo/4+100", 1600},
        {L"Ln/3.5", 1714},
        {L"0.5*Hb+LaE", 1100},
        {L"La+Hc", 1200},
        {L"LaE(La)+Hb", 1500}, // one anchorage, not "700(700)"
        {L"Math.max(La", 0},    // no formula the evaluator reads
    };
    for (const Case& c : cases) {
        parms.Add(L"srcd1", c.formula, L"伸入长度", 2);
        EXPECT_EQ(c.value, ctx.EvalParmFormula(L"srcd1", 4500, 6000, 700, 800, 500)) << CString(c.formula).ToUtf8();
    }
    EXPECT_EQ(0, ctx.EvalParmFormula(L"no_such", 4500, 6000, 700, 800, 500));
}

TEST_F(BeamTest, AnchorageLengthFromTheSettings)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    EXPECT_EQ(1000, ctx.GetMGZ(25, L"C"));  // 40*d
    EXPECT_EQ(1232, ctx.GetMGZ(28, L"C"));  // above 25: 44*d
    EXPECT_EQ(280, ctx.GetMGZ(8, L"A"));    // 35*d
    EXPECT_EQ(250, ctx.GetMGZ(6, L"A"));    // never below 250
    EXPECT_EQ(1202, ctx.GetMGZ(32.5f, L"B")); // 37*32.5 = 1202.5, truncated
    // A component that lacks the grade's setting gets the rule's floor.
    ctx.GetParms()->Remove(L"MG3");
    EXPECT_EQ(250, ctx.GetMGZ(25, L"C"));

    CBizDataAccess_Com access(KL1, 111);
    CNoParmsContext bare;
    bare.Attach(&access);
    bare.Init();
    EXPECT_EQ(-1, bare.GetMGZ(25, L"C"));
    EXPECT_EQ(0, bare.EvalParmFormula(L"sbwmcd", 1, 2, 3, 4, 5));
    EXPECT_EQ(CString(), bare.GetR());
}

TEST_F(BeamTest, EndHeightsOfARun)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    struct Case { int x1, x2, h1, h2; bool single; int hb1, hb2, hb; };
    const Case cases[] = {
        {0, 0, 700, 800, false, 700, 800, 700},
        {0, 500, 700, 800, false, 700, 500, 500},
        {600, 0, 700, 800, false, 600, 800, 600},
        {600, 500, 700, 800, false, 600, 500, 700},
        {500, 500, 700, 700, true, 500, 500, 500},
        {0, 0, 700, 700, true, 700, 700, 700},
    };
    for (const Case& c : cases) {
        const int last = c.single ? 0 : 1;
        ctx.SetSpanText(L"Hb", 0, std::to_wstring(c.h1));
        ctx.SetSpanText(L"Hb_XT", 0, std::to_wstring(c.x1));
        if (!c.single) {
            ctx.SetSpanText(L"Hb", 1, std::to_wstring(c.h2));
            ctx.SetSpanText(L"Hb_XT", 1, std::to_wstring(c.x2));
        }
        CParms list = ctx.GetScriptParms();
        ctx.SetSpanParms(0, last, list);
        const std::string trace = std::to_string(c.x1) + "/" + std::to_string(c.x2) + (c.single ? " single" : "");
        EXPECT_EQ(std::to_string(c.hb1), list.GetValue(L"Hb1").ToUtf8()) << trace;
        EXPECT_EQ(std::to_string(c.hb2), list.GetValue(L"Hb2").ToUtf8()) << trace;
        EXPECT_EQ(std::to_string(c.hb), list.GetValue(L"Hb").ToUtf8()) << trace;
    }
}

TEST_F(BeamTest, RunGeometryAndRawSupports)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    CParms list = ctx.GetScriptParms();
    ctx.SetSpanParms(1, 2, list);
    // Span 1 has a cantilever length in A1, span 2 one in A4.
    EXPECT_EQ(CString(L"0"), list.GetValue(L"A1"));
    EXPECT_EQ(CString(L"200"), list.GetValue(L"A2"));
    EXPECT_EQ(CString(L"150"), list.GetValue(L"A3"));
    EXPECT_EQ(CString(L"0"), list.GetValue(L"A4"));
    EXPECT_EQ(CString(L"400"), list.GetValue(L"Bb"));
    EXPECT_EQ(CString(L"4100"), list.GetValue(L"Ln"));
    EXPECT_EQ(CString(L"0"), list.GetValue(L"Lo")); // the frame variant leaves it
    // Beside the larger clear span of the neighbours: 5450 on the left, 4100 on the right.
    EXPECT_EQ(CString(L"5450/3"), list.GetValue(L"kzjmcdz"));
    EXPECT_EQ(CString(L"4100/3"), list.GetValue(L"kzjmcdy"));
    EXPECT_EQ(CString(L"Ln/3"), ctx.GetScriptParmValue(L"kzjmcdz")); // the template keeps its formula

    CParms first = ctx.GetScriptParms();
    ctx.SetSpanParms(0, 0, first);
    // No left neighbour at the beam's first span.
    EXPECT_EQ(CString(L"5450/3"), first.GetValue(L"kzjmcdz"));
    EXPECT_EQ(CString(L"5450/3"), first.GetValue(L"kzjmcdy"));

    // The raw support texts win over the cantilever rule.
    ctx.SetSpanText(L"clk", 0, L"300");
    CParms raw = ctx.GetScriptParms();
    ctx.SetSpanParms(0, 2, raw);
    EXPECT_EQ(CString(L"0"), raw.GetValue(L"A1"));
    ctx.SetSupportParms(raw, 0, 2);
    EXPECT_EQ(CString(L"250"), raw.GetValue(L"A1"));
    EXPECT_EQ(CString(L"250"), raw.GetValue(L"A2"));
    EXPECT_EQ(CString(L"150"), raw.GetValue(L"A3"));
    EXPECT_EQ(CString(L"0"), raw.GetValue(L"A4")); // "(900)"

    CBizContext_PF_LIANG& foundation = Context(JZL, 131);
    CParms jz = foundation.GetScriptParms();
    foundation.SetSpanParms(1, 1, jz);
    EXPECT_EQ(CString(L"5000"), jz.GetValue(L"Lo"));
    EXPECT_EQ(CString(L"900"), jz.GetValue(L"Hb"));
}

TEST_F(BeamTest, TemplateByBeamType)
{
    const int types[] = {111, 113, 121, 125, 131, 132, 144};
    const int coms[] = {KL1, KL113, L121, L125, JZL, JCL132, JLL144};
    // The parameter type each beam type's template gives the name; 0: absent.
    struct Row { const char* name; int type[7]; };
    const Row rows[] = {
        {"Lo", {2, 2, 0, 0, 2, 2, 2}},
        {"sbwmcd", {1, 1, 1, 1, 1, 2, 2}},
        {"sbwmcd1", {4, 4, 4, 4, 4, 0, 0}},
        {"sbdwmcdt1", {4, 4, 0, 0, 0, 0, 0}},
        {"sbdwmcd_secondrange1", {4, 4, 0, 0, 0, 0, 0}},
        {"gzmg", {2, 1, 2, 2, 2, 2, 2}},
        {"gzmg1", {4, 4, 2, 2, 0, 0, 0}},
        {"fsbzmcd", {1, 1, 2, 2, 1, 1, 1}},
        {"fsbzmcd1", {4, 4, 2, 2, 0, 0, 0}},
        {"xbfzmcd", {2, 2, 2, 2, 2, 2, 2}},
        {"kzjmcdz", {4, 4, 0, 0, 0, 0, 0}},
        {"zlcd1", {2, 2, 2, 2, 0, 0, 0}},
        {"xtgd", {2, 2, 2, 2, 0, 0, 2}},
        {"EndType1", {2, 2, 2, 2, 0, 0, 2}},
        {"ldcd", {0, 0, 0, 0, 0, 0, 2}},
        {"Position", {0, 0, 2, 2, 0, 0, 0}},
        {"clmg1", {0, 0, 2, 2, 0, 0, 0}},
        {"jcsrcdz", {0, 0, 0, 0, 2, 2, 2}},
        {"jcsrcd1", {1, 1, 1, 1, 1, 1, 1}},
        {"jcsrcd11", {0, 0, 0, 0, 4, 0, 4}},
        {"zzfjmg1", {0, 0, 0, 0, 4, 4, 4}},
        {"jclmgcdz", {0, 0, 0, 0, 4, 4, 4}},
        {"jclxbzmcd1", {0, 0, 0, 0, 0, 4, 4}},
        {"znzmcd2", {0, 0, 0, 0, 0, 0, 4}},
        {"JMLX", {1, 1, 1, 1, 1, 1, 1}},
        {"MG1", {1, 1, 1, 1, 1, 1, 1}},
        {"DJ6", {1, 1, 1, 1, 1, 1, 1}},
        {"a", {1, 1, 1, 1, 1, 1, 1}},
        {"LIANGType", {1, 1, 1, 1, 1, 1, 1}},
        {"MGZ", {2, 2, 2, 2, 2, 2, 2}},
        {"zzk", {2, 2, 2, 2, 2, 2, 2}},
    };
    for (int t = 0; t < 7; ++t) {
        CBizContext_PF_LIANG& ctx = Context(coms[t], types[t]);
        CParms& tpl = ctx.GetScriptParms();
        EXPECT_EQ(std::to_string(types[t]), tpl.GetValue(L"ComType").ToUtf8());
        for (const Row& r : rows) {
            CParm* p = tpl.GetParm(CString(r.name));
            EXPECT_EQ(r.type[t], p ? p->GetType() : 0) << types[t] << " " << r.name;
        }
        // The component's values win over the placeholders; the rules' settings over both.
        EXPECT_EQ(CString(L"20"), tpl.GetValue(L"bhc")) << types[t];
        EXPECT_EQ(CString(L"4"), tpl.GetValue(L"GJJSGZ")) << types[t];
        // A formula is handed on as the engine reads it: its line end is a blank between tokens.
        EXPECT_EQ(CString(L"Hb-2*bhc"), tpl.GetValue(L"a")) << types[t];
    }

    CParms& frame = Context(KL1, 111).GetScriptParms();
    EXPECT_EQ(CString(L"Math.max(MGZ,(A1+A2)-bhc+15*d)"), frame.GetValue(L"sbwmcd1"));
    EXPECT_EQ(CString(L"Math.max(MGZ,(A3+A4)-bhc+15*d)"), frame.GetValue(L"sbwmcd2"));
    EXPECT_EQ(CString(L"Hb1-bhc"), frame.GetValue(L"sbdwmcdt1"));
    EXPECT_EQ(CString(L"Hb2-bhc"), frame.GetValue(L"sbdwmcdt2"));
    EXPECT_EQ(CString(L"(A1+A2)/2+5*d"), frame.GetValue(L"fsbzmcd1"));
    EXPECT_EQ(CString(L"300"), frame.GetValue(L"zlyj1"));
    EXPECT_EQ(CString(L"150"), frame.GetValue(L"zlcd1"));
    EXPECT_EQ(CString(L"400"), frame.GetValue(L"xtgd"));
    EXPECT_EQ(CString(L"3"), frame.GetValue(L"EndType2"));

    CParms& l121 = Context(L121, 121).GetScriptParms();
    EXPECT_EQ(CString(L"200"), l121.GetValue(L"zlyj1")); // 300 less 100
    EXPECT_EQ(CString(L"MGZ"), l121.GetValue(L"fsbzmcd"));
    EXPECT_EQ(CString(L"Math.max(MGZ,sbwmcd1)"), l121.GetValue(L"sbdwmcd1"));
    EXPECT_EQ(CString(L"15*d"), l121.GetValue(L"gzmg2"));
    // An arc beam's side-beam anchorage is its arc anchorage.
    EXPECT_EQ(CString(L"Hc+10*d"), l121.GetValue(L"clmg"));
    EXPECT_EQ(CString(L"(A1+A2)+10*d"), l121.GetValue(L"clmg1"));
    EXPECT_EQ(CString(L"0"), l121.GetValue(L"Position"));

    CParms& jzl = Context(JZL, 131).GetScriptParms();
    EXPECT_EQ(CString(L"(A1+A2)-bhc"), jzl.GetValue(L"jclmgcdz"));
    EXPECT_EQ(CString(L"(A3+A4)+Hb2"), jzl.GetValue(L"zzfjmg2"));
    EXPECT_EQ(CString(L"左深入长度"), jzl.GetParm(L"jcsrcdz")->GetCaption());
    EXPECT_EQ(CString(L"250"), Context(JLL144, 144).GetScriptParmValue(L"ldcd"));
}

TEST_F(BeamTest, PackedParametersThatDoNotLoadAddNothing)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    const int templateSize = ctx.GetScriptParms().GetCount();
    CParms list;
    list.Add(L"xtl", L"2", L"悬挑梁端", 2)->SetInvalidMsg(L"<DataSet><Row>");
    list.Add(L"zlyj1", L"300", L"支座筋延伸", 2)->SetInvalidMsg(L"not a data set");
    ctx.ExpandXtlParm(list, L"zlyj1");
    // Only the end types of "xtl"; neither the list nor the template gains rows.
    ASSERT_EQ(4, list.GetCount());
    EXPECT_EQ("2", U(list.GetValue(L"EndType1")));
    EXPECT_EQ("2", U(list.GetValue(L"EndType2")));
    EXPECT_EQ(templateSize, ctx.GetScriptParms().GetCount());

    // A loadable packed parameter adds its rows to the list it came in.
    list.GetParm(L"zlyj1")->SetInvalidMsg(
        L"<DataSet><Row><Col name=\"parmname\">zlcd2</Col><Col name=\"parmvalue\">80</Col></Row></DataSet>");
    ctx.ExpandXtlParm(list, L"zlyj1");
    EXPECT_EQ("80", U(list.GetValue(L"zlcd2")));
    EXPECT_EQ(2, list.GetParm(L"zlcd2")->GetType());
    EXPECT_EQ(templateSize, ctx.GetScriptParms().GetCount());
}
