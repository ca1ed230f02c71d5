#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingOwner.h"
#include "wizard/CXDF_GJAnalyse.h"

namespace {

using tavrin_test::RecordingOwner;
using V = std::vector<std::wstring>;

const std::wstring kOuter = L"|箍筋\\外侧钢筋1#.js", kInner = L"|箍筋\\内侧钢筋2#.js";

// One recorded run as "script list / name".
V Runs(const RecordingOwner& owner)
{
    V v;
    for (const auto& r : owner.runs)
        v.push_back(r.script + L" / " + r.name);
    return v;
}

CStringArray Names(std::initializer_list<const wchar_t*> names)
{
    CStringArray a;
    for (const wchar_t* n : names)
        a.Add(n);
    return a;
}

TEST(GJEntries, TieBeamByZoneCount)
{
    const std::wstring dir = L"基础连梁\\";
    const struct { const wchar_t* gj; int zones; V runs; } cases[] = {
        {L"A8@100/200(2)", 1, {dir + L"单个间距根数.js" + kOuter + L" / 箍筋"}},
        {L"12A8@100/200(2)", 2, {dir + L"两个间距根数.js" + kOuter + L" / 箍筋"}},
        {L"10A8@100/8A8@150/A8@200", 3, {dir + L"三个间距根数.js" + kOuter + L" / 箍筋"}},
        {L"A10@100(4)+A8@200(2)", 0, {}},
        {L"x", 0, {}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"gj", c.gj);
        owner.parms.Add(L"jllk", L"300");
        owner.parms.Add(L"jllh", L"600");
        owner.parms.Add(L"gzmg", L"35*d", CString(), 2);
        owner.parms.Add(L"sbj", L"4C20");
        owner.watch = {L"Bb", L"Hb", L"Nz", L"jmgs", L"jj", L"fjmjj"};
        CXDF_GJAnalyse a(&owner);
        a.AnalyseTieBeam(Names({L"sbj", L"xbj"}));
        EXPECT_EQ(c.zones, a.GetForm()) << std::wstring(c.gj);
        EXPECT_EQ(c.runs, Runs(owner)) << std::wstring(c.gj);
        if (!owner.runs.empty())
        {
            EXPECT_EQ(L"300", owner.runs[0].seen[L"Bb"]);
            EXPECT_EQ(L"600", owner.runs[0].seen[L"Hb"]);
            EXPECT_EQ(L"3", owner.runs[0].seen[L"Nz"]); // 4 bars clamped to 2 x 2 - 1
        }
    }
    // One zone at the first spacing: the legs pattern keeps only the first spacing.
    RecordingOwner owner;
    owner.parms.Add(L"gj", L"A8@100/200(2)");
    owner.watch = {L"jj", L"fjmjj"};
    CXDF_GJAnalyse a(&owner);
    a.AnalyseTieBeam(Names({}));
    ASSERT_EQ(1u, owner.runs.size());
    EXPECT_EQ(L"100", owner.runs[0].seen[L"jj"]);
    EXPECT_EQ(L"0", owner.runs[0].seen[L"fjmjj"]);

    RecordingOwner none; // no gj: nothing happens
    CXDF_GJAnalyse b(&none);
    b.AnalyseTieBeam(Names({}));
    EXPECT_TRUE(none.runs.empty());
}

TEST(GJEntries, PileCapBeamCount)
{
    const struct { const wchar_t* kj; const wchar_t* ln; int result; const wchar_t* count; size_t runs; } cases[] = {
        {L"A8@200(2)", L"3100", 1, L"16", 1},
        {L"A8@180(2)", L"3100", 1, L"18", 1}, // 17.67 raised to the next whole stirrup
        {L"A8@0(2)", L"3100", 0, L"0", 0},    // no spacing: no count, nothing runs
        {L"A8", L"3100", 0, L"", 0},          // no spec with a spacing: no cell
        {L"x", L"3100", 0, L"", 0},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"kj", c.kj);
        owner.parms.Add(L"Ln", c.ln);
        owner.parms.Add(L"CTLK", L"500");
        owner.parms.Add(L"CTLH", L"800");
        owner.parms.Add(L"qrcd", L"50");
        owner.watch = {L"Bb", L"Hb", L"GJLB"};
        CXDF_GJAnalyse a(&owner);
        CString count;
        EXPECT_EQ(c.result, a.AnalysePileCapBeam(Names({L"sbj", L"xbj"}), count)) << std::wstring(c.kj);
        EXPECT_EQ(std::wstring(c.count), count.str()) << std::wstring(c.kj);
        ASSERT_EQ(c.runs, owner.runs.size()) << std::wstring(c.kj);
        if (c.runs)
        {
            EXPECT_EQ(L"承台梁\\箍筋根数.js" + kOuter, owner.runs[0].script);
            EXPECT_EQ(L"500", owner.runs[0].seen[L"Bb"]);
            EXPECT_EQ(L"750", owner.runs[0].seen[L"Hb"]);
        }
    }
    RecordingOwner none;
    CXDF_GJAnalyse a(&none);
    CString count;
    EXPECT_EQ(0, a.AnalysePileCapBeam(Names({}), count));
}

