// The calculation-context base: input rows, rule settings, lap forms, counters,
// index numbers, formulas and the substitution of parameter expressions.
#include "FrameFixture.h"

#include <utility>

#include "beam/ResultRows.h"
#include "frame/CBizDataAccess_Com.h"
#include "frame/ContextHelpers.h"
#include "tavrin/CCalcReport.h"

using namespace frametest;

namespace {

// A context whose parameter list can be given, for the lap-form table.
class CListContext : public CTestContext
{
public:
    CParms* GetParms(const int* row) override { return m_pList ? m_pList : CTestContext::GetParms(row); }
    CParms* m_pList = nullptr;
};

// Result rows whose set the test switches between calls.
class CSwitchedResults : public beamtest::ResultRows
{
public:
    NDataModelDataSet* GetResultDataSet() override { return m_pResult; }
    NDataModelDataSet* m_pResult = nullptr;
};

} // namespace

TEST_F(FrameTest, ContextReadsInputRowsAndRuleSettings)
{
    CBizDataAccess_Com access(57, 111);
    CTestContext ctx;
    EXPECT_EQ(111, ctx.Attach(&access));
    ctx.Init();
    EXPECT_EQ(3, ctx.GetRowCount());
    EXPECT_EQ(CString(L"6000"), ctx.GetValue(0, L"kc"));
    EXPECT_EQ(CString(L"0"), ctx.GetValue(-1, L"kh"));
    EXPECT_EQ(CString(L"0"), ctx.GetValue(3, L"kh"));
    EXPECT_EQ(CString(L"0"), ctx.GetValue(0, L"no_such_field"));
    // A field of the family's layout the project leaves out is empty, not "0".
    EXPECT_EQ(CString(L""), ctx.GetValue(0, L"cljj"));
    EXPECT_EQ(4, ctx.GetRowXh(1));
    EXPECT_EQ(2, ctx.GetGJJSGZ());
    EXPECT_EQ(3, ctx.GetGJ_rule());
    EXPECT_EQ(CString(L"10"), ctx.GetGJWG());
    EXPECT_EQ(CString(L"6.25"), ctx.GetZJWG());
    // The floor's lap forms for the type: one ";" between entries, none after the last.
    EXPECT_EQ(CString(L"6-12$2;14-25$3"), ctx.GetLapFormTable());

    CParms rules;
    for (const wchar_t* name : {L"GJJSGZ", L"GJWG", L"ZJWG", L"GJ_rule"}) rules.Add(name, L"");
    ctx.SetRuleParms(rules);
    EXPECT_EQ(CString(L"2"), rules.GetValue(L"GJJSGZ"));
    EXPECT_EQ(CString(L"10"), rules.GetValue(L"GJWG"));
    EXPECT_EQ(CString(L"6.25"), rules.GetValue(L"ZJWG"));
    EXPECT_EQ(CString(L"3"), rules.GetValue(L"GJ_rule"));
}

