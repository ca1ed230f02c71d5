// The irregular raft: its check, scripts, end lengths, net-length test and
// parameter list in both methods.
#include "irregular/CPF_YIXING_FJAnalyse.h"
#include "irregular/CPF_YIXING_FJRegularExp.h"
#include "irregular/IrregularFixture.h"
#include "frame/CFieldCheck.h"
#include "macro/CMacroImpManager.h"
#include "tavrin/CCalcReport.h"
#include "platform/mfc/NumberText.h"

using namespace irregulartest;

namespace {

class RaftTest : public IrregularFixture
{
protected:
    // Runs the raft analysis over one row; the analysis is kept for its list.
    int Run(CBizDataAccess* access, Fields row)
    {
        AddRow(access, row);
        m_ctx = Context(access);
        ClearMacroLog();
        return m_analyse.Analyse(m_ctx.get());
    }

    std::unique_ptr<CBizContext_PF_YIXING> m_ctx;
    CPF_YIXING_FJAnalyse m_analyse;
};

// The raft cell of item on row 0.
std::unique_ptr<CPF_YIXING_FJAnalyse::CYIXING_FJMatrix> RaftCell(const wchar_t* item)
{
    std::unique_ptr<CPF_YIXING_FJAnalyse::CYIXING_FJMatrix> m(new CPF_YIXING_FJAnalyse::CYIXING_FJMatrix);
    m->AddItem(0, 0, item);
    return m;
}

CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell* First(CPF_YIXING_FJAnalyse::CYIXING_FJMatrix& m)
{
    return static_cast<CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell*>(m.GetAt(0));
}

int IndexOf(const CParms& list, const wchar_t* name)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i)->GetParmName() == name) return i;
    return -1;
}

} // namespace

TEST_F(RaftTest, Check)
{
    struct Case
    {
        const wchar_t* text;
        int passes;
    } cases[] = {{L"C12@150", 1}, {L"C12-150*200", 1}, {L"10C12", 1}, {L"", 1}, {L"C12@150/200", 0}, {L"0", 0}};
    for (const Case& c : cases) {
        auto access = Component(5631, 563);
        AddRow(access.get(), {{L"gjxx", c.text}});
        auto ctx = Context(access.get());
        CPF_YIXING_FJRegularExp parser(ctx.get());
        EXPECT_EQ(c.passes, parser.Check(0)) << U(c.text);
    }
    auto m = RaftCell(L"C12-150*200");
    EXPECT_EQ(150, m->GetAt(0)->GetSpacing());
    EXPECT_EQ(200, m->GetAt(0)->GetSpacing2()); // the ties' "jj2"
    EXPECT_NE(nullptr, dynamic_cast<CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell*>(m->GetAt(0)));

    auto access = Component(5631, 563);
    EXPECT_EQ(0, Run(access.get(), {{L"gjxx", L"0"}, {L"gjlb", L"20"}}));
    EXPECT_EQ("第1跨，钢筋格式不正确", U(m_analyse.m_strErrorInfo));
}

