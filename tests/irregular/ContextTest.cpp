// The irregular context: the script folder of each method, the rows it drops,
// the support and anchorage settings, the anchorage value and the floor, and
// the calls the shared scripts let a declaration make without effect.
#include <cwchar>

#include "irregular/IrregularFixture.h"
#include "macro/CMacroImpManager.h"
#include "platform/steel/CAccessMacrosTable.h"

using namespace irregulartest;

namespace {

// A run's inputs: a bar of grade C and diameter 12 whose figures the test script returns.
CParms RunParms(CBizContext_PF_YIXING& ctx, const wchar_t* count, const wchar_t* length, int countType = 2)
{
    CParms p;
    ctx.AppendBarParms(&p);
    p.SetValue(L"GJLB", L"X向底筋");
    p.SetValue(L"JB", L"C");
    p.SetValue(L"d", L"12");
    p.Add(L"t_gs", count, CString(), countType);
    p.Add(L"t_cd", length, CString(), 2);
    // Its weight as its figures give it, at 0.888 kg/m.
    CString weight;
    weight.Format(L"%.10g", std::wcstod(count, nullptr) * std::wcstod(length, nullptr) / 1000 * 0.888);
    p.Add(L"t_zz", weight, CString(), 2);
    return p;
}

class ContextTest : public IrregularFixture
{
};

} // namespace

TEST_F(ContextTest, EachMethodReadsItsOwnFolder)
{
    auto component = Component(4131);
    auto ctx = Context(component.get());
    CParms first = RunParms(*ctx, L"2", L"1000");
    ASSERT_EQ(1, ctx->ImpMacro(L"测试\\输出.js", first)) << ReadLog("macrolist.log");

    auto graphic = Graphic(4131, 2);
    auto gctx = Context(graphic.get());
    CParms second = RunParms(*gctx, L"2", L"1000");
    ASSERT_EQ(1, gctx->ImpMacro(L"测试\\输出.js", second)) << ReadLog("macrolist.log");
    CParms failing = RunParms(*gctx, L"2", L"1000");
    EXPECT_EQ(0, gctx->ImpMacro(L"测试\\失败.js", failing));

    const std::vector<std::string> lines = MacroLines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("向导法宏\\测试\\输出.js:X向底筋", lines[0]);
    EXPECT_EQ("图形法钢筋\\测试\\输出.js:X向底筋", lines[1]);
    EXPECT_EQ(0u, lines[2].find("图形法钢筋\\测试\\失败.js:("));

    NDataModelDataSet* rows = component->GetResultDataSet();
    ASSERT_EQ(1, rows->GetRowCount());
    EXPECT_EQ("X向底筋", U(rows->GetAsString(L"GJLB", 1)));
    EXPECT_EQ(2, rows->GetAsInteger(L"GS", 1));
    EXPECT_EQ(2, rows->GetAsInteger(L"cc", 1));
    EXPECT_EQ(3, rows->GetAsInteger(L"ccAmount", 1)); // floor 2~4
}

TEST_F(ContextTest, RowsWithoutAWholeBarOrMillimetreAreDropped)
{
    struct Case
    {
        const wchar_t* count;
        const wchar_t* length;
        int type;
        int kept;
    } cases[] = {
        {L"0.9", L"1000", 2, 0}, {L"", L"1000", 1, 0}, {L"1", L"1000", 2, 1},
        {L"1", L"0.5", 2, 0},    {L"3", L"1.2", 2, 1},
    };
    auto access = Component(4131);
    auto ctx = Context(access.get());
    for (const Case& c : cases) {
        access->GetResultDataSet()->Reset();
        CParms p = RunParms(*ctx, c.count, c.length, c.type);
        EXPECT_EQ(c.kept, ctx->ImpMacro(L"测试\\输出.js", p)) << U(c.count) << " " << U(c.length);
        EXPECT_EQ(c.kept, access->GetResultDataSet()->GetRowCount()) << U(c.count) << " " << U(c.length);
    }
}

TEST_F(ContextTest, AnEmptyScriptListRunsTheSharedScriptsOnly)
{
    auto access = Component(4131);
    auto ctx = Context(access.get());
    CParms p = RunParms(*ctx, L"2", L"1000");
    // The count stays as handed in, the length empty: no row.
    EXPECT_EQ(0, ctx->ImpMacro(L"", p));
    EXPECT_EQ(0, access->GetResultDataSet()->GetRowCount());
    EXPECT_EQ(std::vector<std::string>({"向导法宏\\:X向底筋"}), MacroLines());
}