TEST(GJEntries, StandardPileCapBar4)
{
    const std::wstring script = L"承台\\标准承台\\4#钢筋2钢筋根数.js";
    const struct { const wchar_t* type; const wchar_t* gj4; const wchar_t* bp; int result; const wchar_t* zs; const wchar_t* bb; V scripts; } cases[] = {
        {L"53602", L"A8@150", L"400", 1, L"4", L"800", {script + kOuter, script + kInner}},
        {L"53622", L"A8@150(2)", L"401", 1, L"6", L"802", {script + kOuter, script + kInner}},
        {L"53601", L"A8@150", L"400", 0, nullptr, nullptr, {}},
        // a "%" in the bar text is text, not a format
        {L"53602", L"A8@150(%s%n)", L"400", 1, L"4", L"800", {script + kOuter, script + kInner}},
        {L"53602", L"A8@150%s%d%n", L"400", 0, nullptr, nullptr, {}},
        {L"53602", L"%s%s%s", L"400", 0, nullptr, nullptr, {}},
        {L"53602", L"A8@150", L"2000000000", 1, L"6", L"2147483647", {script + kOuter, script + kInner}},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"CTLX", c.type);
        owner.parms.Add(L"gj4", c.gj4);
        owner.parms.Add(L"bp", c.bp);
        owner.parms.Add(L"H", L"900");
        owner.watch = {L"zs", L"Bb", L"Hb", L"GJLB"};
        CXDF_GJAnalyse a(&owner);
        EXPECT_EQ(c.result, a.AnalyseStdPileCapBar4(Names({L"gj1", L"gj2"}))) << std::wstring(c.gj4);
        V scripts;
        for (const auto& r : owner.runs)
        {
            scripts.push_back(r.script);
            EXPECT_EQ(L"4号钢筋", r.name);
            EXPECT_EQ(L"4号钢筋", r.seen.at(L"GJLB"));
            EXPECT_EQ(std::wstring(c.zs), r.seen.at(L"zs"));
            EXPECT_EQ(std::wstring(c.bb), r.seen.at(L"Bb"));
            EXPECT_EQ(L"900", r.seen.at(L"Hb"));
        }
        EXPECT_EQ(c.scripts, scripts) << std::wstring(c.gj4);
    }
}

TEST(GJEntries, CouplingBeamByPMLX)
{
    const struct { const wchar_t* pmlx; const wchar_t* script; } cases[] = {
        {L"32201", L"连梁\\箍筋根数4.js"}, {L"32204", L"连梁\\箍筋根数1.js"}, {L"32206", L"连梁\\箍筋根数3.js"},
        {L"32208", L"连梁\\箍筋根数8.js"}, {L"32211", L"连梁\\箍筋根数7.js"}, {L"32213", nullptr},
        {L"", nullptr},
    };
    for (const auto& c : cases)
    {
        RecordingOwner owner;
        owner.parms.Add(L"kj", L"A8@100/200(2)");
        owner.parms.Add(L"PMLX", c.pmlx);
        CXDF_GJAnalyse a(&owner);
        EXPECT_EQ(1, a.AnalyseCouplingBeam());
        EXPECT_EQ(c.script ? V{std::wstring(c.script) + kOuter + L" / 箍筋"} : V{}, Runs(owner)) << std::wstring(c.pmlx);
    }
    RecordingOwner none;
    CXDF_GJAnalyse a(&none);
    EXPECT_EQ(0, a.AnalyseCouplingBeam());
}