TEST_F(RaftTest, ScriptsByCategoryAndMethod)
{
    struct Case
    {
        bool graphic;
        const wchar_t* category;
        const wchar_t* dbgzbh;
        const wchar_t* bzjc;
        const char* key;
        const char* said = nullptr; // the field and code reported as taken by no rule
    } cases[] = {
        {false, L"12", L"385", L"3000", "向导法宏\\异形筏基\\贯通纵筋2.js"},
        {false, L"13", L"383", L"3000", "向导法宏\\异形筏基\\无外伸梁板式筏形基础\\顶部贯通纵筋.js"},
        // An end construction no rule takes would lose the bar: said, not run.
        {false, L"11", L"3", L"3000", nullptr, "input row 1, dbgzbh = \"3\""},
        {false, L"11", L"x", L"3000", nullptr, "input row 1, dbgzbh = \"x\""},
        // None given keeps the check's verdict.
        {false, L"11", L"", L"3000", "向导法宏\\"},
        {false, L"11", L"0", L"3000", "向导法宏\\"},
        // A category the raft has no rule for (the slab's).
        {false, L"1", L"387", L"3000", nullptr, "input row 1, gjlb = \"1\""},
        {true, L"11", L"387", L"0", nullptr},
        {true, L"11", L"387", L"根据计算设置", nullptr},
        {true, L"11", L"387", L" 根据计算设置 ", nullptr},
        {true, L"11", L"387", L"3000", "图形法钢筋\\筏基\\筏板底筋.js|筏基\\筏板底筋图号.js"},
        {false, L"7", L"", L"3000", "向导法宏\\异形筏基\\分布筋.js"},
        {true, L"18", L"", L"3000", "图形法钢筋\\筏基\\筏板中层筋.js||筏基\\筏板中层筋图号.js"},
        {true, L"21", L"", L"3000", "图形法钢筋\\异形筏基\\底部非贯通纵筋.js"},
    };
    for (const Case& c : cases) {
        auto access = c.graphic ? Graphic(5631, 1) : Component(5631, 563);
        m_analyse.m_bParamsBuilt = 0;
        CCalcReport::Instance()->Reset();
        EXPECT_EQ(1, Run(access.get(), {{L"gjxx", L"C12@150"}, {L"gjlb", c.category}, {L"dbgzbh", c.dbgzbh},
                                        {L"bzjc", c.bzjc}, {L"fbfw", L"1000"}}));
        // The words that leave the net length to the calculation are a length of 0, never a number unread.
        for (const numbertext::Unread& u : numbertext::TakeUnread()) EXPECT_NE(L"bzjc", u.what) << U(c.category);
        const std::vector<CString>& errors = CCalcReport::Instance()->GetInputErrorTexts();
        if (c.said) {
            ASSERT_EQ(1u, errors.size()) << U(c.category);
            EXPECT_EQ(std::string(c.said) + ": " + CString(CFieldCheck::kNoRule).ToUtf8(), errors[0].ToUtf8());
        } else {
            EXPECT_TRUE(errors.empty()) << U(c.category);
        }
        const std::vector<std::string> keys = Keys();
        if (!c.key) {
            EXPECT_TRUE(keys.empty()) << U(c.category);
            continue;
        }
        ASSERT_EQ(1u, keys.size()) << U(c.category);
        EXPECT_EQ(c.key, keys[0]) << U(c.category);
    }
}

TEST_F(RaftTest, ChairsByMethod)
{
    auto component = Component(5631, 563);
    AddParm(component.get(), L"CJGFJS", L"2", CString(), 1);
    Run(component.get(), {{L"gjxx", L"C12@150"}, {L"gjlb", L"8"}, {L"fbfw", L"1000"}});
    EXPECT_EQ(std::vector<std::string>({"向导法宏\\异形筏基\\撑筋根数.js"}), Keys());

    CParms host;
    host.Add(L"cjlx", L"1", CString(), 1);
    auto graphic = Graphic(5631, 1, host);
    CPF_YIXING_FJAnalyse fresh;
    AddRow(graphic.get(), {{L"gjxx", L"5C12"}, {L"gjlb", L"8"}, {L"fbfw", L"1000"}, {L"gs", L"9"}});
    auto ctx = Context(graphic.get());
    ClearMacroLog();
    fresh.Analyse(ctx.get());
    EXPECT_EQ(std::vector<std::string>({"图形法钢筋\\筏基\\撑筋根数.js"}), Keys());
    EXPECT_EQ("5", U(fresh.m_parms.GetValue(L"GJSL"))); // the chairs' own count
}

TEST_F(RaftTest, ColumnStripBarsNeedRoomForTheCovers)
{
    struct Case
    {
        bool graphic;
        const wchar_t* right; // "dbgzbh2"
        const wchar_t* cover;
        bool runs;
    } cases[] = {
        // Both ends "3" (empty end constructions): 300 - 2*150 = 0 runs, 300 - 320 does not.
        {false, L"", L"150", true}, {false, L"", L"160", false},
        // One end "3": 300 - 160 > 0.
        {false, L"13", L"160", true},
        {true, L"", L"150", true},  {true, L"", L"160", false},
    };
    for (const Case& c : cases) {
        CParms host;
        host.Add(L"bhc", c.cover, CString(), 2);
        auto access = c.graphic ? Graphic(5631, 1, host) : Component(5631, 563);
        if (!c.graphic) AddParm(access.get(), L"bhc", c.cover);
        CPF_YIXING_FJAnalyse analyse;
        AddRow(access.get(), {{L"gjxx", L"C12@150"}, {L"gjlb", L"24"}, {L"dbgzbh", L""}, {L"dbgzbh2", c.right},
                              {L"bzjc", L"300"}, {L"fbfw", L"1000"}});
        auto ctx = Context(access.get());
        ClearMacroLog();
        analyse.Analyse(ctx.get());
        EXPECT_EQ(c.runs ? 1u : 0u, Keys().size()) << c.graphic << " " << U(c.right) << " " << U(c.cover);
    }
}

