// Row parameters of the column context: formula parts, lap symbols, the
// non-connection formulas of a floor and the filled template.
#include <string>

#include "ColumnFixture.h"
#include "macro/CMacroImpManager.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CCalcReport.h"

using namespace columntest;

namespace {

TEST(ColumnFormulaText, PartsAndLapSymbols)
{
    struct Part { const wchar_t* f; int part; int item; const char* out; };
    const Part parts[] = {{L"a$1;b$2", 1, 1, "2"}, {L"a$1;b$2", 1, 2, ""}, {L"a$1;b$2", 2, 1, ""},
                          {L"a$1;b$2", 0, 0, "a"}, {L"", 0, 0, ""},          {L"a$1;b$2", -1, 0, ""}};
    for (const Part& p : parts)
        EXPECT_EQ(p.out, Utf8(CBizContext_PF_ZHU::SelectFormulaPart(p.f, p.part, p.item))) << p.part << p.item;

    struct Lap { const wchar_t* in; const char* out; };
    const Lap laps[] = {{L"1.2*LlE(Ll)", "1.2*DJZ"}, {L"LlE+Ll", "DJZ+DJZ"}, {L"500", "500"}};
    for (const Lap& l : laps) EXPECT_EQ(l.out, Utf8(CBizContext_PF_ZHU::ReplaceLapSymbol(l.in)));

    struct Gjgs { const wchar_t* in; const wchar_t* height; const char* out; };
    const Gjgs gjgs[] = {
        {L"max(Hn/6,500)/jbjl+cjsjccd", L"800", "Math.max(Hn/6,500)/jbjl+800"},
        {L"max(Hn/6,500)+cjsjccd", nullptr, "Math.max(Hn/6,500)+0"},
        {L"Math.max(Hn/6,500)+cjsjccd", L"800", "Math.max(Hn/6,500)+cjsjccd"},
    };
    for (const Gjgs& g : gjgs) {
        CParms p;
        p.Add(L"gjgs", g.in, L"", 2);
        if (g.height) p.Add(L"STRJCHEIGHT", g.height, L"", 2);
        CBizContext_PF_ZHU::FixGjgsFormula(p);
        EXPECT_EQ(g.out, Utf8(p.GetValue(L"gjgs")));
    }
}

TEST_F(ColumnTest, NonConnectionFormulaOfTheFloorByType)
{
    struct Case { int type; const wchar_t* xlccd; const wchar_t* djxs; int row; std::string out; };
    // Rows of AddFrameFloors: row 1 is storey 1 (Hn 3600, Bc/Hc 600), row 2 is storey 2 (Hn 3000, 600*500).
    const Case cases[] = {
        {211, L"a$max(Hn/3,Hc);b$max(Hn/6,Hc,500)", L"", 1, "max(3600/3,600)"},
        {211, L"a$max(Hn/3,Hc);b$max(Hn/6,Hc,500)", L"", 2, "max(3000/6,600,500)"},
        {213, L"Hn/6", L"", 2, "3000/6"},
        {213, L"a$Hn/3;b$Hn/6", L"", 2, "3000/6"},
        {231, L"a$Hn/3;b$Hn/6", L"1", 2, "3000/3"},
        {231, L"a$Hn/3;b$Hn/6", L"2", 1, "3600/6"},
        {222, L"a$Hn/3;b$Hn/6", L"1", 2, "3000/3"},
    };
    for (const Case& c : cases) {
        ColumnAccess a(c.type);
        AddFrameFloors(a);
        a.parms.Add(L"xlccd", c.xlccd, L"", 4);
        a.parms.Add(L"DJXS", c.djxs, L"", 2);
        a.parms.Add(L"slccd", c.xlccd, L"", 4);
        auto ctx = Context(a);
        EXPECT_EQ(c.out, Utf8(ctx->GetXlccdFormula(c.row))) << c.type << " " << Utf8(c.xlccd);
    }
    // The upper formula takes the lap-form choice for 231 only.
    ColumnAccess a(222);
    AddFrameFloors(a);
    a.parms.Add(L"slccd", L"a$Hn/3;b$Hn/6", L"", 4);
    a.parms.Add(L"DJXS", L"1", L"", 2);
    EXPECT_EQ("3000/6", Utf8(Context(a)->GetSlccdFormula(2)));
}

TEST_F(ColumnTest, FilledTemplateOfAFloor)
{
    ColumnAccess a(211);
    AddFrameFloors(a);
    a.parms.Add(L"bhc", L"25", L"", 2);
    a.parms.Add(L"TQD", L"C35", L"", 1);
    a.parms.Add(L"xlccd", L"a$max(Hn/3,Hc);b$max(Hn/6,Hc,500)", L"", 1);
    a.parms.Add(L"slccd", L"a$max(Hn/6,Hc,500);b$max(Hn/6,Hc,500)", L"", 1);
    a.parms.Add(L"H_length", L"6", L"", 2);
    a.parms.Add(L"bjmwzcd", L"C/6", L"", 2);
    a.input.AddField(L"tqd", 15, 0);
    a.input.SetAsString(L"tqd", 3, L"40");
    auto ctx = Context(a);

    CParms t(*ctx->GetRowParms(2));
    ctx->AddFloorParms(2, t);
    struct Expect { const wchar_t* name; const char* value; int type; };
    const Expect expects[] = {
        {L"bhc", "25", 2}, {L"TQD", "40", 0}, {L"Hn", "3000", 2}, {L"dbg", "7800", 2}, {L"cgs", "4200", 2},
        {L"dbgx", "4200", 2}, {L"jdg", "600", 2}, {L"cg", "3600", 2}, {L"Hc", "500", 2}, {L"Bc", "600", 2},
        {L"sfdj", "1", 2}, {L"dibg", "4200", 2}, {L"xlccd", "max(3000/6,600,500)", 4},
        {L"slccd", "max(3000/6,600,500)", 4}, {L"scxlccd", "max(3000/6,500,500)", 2}, {L"xlxcd", "", 4},
    };
    for (const Expect& e : expects) {
        CParm* p = t.GetParm(e.name);
        ASSERT_NE(nullptr, p) << Utf8(e.name);
        EXPECT_EQ(e.value, Utf8(p->GetParmValue())) << Utf8(e.name);
        if (e.type) {
            EXPECT_EQ(e.type, p->GetType()) << Utf8(e.name);
        }
    }
    // Row 0 always laps.
    CParms t0(*ctx->GetRowParms(0));
    ctx->AddFloorParms(0, t0);
    EXPECT_EQ(CString(L"1"), t0.GetValue(L"sfdj"));
    // The section offset between two floors, by case.
    EXPECT_EQ("100/6", Utf8(ctx->GetBjmwzcdFormula(2, 3, 1)));
    EXPECT_EQ("0/6", Utf8(ctx->GetBjmwzcdFormula(2, 3, 3)));
    EXPECT_EQ("100/6", Utf8(ctx->GetBjmwzcdFormula(2, 3, 2)));
    EXPECT_EQ("0/6", Utf8(ctx->GetBjmwzcdFormula(2, 3, 9)));
}

TEST_F(ColumnTest, FilledTemplateOfAConstructionalColumn)
{
    ColumnAccess a(221);
    AddFrameFloors(a);
    a.parms.Add(L"mgcd", L"LaE(La)+100", L"", 1);
    a.parms.Add(L"gjgs", L"Hn/200+1", L"", 1);
    a.parms.Add(L"gzjmcd", L"a$Hn/6;b$500", L"", 1);
    a.parms.Add(L"xlccd", L"a$Hn/3;b$Hn/6", L"", 1);
    a.parms.Add(L"fxlccd", L"", L"", 2);
    a.parms.Add(L"DJXS", L"2", L"", 2);
    auto ctx = Context(a);
    CParms* templ = ctx->GetRowParms(0);
    EXPECT_EQ(3, templ->GetParm(L"fxlccd")->GetType());
    EXPECT_EQ(4, templ->GetParm(L"xlccd")->GetType());
    EXPECT_EQ(1, a.parms.GetParm(L"gzjmcd")->GetType());
    EXPECT_EQ(CString(L"Hn/6"), templ->GetValue(L"gzjmcd1"));
    EXPECT_EQ(CString(L"500"), templ->GetValue(L"gzjmcd2"));

    CParms t(*templ);
    ctx->AddFloorParms(2, t);
    EXPECT_EQ(CString(L"MGZ+100"), t.GetValue(L"al"));
    EXPECT_EQ(CString(L"Hn/200+1"), t.GetValue(L"lgjgs"));
    // The ground elevation of the floor holding row 1's storey: -0.3 m.
    EXPECT_EQ(CString(L"-300"), t.GetValue(L"dmbg"));
    EXPECT_EQ(CString(L"3000/6"), t.GetValue(L"xlccd"));
    EXPECT_EQ(CString(L"3000"), t.GetValue(L"Hn"));
}

TEST_F(ColumnTest, LowerNonConnectionLengthOfTheSecondKind)
{
    // The setting works out to a number with the values of the list it is
    // handed to: the formula the lap form picks, through the formula
    // conversion ("%", max, LaE, La, Ln). What does not work out is named;
    // what is no arithmetic is refused unrun, as a failed run naming it.
    struct Case {
        const wchar_t* expression; // insert expression, or none: the value's formula runs
        const wchar_t* value;
        const wchar_t* djxs;
        const char* out;
        const char* refused; // the failed run's text, or nullptr
        const char* named;   // the input error's text, or nullptr
    };
    // The list's values: Hn 2950, MGZ 700, Hc 600.
    const Case cases[] = {
        {L"fxlccd = max(500, 400);", L"", L"1", "500", nullptr, nullptr},
        {L"fxlccd = 300 + 2*(50);", L"", L"2", "400", nullptr, nullptr},
        {L"$parm=$value;", L"max(500,600)", L"1", "600", nullptr, nullptr},
        {L"fxlccd = Hn/6*50%;", L"", L"1", "245", nullptr, nullptr},
        {L"fxlccd = ;", L"", L"1", "", nullptr, "its statements \"fxlccd = ;\" do not work out"},
        // 2950/6*50/100 = 245.83; max(700,2950)*5/100 = 147.5; 2950/6 = 491.67; 700+100.
        {nullptr, L"0$0;0$0", L"1", "0", nullptr, nullptr},
        {nullptr, L"0$Hn/6*50%;0$Hn/6*50%", L"2", "245", nullptr, nullptr},
        {nullptr, L"0$max(LaE,Hn)*5%;0$Hn/6", L"1", "147", nullptr, nullptr},
        {nullptr, L"0$max(LaE,Hn)*5%;0$Hn/6", L"2", "491", nullptr, nullptr},
        {nullptr, L"0$LaE(La)+100;0$Hn/6", L"1", "800", nullptr, nullptr},
        {nullptr, L"0$max(Hn/3,500);0$max(Hn/6,Hc,500)", L"1", "983", nullptr, nullptr},
        {nullptr, L"Hn/10", L"2", "295", nullptr, nullptr},
        // Math's functions, as the runs have them; a function no run has does not work out.
        {nullptr, L"0$Math.pow(Hn,1)/10+Math.floor(Math.LN10)-2;0$Hn/6", L"1", "295", nullptr, nullptr},
        {nullptr, L"0$noSuch(Hn/6);0$Hn/6", L"1", "", nullptr, "its formula \"noSuch(Hn/6)\" does not work out"},
        {nullptr, L"", L"1", "", nullptr, nullptr},
        // With "LaE(La)" written, a lone "La" stays La, which no list holds.
        {nullptr, L"0$LaE(La)+La;0$Hn/6", L"1", "", nullptr,
         "its formula \"LaE(La)+La\" reads La, which the column does not give"},
        {nullptr, L"0$Ln/4;0$Ln/4", L"1", "", nullptr,
         "its formula \"Ln/4\" reads bzjc (so the conversion writes it), which the column does not give"},
        {nullptr, L"0$Hn/0;0$Hn/0", L"1", "", nullptr, "its formula \"Hn/0\" gives no number"},
        {nullptr, L"0$500", L"2", "", nullptr, "the list has no entry 2, which a lap form DJXS other than 1 reads"},
        {L"fxlccd = DJXS == 1 ? max(500, 400) : 300;", L"", L"1", "",
         "setting fxlccd (非抗震纵筋下部非连接区长度) is no arithmetic formula:  DJXS == 1 ? max(500, 400) : 300", nullptr},
        {L"fxlccd = GJSL=777,500;", L"", L"1", "",
         "setting fxlccd (非抗震纵筋下部非连接区长度) is no arithmetic formula:  GJSL=777,500", nullptr},
        {L"fxlccd = 500; GJSL=777", L"", L"1", "", "is no arithmetic formula:  GJSL=777", nullptr},
        {nullptr, L"0$GJSL=777,500;0$500", L"2", "",
         "setting fxlccd (非抗震纵筋下部非连接区长度) is no arithmetic formula: GJSL=777,500", nullptr},
        {nullptr, L"0$500;[][\"constructor\"][\"constructor\"](\"GJSL=776\")()$500", L"1", "",
         "is no arithmetic formula: [][\"constructor\"][\"constructor\"](\"GJSL=776\")()", nullptr},
    };
    CParms values;
    values.Add(L"Hn", L"2950", L"", 2);
    values.Add(L"MGZ", L"700", L"", 2);
    values.Add(L"Hc", L"600", L"", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.expression ? c.expression : c.value) + " DJXS " + Utf8(c.djxs));
        ColumnAccess a(221);
        AddFrameFloors(a);
        CParm* fx = a.parms.Add(L"fxlccd", c.value, L"非抗震纵筋下部非连接区长度", 3);
        if (c.expression) fx->SetInsertExpress(c.expression);
        a.parms.Add(L"DJXS", c.djxs, L"", 2);
        CCalcReport* report = CCalcReport::Instance();
        report->Reset();
        EXPECT_EQ(c.out, Utf8(Context(a)->EvalFxlccd(1, values)));
        const auto& texts = report->GetFailedRunTexts();
        EXPECT_EQ(c.refused ? 1 : 0, report->GetFailedRunCount());
        if (c.refused && !texts.empty()) {
            EXPECT_NE(std::string::npos, Utf8(texts.front()).find(c.refused)) << Utf8(texts.front());
        }
        const auto& errors = report->GetInputErrorTexts();
        ASSERT_EQ(c.named ? 1u : 0u, errors.size()) << (errors.empty() ? "" : Utf8(errors.front()));
        if (c.named) {
            EXPECT_NE(std::string::npos, Utf8(errors.front()).find(c.named)) << Utf8(errors.front());
        }
    }
    CCalcReport::Instance()->Reset();
    ColumnAccess none(221);
    AddFrameFloors(none);
    EXPECT_EQ("", Utf8(Context(none)->EvalFxlccd(1, values)));
}

