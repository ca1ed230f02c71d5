#include "beam/CPF_LIANG_GJRules.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_JYJRegularExp.h"
#include "common/FirstMatch.h"

#include <iterator>

namespace gjrules {

typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;

namespace {

bool TextIs(const wchar_t* want, const CString& have)
{
    return !want || have == CString(want);
}

bool CountIs(Count want, int have)
{
    return want == AnyCount || (want == Zero ? have == 0 : have > 0);
}

// ---- frame beams ----
// A row of a frame chain: flags, counts and haunch codes; any span, any spacing.
constexpr StirrupRule Frame(const wchar_t* name, const wchar_t* cf, const wchar_t* vf, const wchar_t* pf,
                            const wchar_t* st, int be, Count n1, Count n2, unsigned h, const wchar_t* count)
{
    return {name, cf, vf, pf, st, be, n1, n2, h, AnyPosition, AnyClass, false, count};
}

#define FRAME_COUNT L"梁\\框架梁\\箍筋\\根数\\"
#define HAUNCH_REST L"梁\\框架梁\\加腋箍筋\\除加腋部分箍筋根数\\"
#define SUPPORTING L"梁\\框支梁\\"

// F1 is one rule for a cantilever span of constant height: a single span free
// at both ends whose two-spacing text gives no leading count is counted as a
// span between supports.
const StirrupRule F1a = Frame(L"F1", L"1", L"0", L"0", L"2", 1, Zero, AnyCount, HAny, FRAME_COUNT L"非悬挑端根数.js");
const StirrupRule F1b = Frame(L"F1", L"1", L"0", nullptr, nullptr, -1, AnyCount, AnyCount, HAny, FRAME_COUNT L"悬挑端根数.js");
const StirrupRule F2 = Frame(L"F2", L"0", nullptr, L"0", L"0", -1, AnyCount, AnyCount, HAny, FRAME_COUNT L"非悬挑端单个间距根数.js");
const StirrupRule F3 = Frame(L"F3", L"0", nullptr, L"0", L"2", -1, Zero, AnyCount, HAny, FRAME_COUNT L"非悬挑端根数.js");
const StirrupRule F4 = Frame(L"F4", L"0", nullptr, L"0", L"2", -1, Given, Zero, HAny, FRAME_COUNT L"加密根数已知非悬挑端根数1.js");
const StirrupRule F5 = Frame(L"F5", L"0", nullptr, L"0", L"2", -1, Given, Given, HAny, FRAME_COUNT L"加密根数已知非悬挑端根数2.js");
const StirrupRule F6 = Frame(L"F6", L"0", nullptr, L"1", L"0", -1, AnyCount, AnyCount, HAny, FRAME_COUNT L"加密根数.js");
const StirrupRule F7 = Frame(L"F7", L"0", nullptr, L"1", L"1", -1, AnyCount, AnyCount, HAny, FRAME_COUNT L"非加密根数.js");

const StirrupRule H1 = Frame(L"H1", L"1", L"0", nullptr, nullptr, -1, AnyCount, AnyCount, HSome, HAUNCH_REST L"除加腋部分悬挑端根数.js");
const StirrupRule H2 = Frame(L"H2", L"0", nullptr, L"0", L"0", -1, AnyCount, AnyCount, HOneEnd, HAUNCH_REST L"一端加腋单个间距根数.js");
const StirrupRule H3 = Frame(L"H3", L"0", nullptr, L"0", L"2", -1, Zero, AnyCount, HOneEnd, HAUNCH_REST L"一端加腋非悬挑端根数.js");
const StirrupRule H4 = Frame(L"H4", L"0", nullptr, L"0", L"2", -1, Given, Zero, HOneEnd, HAUNCH_REST L"一端加腋加密根数已知非悬挑端根数1.js");
const StirrupRule H5 = Frame(L"H5", L"0", nullptr, L"0", L"2", -1, Given, Given, HLeft, HAUNCH_REST L"左端加腋加密根数已知非悬挑端根数2.js");
const StirrupRule H6 = Frame(L"H6", L"0", nullptr, L"0", L"2", -1, Given, Given, HRight, HAUNCH_REST L"右端加腋加密根数已知非悬挑端根数2.js");
const StirrupRule H7 = Frame(L"H7", L"0", nullptr, L"1", L"0", -1, AnyCount, AnyCount, HOneEnd, HAUNCH_REST L"一端加腋加密部分根数.js");
const StirrupRule H8 = Frame(L"H8", L"0", nullptr, L"1", L"1", -1, AnyCount, AnyCount, HOneEnd, FRAME_COUNT L"非加密根数.js");
const StirrupRule H9 = Frame(L"H9", L"0", nullptr, L"0", L"0", -1, AnyCount, AnyCount, HBoth, HAUNCH_REST L"两端加腋单个间距根数.js");
const StirrupRule H10 = Frame(L"H10", L"0", nullptr, L"0", L"2", -1, Zero, AnyCount, HBoth, HAUNCH_REST L"两端加腋非悬挑端根数.js");
const StirrupRule H11 = Frame(L"H11", L"0", nullptr, L"0", L"2", -1, Given, Zero, HBoth, HAUNCH_REST L"两端加腋加密根数已知非悬挑端根数1.js");
const StirrupRule H12 = Frame(L"H12", L"0", nullptr, L"0", L"2", -1, Given, Given, HBoth, HAUNCH_REST L"两端加腋加密根数已知非悬挑端根数2.js");
const StirrupRule H13 = Frame(L"H13", L"0", nullptr, L"1", L"0", -1, AnyCount, AnyCount, HBoth, HAUNCH_REST L"两端加腋加密部分根数.js");
const StirrupRule H14 = Frame(L"H14", L"0", nullptr, L"1", L"1", -1, AnyCount, AnyCount, HBoth, FRAME_COUNT L"非加密根数.js");

// ---- frame-supporting beams (113) ----
const StirrupRule K1 = Frame(L"K1", L"0", nullptr, L"0", L"2", -1, Zero, AnyCount, HNone, SUPPORTING L"箍筋\\非悬挑端根数.js");
const StirrupRule K2 = Frame(L"K2", L"0", nullptr, L"0", L"2", -1, Given, Zero, HNone, FRAME_COUNT L"加密根数已知非悬挑端根数1.js");
const StirrupRule K3 = Frame(L"K3", L"0", nullptr, L"0", L"2", -1, Given, Given, HNone, FRAME_COUNT L"加密根数已知非悬挑端根数2.js");
const StirrupRule K4 = Frame(L"K4", L"0", nullptr, L"1", L"0", -1, AnyCount, AnyCount, HNone, SUPPORTING L"箍筋\\加密部分根数.js");
const StirrupRule K5 = Frame(L"K5", L"0", nullptr, L"1", L"1", -1, AnyCount, AnyCount, HNone, SUPPORTING L"箍筋\\非加密部分根数.js");
const StirrupRule KH1 = Frame(L"KH1", L"0", nullptr, L"0", L"2", -1, Zero, AnyCount, HOneEnd, SUPPORTING L"除加腋部分箍筋根数\\一端加腋非悬挑端根数.js");
const StirrupRule KH2 = Frame(L"KH2", L"0", nullptr, L"0", L"2", -1, Given, Zero, HOneEnd, HAUNCH_REST L"一端加腋加密根数已知非悬挑端根数1.js");
const StirrupRule KH3 = Frame(L"KH3", L"0", nullptr, L"0", L"2", -1, Given, Given, HLeft, HAUNCH_REST L"左端加腋加密根数已知非悬挑端根数2.js");
const StirrupRule KH4 = Frame(L"KH4", L"0", nullptr, L"0", L"2", -1, Given, Given, HRight, HAUNCH_REST L"右端加腋加密根数已知非悬挑端根数2.js");
const StirrupRule KH5 = Frame(L"KH5", L"0", nullptr, L"1", L"0", -1, AnyCount, AnyCount, HOneEnd, SUPPORTING L"除加腋部分箍筋根数\\一端加腋加密部分根数.js");
const StirrupRule KH6 = Frame(L"KH6", L"0", nullptr, L"1", L"1", -1, AnyCount, AnyCount, HOneEnd, SUPPORTING L"箍筋\\非加密部分根数.js");
const StirrupRule KH7 = Frame(L"KH7", L"0", nullptr, L"0", L"2", -1, Zero, AnyCount, HBoth, SUPPORTING L"除加腋部分箍筋根数\\两端加腋非悬挑端根数.js");
const StirrupRule KH8 = Frame(L"KH8", L"0", nullptr, L"0", L"2", -1, Given, Zero, HBoth, HAUNCH_REST L"两端加腋加密根数已知非悬挑端根数1.js");
const StirrupRule KH9 = Frame(L"KH9", L"0", nullptr, L"0", L"2", -1, Given, Given, HBoth, HAUNCH_REST L"两端加腋加密根数已知非悬挑端根数2.js");
const StirrupRule KH10 = Frame(L"KH10", L"0", nullptr, L"1", L"0", -1, AnyCount, AnyCount, HBoth, SUPPORTING L"除加腋部分箍筋根数\\两端加腋加密部分根数.js");
const StirrupRule KH11 = Frame(L"KH11", L"0", nullptr, L"1", L"1", -1, AnyCount, AnyCount, HBoth, SUPPORTING L"箍筋\\非加密部分根数.js");

const StirrupRule* const kFrame[] = {&F1a, &F1b, &F2, &F3, &F4, &F5, &F6, &F7};
const StirrupRule* const kFrameHaunch[] = {&H1, &H2, &H3, &H4, &H5, &H6, &H7,
                                           &H8, &H9, &H10, &H11, &H12, &H13, &H14};
const StirrupRule* const kSupporting[] = {&F1a, &F1b, &F2, &K1, &K2, &K3, &K4, &K5};
const StirrupRule* const kSupportingHaunch[] = {&H1, &H2, &KH1, &KH2, &KH3, &KH4, &KH5, &KH6,
                                                &H9, &KH7, &KH8, &KH9, &KH10, &KH11};

// ---- foundation tie beams (144) ----
constexpr StirrupRule Tie(const wchar_t* name, Position position, SpacingClass spacing, bool pileCap,
                          const wchar_t* count)
{
    return {name, nullptr, nullptr, nullptr, nullptr, -1, AnyCount, AnyCount, HAny, position, spacing, pileCap, count};
}

#define TIE_COUNT L"梁\\基础连梁\\箍筋根数\\"
#define CAP_ONE TIE_COUNT L"承台内有箍筋\\单跨\\"
#define CAP_MANY TIE_COUNT L"承台内有箍筋\\多跨\\"

const StirrupRule T1 = Tie(L"T1", AnyPosition, SingleSpacing, false, TIE_COUNT L"单个间距.js");
const StirrupRule T2 = Tie(L"T2", AnyPosition, Dense1, false, TIE_COUNT L"加密根数已知1.js");
const StirrupRule T3 = Tie(L"T3", AnyPosition, Dense2, false, TIE_COUNT L"加密根数已知2.js");

const StirrupRule B1 = Tie(L"B1", SingleSpan, Dense2, true, CAP_ONE L"两端承台加密2.js");
const StirrupRule B2 = Tie(L"B2", SingleSpan, SingleSpacing, true, CAP_ONE L"单个间距两端承台.js");
const StirrupRule B3 = Tie(L"B3", SingleSpan, Dense1, true, CAP_ONE L"两端端承台加密1.js");
const StirrupRule B4f = Tie(L"B4", FirstSpan, SingleSpacing, true, CAP_MANY L"首跨单间距两端承台.js");
const StirrupRule B4l = Tie(L"B4", LastSpan, SingleSpacing, true, CAP_MANY L"尾跨单间距两端承台.js");
const StirrupRule B4m = Tie(L"B4", MiddleSpan, SingleSpacing, true, CAP_MANY L"两端中间跨单间距.js");
const StirrupRule B5f = Tie(L"B5", FirstSpan, Dense1, true, CAP_MANY L"首跨加密1两端承台.js");
const StirrupRule B5l = Tie(L"B5", LastSpan, Dense1, true, CAP_MANY L"尾跨加密1两端承台.js");
const StirrupRule B5m = Tie(L"B5", MiddleSpan, Dense1, true, CAP_MANY L"两端中间跨加密1.js");
const StirrupRule B6f = Tie(L"B6", FirstSpan, Dense2, true, CAP_MANY L"首跨加密2两端承台.js");
const StirrupRule B6l = Tie(L"B6", LastSpan, Dense2, true, CAP_MANY L"尾跨加密2两端承台.js");
const StirrupRule B6m = Tie(L"B6", MiddleSpan, Dense2, true, CAP_MANY L"两端中间跨加密2.js");

// One cap: the names follow the span's position, whichever side the cap is on.
const StirrupRule O1fs = Tie(L"O1", FirstSpan, SingleSpacing, true, CAP_MANY L"首跨单间距右承台.js");
const StirrupRule O1f1 = Tie(L"O1", FirstSpan, Dense1, true, CAP_MANY L"首跨加密1右承台.js");
const StirrupRule O1f2 = Tie(L"O1", FirstSpan, Dense2, true, CAP_MANY L"首跨加密2右承台.js");
const StirrupRule O1ls = Tie(L"O1", LastSpan, SingleSpacing, true, CAP_MANY L"尾跨单间距左承台.js");
const StirrupRule O1l1 = Tie(L"O1", LastSpan, Dense1, true, CAP_MANY L"尾跨加密1左承台.js");
const StirrupRule O1l2 = Tie(L"O1", LastSpan, Dense2, true, CAP_MANY L"尾跨加密2左承台.js");
const StirrupRule O1ms = Tie(L"O1", MiddleSpan, SingleSpacing, true, CAP_MANY L"单个间距一端承台.js");
const StirrupRule O1m1 = Tie(L"O1", MiddleSpan, Dense1, true, CAP_MANY L"一端承台加密1.js");
const StirrupRule O1m2 = Tie(L"O1", MiddleSpan, Dense2, true, CAP_MANY L"一端承台加密2.js");
const StirrupRule O2s = Tie(L"O2", SingleSpan, SingleSpacing, true, CAP_ONE L"单个间距一端承台.js");
const StirrupRule O2d1 = Tie(L"O2", SingleSpan, Dense1, true, CAP_ONE L"一端承台加密1.js");
const StirrupRule O2d2 = Tie(L"O2", SingleSpan, Dense2, true, CAP_ONE L"一端承台加密2.js");

const StirrupRule* const kTiePlain[] = {&T1, &T2, &T3};
const StirrupRule* const kTieTwoCaps[] = {&B1, &B2, &B3, &B4f, &B4l, &B4m, &B5f, &B5l, &B5m, &B6f, &B6l, &B6m};
const StirrupRule* const kTieOneCap[] = {&O1fs, &O1f1, &O1f2, &O1ls, &O1l1, &O1l2,
                                         &O1ms, &O1m1, &O1m2, &O2s,  &O2d1, &O2d2};

// ---- foundation main beams (131): J1 to J7 and, on haunched spans, JH1 to JH14;
// a script named by span position is one row per position
constexpr StirrupRule Main(const wchar_t* name, const wchar_t* cf, const wchar_t* vf, const wchar_t* pf,
                           const wchar_t* st, Count n1, Count n2, unsigned h, Position position, const wchar_t* count)
{
    return {name, cf, vf, pf, st, -1, n1, n2, h, position, AnyClass, false, count};
}

const StirrupRule J1 = Main(L"J1", L"1", L"0", nullptr, nullptr, AnyCount, AnyCount, HAny, AnyPosition, L"梁\\基础主梁\\箍筋\\悬挑端根数.js");
const StirrupRule J2s = Main(L"J2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HAny, SingleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\单跨单个间距根数.js");
const StirrupRule J2f = Main(L"J2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HAny, FirstSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\首跨单个间距根数.js");
const StirrupRule J2l = Main(L"J2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HAny, LastSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\尾跨单个间距根数.js");
const StirrupRule J2m = Main(L"J2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HAny, MiddleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\中间跨单个间距根数.js");
const StirrupRule J3s = Main(L"J3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HAny, SingleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\单跨根数.js");
const StirrupRule J3f = Main(L"J3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HAny, FirstSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\首跨根数.js");
const StirrupRule J3l = Main(L"J3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HAny, LastSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\尾跨根数.js");
const StirrupRule J3m = Main(L"J3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HAny, MiddleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\中间跨根数.js");
const StirrupRule J4s = Main(L"J4", L"0", nullptr, L"0", L"2", Given, Zero, HAny, SingleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\单跨加密根数已知根数1.js");
const StirrupRule J4f = Main(L"J4", L"0", nullptr, L"0", L"2", Given, Zero, HAny, FirstSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\首跨加密根数已知根数1.js");
const StirrupRule J4l = Main(L"J4", L"0", nullptr, L"0", L"2", Given, Zero, HAny, LastSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\尾跨加密根数已知根数1.js");
const StirrupRule J4m = Main(L"J4", L"0", nullptr, L"0", L"2", Given, Zero, HAny, MiddleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\中间跨加密根数已知根数1.js");
const StirrupRule J5s = Main(L"J5", L"0", nullptr, L"0", L"2", Given, Given, HAny, SingleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\单跨加密根数已知根数2.js");
const StirrupRule J5f = Main(L"J5", L"0", nullptr, L"0", L"2", Given, Given, HAny, FirstSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\首跨加密根数已知根数2.js");
const StirrupRule J5l = Main(L"J5", L"0", nullptr, L"0", L"2", Given, Given, HAny, LastSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\尾跨加密根数已知根数2.js");
const StirrupRule J5m = Main(L"J5", L"0", nullptr, L"0", L"2", Given, Given, HAny, MiddleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\中间跨加密根数已知根数2.js");
const StirrupRule J6s = Main(L"J6", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HAny, SingleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\单跨加密部分根数.js");
const StirrupRule J6f = Main(L"J6", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HAny, FirstSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\首跨加密部分根数.js");
const StirrupRule J6l = Main(L"J6", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HAny, LastSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\尾跨加密部分根数.js");
const StirrupRule J6m = Main(L"J6", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HAny, MiddleSpan, L"梁\\基础主梁\\箍筋\\非悬挑端\\中间跨加密部分根数.js");
const StirrupRule J7 = Main(L"J7", L"0", nullptr, L"1", L"1", AnyCount, AnyCount, HAny, AnyPosition, L"梁\\框架梁\\箍筋\\根数\\非加密根数.js");
const StirrupRule JH1 = Main(L"JH1", L"1", L"0", nullptr, nullptr, AnyCount, AnyCount, HSome, AnyPosition, L"梁\\基础主梁\\除加腋部分箍筋\\悬挑端根数.js");
const StirrupRule JH2s = Main(L"JH2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HOneEnd, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋单跨单个间距根数.js");
const StirrupRule JH2f = Main(L"JH2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HOneEnd, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋首跨单个间距根数.js");
const StirrupRule JH2l = Main(L"JH2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HOneEnd, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋尾跨单个间距根数.js");
const StirrupRule JH2m = Main(L"JH2", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HOneEnd, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋中间跨单个间距根数.js");
const StirrupRule JH3s = Main(L"JH3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HOneEnd, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋单跨根数.js");
const StirrupRule JH3f = Main(L"JH3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HOneEnd, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋首跨根数.js");
const StirrupRule JH3l = Main(L"JH3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HOneEnd, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋尾跨根数.js");
const StirrupRule JH3m = Main(L"JH3", L"0", nullptr, L"0", L"2", Zero, AnyCount, HOneEnd, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋中间跨根数.js");
const StirrupRule JH4s = Main(L"JH4", L"0", nullptr, L"0", L"2", Given, Zero, HOneEnd, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知单跨根数1.js");
const StirrupRule JH4f = Main(L"JH4", L"0", nullptr, L"0", L"2", Given, Zero, HOneEnd, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知首跨根数1.js");
const StirrupRule JH4l = Main(L"JH4", L"0", nullptr, L"0", L"2", Given, Zero, HOneEnd, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知尾跨根数1.js");
const StirrupRule JH4m = Main(L"JH4", L"0", nullptr, L"0", L"2", Given, Zero, HOneEnd, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知中间跨根数1.js");
const StirrupRule JH5s = Main(L"JH5", L"0", nullptr, L"0", L"2", Given, Given, HLeft, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知单跨根数2.js");
const StirrupRule JH5f = Main(L"JH5", L"0", nullptr, L"0", L"2", Given, Given, HLeft, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知首跨根数2.js");
const StirrupRule JH5l = Main(L"JH5", L"0", nullptr, L"0", L"2", Given, Given, HLeft, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知尾跨根数2.js");
const StirrupRule JH5m = Main(L"JH5", L"0", nullptr, L"0", L"2", Given, Given, HLeft, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\左端加腋\\左端加腋加密根数已知中间跨根数2.js");
const StirrupRule JH6s = Main(L"JH6", L"0", nullptr, L"0", L"2", Given, Given, HRight, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\右端加腋\\右端加腋加密根数已知单跨根数2.js");
const StirrupRule JH6f = Main(L"JH6", L"0", nullptr, L"0", L"2", Given, Given, HRight, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\右端加腋\\右端加腋加密根数已知首跨根数2.js");
const StirrupRule JH6l = Main(L"JH6", L"0", nullptr, L"0", L"2", Given, Given, HRight, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\右端加腋\\右端加腋加密根数已知尾跨根数2.js");
const StirrupRule JH6m = Main(L"JH6", L"0", nullptr, L"0", L"2", Given, Given, HRight, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\右端加腋\\右端加腋加密根数已知中间跨根数2.js");
const StirrupRule JH7s = Main(L"JH7", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HOneEnd, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋单跨加密根数.js");
const StirrupRule JH7f = Main(L"JH7", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HOneEnd, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋首跨加密根数.js");
const StirrupRule JH7l = Main(L"JH7", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HOneEnd, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋尾跨加密根数.js");
const StirrupRule JH7m = Main(L"JH7", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HOneEnd, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\一端加腋\\一端加腋中间跨加密根数.js");
const StirrupRule JH8 = Main(L"JH8", L"0", nullptr, L"1", L"1", AnyCount, AnyCount, HOneEnd, AnyPosition, L"梁\\框架梁\\箍筋\\根数\\非加密根数.js");
const StirrupRule JH9s = Main(L"JH9", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HBoth, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋单跨单个间距根数.js");
const StirrupRule JH9f = Main(L"JH9", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HBoth, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋首跨单个间距根数.js");
const StirrupRule JH9l = Main(L"JH9", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HBoth, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋尾跨单个间距根数.js");
const StirrupRule JH9m = Main(L"JH9", L"0", nullptr, L"0", L"0", AnyCount, AnyCount, HBoth, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋中间跨单个间距根数.js");
const StirrupRule JH10s = Main(L"JH10", L"0", nullptr, L"0", L"2", Zero, AnyCount, HBoth, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋单跨根数.js");
const StirrupRule JH10f = Main(L"JH10", L"0", nullptr, L"0", L"2", Zero, AnyCount, HBoth, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋首跨根数.js");
const StirrupRule JH10l = Main(L"JH10", L"0", nullptr, L"0", L"2", Zero, AnyCount, HBoth, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋尾跨根数.js");
const StirrupRule JH10m = Main(L"JH10", L"0", nullptr, L"0", L"2", Zero, AnyCount, HBoth, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋中间跨根数.js");
const StirrupRule JH11s = Main(L"JH11", L"0", nullptr, L"0", L"2", Given, Zero, HBoth, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知单跨根数1.js");
const StirrupRule JH11f = Main(L"JH11", L"0", nullptr, L"0", L"2", Given, Zero, HBoth, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知首跨根数1.js");
const StirrupRule JH11l = Main(L"JH11", L"0", nullptr, L"0", L"2", Given, Zero, HBoth, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知尾跨根数1.js");
const StirrupRule JH11m = Main(L"JH11", L"0", nullptr, L"0", L"2", Given, Zero, HBoth, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知中间跨根数1.js");
const StirrupRule JH12s = Main(L"JH12", L"0", nullptr, L"0", L"2", Given, Given, HBoth, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知单跨根数2.js");
const StirrupRule JH12f = Main(L"JH12", L"0", nullptr, L"0", L"2", Given, Given, HBoth, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知首跨根数2.js");
const StirrupRule JH12l = Main(L"JH12", L"0", nullptr, L"0", L"2", Given, Given, HBoth, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知尾跨根数2.js");
const StirrupRule JH12m = Main(L"JH12", L"0", nullptr, L"0", L"2", Given, Given, HBoth, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋加密根数已知中间跨根数2.js");
const StirrupRule JH13s = Main(L"JH13", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HBoth, SingleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋单跨加密根数.js");
const StirrupRule JH13f = Main(L"JH13", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HBoth, FirstSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋首跨加密根数.js");
const StirrupRule JH13l = Main(L"JH13", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HBoth, LastSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋尾跨加密根数.js");
const StirrupRule JH13m = Main(L"JH13", L"0", nullptr, L"1", L"0", AnyCount, AnyCount, HBoth, MiddleSpan, L"梁\\基础主梁\\除加腋部分箍筋\\两端加腋\\两端加腋中间跨加密根数.js");
const StirrupRule JH14 = Main(L"JH14", L"0", nullptr, L"1", L"1", AnyCount, AnyCount, HBoth, AnyPosition, L"梁\\框架梁\\箍筋\\根数\\非加密根数.js");

const StirrupRule* const kMain[] = {&J1, &J2s, &J2f, &J2l, &J2m, &J3s, &J3f, &J3l, &J3m, &J4s, &J4f, &J4l, &J4m, &J5s, &J5f, &J5l, &J5m, &J6s, &J6f, &J6l, &J6m, &J7};
const StirrupRule* const kMainHaunch[] = {&JH1, &JH2s, &JH2f, &JH2l, &JH2m, &JH3s, &JH3f, &JH3l, &JH3m, &JH4s, &JH4f, &JH4l, &JH4m, &JH5s, &JH5f, &JH5l, &JH5m, &JH6s, &JH6f, &JH6l, &JH6m, &JH7s, &JH7f, &JH7l, &JH7m, &JH8, &JH9s, &JH9f, &JH9l, &JH9m, &JH10s, &JH10f, &JH10l, &JH10m, &JH11s, &JH11f, &JH11l, &JH11m, &JH12s, &JH12f, &JH12l, &JH12m, &JH13s, &JH13f, &JH13l, &JH13m, &JH14};

#undef FRAME_COUNT
#undef HAUNCH_REST
#undef SUPPORTING
#undef TIE_COUNT
#undef CAP_ONE
#undef CAP_MANY

const ChainRows kChains[] = {
    {kFrame, std::size(kFrame)},
    {kFrameHaunch, std::size(kFrameHaunch)},
    {kSupporting, std::size(kSupporting)},
    {kSupportingHaunch, std::size(kSupportingHaunch)},
    {kTiePlain, std::size(kTiePlain)},
    {kTieTwoCaps, std::size(kTieTwoCaps)},
    {kTieOneCap, std::size(kTieOneCap)},
    {kMain, std::size(kMain)},
    {kMainHaunch, std::size(kMainHaunch)},
};
static_assert(std::size(kChains) == ChainCount, "one entry per chain");

// The folders of the length scripts, each with "|" before it.
const wchar_t* const kPieceFolders[] = {
    L"|梁\\框架梁\\箍筋\\长度\\",
    L"|梁\\框架梁\\箍筋\\长度\\变截面\\",
    L"|梁\\框架梁\\加腋箍筋\\加腋箍筋长度\\",
};

} // namespace

const PieceRule kPieces[PieceCount] = {
    {Outer, [](int n, int k) { return n >= 2 && n <= 10 && !(n == 4 && k == 2); }, L"外侧钢筋1#.js"},
    {SingleLeg, [](int n, int) { return n % 2 != 0; }, L"单肢箍3#.js"},
    {Inner, [](int n, int k) { return n >= 4 && k <= 10; }, L"内侧钢筋2#.js"},
    {SecondInner, [](int n, int k) { return n == 6 && k == 3; }, L"内侧钢筋4#.js"},
};


bool Holds(const StirrupRule& r, const CellFacts& f)
{
    const GJCell& c = *f.cell;
    return TextIs(r.cf, c.m_strCantilever) && TextIs(r.vf, c.m_strVariableHeight) && TextIs(r.pf, c.m_strPlus) &&
           TextIs(r.st, c.m_strSpacingType) && (r.be < 0 || r.be == c.m_nBothEndsCantilever) &&
           CountIs(r.n1, c.m_nKnownDenseCount) && CountIs(r.n2, c.m_nKnownDenseCount2) &&
           ((r.h >> f.h) & 1u) != 0 && (r.position == AnyPosition || r.position == f.position) &&
           (r.spacing == AnyClass || r.spacing == f.spacing);
}

CellFacts GetCellFacts(CBizContext_PF_LIANG* context, const GJCell* cell)
{
    CellFacts f;
    f.cell = cell;
    const int span = cell->m_nSpan;
    f.h = CPF_LIANG_JYJRegularExp(context).GetHaunchEnds(span);
    // A haunch without its length or height has no haunch stirrups to count
    // (the haunch bars report it): the span's stirrups go all along.
    if (f.h != 0 && (context->GetYC(span) == 0 || context->GetYG(span) == 0)) f.h = 0;
    const int rows = context->GetRowCount();
    f.position = rows == 1                                            ? SingleSpan
                 : cell->m_nFirstSpan == 0 && cell->m_nLastSpan == 0 ? FirstSpan
                 : cell->m_nLastSpan + 1 == rows                     ? LastSpan
                                                                     : MiddleSpan;
    const int spacing = cell->m_nSpacing, dense2 = cell->m_nDenseSpacing2;
    f.spacing = spacing == 0 && dense2 == 0  ? SingleSpacing
                : spacing > 0 && dense2 == 0 ? Dense1
                : spacing > 0 && dense2 > 0  ? Dense2
                                             : NoClass;
    return f;
}

ChainRows GetChain(Chain chain)
{
    return kChains[chain >= 0 && chain < ChainCount ? chain : 0];
}

const StirrupRule* FirstRule(Chain chain, const CellFacts& facts)
{
    const StirrupRule* const* row =
        tavrin::FirstMatch(GetChain(chain), [&facts](const StirrupRule* r) { return Holds(*r, facts); });
    return row ? *row : nullptr;
}

const CString& PieceScript(PieceFolder folder, Piece piece)
{
    static const struct Scripts
    {
        CString text[PieceFolderCount][PieceCount];
        Scripts()
        {
            for (int f = 0; f < PieceFolderCount; ++f)
                for (const PieceRule& p : kPieces) text[f][p.piece] = CString(kPieceFolders[f]) + p.length;
        }
    } scripts;
    return scripts.text[folder][piece];
}

} // namespace gjrules