TEST_F(RaftTest, EndLengthsOfTheEndTypes)
{
    struct Case
    {
        const wchar_t* left;
        const wchar_t* right;
        const char* zmsrcd;
        const char* ymsrcd;
        const char* msrcd;
    } cases[] = {
        {L"13", L"1", "z2", "y1", "z2"},
        {L"13", L"13", "z2", "y2", "y2"},
        {L"1", L"1", "z1", "y1", "z1"},
    };
    for (const Case& c : cases) {
        auto access = Component(5631, 563);
        for (const auto& p : {std::make_pair(L"zmsrcd1", L"z1"), std::make_pair(L"zmsrcd2", L"z2"),
                              std::make_pair(L"ymsrcd1", L"y1"), std::make_pair(L"ymsrcd2", L"y2")})
            AddParm(access.get(), p.first, p.second, CString(), 1);
        CPF_YIXING_FJAnalyse analyse;
        AddRow(access.get(), {{L"gjxx", L"C12@150"}, {L"gjlb", L"12"}, {L"dbgzbh", c.left}, {L"dbgzbh2", c.right},
                              {L"fbfw", L"1000"}});
        auto ctx = Context(access.get());
        analyse.Analyse(ctx.get());
        EXPECT_EQ(c.zmsrcd, U(analyse.m_parms.GetValue(L"zmsrcd"))) << U(c.left) << U(c.right);
        EXPECT_EQ(c.ymsrcd, U(analyse.m_parms.GetValue(L"ymsrcd"))) << U(c.left) << U(c.right);
        EXPECT_EQ(c.msrcd, U(analyse.m_parms.GetValue(L"msrcd"))) << U(c.left) << U(c.right);
    }
}

TEST_F(RaftTest, TiesAndEdgeBarsAddTheirOwnParameters)
{
    auto access = Component(5631, 563);
    Run(access.get(), {{L"gjxx", L"C12-150*200"}, {L"gjlb", L"20"}, {L"fbfw", L"1000"}});
    EXPECT_EQ(0, IndexOf(m_analyse.m_parms, L"jj1"));
    EXPECT_EQ(1, IndexOf(m_analyse.m_parms, L"jj2"));
    EXPECT_EQ("150", U(m_analyse.m_parms.GetAt(0)->GetParmValue()));

    auto graphic = Graphic(5631, 1);
    CPF_YIXING_FJAnalyse edge;
    AddRow(graphic.get(), {{L"gjxx", L"C12@150"}, {L"gjlb", L"17"}, {L"fbfw", L"1000"}});
    auto ctx = Context(graphic.get());
    edge.Analyse(ctx.get());
    EXPECT_EQ("1200", U(edge.m_parms.GetValue(L"fbkd"))); // the component's vector parameter
}