// The setting's formula works out as a run works it out: with the functions
// of the project's shared scripts too.
TEST_F(ColumnTest, LowerNonConnectionLengthCallsTheSharedScriptsFunctions)
{
    ASSERT_TRUE(CProjectDatabase::Instance()->Exec(L"INSERT INTO macro (key, content) VALUES ('平法宏\\xs.js', "
                                                   L"'function ceilCount(x) { return Math.ceil(x - 1e-9); }')"));
    CMacroImpManager::Release();
    CParms values;
    values.Add(L"Hn", L"2950", L"", 2);
    ColumnAccess a(221);
    AddFrameFloors(a);
    a.parms.Add(L"fxlccd", L"0$ceilCount(Hn/6)+max(1,2)-2;0$Hn/6", L"非抗震纵筋下部非连接区长度", 3);
    a.parms.Add(L"DJXS", L"1", L"", 2);
    CCalcReport* report = CCalcReport::Instance();
    report->Reset();
    // 2950/6 is 491.67: ceilCount makes it 492; max is Math's where no "Math." is written.
    EXPECT_EQ("492", Utf8(Context(a)->EvalFxlccd(1, values)));
    EXPECT_EQ(0, report->GetFailedRunCount());
    EXPECT_TRUE(report->GetInputErrorTexts().empty());
    CMacroImpManager::Release();
}