TEST_F(FrameTest, LapFormTableFromTheListOrTheFloor)
{
    CBizDataAccess_Com access(57, 111);
    CListContext ctx;
    ctx.Attach(&access);

    NDataModelDataSet own;
    own.AddField(L"ZJFW", 15, 0);
    own.AddField(L"Value", 15, 0);
    const int r = own.InsertRow(0);
    own.SetAsString(L"ZJFW", r, L"6-40");
    own.SetAsString(L"Value", r, L"+2");
    CString xml;
    own.SaveDataSetXMLBuf(xml);
    CParms list;
    list.Add(L"DJXS", xml);
    ctx.m_pList = &list;
    // A form is a number, handed on in its one text.
    EXPECT_EQ(CString(L"6-40$2"), ctx.BuildLapFormTable(nullptr));

    // A form that is no number would reach the rule scripts as code: it is
    // named where the component keeps it, and its entry gives nothing.
    const int other = own.InsertRow(0);
    own.SetAsString(L"ZJFW", other, L"6-40");
    own.SetAsString(L"Value", other, L"机械连接");
    own.SaveDataSetXMLBuf(xml);
    list.SetValue(L"DJXS", xml);
    CCalcReport::Instance()->Reset();
    EXPECT_EQ(CString(L"6-40$2"), ctx.BuildLapFormTable(nullptr));
    ASSERT_EQ(1, CCalcReport::Instance()->GetInputErrorCount());
    EXPECT_NE(std::string::npos, CCalcReport::Instance()->GetInputErrorTexts()[0].ToUtf8().find("机械连接"));
    CCalcReport::Instance()->Reset();

    // Blanks alone are no form, as an empty one: the entry gives none, and
    // the diameter takes form 1, never a blank handed on as a form.
    NDataModelDataSet blank;
    blank.AddField(L"ZJFW", 15, 0);
    blank.AddField(L"Value", 15, 0);
    const int only = blank.InsertRow(0);
    blank.SetAsString(L"ZJFW", only, L"6-40");
    blank.SetAsString(L"Value", only, L" \x3000");
    blank.SaveDataSetXMLBuf(xml);
    list.SetValue(L"DJXS", xml);
    EXPECT_EQ(CString(L"6-40$"), ctx.BuildLapFormTable(nullptr));
    EXPECT_EQ(0, CCalcReport::Instance()->GetInputErrorCount());
    tavrin::LapFormCache cache;
    EXPECT_EQ(CString(L"1"), tavrin::LookupLapForm(ctx.GetLapFormTable(), 20.0, cache));

    // Empty in the list: the floor of the row's "floorId" decides; floor 6 has none.
    CParms empty;
    ctx.m_pList = &empty;
    EXPECT_EQ(CString(L"6-12$2;14-25$3"), ctx.BuildLapFormTable(nullptr));
    NDataModelDataSet* input = access.GetInputDataSet();
    input->AddField(L"floorId", 3, 0);
    input->SetAsInteger(L"floorId", 1, 6);
    const int row = 0;
    EXPECT_EQ(CString(L""), ctx.BuildLapFormTable(&row));
    EXPECT_EQ(CString(L""), ctx.GetLapFormTable());
}

TEST_F(FrameTest, CountersIndexNumbersAndCombinedTypes)
{
    CBizDataAccess_Com access(57, 111);
    CTestContext ctx;
    ctx.Attach(&access);
    NDataModelDataSet* work = ctx.GetWorkDataSet();
    work->AddField(L"kzj", 3, 32);
    work->SetAsInteger(L"kzj", work->InsertRow(0), 1);
    EXPECT_EQ(1, ctx.GetWorkInt(0, L"kzj"));
    ctx.SetWorkInt(0, L"kzj", 5);
    EXPECT_EQ(5, ctx.GetWorkInt(L"kzj", 0));
    ctx.SetWorkInt(L"kzj", 0, 6);
    EXPECT_EQ(6, ctx.GetWorkInt(0, L"kzj"));
    ctx.SetWorkInt(1, L"kzj", 9); // outside: nothing
    EXPECT_EQ(0, ctx.GetWorkInt(1, L"kzj"));
    EXPECT_EQ(0, ctx.GetWorkInt(-1, L"kzj"));
    EXPECT_EQ(1, work->GetRowCount());

    CParms parms;
    ctx.BuildIndexParms(2, 7, 1, parms);
    ASSERT_EQ(3, parms.GetCount());
    const wchar_t* names[] = {L"INDEX1", L"INDEX2", L"INDEX0"};
    const wchar_t* values[] = {L"7", L"3", L"30701"};
    const wchar_t* captions[] = {L"钢筋类别索引", L"跨号/层号索引", L"序号"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CString(names[i]), parms.GetAt(i)->GetParmName());
        EXPECT_EQ(CString(values[i]), parms.GetAt(i)->GetParmValue());
        EXPECT_EQ(CString(captions[i]), parms.GetAt(i)->GetCaption());
        EXPECT_EQ(1, parms.GetAt(i)->GetType());
    }

    EXPECT_EQ(2, ctx.GetCombinedType(4));
    EXPECT_EQ(1, ctx.GetCombinedType(5));
    EXPECT_EQ(CString(L"2*3"), ctx.GetCombinedType(CString(L"6")));
    EXPECT_EQ(CString(L"1*1"), ctx.GetCombinedType(CString(L"4 ")));
    EXPECT_EQ(CString(L"L+Z"), ctx.GetJTFormula(L"2"));
    EXPECT_EQ(CString(L""), ctx.GetJTFormula(L"99"));
}

