// The beam-like member handler (haunch, ring beam, lintel, pile-cap beam,
// foundation tie beam, folded beams) and the minor-component handler: the
// items each type tries, the parameters they prepare, their conditions, and
// the demo lintel GL1 end to end against rows worked out by hand.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/CScriptControl.h"
#include "support/RecordingBiz.h"
#include "tavrin/CCalcReport.h"
#include "wizard/CXDF_LianBiz.h"
#include "wizard/CXDF_OtherBiz.h"
#include "wizard/WizardFixture.h"
#include "platform/mfc/NumberText.h"

using tavrintest::MemoryWizardAccess;
using tavrintest::RecordingBizOf;
using wizardtest::U;

namespace {

// Records, beside each run, the index number its row would take.
template <class Base>
class IndexingBiz : public RecordingBizOf<Base>
{
public:
    int ImpMacro(CParms& parms, const CString& script, const CString& name) override
    {
        indexes.push_back(U(name) + " " + std::to_string(this->GetNextRowIndex(name)));
        return RecordingBizOf<Base>::ImpMacro(parms, script, name);
    }
    std::vector<std::string> indexes;
};

typedef IndexingBiz<CXDF_LianBiz> RecordingLian;
typedef RecordingBizOf<CXDF_OtherBiz> RecordingOther;

typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Inputs;

class WizardLianTest : public wizardtest::WizardFixture
{
protected:
    template <class Biz>
    int Run(Biz& biz, MemoryWizardAccess& access, const Inputs& inputs)
    {
        for (const auto& in : inputs) access.m_parms.Add(in.first, in.second, CString(), 1);
        biz.SetDataAccess(&access);
        biz.Prepare();
        return biz.CalcByType();
    }
    // "name=value" of a working parameter, "name=-" when there is none.
    static std::string Look(CXDF_Biz& biz, const char* name)
    {
        const CParm* p = biz.GetWorkParms().GetParm(CString(Utf8ToWide(name)));
        return std::string(name) + "=" + (p ? U(p->GetParmValue()) : "-");
    }
    // The names run, one "name xN" per run of equal names.
    template <class Biz>
    static std::vector<std::string> Names(const Biz& biz)
    {
        std::vector<std::string> out;
        int n = 0;
        for (size_t i = 0; i < biz.runs.size(); ++i) {
            ++n;
            if (i + 1 == biz.runs.size() || biz.runs[i + 1].name != biz.runs[i].name) {
                out.push_back(U(biz.runs[i].name) + " x" + std::to_string(n));
                n = 0;
            }
        }
        return out;
    }
};

// Every bar code the two handlers read, so each type's first item runs.
const Inputs kAllBars = {
    {L"szj", L"2C12"},  {L"zxj", L"2C12"},  {L"xzj", L"2C12"},  {L"jyzj", L"2C12"}, {L"sbj", L"2C12"},
    {L"xbj", L"2C12"},  {L"stcj", L"2C12"}, {L"ytcj", L"C10@150"}, {L"zj", L"C10@150"}, {L"zj1", L"C10@150"},
    {L"fj", L"C10@150"}, {L"j1", L"2A6"},   {L"slj", L"C10@150"},
};

TEST_F(WizardLianTest, DispatchByTypeCode)
{
    struct Case { int type; int result; const char* first; };
    const Case lian[] = {
        {114, 1, "折梁\\上部贯通筋1.js"},       {124, 1, "折梁\\上部贯通筋1.js"},
        {133, 1, "基础梁加腋\\标注方法1\\加腋纵筋1.js"}, {141, 1, "圈梁\\上部纵筋1.js"},
        {142, 1, "过梁\\剖面类型一\\上部纵筋.js"}, {143, 1, "承台梁\\上部钢筋.js"},
        {144, 1, "基础连梁\\上部筋02.js"},      {134, 0, ""},
        {145, 0, ""},
    };
    for (const Case& c : lian) {
        MemoryWizardAccess access(c.type);
        RecordingLian biz;
        EXPECT_EQ(c.result, Run(biz, access, kAllBars)) << c.type;
        EXPECT_EQ(c.first, biz.runs.empty() ? "" : U(biz.runs[0].script)) << c.type;
    }
    const Case other[] = {
        {711, 1, "阳台\\阳台长跨筋.js"},   {712, 1, "雨篷\\主筋1.js"},        {713, 1, "栏板\\类型一主筋.js"},
        {714, 1, "压顶\\主筋.js"},         {715, 1, "檐沟\\主筋1.js"},        {716, 1, "外墙线脚\\负筋.js"},
        {717, 1, "女儿墙\\主筋1.js"},      {718, 1, "拉结筋\\1号钢筋.js"},    {719, 1, "飘窗\\受力筋.js"},
        {710, 0, ""},                      {720, 0, ""},
    };
    for (const Case& c : other) {
        MemoryWizardAccess access(c.type);
        RecordingOther biz;
        EXPECT_EQ(c.result, Run(biz, access, kAllBars)) << c.type;
        EXPECT_EQ(c.first, biz.runs.empty() ? "" : U(biz.runs[0].script)) << c.type;
    }
}

const wchar_t kPierXml[] = L"14406|<DataSet><Row><Col name=\"parmName\">zdk</Col><Col name=\"ParmValue\">800</Col>"
                           L"<Col name=\"DataType\">2</Col></Row><Row><Col name=\"parmName\">zdg</Col>"
                           L"<Col name=\"ParmValue\">600</Col><Col name=\"DataType\">2</Col></Row></DataSet>";

TEST_F(WizardLianTest, DerivedParameters)
{
    struct Case
    {
        int type;
        Inputs inputs;
        std::vector<std::string> expected;
        const wchar_t* pierXml; // the invalid-message text of ZDPJ, when it has one
    };
    const Case cases[] = {
        // D: the larger diameter of the top and bottom bars, 0 without either.
        {142, {{L"szj", L"2C16"}, {L"zxj", L"3C20"}}, {"D=20"}, nullptr},
        {142, {{L"szj", L"2C25"}, {L"zxj", L"3C20"}}, {"D=25"}, nullptr},
        {142, {{L"szj", L"2C16"}, {L"zxj", L"3C16"}}, {"D=16"}, nullptr},
        {142, {}, {"D=0"}, nullptr},
        // A text that does not parse counts as no bar; a diameter beyond the int range saturates.
        {142, {{L"szj", L"2C99999999999"}, {L"zxj", L"xyz"}}, {"D=2147483647"}, nullptr},
        {141, {{L"yj", L"abc"}}, {"ps=0"}, nullptr},
        {141, {{L"szj", L"2C16"}, {L"xzj", L"2C18"}, {L"yj", L"G4C12"}}, {"D=18", "ps=4"}, nullptr},
        {141, {{L"yj", L"0"}}, {"D=0", "ps=0"}, nullptr},
        {141, {}, {"ps=0"}, nullptr},
        // Sections of exactly two parts; others add nothing, and parts are passed as they stand.
        {133, {{L"zjm", L"400*600"}}, {"jmk=400", "jmg=600"}, nullptr},
        {133, {{L"zjm", L"400"}}, {"jmk=-", "jmg=-"}, nullptr},
        {133, {{L"zjm", L"400*600*2"}}, {"jmk=-", "jmg=-"}, nullptr},
        {133, {{L"zjm", L"*"}}, {"jmk=-", "jmg=-"}, nullptr},
        {133, {{L"zjm", L"a*600"}}, {"jmk=a", "jmg=600"}, nullptr},
        {133, {}, {"jmk=-", "jmg=-"}, nullptr},
        // Pier parameters only for section type 14406, from ZDPJ's XML.
        {144, {{L"PMLX", L"14406"}, {L"ZDPJ", L"1"}}, {"zdk=800", "zdg=600", "gzjgs=-"}, kPierXml},
        {144, {{L"PMLX", L"14405"}, {L"ZDPJ", L"1"}}, {"zdk=-", "zdg=-"}, kPierXml},
        {144, {{L"PMLX", L"14406"}}, {"zdk=-"}, nullptr},
        {144, {{L"PMLX", L"14406"}, {L"ZDPJ", L"1"}}, {"zdk=-"}, L"14406|<DataSet><Row>"},
        {144, {{L"PMLX", L"14406"}, {L"ZDPJ", L"1"}}, {"zdk=-"}, L""},
        {144, {{L"yj", L"G4C12"}, {L"lj", L"A6@400"}}, {"gzjgs=4"}, nullptr},
        {144, {{L"yj", L"0"}, {L"lj", L"A6@400"}}, {"gzjgs=-"}, nullptr},
        // Pile-cap beam ties: the side-bar count and the stirrup count, (2100 - 100) / 200 + 1.
        {143, {{L"gzj", L"G4C12"}, {L"kj", L"A8@200(2)"}, {L"Ln", L"2100"}}, {"yjgs=4", "kjgs=11"}, nullptr},
        {143, {{L"gzj", L"G4C12"}}, {"yjgs=-", "kjgs=-"}, nullptr},
        {143, {{L"gzj", L"G4C12"}, {L"kj", L"A8@0(2)"}, {L"Ln", L"2100"}}, {"yjgs=-", "kjgs=-"}, nullptr},
        {143, {{L"kj", L"A8@200(2)"}, {L"Ln", L"2100"}}, {"yjgs=-", "kjgs=-"}, nullptr},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        for (const auto& in : c.inputs) access.m_parms.Add(in.first, in.second, CString(), 1);
        if (c.pierXml) access.m_parms.GetParm(L"ZDPJ")->SetInvalidMsg(c.pierXml);
        RecordingLian biz;
        EXPECT_EQ(1, Run(biz, access, {}));
        for (const std::string& e : c.expected)
            EXPECT_EQ(e, Look(biz, e.substr(0, e.find('=')).c_str())) << c.type << " " << ::testing::PrintToString(c.expected);
    }

    // Captions and types of what the preparations add.
    struct Added { int type; Inputs inputs; const wchar_t* name; const char* caption; int parmType; };
    const Added added[] = {
        {142, {{L"szj", L"2C16"}}, L"D", "箍筋计算用大D", 2},
        {141, {}, L"ps", "排数", 2},
        {133, {{L"zjm", L"400*600"}}, L"jmk", "截面宽", 2},
        {133, {{L"zjm", L"400*600"}}, L"jmg", "截面高", 2},
        {144, {{L"yj", L"G4C12"}}, L"gzjgs", "拉筋根数", 2},
        {144, {{L"gzmg", L"35*d"}}, L"gzmg", "", 1},
        {143, {{L"gzj", L"G4C12"}, {L"kj", L"A8@200(2)"}, {L"Ln", L"2100"}}, L"kjgs", "", 2},
    };
    for (const Added& a : added) {
        MemoryWizardAccess access(a.type);
        RecordingLian biz;
        Run(biz, access, a.inputs);
        const CParm* p = biz.GetWorkParms().GetParm(a.name);
        ASSERT_TRUE(p) << U(a.name);
        EXPECT_EQ(a.caption, U(p->GetCaption())) << U(a.name);
        EXPECT_EQ(a.parmType, p->GetType()) << U(a.name);
    }
    MemoryWizardAccess access(144);
    access.m_parms.Add(L"PMLX", L"14406", CString(), 1);
    access.m_parms.Add(L"ZDPJ", L"1", CString(), 1)->SetInvalidMsg(kPierXml);
    RecordingLian pier;
    Run(pier, access, {});
    EXPECT_EQ("柱墩图形参数", U(pier.GetWorkParms().GetParm(L"zdk")->GetCaption()));
}

TEST_F(WizardLianTest, ConditionsOfTheItems)
{
    struct Case { int type; Inputs inputs; std::vector<std::string> names; };
    const Case cases[] = {
        // A lintel without stirrups: no stirrup, tie or additional-bar item in either section type.
        {142, {{L"szj", L"2C12"}, {L"zxj", L"3C14"}}, {"上部纵筋 x1", "下部纵筋 x1", "上部纵筋 x1", "下部纵筋 x1"}},
        {142, {{L"szj", L"2C12"}, {L"kj", L"A6@200"}},
         {"上部纵筋 x1", "箍筋 x1", "拉筋 x1", "附加筋 x2", "上部纵筋 x1", "箍筋 x1", "拉筋 x1", "附加筋 x2"}},
        // Ring-beam ties only with waist bars.
        {141, {{L"lj", L"A6@400"}, {L"KJ", L"A6@200"}}, {"箍筋 x3", "附加筋 x2"}},
        {141, {{L"lj", L"A6@400"}, {L"yj", L"0"}}, {}},
        {141, {{L"lj", L"A6@400"}, {L"yj", L"G2C12"}}, {"构造筋 x1", "扭筋 x1", "拉筋 x1"}},
        // Tie-beam ties with the waist-bar count; the pier items run whatever the section.
        {144, {{L"lj", L"A6@400"}, {L"zkj", L"A8@100"}, {L"zzj", L"8C16"}}, {"柱墩箍筋 x1", "柱墩纵筋 x1"}},
        {144, {{L"lj", L"A6@400"}, {L"yj", L"G2C12"}}, {"侧面纵筋 x2", "拉筋 x1"}},
        // Pile-cap beam: no stirrups, no ties. Its side bars take no prefix.
        {143, {{L"gzj", L"4C12"}, {L"lj", L"A6@400"}}, {"侧面纵筋 x1"}},
        {143, {{L"gzj", L"G4C12"}, {L"lj", L"A6@400"}}, {}},
        // Folded beam ties only with waist bars.
        {124, {{L"lj", L"A6@400"}, {L"jtj", L"2C16"}, {L"yj", L"0"}}, {"角托钢筋 x1"}},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        RecordingLian biz;
        Run(biz, access, c.inputs);
        EXPECT_EQ(c.names, Names(biz)) << c.type << " " << ::testing::PrintToString(c.names);
    }

    // Both rows items of a ring beam see every waist bar, a leading "N" marked as torsion.
    MemoryWizardAccess access(141);
    RecordingLian biz;
    Run(biz, access, {{L"yj", L"G2C12+N2C14"}});
    std::vector<std::string> seen;
    for (const auto& r : biz.runs) seen.push_back(U(r.script) + " " + r.Get(L"d") + " " + r.Get(L"isNJ"));
    EXPECT_EQ((std::vector<std::string>{"圈梁\\构造筋.js 12 0", "圈梁\\构造筋.js 14 1", "圈梁\\扭筋.js 12 0",
                                        "圈梁\\扭筋.js 14 1"}),
              seen);
    // The pier stirrup's script list names one script twice.
    MemoryWizardAccess pier(144);
    RecordingLian tie;
    Run(tie, pier, {{L"zkj", L"A8@100"}});
    ASSERT_EQ(1u, tie.runs.size());
    EXPECT_EQ("基础连梁\\箍筋14407.js|基础连梁\\箍筋14407.js", U(tie.runs[0].script));
}

// A bar text that makes no row, stirrup or bar cell (no form its step reads;
// lower case reads as upper case) would count no bar:
// it is reported with its parameter, once however many steps read it.
TEST_F(WizardLianTest, BarTextsNoStepReadsAreReported)
{
    struct Case { int type; const wchar_t* code; const wchar_t* text; const char* said; } cases[] = {
        {143, L"kj", L"A8@100(2)", ""},
        {143, L"kj", L"0", ""},
        {143, L"kj", L"a8@100(2)", ""},
        {143, L"kj", L"A8@1OO(2)", "parameter kj = \"A8@1OO(2)\": not a bar text of its item's form"},
        {144, L"gj", L"A8@100/200(2)", ""},
        {144, L"gj", L"A10@100(4)+A8@200(2)",
         "parameter gj = \"A10@100(4)+A8@200(2)\": not a bar text of its item's form"},
        {124, L"KJ", L"((((", "parameter KJ = \"((((\": not a bar text of its item's form"},
        {124, L"fjkj", L"NaN", "parameter fjkj = \"NaN\": not a bar text of its item's form"},
        // Multi-row bars: a text of neither form, an item the support-bar cells do not read.
        {144, L"sbj", L"((((", "parameter sbj = \"((((\": not a bar text of its item's form"},
        {144, L"sbj", L"4C25/2C22", ""},
        {124, L"zspj", L"((((", "parameter zspj = \"((((\": not a bar text of its item's form"},
        {124, L"zspj", L"2C25+C22", "parameter zspj = \"2C25+C22\": not a bar text of its item's form"},
        {124, L"zspj", L"2C25+2C22/2C20", ""},
        {124, L"yj", L"g4c12", "parameter yj = \"g4c12\": not a bar text of its item's form"},
        // Stirrups of neither a count nor a spacing give none to count; a count alone is handed on.
        {142, L"kj", L"A8", "parameter kj = \"A8\": not a bar text of its item's form: its item counts its bars "
                            "from a count or a spacing, and the text gives neither"},
        {142, L"kj", L"10A8", ""},
        {141, L"KJ", L"a8", "parameter KJ = \"a8\": not a bar text of its item's form: its item counts its bars "
                            "from a count or a spacing, and the text gives neither"},
        {143, L"kj", L"A8", "parameter kj = \"A8\": not a bar text of its item's form"},
        {144, L"gj", L"A8", "parameter gj = \"A8\": not a bar text of its item's form"},
        {144, L"gj", L"10A8", ""},
        {124, L"KJ", L" a8 ", "parameter KJ = \" a8 \": not a bar text of its item's form: its item counts its "
                              "bars from a count or a spacing, and the text gives neither"},
        // Zones no count script of the folded beam takes.
        {124, L"KJ", L"10A8@100", "parameter KJ = \"10A8@100\": not a bar text of its item's form: no count rule "
                                  "of its item takes the zones this text gives"},
        {124, L"KJ", L"10A8@100/200(2)", ""},
        {124, L"fjkj", L"A8", "parameter fjkj = \"A8\": not a bar text of its item's form: its item counts its "
                              "bars from a count or a spacing, and the text gives neither"},
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(c.type);
        RecordingLian biz;
        CCalcReport::Instance()->Reset();
        Run(biz, access, {{c.code, c.text}});
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        EXPECT_EQ(c.said, said.empty() ? std::string() : U(said[0])) << U(c.text);
        EXPECT_EQ(*c.said ? 1 : 0, CCalcReport::Instance()->GetInputErrorCount()) << U(c.text);
    }
}

TEST_F(WizardLianTest, FoldedBeamPreparation)
{
    MemoryWizardAccess access(114);
    const Inputs inputs = {
        {L"JM", L"300*700"},     {L"sbzmcd", L"Hc+15*d+Hcz"}, {L"xbzmcd", L"12*d"}, {L"srcd1", L"Ln/3"},
        {L"srcd2", L"Ln/4"},     {L"sbwzsccd", L"100"},      {L"jcmg", L"35*d"},   {L"jtmg", L"40*d"},
        {L"kjjmcd", L"kjjmcd = KZDJ == 1 ? Math.max(2 * Hb, 500) : Math.max(1.5 * Hb, 500);"},
        {L"KZDJ", L"2"},         {L"yj", L"N4C16"},          {L"xpj", L"2C20"},    {L"zspj", L"2C25"},
        {L"yspj", L"2C25"},      {L"tail", L"1"},
    };
    for (const auto& in : inputs) access.m_parms.Add(in.first, in.second, CString(), 1);
    CXDF_LianBiz biz;
    biz.SetDataAccess(&access);
    biz.Prepare();
    EXPECT_EQ(1, biz.PrepareFoldedBeam());
    CParms& work = biz.GetWorkParms();
    struct Row { const wchar_t* name; const char* value; const char* caption; int type; };
    const Row rows[] = {
        {L"MGZ", "0", "锚固值", 2},
        {L"Bb", "300", "截面宽", 2},
        {L"Hb", "700", "截面高", 2},
        {L"sbzmcd1", "(zzzck+zzyck)+15*d+Hcz", "上部直锚长度左", 4},
        {L"sbzmcd2", "(yzzck+yzyck)+15*d+Hcz", "上部直锚长度右", 2},
        {L"sbzmcd", "Hc+15*d+Hcz", "", 1},
        {L"xbzmcd1", "12*d", "下部直锚长度左", 2},
        {L"xbzmcd2", "12*d", "下部直锚长度右", 2},
        {L"xbzmcd", "12*d", "", 1},
        {L"Ln", "Lnz+Lny", "净跨长", 4},
        {L"srcd1", "Ln/3", "", 2},
        {L"srcd2", "Ln/4", "", 2},
        {L"jcmg", "35*d", "", 4},
        {L"jtmg", "40*d", "", 4},
        {L"kjjmcd", "1050", "", 2}, // max(1.5 * 700, 500)
        {L"ps", "4", "排数", 2},
        {L"LIANGType", "0", "非框架梁折梁标记", 2},
        {L"D", "25", "箍筋计算用大D", 2},
    };
    for (const Row& r : rows) {
        const CParm* p = work.GetParm(r.name);
        ASSERT_TRUE(p) << U(r.name);
        EXPECT_EQ(r.value, U(p->GetParmValue())) << U(r.name);
        EXPECT_EQ(r.caption, U(p->GetCaption())) << U(r.name);
        EXPECT_EQ(r.type, p->GetType()) << U(r.name);
    }
    EXPECT_EQ(0, work.GetParm(L"MGZ")->GetSortIndex());
    // The moved parameters end the list, then what the later steps add.
    std::vector<std::string> tail;
    for (int i = work.GetCount() - 6; i < work.GetCount(); ++i) tail.push_back(U(work.GetAt(i)->GetParmName()));
    EXPECT_EQ((std::vector<std::string>{"srcd1", "srcd2", "sbwzsccd", "ps", "LIANGType", "D"}), tail);

    // A beam that carries LIANGType keeps it; a JM without two parts adds no Bb.
    MemoryWizardAccess marked(124);
    marked.m_parms.Add(L"LIANGType", L"1", CString(), 2);
    marked.m_parms.Add(L"JM", L"300", CString(), 1);
    CXDF_LianBiz other;
    other.SetDataAccess(&marked);
    other.Prepare();
    other.PrepareFoldedBeam();
    EXPECT_EQ("1", U(other.GetWorkParms().GetValue(L"LIANGType")));
    EXPECT_EQ(1, wizardtest::CountOf(other.GetWorkParms(), L"LIANGType"));
    EXPECT_EQ(nullptr, other.GetWorkParms().GetParm(L"Bb"));
    EXPECT_EQ("0", U(other.GetWorkParms().GetValue(L"ps")));
    EXPECT_EQ("0", U(other.GetWorkParms().GetValue(L"D")));
}

TEST_F(WizardLianTest, DenseZoneLength)
{
    CScriptControl::SetTimeLimit(0.5);
    struct Case { const wchar_t* formula; const char* length; const char* unread = ""; };
    const Case cases[] = {
        {L"kjjmcd = Math.max(1.5 * Hb, 500);", "1050"},
        // A function of the shared scripts, as a run has it: hook135(700) is 11.9 * 700.
        {L"kjjmcd = hook135(Hb);", "8330"},
        {L"kjjmcd = Hb / 3;", "233"},          // 233.33...: the integer part
        {L"kjjmcd = -300.7;", "-300"},
        {L"kjjmcd = '1e3';", "1000"},     // a number's text read whole
        // No number, and none read from its leading digits: noted, which stops the component.
        {L"kjjmcd = 'abc';", "0", "abc"},
        {L"kjjmcd = '16abc';", "0", "16abc"},
        {L"kjjmcd = 1e12;", "2147483647"},     // held to the int range
        // A statement that does not work out gives no length, and is named as written.
        {L"kjjmcd = nosuch * 2;", "", "kjjmcd = nosuch * 2;"},   // a name that does not exist
        {L"throw new Error('x');", "", "throw new Error('x');"},
        {L"kjjmcd = (", "", "kjjmcd = ("},
        {L"while (true) {}", "", "while (true) {}"},              // stopped at the time limit
    };
    for (const Case& c : cases) {
        MemoryWizardAccess access(114);
        access.m_parms.Add(L"JM", L"300*700", CString(), 1);
        access.m_parms.Add(L"KZDJ", L"2", CString(), 2);
        access.m_parms.Add(L"kjjmcd", c.formula, CString(), 1);
        access.m_parms.Add(L"xpj", L"2C20", CString(), 1);
        RecordingLian biz;
        numbertext::TakeUnread();
        Run(biz, access, {});
        EXPECT_EQ(c.length, U(biz.GetWorkParms().GetValue(L"kjjmcd"))) << U(c.formula);
        std::string unread;
        for (const numbertext::Unread& u : numbertext::TakeUnread())
            if (u.what == L"kjjmcd") unread = U(CString(u.text.c_str()));
        EXPECT_EQ(c.unread, unread) << U(c.formula);
        // The calculation goes on.
        EXPECT_FALSE(biz.runs.empty()) << U(c.formula);
    }
    CScriptControl::SetTimeLimit(-1); // back to the settings file
}

TEST_F(WizardLianTest, FoldedBeamItemsAndIndexes)
{
    const Inputs bars = {{L"stcj", L"2C25"}, {L"xpj", L"2C20"}, {L"yj", L"N2C16"}, {L"lj", L"A6@400"},
                         {L"dj", L"2C18#250"}, {L"jtj", L"2C16"}};
    MemoryWizardAccess access(114);
    RecordingLian biz;
    Run(biz, access, bars);
    EXPECT_EQ((std::vector<std::string>{"上部贯通筋 1001", "上部贯通筋 1002", "左下部钢筋 6001", "左下部钢筋 6002",
                                        "右下部钢筋 7001", "右下部钢筋 7002", "扭筋 17001", "扭筋 17002",
                                        "扭筋 17003", "扭筋 17004", "吊筋 15001", "角托钢筋 14001", "拉筋 16001"}),
              biz.indexes);
    EXPECT_EQ("折梁\\左扭筋2.js", U(biz.runs[6].script));
    EXPECT_EQ("1", biz.runs[6].Get(L"isNJ"));

    // 124 never tries the second through-bar script.
    MemoryWizardAccess other(124);
    RecordingLian folded;
    Run(folded, other, bars);
    ASSERT_EQ(biz.runs.size() - 1, folded.runs.size());
    for (const auto& r : folded.runs) EXPECT_NE("折梁\\上部贯通筋2.js", U(r.script));

    // The support and waist bars go through the cells, then the stirrups, after the items.
    MemoryWizardAccess full(114);
    RecordingLian all;
    Run(all, full, {{L"stcj", L"2C25"}, {L"zspj", L"4C25"}, {L"yspj", L"4C25"}, {L"yj", L"G4C12"},
                    {L"KJ", L"A8@100/200(2)"}, {L"JM", L"300*700"}});
    std::vector<std::string> kinds;
    for (const auto& r : all.runs) {
        const std::string name = U(r.name);
        const std::string kind = name.find("支座负筋") != std::string::npos ? "support"
                                 : name.find("构造筋") != std::string::npos ? "waist"
                                 : name.find("箍筋") != std::string::npos   ? "stirrup"
                                                                           : name;
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
    }
    EXPECT_EQ((std::vector<std::string>{"上部贯通筋", "扭筋", "support", "waist", "stirrup"}), kinds)
        << ::testing::PrintToString(all.Sequence());
}

TEST_F(WizardLianTest, CanopySupportBars)
{
    struct Case { Inputs bars; const char* name; };
    const Case cases[] = {
        {{{L"fj1", L"C10@200"}, {L"fj2", L"C10@200"}}, "fj2"}, // a tie takes the new name
        {{{L"fj1", L"C12@200"}, {L"fj2", L"C10@200"}}, "fj1"},
        {{{L"fj1", L"C10@200"}, {L"fj2", L"C12@200"}}, "fj2"},
        {{{L"fj1", L"C10@200"}, {L"fj2", L"C10@200"}, {L"fj3", L"C10@200"}, {L"hxdj", L"C10@200"}}, "fj2"},
        {{{L"fj1", L"C10@200"}, {L"hxdj", L"C12@200"}, {L"fbj", L"C12@200"}}, "hxdj"}, // later ties keep it
        {{{L"fj2", L"C10@200"}, {L"fbj", L"C12@200"}}, "fbj"},
        {{{L"fj1", L"C12@200"}, {L"zxdj", L"B14@200"}}, "fj1"}, // grade first
        {{}, "fj2"},
    };
    for (const Case& c : cases) {
        CParms parms;
        for (const auto& b : c.bars) parms.Add(b.first, b.second);
        EXPECT_EQ(c.name, U(CXDF_OtherBiz::GetLargestBarName(parms))) << ::testing::PrintToString(c.name);
    }

    // Without any candidate the support bars are skipped, their count items still run.
    MemoryWizardAccess access(712);
    RecordingOther biz;
    Run(biz, access, {{L"zj", L"C10@150"}, {L"CJ", L"C8"}});
    EXPECT_EQ((std::vector<std::string>{"主筋 x6", "撑筋 x3"}), Names(biz));
    EXPECT_EQ("雨篷\\撑筋根数1.js", U(biz.runs[6].script));
    // With one, the support bars take its bar.
    MemoryWizardAccess withBar(712);
    RecordingOther supported;
    Run(supported, withBar, {{L"fj1", L"C12@150"}, {L"fbj", L"A6@200"}});
    std::vector<std::string> support;
    for (const auto& r : supported.runs)
        if (r.name == L"撑筋") support.push_back(U(r.script) + " " + r.Get(L"d"));
    EXPECT_EQ((std::vector<std::string>{"雨篷\\撑筋1.js 12", "雨篷\\撑筋2.js 12", "雨篷\\撑筋3.js 12"}), support);
}

TEST_F(WizardLianTest, MinorComponentSteps)
{
    // The parapet wall's anchorage: MGZ "0" first in sort order, mg a formula.
    MemoryWizardAccess wall(717);
    wall.m_parms.Add(L"mg", L"35*d", CString(), 1);
    CXDF_OtherBiz parapet;
    parapet.SetDataAccess(&wall);
    parapet.Prepare();
    parapet.AddAnchorageParm();
    const CParm* mgz = parapet.GetWorkParms().GetParm(L"MGZ");
    EXPECT_EQ("0", U(mgz->GetParmValue()));
    EXPECT_EQ("锚固值", U(mgz->GetCaption()));
    EXPECT_EQ(2, mgz->GetType());
    EXPECT_EQ(0, mgz->GetSortIndex());
    EXPECT_EQ(4, parapet.GetWorkParms().GetParm(L"mg")->GetType());

    // The canopy's manual support bars join the list, mgz last.
    MemoryWizardAccess canopy(712);
    canopy.m_parms.Add(L"mgz", L"30*d", CString(), 1);
    canopy.m_parms.Add(L"CJGFJS", L"2", CString(), 1)
        ->SetInvalidMsg(L"x|<DataSet><Row><Col name=\"parmName\">cjsl</Col><Col name=\"ParmValue\">4</Col>"
                        L"<Col name=\"DataType\">2</Col></Row></DataSet>");
    canopy.m_parms.Add(L"tail", L"1", CString(), 1);
    CXDF_OtherBiz manual;
    manual.SetDataAccess(&canopy);
    manual.Prepare();
    manual.PrepareManualSupportBars();
    CParms& work = manual.GetWorkParms();
    EXPECT_EQ("mgz", U(work.GetAt(work.GetCount() - 1)->GetParmName()));
    EXPECT_EQ("4", U(work.GetValue(L"cjsl")));

    // Balcony side panels: the strengthening the balcony has written.
    struct Balcony { const wchar_t* top; const wchar_t* bottom; std::vector<std::string> names; };
    const Balcony balconies[] = {
        {L"C8@200", L"", {"顶部加强筋 x1", "两侧栏板顶部加强筋 x1"}},
        {L"", L"C8@200", {"底部加强筋 x1", "两侧栏板底部加强筋 x1"}},
        {L"0", L"0", {}},
        {L"C8@200", L"C10@200", {"顶部加强筋 x1", "底部加强筋 x1", "两侧栏板顶部加强筋 x1", "两侧栏板底部加强筋 x1"}},
    };
    for (const Balcony& b : balconies) {
        MemoryWizardAccess access(711);
        RecordingOther biz;
        Run(biz, access, {{L"dbjqj", b.top}, {L"djj", b.bottom}});
        EXPECT_EQ(b.names, Names(biz)) << U(b.top) << "/" << U(b.bottom);
    }

    // Items per chain with every bar of the member given.
    struct Chain { int type; Inputs bars; size_t items; };
    const Chain chains[] = {
        {711, {{L"ytcj", L"C8"}, {L"ytdj", L"C8"}, {L"dbjqj", L"C8"}, {L"djj", L"C8"}, {L"zj1", L"C8"},
               {L"zj2", L"C8"}, {L"fbj", L"C8"}}, 16},
        {712, {{L"zj", L"C8"}, {L"fbj", L"C8"}, {L"dbj", L"C8"}, {L"dbfbj", L"C8"}, {L"fj1", L"C8"},
               {L"fj2", L"C8"}, {L"fj3", L"C8"}, {L"fj4", L"C8"}, {L"hxdj", L"C8"}, {L"zxdj", L"C8"},
               {L"CJ", L"C8"}}, 44},
        {713, {{L"zj", L"C8"}, {L"zj1", L"C8"}, {L"zj2", L"C8"}, {L"fbj", L"C8"}}, 7},
        {714, {{L"zj", L"C8"}, {L"ydsbj", L"C8"}, {L"ydxbj", L"C8"}, {L"fbj", L"C8"}, {L"ydgj", L"C8@200"}}, 7},
        {715, {{L"zj", L"C8"}, {L"ydj", L"C8"}, {L"fbj", L"C8"}}, 6},
        {716, {{L"fj", L"C8"}, {L"fj1", L"C8"}, {L"fj2", L"C8"}, {L"fj3", L"C8"}, {L"fbj", L"C8"}}, 6},
        {717, {{L"zj", L"C8"}, {L"zj1", L"C8"}, {L"zj2", L"C8"}, {L"zj3", L"C8"}, {L"ydj", L"C8"},
               {L"ybj", L"C8"}, {L"fbj", L"C8"}}, 18},
        {718, {{L"j1", L"2A6"}, {L"j2", L"2A6"}, {L"j3", L"2A6"}}, 25},
        {719, {{L"slj", L"C8"}, {L"fbj", L"C8"}}, 2},
    };
    for (const Chain& c : chains) {
        MemoryWizardAccess access(c.type);
        RecordingOther biz;
        Run(biz, access, c.bars);
        EXPECT_EQ(c.items, biz.runs.size()) << c.type;
    }
}

} // namespace
