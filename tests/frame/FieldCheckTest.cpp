// How a value is read as what its field holds, and which rule a field of a
// type code takes.
#include <gtest/gtest.h>
#include <cwchar>
#include <string>
#include <vector>
#include <utility>

#include "frame/CFieldCheck.h"
#include "platform/base/CParm.h"
#include "platform/base/CParms.h"
#include "support/MemoryWizardAccess.h"
#include "support/ScratchFolder.h"
#include "support/WorkingFolder.h"
#include "tavrin/CCalcReport.h"

namespace {

using R = CFieldCheck;

TEST(FieldCheck, ValuesReadAsTheirKind)
{
    const wchar_t kTable[] = L"<DataSet><Field name=\"a\" type=\"15\"/><Row><Col name=\"a\">1</Col></Row></DataSet>";
    const std::wstring coded = std::wstring(L"23101|") + kTable;
    // Other bars, a row each: the figure, its parameters as a table, its formula.
    auto bars = [](const wchar_t* th, const wchar_t* value, const wchar_t* formula) {
        return std::wstring(L"<DataSet><Field name=\"th\" type=\"3\"/><Field name=\"gj\"/><Field name=\"JTParms\"/>"
                            L"<Field name=\"JTFormula\"/><Row><Col name=\"th\">") +
               th + L"</Col><Col name=\"gj\">C8@200</Col><Col name=\"JTParms\">&lt;DataSet&gt;&lt;Field "
                    L"name=\"parmName\"/&gt;&lt;Field name=\"ParmValue\"/&gt;&lt;Row&gt;&lt;Col name=\"parmName\"&gt;B&lt;/Col&gt;"
                    L"&lt;Col name=\"ParmValue\"&gt;" +
               value + L"&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;</Col><Col name=\"JTFormula\">" + formula +
               L"</Col></Row></DataSet>";
    };
    const std::wstring good = bars(L"195", L"260", L"2*(B+H)"), nan = bars(L"195", L"NaN", L"2*(B+H)"),
                       figure0 = bars(L"0", L"260", L"2*(B+H)"), code = bars(L"195", L"260", L"B;alert(1)"),
                       pi = bars(L"195", L"260", L"B∏"), piFirst = bars(L"195", L"260", L"∏B");
    struct Case { R::Kind kind; const wchar_t* value; const wchar_t* detail; bool emptyMeans; const char* problem; };
    const Case cases[] = {
        {R::kNumber, L"12", nullptr, false, nullptr},
        {R::kNumber, L" -3.5 ", nullptr, false, nullptr},
        {R::kNumber, L"1e3", nullptr, false, nullptr},
        {R::kNumber, L".5", nullptr, false, nullptr},
        {R::kNumber, L"NaN", nullptr, false, "not a number"},
        {R::kNumber, L"inf", nullptr, false, "not a number"},
        {R::kNumber, L"0x10", nullptr, false, "not a number"},
        {R::kNumber, L"12abc", nullptr, false, "not a number"},
        {R::kNumber, L"1,5", nullptr, false, "not a number"},
        {R::kNumber, L"1e999", nullptr, false, "not a finite number"},
        {R::kNumber, L"-1000", nullptr, false, nullptr},
        {R::kNotNegative, L"0", nullptr, false, nullptr},
        {R::kNotNegative, L"-0.5", nullptr, false, "below 0"},
        {R::kSize, L"0.1", nullptr, false, nullptr},
        {R::kSize, L"0", nullptr, false, "not above 0"},
        {R::kSize, L"-1000", nullptr, false, "not above 0"},
        // Empty: a meaning of its own, or nothing to read.
        {R::kSize, L"", nullptr, true, "empty, and nothing stands in for it"},
        {R::kNotNegative, L"", nullptr, false, nullptr},
        {R::kNumber, L" ", nullptr, false, nullptr},
        {R::kSize, L"  ", nullptr, false, "empty, and nothing stands in for it"},
        {R::kCode, L"AT", L"AT,BT,CT", false, nullptr},
        // A word code is looked up as written, a number code as the number it is.
        {R::kCode, L" BT ", L"AT,BT,CT", false, "not a code the rules know"},
        {R::kCode, L" 31150 ", L"0,31101-31199", false, nullptr},
        {R::kCode, L"ZZ", L"AT,BT,CT", false, "not a code the rules know"},
        {R::kCode, L"31150", L"0,31101-31199", false, nullptr},
        {R::kCode, L"0", L"0,31101-31199", false, nullptr},
        {R::kCode, L"31150.5", L"0,31101-31199", false, "not a code the rules know"},
        {R::kCode, L"-1000", L"1,2", false, "not a code the rules know"},
        {R::kPattern, L"300*650", L"\\d+\\*\\d+", false, nullptr},
        {R::kPattern, L"300*", L"\\d+\\*\\d+", false, "not in the field's form"},
        {R::kBarText, L"4C25", nullptr, false, nullptr},
        {R::kBarText, L"C10@100/200(2)", nullptr, false, nullptr},
        {R::kBarText, L"G4C12+N2C14", nullptr, false, nullptr},
        {R::kBarText, L"0", nullptr, false, nullptr},
        {R::kBarText, L"((((", nullptr, false, "not a bar text"},
        {R::kBarText, L"NaN", nullptr, false, "not a bar text"},
        {R::kBarText, L"C10@100/200(", nullptr, false, "not a bar text"},
        {R::kBarText, L"2C", nullptr, false, "not a bar text"},
        // A bar text is read as one first: its numbers are its runs of digits.
        {R::kBarText, L"2E22", nullptr, false, nullptr},
        {R::kBarText, L"4E99999999999", nullptr, false, "out of range"},
        {R::kFormula, L"Hc-bhc+15*d", nullptr, false, nullptr},
        {R::kFormula, L"max(Hn/6,Hc,500)", nullptr, false, nullptr},
        {R::kFormula, L"0.9*基础边长", nullptr, false, nullptr},
        {R::kFormula, L"((((", nullptr, false, "not an arithmetic formula"},
        {R::kFormula, L"Ln/NaN", nullptr, false, "not an arithmetic formula"},
        {R::kFormula, L"Infinity", nullptr, false, "not an arithmetic formula"},
        {R::kFormula, L"GJSL=777,56*d", nullptr, false, "not an arithmetic formula"},
        // A formula is read in the runs' grammar: calls of the rule scripts'
        // own functions and of every function of the engine's Math.
        {R::kFormula, L"ceilCount(Ln/jj)+1", nullptr, false, nullptr},
        {R::kFormula, L"Math.pow(Ln,2)+Math.SQRT2", nullptr, false, nullptr},
        {R::kFormula, L"Math.foo(Ln)", nullptr, false, "not an arithmetic formula"},
        {R::kFormula, L"f(1;2)", nullptr, false, "not an arithmetic formula"},
        {R::kFormulaList, L"0$max(Hn/3,500);0$max(Hn/6,Hc,500)", nullptr, false, nullptr},
        {R::kFormulaList, L"0$0;0$0;", nullptr, false, nullptr},
        {R::kFormulaList, L"0$", nullptr, false, "not a list of code$formula entries"},
        {R::kFormulaList, L"max(1,2)", nullptr, false, "not a list of code$formula entries"},
        {R::kFormulaList, L"0$NaN", nullptr, false, "its formula \"NaN\" is not an arithmetic formula"},
        {R::kTable, kTable, nullptr, false, nullptr},
        {R::kTable, coded.c_str(), nullptr, false, nullptr},
        {R::kTable, L"((((", nullptr, false, "not a data table"},
        {R::kTable, L"<DataSet><Row>", nullptr, false, "not a data table"},
        {R::kTable, good.c_str(), nullptr, false, nullptr},
        // The figure's parameters are a list of parameters, judged as every one is (below).
        {R::kTable, nan.c_str(), nullptr, false, nullptr},
        {R::kTable, figure0.c_str(), nullptr, false, "row 1, th \"0\": not above 0"},
        {R::kTable, code.c_str(), nullptr, false, "row 1, JTFormula \"B;alert(1)\": not an arithmetic formula"},
        // A factor of pi written "∏" after it.
        {R::kTable, pi.c_str(), nullptr, false, nullptr},
        {R::kTable, piFirst.c_str(), nullptr, false, "row 1, JTFormula \"∏B\": not an arithmetic formula"},
    };
    for (const Case& c : cases) {
        const CString problem = R::Problem(c.kind, c.value, c.detail, c.emptyMeans);
        EXPECT_EQ(std::string(c.problem ? c.problem : "(none)"), problem.IsEmpty() ? "(none)" : problem.ToUtf8())
            << CString(c.value).ToUtf8() << " as kind " << c.kind;
    }
}

// A parameter no rule names is read by its declared type.
TEST(FieldCheck, ParametersWithoutARuleReadByTheirType)
{
    struct Case { int type; const wchar_t* value; bool readable; };
    const Case cases[] = {
        {CParm::NUMBER, L"12", true},      {CParm::NUMBER, L"Ln/3", true},  {CParm::NUMBER, L"", true},
        {CParm::NUMBER, L"NaN", false},    {CParm::NUMBER, L"((((", false}, {CParm::NUMBER, L"1e999", false},
        {CParm::TYPE3, L"35*d", true},     {CParm::TYPE3, L"((((", false},  {CParm::TEXT, L"((((", true},
        // A text of a bar is a bar text before it is a number: "2E22" is 2 bars of E22, not 2e22.
        {CParm::TEXT, L"2E22", true},      {CParm::TEXT, L"4e25", true},    {CParm::TEXT, L"C10@1E15", true},
        {CParm::TEXT, L"2E99999999999", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.readable, R::ProblemOfType(CParm(L"x", c.value, CString(), c.type)).IsEmpty())
            << CString(c.value).ToUtf8() << " type " << c.type;
}

// The rule of the narrowest range holds; input fields match without regard to case.
TEST(FieldCheck, RuleOfTheTypeCode)
{
    struct Case { int type; R::Source source; const wchar_t* field; const wchar_t* value; bool readable; };
    const Case cases[] = {
        {613, R::kParameter, L"tblx", L"AT", true},   {613, R::kParameter, L"tblx", L"FT", false},
        {614, R::kParameter, L"tblx", L"FT", true},   {142, R::kParameter, L"PMLX", L"2", true},
        {142, R::kParameter, L"PMLX", L"31102", false}, {311, R::kParameter, L"PMLX", L"31102", true},
        {111, R::kInput, L"a1", L"(1500)", true},     {111, R::kInput, L"A1", L"-50", false},
        {111, R::kInput, L"A1", L"((((", false},      {231, R::kInput, L"JMLX", L"23112", true},
        {231, R::kInput, L"JMLX", L"23113", false},   {413, R::kParameter, L"BZWZ", L"9", false},
        {531, R::kParameter, L"A", L"-1000", false},
        // Post-cast strip rows: the crossing kind and bar kind as the strip matches them.
        {720, R::kInput, L"comtype", L"5", true},     {720, R::kInput, L"comtype", L" 2", false},
        {720, R::kInput, L"comtype", L"6", false},    {720, R::kInput, L"GJLB", L"12", true},
        {720, R::kInput, L"GJLB", L"13", false},      {720, R::kInput, L"gs", L"", true},
        {720, R::kInput, L"gs", L"2.5", false},       {723, R::kInput, L"zzlx", L"-1", true},
        {723, R::kInput, L"zzlx", L"1.5", false},
        // End bends, left ";" right: the length after "$" of each end.
        {901, R::kParameter, L"X_wzcd", L"0$150;0$200", true},  {901, R::kParameter, L"X_wzcd", L"", true},
        {901, R::kParameter, L"X_wzcd", L";0$200", true},       {901, R::kParameter, L"X_wzcd", L"0$;0$200", true},
        // A list of one part, or a part without "$", gives that end no bend.
        {901, R::kParameter, L"X_wzcd", L"a$1.5$x;b$2;c", true}, {901, R::kParameter, L"X_wzcd", L"0$150", true},
        {901, R::kParameter, L"X_wzcd", L"0$150;200", true},    {901, R::kParameter, L"X_wzcd", L"0$x;0$200", false},
        // Lengths written without their codes give no bend; a list of no bend
        // part that holds anything else is no bend list.
        {901, R::kParameter, L"X_wzcd", L"150", true},          {901, R::kParameter, L"X_wzcd", L"150;200", true},
        {901, R::kParameter, L"X_wzcd", L" 150 ; ", true},      {721, R::kParameter, L"X_wzcd", L"150;200", true},
        {901, R::kParameter, L"X_wzcd", L"150;x", false},       {901, R::kParameter, L"X_wzcd", L"150;0$x", false},
        {901, R::kParameter, L"X_wzcd", L"NaN", false},         {713, R::kParameter, L"Sx_wzcd", L"0$150", false},
        // A lone "(" is a free end as "()" is; a storey below ground; wall
        // pieces of 100 or less (empty, 0, negative) are skipped; a support's
        // negative width is a length below 0.
        {111, R::kInput, L"A1", L"(", true},          {111, R::kInput, L"A1", L"(1500", false},
        {111, R::kInput, L"A1", L"-300", false},      {131, R::kInput, L"A4", L"+300(1500)", true},
        {211, R::kInput, L"xh", L"-1", true},
        {313, R::kParameter, L"QIANGCD", L"3000||50|1500|", true},
        {313, R::kParameter, L"QIANGCD", L"3000||-50|1500|", true}, {313, R::kParameter, L"QIANGCD", L"3000|x", false},
        // Bar texts the beam-like members' readers take are theirs to judge.
        {147, R::kParameter, L"stcj", L"2c12", true},   {124, R::kParameter, L"stcj", L"((((", true},
        // They are bar texts before numbers: "2E12" is 2 bars of E12, whose
        // numbers fit, and a count beyond the int range is out of it.
        {142, R::kParameter, L"stcj", L"2E12", true},   {142, R::kParameter, L"xbtcj", L"3e14", true},
        {114, R::kParameter, L"stcj", L"2E22", true},   {142, R::kParameter, L"stcj", L"4E99999999999", false},
        // A count of staggered rows is whole; a parapet height is a number or
        // empty (the area over the width stands in), never a formula its area
        // text would misread; length formulas hold the anchorage and lap names.
        {141, R::kParameter, L"pqgs", L"2", true},       {141, R::kParameter, L"pqgs", L"2.5", false},
        {713, R::kParameter, L"H", L"", true},           {713, R::kParameter, L"H", L" 900 ", true},
        {713, R::kParameter, L"H", L"800+100", false},   {713, R::kParameter, L"H", L" ", true},
        {713, R::kParameter, L"Sp_srcd", L"max(LaE,0.6*La+15*d)+Ll", true},
        {723, R::kParameter, L"YD_mgcd", L"NaN", false}, {148, R::kInput, L"KJLn", L"NaN", false},
        // A wizard wall's end, opening and section kinds are whole numbers: one no
        // table holds takes the general scripts, or its reader says what it loses.
        {311, R::kParameter, L"WDQX", L"31136", true},   {312, R::kParameter, L"PMLX", L"31301", true},
        {311, R::kParameter, L"ZDQX", L"31111", true},   {312, R::kParameter, L"YDQX", L"3.5", false},
        {311, R::kParameter, L"PMLX", L"-1", false},
    };
    for (const Case& c : cases) {
        const R::Rule* rule = R::Find(c.type, c.source, c.field);
        ASSERT_NE(nullptr, rule) << c.type << " " << CString(c.field).ToUtf8();
        EXPECT_EQ(c.readable, R::Problem(rule->kind, c.value, rule->detail, rule->emptyMeans).IsEmpty())
            << c.type << " " << CString(c.field).ToUtf8() << " = " << CString(c.value).ToUtf8();
    }
    // A field no table names, and a parameter of a type the tables leave alone.
    EXPECT_EQ(nullptr, R::Find(111, R::kInput, L"wzsm"));
    EXPECT_EQ(nullptr, R::Find(611, R::kParameter, L"tblx"));
}

// A parameter its rule reads as a number reaches the scripts as one whatever
// type it was stored with; a formula of names, a text and a field read in the
// other method keep theirs. A formula, of a number field or of a formula
// field, reaches them in the engine's reading, whatever its type.
TEST(FieldCheck, NumbersStoredAsTextAreTypedAsNumbers)
{
    struct Case { int comType; R::Method method; const wchar_t* name; const wchar_t* value; const wchar_t* script; };
    const Case cases[] = {
        {411, R::kComponentMethod, L"Lx", L"6000", L"6000"},
        {411, R::kComponentMethod, L"Lx", L"3000+250", L"3000+250"},
        {411, R::kComponentMethod, L"Lx", L"03000 + +0250", L"3000+250"},
        {411, R::kComponentMethod, L"Lx", L"Ln/03", L"\"Ln/3\""},
        {411, R::kComponentMethod, L"DJ3", L"070*d", L"\"70*d\""},
        {411, R::kComponentMethod, L"MG3", L"+4.0e1*d", L"\"4.0e1*d\""},
        {411, R::kComponentMethod, L"MG3", L"040.0*d", L"\"40*d\""},
        {212, R::kComponentMethod, L"xlxcd", L"0$max(Hn/03, 0500);0$0600", L"\"0$max(Hn/3,500);0$600\""},
        {411, R::kComponentMethod, L"DJ3", L"070*d;x()", L"\"070*d;x()\""},
        {411, R::kComponentMethod, L"GJWG", L"011.90| 10 |12", L"\"11.9|10|12\""},
        {411, R::kComponentMethod, L"lkb", L"", L"0"},
        {411, R::kComponentMethod, L"dzzlx", L"1", L"1"},
        {311, R::kComponentMethod, L"ZDQX", L"31112", L"31112"},
        {311, R::kComponentMethod, L"ZDQX", L"", L"\"\""},
        {411, R::kComponentMethod, L"Lx", L"Ln/3", L"\"Ln/3\""},
        {411, R::kComponentMethod, L"TQD", L"C25", L"\"C25\""},
        {411, R::kComponentMethod, L"hxbxbgj", L"10", L"\"10\""},
        {142, R::kComponentMethod, L"b", L"240", L"\"240\""},
        {142, R::kGraphicMethod, L"b", L"240", L"240"},
    };
    for (const Case& c : cases) {
        CParms parms;
        // The caller's own, before the ones read.
        parms.Add(L"fjcd", L"1", CString(), CParm::TEXT);
        parms.Add(c.name, c.value, CString(), CParm::TEXT);
        R::TypeNumbers(c.comType, c.method, parms, 1);
        EXPECT_EQ(CString(c.script), parms.GetParm(c.name)->GetScriptValue())
            << c.comType << " " << CString(c.name).ToUtf8() << " = " << CString(c.value).ToUtf8();
        EXPECT_EQ(CParm::TEXT, parms.GetParm(L"fjcd")->GetType());
    }
}

// A value read otherwise than written is judged as it is read, and named as
// written. An anchorage or lap setting is judged where a bar's grade and
// diameter choose it and it is evaluated, not here.
TEST(FieldCheck, AFormulaReadInTheEnginesReadingIsNamedAsWritten)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    tavrintest::MemoryWizardAccess access(111);
    access.m_parms.Add(L"srcd1", L"035*x", CString(), 1);
    access.m_parms.Add(L"MG3", L"035*x", CString(), 1);
    access.m_parms.Add(L"DJ3", L"070*d", CString(), 1);
    R::TypeNumbers(111, R::kComponentMethod, access.m_parms);
    EXPECT_EQ(CString(L"35*x"), access.m_parms.GetValue(L"srcd1"));
    EXPECT_EQ(CString(L"35*x"), access.m_parms.GetValue(L"MG3"));
    CCalcReport::Instance()->Reset();
    R::CheckComponent(&access);
    std::string told;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told += text.ToUtf8() + "\n";
    EXPECT_NE(std::string::npos, told.find("parameter srcd1 = \"035*x\": not an arithmetic formula\n")) << told;
    EXPECT_EQ(std::string::npos, told.find("MG3")) << told;
    EXPECT_EQ(std::string::npos, told.find("DJ3")) << told;
}

// A condition names another field and the codes it must hold: an empty entry
// stands for an empty or absent value, "!" for codes it must not hold.
TEST(FieldCheck, ConditionsOfAnotherField)
{
    struct Case { const wchar_t* codes; const wchar_t* other; bool holds; };
    const Case cases[] = {
        {L",0", L"", true},       {L",0", L"  ", true},   {L",0", L"0", true},      {L",0", L"7200", false},
        {L"1,2", L"", false},     {L"1,,2", L"", true},   {L"0,", L"", true},       {L"!1,2", L"1", false},
        {L"!1,2", L"3", true},    {L"!1,2", L"", true},   {L"!,0", L"", false},     {L"31101-31199", L"31150", true},
        {L"31101-31199", L"31200", false},
    };
    for (const Case& c : cases) {
        R::Rule rule{100, 199, R::kInput, L"hc", R::kSize, nullptr, false};
        rule.whenField = L"KC";
        rule.whenCodes = c.codes;
        EXPECT_EQ(c.holds, R::Holds(rule, c.other)) << CString(c.codes).ToUtf8() << " of " << CString(c.other).ToUtf8();
    }
}

// A field every component of its type reads is read as empty where the
// component leaves it out; a field read only in the other method, or only
// while another field switches it on, is not read at all.
TEST(FieldCheck, AbsentUnreadAndSwitchedFields)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    auto told = [] {
        std::string text;
        for (const CString& t : CCalcReport::Instance()->GetInputErrorTexts()) text += t.ToUtf8() + "\n";
        return text;
    };
    {
        tavrintest::MemoryWizardAccess stair(613);
        for (const wchar_t* size : {L"ln", L"hs", L"bs", L"h", L"tbkd"}) stair.m_parms.Add(size, L"300", CString(), 2);
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(1, R::CheckComponent(&stair));
        EXPECT_EQ("parameter tblx = \"\": not given, and nothing stands in for it\n", told());
        stair.m_parms.Add(L"tblx", L"BT", CString(), 1);
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(0, R::CheckComponent(&stair)) << told();
    }
    {
        // A span's "hc" stands in for an empty or 0 span length only.
        tavrintest::MemoryWizardAccess beam(111);
        NDataModelDataSet& spans = beam.m_input;
        spans.AddField(L"KC", 15, 0);
        spans.AddField(L"hc", 15, 0);
        const int first = spans.InsertRow(0), second = spans.InsertRow(0);
        spans.SetAsString(L"KC", first, L"7200");
        spans.SetAsString(L"hc", first, L"NaN");
        spans.SetAsString(L"KC", second, L"0");
        spans.SetAsString(L"hc", second, L"NaN");
        CCalcReport::Instance()->Reset();
        R::CheckComponent(&beam);
        const std::string said = told();
        EXPECT_EQ(std::string::npos, said.find("input row 1, hc")) << said;
        EXPECT_NE(std::string::npos, said.find("input row 2, hc = \"NaN\": not a number")) << said;
    }
}