TEST_F(RaftTest, ListParameters)
{
    auto component = Component(5631, 563);
    AddParm(component.get(), L"mjylmg", L"max(15*d,b/2-bhc)", CString(), 1);
    AddParm(component.get(), L"wwsdjwz", L"max(12*d,H-bhc)", CString(), 1);
    AddParm(component.get(), L"srzzcd", L"zzk/2", CString(), 1);
    component->GetParms()->GetParm(L"srzzcd")->SetInsertExpress(L"ins");
    AddParm(component.get(), L"bhc1", L"20");
    AddParm(component.get(), L"zwzcd1", L"300");
    AddRow(component.get(), {{L"gjxx", L"8C12@200"}, {L"gjlb", L"11"}, {L"bzjc", L"根据计算设置"}, {L"bh", L"500"},
                             {L"dbgzbh", L""}, {L"dbgzbh2", L""}, {L"gs", L"4"}, {L"wzsm", L"南侧"}});
    auto ctx = Context(component.get());
    auto m = RaftCell(L"8C12@200");
    CParms list;
    First(*m)->GetInputParams(ctx.get(), list, 0);
    EXPECT_EQ("0", U(list.GetValue(L"bzjc")));
    EXPECT_EQ(nullptr, list.GetParm(L"Ln"));
    EXPECT_EQ("3", U(list.GetValue(L"ztype")));
    EXPECT_EQ("3", U(list.GetValue(L"ytype")));
    EXPECT_EQ("Math.max(15*d,zzk1/2-bhc)", U(list.GetValue(L"zmjylmg")));
    EXPECT_EQ("Math.max(15*d,zzk2/2-bhc)", U(list.GetValue(L"ymjylmg")));
    EXPECT_EQ(1, list.GetParm(L"mjylmg")->GetType());
    EXPECT_EQ("Math.max(12*d,500-bhc)", U(list.GetValue(L"wwsdjwz")));
    EXPECT_EQ("zzk1/2", U(list.GetValue(L"srzzcd")));
    EXPECT_EQ("zzk1/2", U(list.GetValue(L"srzzcd1")));
    EXPECT_EQ("zzk2/2", U(list.GetValue(L"srzzcd2")));
    EXPECT_EQ("ins", U(list.GetParm(L"srzzcd2")->GetInsertExpress()));
    EXPECT_EQ("8", U(list.GetValue(L"GJSL")));
    EXPECT_EQ("南侧底部X向贯通纵筋", U(list.GetValue(L"GJLB")));
    EXPECT_EQ("563", U(list.GetValue(L"ComType")));
    EXPECT_GT(numbertext::Integer(list.GetValue(L"MGZ")), 0);
    EXPECT_EQ(0, IndexOf(list, L"bhc1"));
    EXPECT_GT(IndexOf(list, L"zwzcd1"), IndexOf(list, L"GJSL"));
    EXPECT_GT(IndexOf(list, L"zwzcd2"), IndexOf(list, L"zwzcd1"));

    // Without a concrete grade among the settings the anchorage stays the placeholder.
    ctx->m_barParms.Remove(L"TQD");
    CParms bare;
    First(*m)->GetInputParams(ctx.get(), bare, 0);
    EXPECT_EQ("0", U(bare.GetValue(L"MGZ")));
}

TEST_F(RaftTest, GraphicListAndNames)
{
    auto graphic = Graphic(5631, 1);
    AddRow(graphic.get(), {{L"gjxx", L"8C12@200"}, {L"gjlb", L"22"}, {L"bzjc", L"根据计算设置"}, {L"bh", L"500"},
                           {L"gs", L"4"}, {L"wzsm", L"南侧"}});
    auto ctx = Context(graphic.get());
    auto m = RaftCell(L"8C12@200");
    CParms list;
    First(*m)->GetInputParams(ctx.get(), list, 0);
    EXPECT_EQ("0", U(list.GetValue(L"Ln")));
    EXPECT_EQ("500", U(list.GetValue(L"hd")));
    EXPECT_EQ("4", U(list.GetValue(L"GJSL")));
    EXPECT_EQ("南侧梁板式筏基上部筋", U(list.GetValue(L"GJLB")));
    EXPECT_EQ(ctx.get(), First(*m)->m_pContext);

    // A data access other than the graphic one has no drawn type to name.
    auto component = Component(5631, 563);
    auto c2 = Context(component.get());
    auto m2 = RaftCell(L"C12@200");
    EXPECT_EQ(nullptr, First(*m2)->m_pContext);
    CParms l2;
    First(*m2)->AddRaftHeaderParms(c2.get(), l2, 0);
    EXPECT_EQ("下部筋", U(First(*m2)->GetRaftName(L"25")));
    EXPECT_EQ("", U(First(*m2)->GetRaftName(L"x")));
}

TEST_F(RaftTest, ScriptListsSkipEmptyNames)
{
    const CString text = LoadMacroScripts(L"筏基\\筏板中层筋.js||筏基\\筏板中层筋图号.js", L"图形法钢筋");
    EXPECT_NE(-1, text.Find(L"GJSL = 2;"));
    EXPECT_NE(-1, text.Find(L"gjth = 1;"));
}