TEST(ContextFormulas, ConvertFormula)
{
    const wchar_t* cases[][2] = {
        {L"max(LaE,Ln)*5%", L"Math.max(MGZ,bzjc)*5/100.00"},
        {L"Math.max(La,1)", L"Math.max(MGZ,1)"},
        {L"LaE(La)+La", L"MGZ+La"},
        {L"min(La,300)", L"Math.min(MGZ,300)"},
        {L"15*d", L"15*d"},
    };
    for (const auto& c : cases) EXPECT_EQ(CString(c[1]), CBizContext::ConvertFormula(c[0])) << CString(c[0]).ToUtf8();
}

TEST(ContextFormulas, SubstituteParmExpressions)
{
    CTestContext ctx;
    CParms in;
    in.Add(L"cd", L"1200", L"", 2);
    CParm flag(L"ctpzgj", L"2", L"", 2);
    flag.SetInsertExpress(L"$parm=$value;");
    in.Add(flag);
    in.Add(L"d", L"25", L"", 2);
    CString script = L"a=1;\r\n//$ctpzgj$\r\n//$missing$\r\nb=//$cd$;//$ctpzgj$";
    EXPECT_EQ(1, ctx.SubstituteParmExpressions(script, in));
    EXPECT_EQ(CString(L"a=1;\r\nctpzgj=2;\r\n//$missing$\r\nb=1200;ctpzgj=2;"), script);
    EXPECT_EQ(CString(L"cd"), in.GetAt(in.GetCount() - 1)->GetParmName());
}

TEST(ContextFormulas, ResultParametersInOrder)
{
    CTestContext ctx;
    CParms out;
    ctx.BuildResultParms(out);
    const char* names[] = {"GJLB", "JB", "d", "GJSL", "GJJT", "expression", "jtgs", "jtgs1", "DJ", "cd", "GJ_weight",
                           "gsms", "CDEXPRESSION", "gjth", "GJ_LENGTH", "countExpression", "g_DWeight", "wg",
                           "INDEX0", "INDEX1", "INDEX2"};
    ASSERT_EQ(21, out.GetCount());
    for (int i = 0; i < 21; ++i) EXPECT_EQ(CString(names[i]), out.GetAt(i)->GetParmName()) << i;
    EXPECT_EQ(CString(L"0"), out.GetValue(L"jtgs"));
    EXPECT_EQ(CString(L"搭接"), out.GetParm(L"DJ")->GetCaption());
    EXPECT_EQ(1, out.GetParm(L"DJ")->GetType());
    EXPECT_EQ(2, out.GetParm(L"cd")->GetType());
}