TEST(GJEntries, FoldedBeamSecondaryAndCornerBracket)
{
    const std::wstring dir = L"折梁\\", extra = L"折梁\\附加箍筋.js";
    const struct { const wchar_t* kj; V runs; } forms[] = {
        {L"A8@100", {dir + L"单个间距根数.js" + kOuter + L" / 箍筋"}},
        {L"A8@100/200", {dir + L"两个间距根数.js" + kOuter + L" / 箍筋"}},
        {L"10A8@100/200", {dir + L"加密根数已知非悬挑端根数3.js" + kOuter + L" / 箍筋"}},
        {L"10A8@100", {}},
        {L"A8", {}},
        {L"A10@100(2)+A8@200(2)", {dir + L"加密根数.js" + kOuter + L" / 箍筋", dir + L"非加密根数.js" + kOuter + L" / 箍筋"}},
        {L"10A8@100/8A8@150/A8@200", {dir + L"加密根数已知非悬挑端根数4.js" + kOuter + L" / 箍筋"}},
        {L"x", {}},
    };
    for (const auto& c : forms)
    {
        RecordingOwner owner;
        owner.parms.Add(L"KJ", c.kj);
        CXDF_GJAnalyse a(&owner);
        EXPECT_EQ(1, a.AnalyseFoldedBeam());
        EXPECT_EQ(c.runs, Runs(owner)) << std::wstring(c.kj);
    }

    const struct { const wchar_t* cldjsl; int result; V runs; std::wstring bar; } secondary[] = {
        {L"6", 1, {extra + kOuter + L" / 次梁处附加箍筋"}, L"6"},
        {L"2A8+2A10", 1, {extra + kOuter + L" / 次梁处附加箍筋 1", extra + kOuter + L" / 次梁处附加箍筋 2"}, L"2"},
        {L"4A10", 1, {extra + kOuter + L" / 次梁处附加箍筋"}, L"4"},
        {L"06", 1, {}, L""}, // not a plain count, and no notation
        {L"0", 0, {}, L""},
        {L"", 0, {}, L""},
    };
    for (const auto& c : secondary)
    {
        RecordingOwner owner;
        owner.parms.Add(L"KJ", L"A8@100/200(2)");
        owner.parms.Add(L"cldjsl", c.cldjsl);
        owner.watch = {L"GJSL", L"GJLB", L"d"};
        CXDF_GJAnalyse a(&owner);
        a.AnalyseFoldedBeam();
        owner.runs.clear();
        EXPECT_EQ(c.result, a.AnalyseSecondaryBeamStirrups()) << std::wstring(c.cldjsl);
        EXPECT_EQ(c.runs, Runs(owner)) << std::wstring(c.cldjsl);
        if (!owner.runs.empty())
        {
            EXPECT_EQ(c.bar, owner.runs[0].seen[L"GJSL"]);
            EXPECT_EQ(owner.runs[0].name, owner.runs[0].seen[L"GJLB"]);
        }
    }
    // Many "+" parts: one cell and one numbered run per part.
    {
        RecordingOwner owner;
        std::wstring parts = L"2A8";
        for (int i = 0; i < 49; ++i)
            parts += L"+2A8";
        owner.parms.Add(L"cldjsl", parts.c_str());
        CXDF_GJAnalyse a(&owner);
        EXPECT_EQ(1, a.AnalyseSecondaryBeamStirrups());
        ASSERT_EQ(50u, owner.runs.size());
        EXPECT_EQ(L"次梁处附加箍筋 50", owner.runs[49].name);
        EXPECT_EQ(1, a.GetCells().GetSize());
    }
    // A plain count without the main stirrups has no bar to take.
    RecordingOwner owner;
    owner.parms.Add(L"cldjsl", L"6");
    CXDF_GJAnalyse a(&owner);
    EXPECT_EQ(0, a.AnalyseSecondaryBeamStirrups());

    owner.parms.Add(L"fjkj", L"A10@100(4)");
    EXPECT_EQ(1, a.AnalyseCornerBracketStirrups());
    EXPECT_EQ((V{extra + kOuter + L" / 角托处附加箍筋", extra + kInner + L" / 角托处附加箍筋"}), Runs(owner));
    owner.runs.clear();
    owner.parms.SetValue(L"fjkj", L"A10@100(4)+A8@200(2)"); // two cells: not a corner bracket's stirrup
    EXPECT_EQ(1, a.AnalyseCornerBracketStirrups());
    EXPECT_TRUE(owner.runs.empty());
}