// A value read in several places (a bar text several items read) is one input error.
TEST(FieldCheck, OneValueReportedOnce)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    CCalcReport::Instance()->Reset();
    for (int i = 0; i < 3; ++i) R::Report(R::kParameter, 0, L"kj", L"((((", L"not a bar text of its item's form");
    R::Report(R::kParameter, 0, L"szj", L"((((", L"not a bar text of its item's form");
    EXPECT_EQ(2, CCalcReport::Instance()->GetInputErrorCount());
    EXPECT_EQ(2u, CCalcReport::Instance()->GetInputErrorTexts().size());
}

// One fault, one line: what readers say of a value is said of the value the
// component keeps, where it keeps it, as written, once however many readers,
// rows or reasons find it; another piece at fault is a fault of its own.
TEST(FieldCheck, AFaultIsNamedOnceWhereAndAsTheComponentKeepsIt)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    tavrintest::MemoryWizardAccess access(142, 1, 2);
    access.m_parms.Add(L"xbtcj", L"2B16+2B18/2B20", CString(), 1);
    access.m_parms.Add(L"dj", L"c10@15o", CString(), 1);
    access.m_parms.Add(L"qbzj", L"2C12+2C1O+C1O2", CString(), 1);
    access.m_parms.Add(L"qtgj", L"2c12 + c8@2oo", CString(), 1);
    access.m_parms.Add(L"zdjqj", L"1", CString(), 2)
        ->SetInvalidMsg(L"20001|<DataSet><Row><Col name=\"parmName\">hxjqj</Col><Col name=\"ParmValue\">2C1O</Col>"
                        L"</Row></DataSet>");
    // A post-cast strip's beam crossing keys its Items by the beam's section.
    access.m_parms.Add(L"lhjd", L"1", CString(), 1)
        ->SetInvalidMsg(L"<Hjd><Item k1=\"250\" k2=\"500\"><DataSet><Row><Col name=\"GJValue\">C16</Col></Row></DataSet>"
                        L"</Item><Item k1=\"300\" k2=\"600\"><DataSet><Row><Col name=\"GJValue\">c2@150</Col></Row>"
                        L"</DataSet></Item></Hjd>");
    access.m_shape.Add(L"kxfbj", L"C1O@200", CString(), 1);
    access.m_input.AddField(L"SBYZZGJ", 15, 0);
    access.m_input.SetAsString(L"SBYZZGJ", access.m_input.InsertRow(0), L"");
    const wchar_t* const kP = L"not a bar text of its item's form";
    const std::string p = "not a bar text of its item's form";
    struct Fault
    {
        R::Source source;
        int row;
        const wchar_t* field;
        const wchar_t* value;
        const wchar_t* problem;
    };
    struct Case
    {
        const char* what;
        std::vector<Fault> faults;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a piece a reader held",
         {{R::kParameter, 0, L"xbtcj", L"2B18/2B20", kP}},
         {"parameter xbtcj = \"2B16+2B18/2B20\": " + p + " (in \"2B18/2B20\")"}},
        {"the upper-case text a reader held", {{R::kParameter, 0, L"dj", L"C10@15O", kP}},
         {"parameter dj = \"c10@15o\": " + p}},
        {"a shape parameter a reader took for a parameter", {{R::kParameter, 0, L"kxfbj", L"C1O@200", kP}},
         {"shape parameter kxfbj = \"C1O@200\": " + p}},
        {"rows and reasons of one value",
         {{R::kParameter, 1, L"zdjqj hxjqj", L"2C1O", L"第1行，加强吊筋格式不正确"},
          {R::kParameter, 2, L"zdjqj hxjqj", L"2C1O", L"第2行，加强吊筋格式不正确"},
          {R::kParameter, 0, L"zdjqj hxjqj", L"2C1O", kP}},
         {"parameter zdjqj hxjqj = \"2C1O\": 第1行，加强吊筋格式不正确"}},
        {"two pieces at fault, one of them twice",
         {{R::kParameter, 0, L"qbzj", L"2C1O", kP}, {R::kParameter, 0, L"qbzj", L"C1O2", kP},
          {R::kParameter, 0, L"qbzj", L" 2c1o ", L"another reason"}},
         {"parameter qbzj = \"2C12+2C1O+C1O2\": " + p + " (in \"2C1O\")",
          "parameter qbzj = \"2C12+2C1O+C1O2\": " + p + " (in \"C1O2\")"}},
        {"a piece read upper case, named as written",
         {{R::kParameter, 0, L"qtgj", L"C8@2OO", kP}},
         {"parameter qtgj = \"2c12 + c8@2oo\": " + p + " (in \"c8@2oo\")"}},
        {"the text whole stands for its pieces",
         {{R::kParameter, 0, L"qbzj", L"2C12+2C1O+C1O2", kP}, {R::kParameter, 0, L"qbzj", L"2C1O", kP}},
         {"parameter qbzj = \"2C12+2C1O+C1O2\": " + p}},
        {"a keyed crossing's row, found by its section",
         {{R::kParameter, 0, L"lhjd Item 300*600 row 1, GJValue", L"C2@150", kP}},
         {"parameter lhjd Item 300*600 row 1, GJValue = \"c2@150\": " + p}},
        {"a text read in the place of another",
         {{R::kInput, 1, L"SBKZGJ", L"2C22+2C2O/2C18", L"第1跨，跨中筋格式不正确"}},
         {"input row 1, SBYZZGJ = \"2C22+2C2O/2C18-2C22\": 第1跨，跨中筋格式不正确 (in \"2C22+2C2O/2C18\")"}},
    };
    R::Calculating calculating(&access);
    for (const Case& c : cases) {
        CCalcReport::Instance()->Reset();
        R::ReadInPlaceOf(1, L"sbkzgj", L"SBYZZGJ", L"2C22+2C2O/2C18-2C22");
        for (const Fault& f : c.faults) R::AddFault(f.source, f.row, f.field, f.value, f.problem);
        R::ReadInOwnPlaces();
        std::vector<std::string> lines;
        for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) lines.push_back(text.ToUtf8());
        EXPECT_EQ(c.lines, lines) << c.what;
        EXPECT_EQ(static_cast<int>(c.lines.size()), CCalcReport::Instance()->GetInputErrorCount()) << c.what;
    }

    // The weights' check names a keyed crossing's bar as its reader does: one fault.
    CCalcReport::Instance()->Reset();
    CParms run;
    run.Add(L"JB", L"C", CString(), 1);
    run.Add(L"d", L"2", CString(), 2);
    R::AddUnitWeight(&access, run);
    R::AddFault(R::kParameter, 0, L"lhjd Item 300*600 row 1, GJValue", L"C2@150", kP);
    ASSERT_EQ(1u, CCalcReport::Instance()->GetInputErrorTexts().size());
    EXPECT_EQ("parameter lhjd Item 300*600 row 1, GJValue = \"c2@150\": the project's unit weights (specific_gravity) "
              "have no bar C2: its bars cannot be weighed",
              CCalcReport::Instance()->GetInputErrorTexts()[0].ToUtf8());
}