TEST(ContextRows, EveryValueLandsInItsColumnWhateverTheSetsLayout)
{
    // Result column, the list and name it comes from ("in"/"out"), the value.
    struct Value { const wchar_t* column; bool fromIn; const wchar_t* name; const wchar_t* value; };
    const Value values[] = {
        {L"GJLB", false, L"GJLB", L"1.箍筋"}, {L"GJJB", false, L"JB", L"C"}, {L"ZJ", false, L"d", L"10"},
        {L"GS", false, L"GJSL", L"4"}, {L"JSGS", false, L"expression", L"2*(B+H)"}, {L"JTGS", false, L"jtgs", L"1"},
        {L"DJ", false, L"DJ", L"35*d"}, {L"CD", false, L"cd", L"1600"}, {L"ZZ", false, L"GJ_weight", L"3.95"},
        {L"GSMS", false, L"gsms", L"ceil(kc/200)+1"}, {L"TH", false, L"gjth", L"195"}, {L"JT", false, L"gjth", L"195"},
        {L"WG", false, L"wg", L"10d"}, {L"GJLX", true, L"GJLX", L"普通钢筋"}, {L"TQD", true, L"TQD", L"C30"},
        {L"INDEX0", false, L"INDEX0", L"10701"}, {L"INDEX1", false, L"INDEX1", L"7"},
        {L"INDEX2", false, L"INDEX2", L"1"}, {L"DJXS", true, L"DJXS", L"2"},
    };
    CParms in, out;
    for (const Value& v : values)
        if (!(v.fromIn ? in : out).GetParm(v.name)) (v.fromIn ? in : out).Add(v.name, v.value, L"", 1);
    // The given diagram texts, the fixed result type, the error type and floors.
    const Value fixed[] = {{L"JTParms", false, L"", L"<parms/>"}, {L"JTFormula", false, L"", L"2*(B+H)+2*LW"},
                           {L"resulttype", false, L"", L"0"}, {L"errortype", false, L"", L"0"},
                           {L"cc", false, L"", L"5"}, {L"ccAmount", false, L"", L"3"}};

    NDataModelDataSet inOrder;
    for (const Value& v : values) inOrder.AddField(v.column, 15, 0);
    for (const Value& v : fixed) inOrder.AddField(v.column, 15, 0);
    NDataModelDataSet reversed;
    reversed.AddField(L"remark", 15, 0);
    for (int c = inOrder.GetFieldCount() - 1; c >= 0; --c) reversed.AddField(inOrder.GetFieldName(c), 15, 0);
    NDataModelDataSet copy(inOrder);
    NDataModelDataSet widened(inOrder);
    widened.AddField(L"late", 15, 0);
    NDataModelDataSet narrow;   // lacks "DJ" and "cc"
    for (int c = 0; c < inOrder.GetFieldCount(); ++c)
        if (inOrder.GetFieldName(c) != L"DJ" && inOrder.GetFieldName(c) != L"cc")
            narrow.AddField(inOrder.GetFieldName(c), 15, 0);

    CSwitchedResults access;
    CTestContext ctx;
    ctx.Attach(&access);
    for (NDataModelDataSet* set : {&inOrder, &reversed, &copy, &inOrder, &narrow, &widened, &reversed, &copy}) {
        access.m_pResult = set;
        const int row = ctx.WriteResultRow(in, out, 5, 3, 0, L"<parms/>", L"2*(B+H)+2*LW");
        ASSERT_EQ(row, set->GetRowCount());
        auto check = [&](const wchar_t* column, const wchar_t* value) {
            const bool held = set->GetColNum(column) >= 0;
            EXPECT_EQ(set->GetAsString(column, row), held ? CString(value) : CString())
                << CString(column).ToUtf8() << " of a set of " << set->GetFieldCount() << " fields";
        };
        for (const Value& v : values) check(v.column, v.value);
        for (const Value& v : fixed) check(v.column, v.value);
        for (const wchar_t* other : {L"remark", L"late"}) check(other, L"");
    }
}

TEST(ContextRows, ValuesAreTheOnesALookupByNameFinds)
{
    // Lists with a history: names given twice, a parameter renamed to a read
    // name after a decoy of it, one renamed away, names removed, a name in
    // another case; short lists and long ones (which lookups search by index).
    const wchar_t* read[] = {L"GJLB", L"JB", L"d", L"GJSL", L"expression", L"jtgs", L"DJ", L"cd", L"GJ_weight",
                             L"gsms", L"gjth", L"wg", L"INDEX0", L"INDEX1", L"INDEX2", L"GJLX", L"TQD", L"DJXS"};
    for (int filler : {0, 40, 300}) {
        CParms in, out;
        for (CParms* list : {&in, &out}) {
            for (int i = 0; i < filler; ++i) list->Add(L"x" + IntToCString(i), L"1");
            int n = 0;
            for (const wchar_t* name : read) list->Add(name, L"early" + IntToCString(++n));
            list->GetParm(L"JB")->SetParmName(L"JB_old");     // JB now missing
            list->Add(L"cd", L"2400");                         // cd given again: the later counts
            list->Add(L"tmp", L"renamed-gjth")->SetParmName(L"gjth");
            list->Add(L"gjlb", L"lower case");                 // another name
            list->Remove(L"INDEX2");
            list->Add(L"GJSL", L"7");
            list->Add(L"d", L"12");
            list->Add(L"GJ_weight", L"3.5");
        }
        NDataModelDataSet set;
        for (const wchar_t* column : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS",
                                      L"TH", L"WG", L"INDEX0", L"INDEX1", L"INDEX2", L"GJLX", L"TQD", L"DJXS",
                                      L"errortype"})
            set.AddField(column, 15, 0);
        CSwitchedResults access;
        access.m_pResult = &set;
        CTestContext ctx;
        ctx.Attach(&access);
        const int row = ctx.WriteResultRow(in, out, 1, 1, CBizContext::RowKeepAll, L"<parms/>", L"L");
        ASSERT_EQ(1, row) << filler;
        const wchar_t* columns[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS",
                                    L"TH", L"WG", L"INDEX0", L"INDEX1", L"INDEX2", L"GJLX", L"TQD", L"DJXS"};
        for (size_t i = 0; i < std::size(read); ++i) {
            const CParms& from = i >= 15 ? in : out;
            EXPECT_EQ(from.GetValue(read[i]), set.GetAsString(columns[i], row))
                << CString(read[i]).ToUtf8() << " after " << filler;
        }
        EXPECT_EQ(tavrin::ErrorTypeOf(0, out), set.GetAsString(L"errortype", row)) << filler;

        // The group alone, a name given twice included.
        const tavrin::ParmNameGroup group = {L"cd", L"gjth", L"JB", L"JB_old", L"cd", L"gjlb", L"none", L"x3"};
        const wchar_t* names[] = {L"cd", L"gjth", L"JB", L"JB_old", L"cd", L"gjlb", L"none", L"x3"};
        const CParm* found[std::size(names)];
        group.Find(out, found);
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(out.GetParm(names[i]), found[i]) << CString(names[i]).ToUtf8() << " after " << filler;
    }
}