// Every parameter of a list as one text: name, value and type, in order.
std::string Listed(const CParms& list)
{
    std::string out;
    for (const CParm* p : list)
        out += Utf8(p->GetParmName()) + "=" + Utf8(p->GetParmValue()) + ":" + std::to_string(p->GetType()) + ";";
    return out;
}

TEST_F(ColumnTest, AFloorsValuesWhileTheAnalysesRunAreThoseWorkedOutAfresh)
{
    // While the analyses run, a floor's values and formulas are kept: every
    // row, met again, in any order and after the lap form changed, must get
    // what a list filled outside the analyses gets; after them, changed floors
    // are read anew.
    for (int type : {211, 231, 221}) {
        ColumnAccess a(type);
        AddFrameFloors(a);
        a.parms.Add(L"bhc", L"25", L"", 2);
        a.parms.Add(L"H_length", L"4", L"", 2);
        a.parms.Add(L"xlccd", L"a$max(Hn/3,Hc);b$max(Hn/6,Hc,500)", L"", 1);
        a.parms.Add(L"slccd", L"a$Hn/6;b$max(Hn/5,Hc,500)", L"", 1);
        a.parms.Add(L"xlxcd", L"a$Hn/4;b$Hc+50", L"", 1);
        a.parms.Add(L"fxlccd", L"a$Hn/7;b$Hn/8", L"", 1);
        a.parms.Add(L"fslccd", L"a$Hn/9;b$Hn/10", L"", 1);
        a.parms.Add(L"mgcd", L"LaE(La)+100", L"", 1);
        a.parms.Add(L"DJXS", L"1", L"", 2);
        a.input.AddField(L"tqd", 15, 0);
        a.input.SetAsString(L"tqd", 3, L"40");
        auto ctx = Context(a);
        auto filled = [&](int row) {
            CParms t(*ctx->GetRowParms(row));
            ctx->AddFloorParms(row, t);
            return Listed(t) + Utf8(ctx->GetXlccdFormula(row)) + "|" + Utf8(ctx->GetSlccdFormula(row)) + "|" +
                   Utf8(ctx->GetXlxcdFormula(row)) + "|" + Utf8(ctx->GetFxlccdFormula(row)) + "|" +
                   Utf8(ctx->GetFslccdFormula(row));
        };
        const wchar_t* const forms[] = {L"1", L"2"};
        std::string afresh[2][4];
        for (int f = 0; f < 2; ++f) {
            a.parms.SetValue(L"DJXS", forms[f]);
            for (int row = 0; row < 4; ++row) afresh[f][row] = filled(row);
        }
        EXPECT_NE(afresh[0][2], afresh[0][3]) << type;
        {
            CBizContext_PF_ZHU::FloorFactsScope facts(ctx.get());
            for (int f : {0, 1, 0})
                for (int row : {2, 0, 3, 1, 2, 3, 0}) {
                    a.parms.SetValue(L"DJXS", forms[f]);
                    EXPECT_EQ(afresh[f][row], filled(row)) << type << " row " << row << " form " << f;
                }
        }
        a.parms.SetValue(L"DJXS", L"1");
        a.input.SetAsString(L"cg", 3, L"3300");
        a.input.SetAsString(L"jdg", 3, L"500");
        a.input.SetAsString(L"dbg", 3, L"7.5");
        const std::string changed = filled(2);
        EXPECT_NE(afresh[0][2], changed) << type;
        CBizContext_PF_ZHU::FloorFactsScope facts(ctx.get());
        EXPECT_EQ(changed, filled(2)) << type;
    }
}

} // namespace