// Which bars a text writes, as the values that write a bar the unit weights
// lack are found: a count before the grade letter, a prefix letter before the
// count, a spacing or a tail after the diameter are not diameters.
TEST(FieldCheck, TheBarsATextWrites)
{
    const struct {
        const wchar_t* text;
        wchar_t grade;
        double diameter;
        bool writes;
    } cases[] = {
        {L"2C2 2", L'C', 2, true},        {L"2C22", L'C', 2, false},     {L"2C22", L'C', 22, true},
        {L"C10@150", L'C', 10, true},     {L"C10@150", L'C', 150, false}, {L"G4C12", L'G', 4, false},
        {L"G4C12", L'C', 12, true},       {L"N2C16+2C18/2C20", L'C', 20, true}, {L"A6.5@200", L'A', 6.5, true},
        {L"A6.5@200", L'A', 6, false},    {L"c8@200(2)", L'C', 8, true}, {L"4C25+2C20", L'C', 25, true},
        {L"C30", L'C', 3, false},         {L"LC12", L'C', 12, false},    {L"", L'C', 12, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.writes, R::WritesBar(c.text, c.grade, c.diameter))
            << CString(c.text).ToUtf8() << " " << static_cast<char>(c.grade) << c.diameter;
}

// A bar the unit weights lack (no table holds C2 or C99) is named by every
// value that writes it, a table after a section's code included, or by its
// group's name where no value does; the run gets no weight.
TEST(FieldCheck, ABarWithoutAUnitWeightIsNamedWhereItIsWritten)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    tavrintest::MemoryWizardAccess access(111);
    access.m_parms.Add(L"stcj", L"2C2 2", CString(), 1);
    access.m_parms.Add(L"jmlxnr",
                       L"002|<DataSet><Row><Col name=\"parmName\">HLFJJ</Col><Col name=\"ParmValue\">C2@200</Col>"
                       L"</Row></DataSet>",
                       CString(), 1);
    access.m_parms.Add(L"xbtcj", L"2C22", CString(), 1);
    CCalcReport::Instance()->Reset();
    for (const wchar_t* d : {L"2", L"99"}) {
        CParms run;
        run.Add(L"JB", L"C", CString(), 1);
        run.Add(L"d", d, CString(), 2);
        run.Add(L"GJLB", L"1.上通长筋 1", CString(), 1);
        R::AddUnitWeight(&access, run);
        EXPECT_EQ(CString(), run.GetValue(L"GJBZ"));
    }
    std::string told;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told += text.ToUtf8() + "\n";
    EXPECT_EQ("parameter stcj = \"2C2 2\": the project's unit weights (specific_gravity) have no bar C2: its bars "
              "cannot be weighed\n"
              "parameter jmlxnr HLFJJ = \"C2@200\": the project's unit weights (specific_gravity) have no bar C2: its "
              "bars cannot be weighed\n"
              "bar 1.上通长筋 1: the project's unit weights (specific_gravity) have no bar C99: its bars cannot be "
              "weighed\n",
              told);
}