// One reading of a lap-form entry wherever it is read: a range is two whole
// numbers joined by "-", low ≤ high, blanks at its ends aside; a form a whole
// number, in its one text. What does not read is named by the table reader
// and never taken for a nearby range or form.
TEST(LapFormEntry, RangesAndFormsReadWhole)
{
    struct Range
    {
        const wchar_t* text;
        bool reads;
        int lo, hi;
    };
    const Range ranges[] = {
        {L"16-40", true, 16, 40},       {L" 6-14\x3000", true, 6, 14}, {L"16-16", true, 16, 16},
        {L"16~40", false, 0, 0},        {L"16－40", false, 0, 0},      {L"40-16", false, 0, 0},
        {L"16abc-40", false, 0, 0},     {L"16-40abc", false, 0, 0},    {L"25.5-40", false, 0, 0},
        {L"16 -40", false, 0, 0},       {L"16-", false, 0, 0},         {L"-40", false, 0, 0},
        {L"16,40", false, 0, 0},        {L"", false, 0, 0},            {L"16-99999999999", false, 0, 0},
    };
    for (const Range& r : ranges) {
        int lo = -1, hi = -1;
        EXPECT_EQ(r.reads, tavrin::ReadLapRange(r.text, lo, hi)) << CString(r.text).ToUtf8();
        if (r.reads) {
            EXPECT_EQ(std::make_pair(r.lo, r.hi), std::make_pair(lo, hi)) << CString(r.text).ToUtf8();
        }
    }
    struct Form
    {
        const wchar_t* text;
        bool reads;
        const wchar_t* form;   // read: its one text; else what it is not
    };
    const Form forms[] = {
        {L"4", true, L"4"},          {L"+4", true, L"4"},      {L"4e0", true, L"4"}, {L"4.0", true, L"4"},
        {L" \x3000", true, L""},     {L"4.5", false, L"a lap form is a whole number"},
        {L"0x10", false, L"not a number"}, {L"4abc", false, L"not a number"}, {L"Infinity", false, L"not a number"},
    };
    for (const Form& f : forms) {
        CString form = L"x", problem;
        EXPECT_EQ(f.reads, tavrin::ReadLapForm(f.text, form, problem)) << CString(f.text).ToUtf8();
        EXPECT_EQ(CString(f.form), f.reads ? form : problem) << CString(f.text).ToUtf8();
    }
    // A table's text skips an entry that does not read, in every family's lookup.
    tavrin::LapFormCache cache;
    EXPECT_EQ(CString(L"1"), tavrin::LookupLapForm(L"40-16$4;16abc-40$5", 20.0, cache));
}