TEST(GJEntries, PileCapWallBeamAndTwinFootingBeam)
{
    for (const wchar_t* pjlx : {L"53102", L"53101", L""})
    {
        RecordingOwner owner;
        owner.parms.Add(L"kj", L"A10@150(4)");
        owner.parms.Add(L"PJLX", pjlx);
        owner.parms.Add(L"sbj", L"6C20");
        owner.watch = {L"Nz"};
        CXDF_GJAnalyse a(&owner);
        EXPECT_EQ(1, a.AnalysePileCap());
        if (std::wstring(pjlx) == L"53102")
        {
            EXPECT_EQ((V{L"承台\\矩形承台\\箍筋.js" + kOuter + L" / 箍筋", L"承台\\矩形承台\\箍筋.js" + kInner + L" / 箍筋"}),
                      Runs(owner));
            EXPECT_EQ(L"6", owner.runs[0].seen[L"Nz"]);
        }
        else
        {
            EXPECT_TRUE(owner.runs.empty()) << std::wstring(pjlx);
        }
    }

    RecordingOwner wall;
    wall.parms.Add(L"alkj", L"A8@100(2)");
    wall.parms.Add(L"bw", L"200");
    wall.parms.Add(L"alg", L"400");
    wall.watch = {L"Bb", L"Hb"};
    CXDF_GJAnalyse w(&wall);
    EXPECT_EQ(1, w.AnalyseWallConcealedBeam(Names({L"sbj", L"xbj"})));
    EXPECT_EQ((V{L"剪力墙\\箍筋根数.js" + kOuter + L" / 箍筋"}), Runs(wall));
    EXPECT_EQ(L"200", wall.runs[0].seen[L"Bb"]);
    EXPECT_EQ(L"400", wall.runs[0].seen[L"Hb"]);

    RecordingOwner twin;
    twin.parms.Add(L"kj", L"A8@100(2)");
    twin.parms.Add(L"jclk", L"400");
    twin.parms.Add(L"jclh", L"700");
    twin.watch = {L"Bb", L"Hb", L"GJLB"};
    CXDF_GJAnalyse t(&twin);
    EXPECT_EQ(1, t.AnalyseTwinFootingBeam(Names({L"szj", L"xzj"})));
    EXPECT_EQ((V{L"双柱普通独立基础\\基础梁箍筋根数.js" + kOuter + L" / 基础梁箍筋"}), Runs(twin));
    EXPECT_EQ(L"700", twin.runs[0].seen[L"Hb"]);
    EXPECT_EQ(L"基础梁箍筋", twin.runs[0].seen[L"GJLB"]);

    // Missing stirrup parameters: no rows, and the results the entries give for it.
    RecordingOwner none;
    CXDF_GJAnalyse n(&none);
    EXPECT_EQ(0, n.AnalyseWallConcealedBeam(Names({})));
    EXPECT_EQ(0, n.AnalyseTwinFootingBeam(Names({})));
    EXPECT_EQ(1, n.AnalysePileCap());
    EXPECT_EQ(1, n.AnalyseFoldedBeam());
    EXPECT_EQ(1, n.Analyse());
    EXPECT_EQ(0, n.AnalyseStdPileCapBar4(Names({})));
    EXPECT_TRUE(none.runs.empty());
}

} // namespace