TEST_F(ContextTest, SupportSettingsBecomeScriptParameters)
{
    struct Case
    {
        const wchar_t* code;
        const wchar_t* value;
        std::vector<std::pair<std::string, std::string>> parms;
    } cases[] = {
        {L"120207", L"2*zzk", {{"zcd", "2*zzk1"}, {"ycd", "2*zzk2"}}},
        {L"120102", L"LaE", {{"zcd2", "MGZ"}, {"ycd2", "MGZ"}}},
        {L"120404", L"La+5*d", {{"zcd1", "MGZ+5*d"}, {"ycd1", "MGZ+5*d"}}},
        {L"120208", L"bh", {{"zcd", "bh"}, {"ycd", "bh"}}},
        {L"120999", L"max(LaE,LLE)", {{"cd", "Math.max(MGZ,DJ)"}}},
        {L"x", L"15*d", {{"cd", "15*d"}}},
    };
    for (const Case& c : cases) {
        auto access = Component(4131);
        AddParm(access.get(), L"bdyg", c.code, VectorXml({{L"cd", c.value}}));
        auto ctx = Context(access.get());
        for (const auto& p : c.parms) EXPECT_EQ(p.second, U(ctx->GetParmValue(CString(p.first.c_str())))) << U(c.code);
    }
    // A setting without a table adds nothing.
    auto access = Component(4131);
    AddParm(access.get(), L"bdyg", L"120207");
    auto ctx = Context(access.get());
    EXPECT_EQ(nullptr, ctx->m_barParms.GetParm(L"zcd"));
}

TEST_F(ContextTest, AnchorageSettingsNameTheAnchorage)
{
    auto access = Component(4131);
    AddParm(access.get(), L"yjwzz1", L"1", VectorXml({{L"wz1", L"LaE"}, {L"wz2", L"1.2*La"}}));
    AddParm(access.get(), L"xjyzz2", L"1", L"<not xml");
    auto ctx = Context(access.get());
    // "LaE" is mended to the anchorage too: "MGZE" is no name a script declares.
    EXPECT_EQ("MGZ", U(ctx->GetParmValue(L"wz1")));
    EXPECT_EQ("1.2*MGZ", U(ctx->GetParmValue(L"wz2")));
    EXPECT_EQ(1, ctx->m_barParms.GetParm(L"MG1")->GetType());
}

TEST_F(ContextTest, AnchorageValue)
{
    auto access = Component(4131);
    auto ctx = Context(access.get());
    const float d = 12;
    EXPECT_GT(ctx->GetMGZ(&d, L"C"), 0);

    auto noGrade = Component(4132);
    auto ctx2 = Context(noGrade.get());
    EXPECT_EQ(0, ctx2->GetMGZ(&d, L"C")); // no "TQD"

    CBizContext_PF_YIXING detached;
    EXPECT_EQ(-1, detached.GetMGZ(&d, L"C"));
}

TEST_F(ContextTest, FloorMultiplier)
{
    struct Case
    {
        int comId, comType, amount;
    } cases[] = {{4131, 413, 3}, {5631, 563, 1}, {4132, 413, 1}, {4133, 413, 1}};
    for (const Case& c : cases) {
        auto access = Component(c.comId, c.comType);
        EXPECT_EQ(c.amount, Context(access.get())->m_floorCount) << c.comId;
    }
}

// The shared scripts' xs3 returns a conversion of its argument: a run's
// declarations may call it without effect, unless a stored rule script may
// declare a function of that name (it would be the one called); without the
// shared scripts (a wizard item's trial run) nobody declares it at all.
TEST_F(ContextTest, QuietCallsFollowTheStore)
{
    CMacroImpManager::Release();
    CMacroImpManager* manager = CMacroImpManager::Instance();
    auto quiet = [manager](bool alone, const wchar_t* name) {
        return manager->GetQuietCalls(alone).quiet.count(name) == 1;
    };
    EXPECT_TRUE(quiet(false, L"xs3"));
    EXPECT_TRUE(quiet(false, L"Math.max"));
    EXPECT_FALSE(quiet(true, L"xs3"));
    EXPECT_TRUE(quiet(true, L"Math.max"));
    CAccessMacrosTable* store = CAccessMacrosTable::Instance();
    ASSERT_EQ(1, store->SetMacroContent(L"向导法宏\\测试\\自带.js", L"function xs3(v) { return 0; }\r\nGJSL = 1;"));
    EXPECT_FALSE(quiet(false, L"xs3"));
    EXPECT_TRUE(quiet(false, L"Math.max"));
    ASSERT_EQ(1, store->SetMacroContent(L"向导法宏\\测试\\自带.js", L"GJSL = xs3(1);"));
    EXPECT_TRUE(quiet(false, L"xs3"));
    CMacroImpManager::Release();
}