// The entries of a list of parameters kept inside a value, at any depth, are
// read as the type the list declares for them, or as numbers where it declares
// none: a number is a dimension (above 0), a formula names what the run knows,
// a text is the notation's. Each is named with its way down.
TEST(FieldCheck, EntriesOfListsInsideValuesReadAsDimensions)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    auto entry = [](const wchar_t* name, const wchar_t* value, const wchar_t* type) {
        return std::wstring(L"<Row>") + (type ? std::wstring(L"<Col name=\"DataType\">") + type + L"</Col>" : L"") +
               L"<Col name=\"parmName\">" + name + L"</Col><Col name=\"ParmValue\">" + value + L"</Col></Row>";
    };
    const std::wstring head = L"<DataSet><Field name=\"DataType\" type=\"3\"/><Field name=\"parmName\"/>"
                              L"<Field name=\"ParmValue\"/>";
    const std::wstring typed = head + entry(L"b1", L"NaN", L"2") + entry(L"b2", L"0", L"2") +
                               entry(L"h1", L"-5", L"2") + entry(L"h2", L"abc", L"2") + entry(L"h3", L"b1+hc", L"2") +
                               entry(L"h4", L"200", L"2") + entry(L"kj3", L"((((", L"1") + entry(L"lj1", L"A6@200", L"1") +
                               L"</DataSet>";
    // A list without types, as a figure's parameters inside a table's row.
    std::wstring figure = head + entry(L"B", L"-5", nullptr) + entry(L"L", L"La+15*d", nullptr) +
                          entry(L"gj", L"C8@200", nullptr) + entry(L"H", L"((((", nullptr) + L"</DataSet>";
    for (const auto& [from, to] : {std::pair<const wchar_t*, const wchar_t*>{L"&", L"&amp;"}, {L"<", L"&lt;"}, {L">", L"&gt;"}})
        for (size_t at = figure.find(from); at != std::wstring::npos; at = figure.find(from, at + wcslen(to)))
            figure.replace(at, wcslen(from), to);
    const std::wstring rows = L"<DataSet><Field name=\"th\"/><Field name=\"JTParms\"/><Row><Col name=\"th\">1</Col>"
                              L"<Col name=\"JTParms\">" + figure + L"</Col></Row></DataSet>";
    tavrintest::MemoryWizardAccess access(999);
    access.m_parms.Add(L"hc", L"300", CString(), 2);
    access.m_parms.Add(L"zdjqj", L"1", CString(), 2);
    access.m_parms.GetParm(L"zdjqj")->SetInvalidMsg((L"20001|" + typed).c_str());
    access.m_parms.Add(L"bars", rows.c_str(), CString(), 1);
    CCalcReport::Instance()->Reset();
    EXPECT_EQ(6, R::CheckComponent(&access));
    std::string told;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told += text.ToUtf8() + "\n";
    EXPECT_EQ("parameter zdjqj b1 = \"NaN\": not a number\n"
              "parameter zdjqj b2 = \"0\": not above 0\n"
              "parameter zdjqj h1 = \"-5\": not above 0\n"
              "parameter zdjqj h2 = \"abc\": not a number\n"
              "parameter bars row 1, JTParms B = \"-5\": not above 0\n"
              "parameter bars row 1, JTParms H = \"((((\": not a number\n",
              told);
}

// The wizard's drawing-parameter rows hold one parameter each, read by its
// rule or its data type; a bar text is its item's to judge.
TEST(FieldCheck, DrawingRowsReadAsTheParametersTheyHold)
{
    tavrintest::ScratchFolder folder("tavrin-field-check");
    tavrintest::WorkingFolder here(folder.str());
    tavrintest::MemoryWizardAccess access(241);
    access.AddDrawing({{L"ntk", L"NaN", 2}, {L"zb", L"400", 2}, {L"ntms", L"3", 2}, {L"kj1", L"((((", 1},
                       {L"note", L"((((", 1}, {L"ntc", L"Ln/2", 2}});
    access.m_parms.Add(L"TQD", L"C30", CString(), 1);
    CCalcReport::Instance()->Reset();
    EXPECT_EQ(2, R::CheckComponent(&access));
    std::string told;
    for (const CString& text : CCalcReport::Instance()->GetInputErrorTexts()) told += text.ToUtf8() + "\n";
    EXPECT_EQ("input row 1, ntk = \"NaN\": not a number\n"
              "input row 3, ntms = \"3\": not a code the rules know\n",
              told);
    EXPECT_NE(std::string::npos, folder.Read("error_analyse.log").find("第1行，ntk的值不可用：NaN"));
}

} // namespace
