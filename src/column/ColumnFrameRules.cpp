#include "column/ColumnFrameRules.h"

#include "column/CPF_KJZHU_Analyse.h"

namespace column_rules {

namespace {

using W = ColumnRuleWhen;
constexpr W kAny{};
constexpr W kPlain = kAny.Plain();
constexpr W kTop = kAny.Pos(1);
constexpr W kTopBar = kTop.Core(0);       // top floor, not a core bar
constexpr W kTopEdge = kTopBar.Class(1);  // ... of an edge or corner column

constexpr ColumnRuleRow Script(W when, const wchar_t* script) { return ColumnRuleRow{when, script, nullptr, nullptr, nullptr}; }
constexpr ColumnRuleRow PerMethod(W when, const wchar_t* component, const wchar_t* graphic)
{
    return ColumnRuleRow{when, component, nullptr, nullptr, graphic};
}
constexpr ColumnRuleRow Family(W when, const ColumnSingleFamily& f) { return ColumnRuleRow{when, nullptr, &f, nullptr, nullptr}; }
constexpr ColumnRuleRow ByCode(W when, const ColumnCodeScripts& c) { return ColumnRuleRow{when, nullptr, nullptr, &c, nullptr}; }
constexpr ColumnRuleRow NoScript(W when) { return ColumnRuleRow{when, nullptr, nullptr, nullptr, nullptr}; }

const wchar_t* const kSingleColumn = L"柱\\框架柱\\单层\\单层柱.js";
const wchar_t* const kMiddle = L"柱\\框架柱\\中间层.js";
const wchar_t* const kNextToFoundation = L"柱\\框架柱\\与基础相邻层.js";
const wchar_t* const kNextToFoundationJoined = L"柱\\框架柱\\与基础相邻层且与基础插筋连通.js";
const wchar_t* const kBottom = L"柱\\框架柱\\底层柱.js";
const wchar_t* const kTopInterior = L"柱\\框架柱\\顶层中柱.js";
const wchar_t* const kCannotContinue = L"柱\\数据变化\\截面变化不能伸入上层钢筋.js";
const wchar_t* const kLowerMore = L"柱\\数据变化\\下层钢筋多出.js";
const wchar_t* const kUpperMore = L"柱\\数据变化\\上层钢筋多出.js";
const wchar_t* const kSmall1 = L"柱\\框架柱\\层间直径变化\\中间层小1.js";
const wchar_t* const kSmall4 = L"柱\\框架柱\\层间直径变化\\中间层小4.js";
const wchar_t* const kSmall5 = L"柱\\框架柱\\层间直径变化\\中间层小5.js";
const wchar_t* const kGzFoundation = L"柱\\构造柱\\基础层插筋.js";
const wchar_t* const kGzNextToFoundation = L"柱\\构造柱\\与基础相邻层.js";
const wchar_t* const kGzBottom = L"柱\\构造柱\\底层柱.js";
const wchar_t* const kGzMiddle = L"柱\\构造柱\\中间层.js";
const wchar_t* const kGzTop = L"柱\\构造柱\\顶层.js";
const wchar_t* const kWallTopDowel = L"柱\\墙上柱\\基础层插筋.js";

// The top-floor rows shared by the interior, position-D and other-edge rules.
#define TOP_INTERIOR_ROWS(when)                                                  \
    Family((when).Single(), kInteriorFamily),                                    \
        Script((when).Code(2), L"柱\\框架柱\\层间直径变化\\顶层中柱.js"),          \
        Script((when).RowZero(0), kTopInterior), Script(when, kSingleColumn)

const ColumnRuleRow kFoundationDowel[] = {
    PerMethod(kAny.Pos(0).Plain().JtszAbove2(0), L"柱\\框架柱\\基础层插筋.js", L"柱\\框架柱\\图形法基础层插筋.js"),
};
const ColumnRuleRow kNextToFoundationRows[] = {
    Script(kAny.Pos(2).Plain().Code(4), L"柱\\框架柱\\层间直径变化\\与基础相邻层.js"),
    Script(kAny.Pos(2).Plain().Code(5), kSmall5),
    Script(kAny.Pos(2).Plain().Joined(), kNextToFoundationJoined),
    Script(kAny.Pos(2).Plain(), kNextToFoundation),
};
const ColumnRuleRow kBottomStorey[] = {Script(kAny.Pos(5).Plain(), kBottom)};
const ColumnRuleRow kFirstStorey[] = {ByCode(kAny.Pos(3).Plain(), kStoreyByCode)};
const ColumnRuleRow kMiddleStorey[] = {ByCode(kAny.Pos(4).Plain(), kStoreyByCode)};
const ColumnRuleRow kStarredBar[] = {
    Script(kAny.Star().SameAbove(), kTopInterior),
    Script(kAny.Star(), kCannotContinue),
};
const ColumnRuleRow kStarredBarFrameSupporting[] = {
    Script(kAny.Star().SameAbove(), L"柱\\框支柱\\顶层.js"),
    Script(kAny.Star(), kCannotContinue),
};
const ColumnRuleRow kSectionChangeDowel[] = {Script(kAny.Bjm(), L"柱\\数据变化\\截面变化上层插筋.js")};
const ColumnRuleRow kLowerFloorMore[] = {
    Script(kAny.Extra(L"1").EmptyLast().Pos(2).Single(), kNextToFoundationJoined),
    Script(kAny.Extra(L"1").EmptyLast().Pos(2), kNextToFoundation),
    Script(kAny.Extra(L"1").EmptyLast().Pos(5), kBottom),
    Script(kAny.Extra(L"1").EmptyLast(), kMiddle),
    Script(kAny.Extra(L"1"), kLowerMore),
};
const ColumnRuleRow kUpperFloorMore[] = {
    NoScript(kAny.Extra(L"2").EmptyFirst()),
    Script(kAny.Extra(L"2"), kUpperMore),
};
const ColumnRuleRow kTopInteriorRows[] = {TOP_INTERIOR_ROWS(kTopBar.Class(0))};
const ColumnRuleRow kTopOuterBC[] = {
    Family(kTopEdge.Letters(L"BC").CB().Single(), kGroup1Family),
    Script(kTopEdge.Letters(L"BC").CB().Code(2), L"柱\\框架柱\\层间直径变化\\顶层柱1.js"),
    Script(kTopEdge.Letters(L"BC").CB(), L"柱\\框架柱\\边柱、角柱\\顶层柱1.js"),
};
const ColumnRuleRow kTopPositionD[] = {TOP_INTERIOR_ROWS(kTopEdge.Letters(L"DE"))};
const ColumnRuleRow kTopGroup11[] = {
    Family(kTopEdge.Letters(L"A").MG(L"11").CB().Single(), kGroup1Family),
    Script(kTopEdge.Letters(L"A").MG(L"11").CB().Code(2), L"柱\\框架柱\\层间直径变化\\顶层柱1.js"),
    Script(kTopEdge.Letters(L"A").MG(L"11").CB().RowZero(0), L"柱\\框架柱\\边柱、角柱\\顶层柱1.js"),
    Script(kTopEdge.Letters(L"A").MG(L"11").CB(), kSingleColumn),
};
const ColumnRuleRow kTopGroup12[] = {
    Family(kTopEdge.Letters(L"A").MG(L"12").CB().Single(), kGroup2Family),
    Script(kTopEdge.Letters(L"A").MG(L"12").CB().Code(2), L"柱\\框架柱\\层间直径变化\\顶层柱2B.js"),
    Script(kTopEdge.Letters(L"A").MG(L"12").CB().RowZero(0), L"柱\\框架柱\\边柱、角柱\\顶层柱2B.js"),
    Script(kTopEdge.Letters(L"A").MG(L"12").CB(), kSingleColumn),
};
const ColumnRuleRow kTopEdgeOther[] = {TOP_INTERIOR_ROWS(kTopEdge)};
const ColumnRuleRow kTopCore[] = {
    Script(kTop.Core(1).Single(), L"柱\\芯柱\\单层芯柱.js"),
    Script(kTop.Core(1).Code(2), L"柱\\芯柱\\层间直径变化\\顶层.js"),
    Script(kTop.Core(1).RowZero(0), L"柱\\芯柱\\顶层.js"),
    Script(kTop.Core(1), kSingleColumn),
};
const ColumnRuleRow kWallTopFoundationDowel[] = {
    Script(kPlain.WallTop(), kWallTopDowel),
    Script(kPlain.Pos(0).Pos(5).Code(1), kSmall1),
    Script(kPlain.Pos(0).Pos(5).Code(4), kSmall4),
    Script(kPlain.Pos(0).Pos(5).Code(5), kSmall5),
    Script(kPlain.Pos(0).Pos(5), kMiddle),
};
const ColumnRuleRow kBeamTopFoundationDowel[] = {Script(kPlain.Pos(0).Pos(5), L"柱\\梁上柱\\基础层插筋.js")};
const ColumnRuleRow kFrameSupportingTop[] = {
    Script(kTop.Plain().Single(), L"柱\\框支柱\\单层.js"),
    Script(kTop.Plain().Code(2), L"柱\\框支柱\\层间直径变化\\顶层.js"),
    Script(kTop.Plain().RowZero(0), L"柱\\框支柱\\顶层.js"),
    Script(kTop.Plain(), kSingleColumn),
};
const ColumnRuleRow kSecondaryLapDowel[] = {
    Script(kPlain.SecondLap().Pos(1), L"柱\\构造柱\\二次搭接插筋顶层.js"),
    Script(kPlain.SecondLap(), L"柱\\构造柱\\二次搭接插筋.js"),
};
const ColumnRuleRow kWallTopConstructionalFoundationDowel[] = {
    Script(kPlain.WallTop(), kWallTopDowel),
    Script(kPlain.Pos(0), kGzFoundation),
};
const ColumnRuleRow kConstructionalFoundationDowel[] = {Script(kPlain.Pos(0), kGzFoundation)};
const ColumnRuleRow kBeamTopConstructionalFoundationDowel[] = {
    Script(kPlain.Pos(0).Pos(5), L"柱\\梁上构造柱\\基础层插筋.js"),
};
const ColumnRuleRow kConstructionalNextToFoundation[] = {Script(kPlain.Pos(2), kGzNextToFoundation)};
const ColumnRuleRow kConstructionalBottomStorey[] = {Script(kPlain.Pos(5), kGzBottom)};
const ColumnRuleRow kConstructionalFirstStorey[] = {Script(kPlain.Pos(3), kGzMiddle)};
const ColumnRuleRow kConstructionalMiddleStorey[] = {Script(kPlain.Pos(4), kGzMiddle)};
const ColumnRuleRow kConstructionalTop[] = {
    Script(kPlain.Pos(1).Single(0).RowZero(1), kSingleColumn),
    Script(kPlain.Pos(1).Single(0), kGzTop),
};
const ColumnRuleRow kBeamTopConstructionalTop[] = {
    Script(kPlain.Pos(1).Single(), L"柱\\梁上构造柱\\单层.js"),
    Script(kPlain.Pos(1).RowZero(1), kSingleColumn),
    Script(kPlain.Pos(1), kGzTop),
};
const ColumnRuleRow kWallTopConstructionalTop[] = {
    Script(kPlain.Pos(1).Single(), L"柱\\墙上构造柱\\单层.js"),
    Script(kPlain.Pos(1).RowZero(1), kSingleColumn),
    Script(kPlain.Pos(1), kGzTop),
};
const ColumnRuleRow kSingleStoreyNoFoundation[] = {
    Script(kAny.Single().OneRow().Type(221), L"柱\\构造柱\\单层柱(无基础).js"),
    Script(kAny.Single().OneRow(), kSingleColumn),
    Script(kAny.Single(), L"柱\\构造柱\\单层(小于).js"),
};
const ColumnRuleRow kStarredBarConstructional[] = {
    Script(kAny.Star().SameAbove(), kGzTop),
    Script(kAny.Star(), L"柱\\数据变化\\截面变化不能伸入上层钢筋(构造柱).js"),
};
const ColumnRuleRow kConstructionalLowerFloorMore[] = {
    Script(kAny.Extra(L"1").EmptyLast().Pos(2), kGzNextToFoundation),
    Script(kAny.Extra(L"1").EmptyLast().Pos(5), kGzBottom),
    Script(kAny.Extra(L"1").EmptyLast(), kGzMiddle),
    Script(kAny.Extra(L"1"), kLowerMore),
};
const ColumnRuleRow kConstructionalUpperFloorMore[] = {
    NoScript(kAny.Extra(L"2").EmptyFirst()),
    Script(kAny.Extra(L"2"), kUpperMore),
};

#undef TOP_INTERIOR_ROWS

} // namespace

const ColumnCodeScripts kStoreyByCode = {{
    kMiddle,
    kSmall1,
    L"柱\\框架柱\\层间直径变化\\中间层大.js",
    L"柱\\框架柱\\层间直径变化\\中间层中.js",
    kSmall4,
    kSmall5,
}};

const ColumnSingleFamily kInteriorFamily = {kSingleColumn, L"柱\\框架柱\\单层\\单层中柱.js",
                                            L"柱\\墙上柱\\单层\\单层中柱B边.js", L"柱\\梁上柱\\单层\\单层中柱.js"};
const ColumnSingleFamily kGroup1Family = {kSingleColumn, L"柱\\框架柱\\单层\\单层柱1.js",
                                          L"柱\\墙上柱\\单层\\单层柱1B边.js", L"柱\\梁上柱\\单层\\单层柱1.js"};
const ColumnSingleFamily kGroup2Family = {kSingleColumn, L"柱\\框架柱\\单层\\单层柱2B.js",
                                          L"柱\\墙上柱\\单层\\单层柱2B.js", L"柱\\梁上柱\\单层\\单层柱2B.js"};

const ColumnRule SectionChange{L"ChooseSectionChangeScript", nullptr, 0, &CPF_KJZHU_Analyse::ChooseSectionChangeScript};
const ColumnRule RuleFoundationDowel = MakeColumnRule(L"RuleFoundationDowel", kFoundationDowel);
const ColumnRule RuleNextToFoundation = MakeColumnRule(L"RuleNextToFoundation", kNextToFoundationRows);
const ColumnRule RuleBottomStorey = MakeColumnRule(L"RuleBottomStorey", kBottomStorey);
const ColumnRule RuleFirstStorey = MakeColumnRule(L"RuleFirstStorey", kFirstStorey);
const ColumnRule RuleMiddleStorey = MakeColumnRule(L"RuleMiddleStorey", kMiddleStorey);
const ColumnRule RuleStarredBar = MakeColumnRule(L"RuleStarredBar", kStarredBar);
const ColumnRule RuleStarredBarFrameSupporting =
    MakeColumnRule(L"RuleStarredBarFrameSupporting", kStarredBarFrameSupporting);
const ColumnRule RuleSectionChangeDowel = MakeColumnRule(L"RuleSectionChangeDowel", kSectionChangeDowel);
const ColumnRule RuleLowerFloorMore = MakeColumnRule(L"RuleLowerFloorMore", kLowerFloorMore);
const ColumnRule RuleUpperFloorMore = MakeColumnRule(L"RuleUpperFloorMore", kUpperFloorMore);
const ColumnRule RuleTopInterior = MakeColumnRule(L"RuleTopInterior", kTopInteriorRows);
const ColumnRule RuleTopOuterBC = MakeColumnRule(L"RuleTopOuterBC", kTopOuterBC);
const ColumnRule RuleTopPositionD = MakeColumnRule(L"RuleTopPositionD", kTopPositionD);
const ColumnRule RuleTopGroup11 = MakeColumnRule(L"RuleTopGroup11", kTopGroup11);
const ColumnRule RuleTopGroup12 = MakeColumnRule(L"RuleTopGroup12", kTopGroup12);
const ColumnRule RuleTopEdgeOther = MakeColumnRule(L"RuleTopEdgeOther", kTopEdgeOther);
const ColumnRule RuleTopCore = MakeColumnRule(L"RuleTopCore", kTopCore);
const ColumnRule RuleWallTopFoundationDowel = MakeColumnRule(L"RuleWallTopFoundationDowel", kWallTopFoundationDowel);
const ColumnRule RuleBeamTopFoundationDowel = MakeColumnRule(L"RuleBeamTopFoundationDowel", kBeamTopFoundationDowel);
const ColumnRule RuleFrameSupportingTop = MakeColumnRule(L"RuleFrameSupportingTop", kFrameSupportingTop);
const ColumnRule RuleSecondaryLapDowel = MakeColumnRule(L"RuleSecondaryLapDowel", kSecondaryLapDowel);
const ColumnRule RuleWallTopConstructionalFoundationDowel =
    MakeColumnRule(L"RuleWallTopConstructionalFoundationDowel", kWallTopConstructionalFoundationDowel);
const ColumnRule RuleConstructionalFoundationDowel =
    MakeColumnRule(L"RuleConstructionalFoundationDowel", kConstructionalFoundationDowel);
const ColumnRule RuleBeamTopConstructionalFoundationDowel =
    MakeColumnRule(L"RuleBeamTopConstructionalFoundationDowel", kBeamTopConstructionalFoundationDowel);
const ColumnRule RuleConstructionalNextToFoundation =
    MakeColumnRule(L"RuleConstructionalNextToFoundation", kConstructionalNextToFoundation);
const ColumnRule RuleConstructionalBottomStorey =
    MakeColumnRule(L"RuleConstructionalBottomStorey", kConstructionalBottomStorey);
const ColumnRule RuleConstructionalFirstStorey =
    MakeColumnRule(L"RuleConstructionalFirstStorey", kConstructionalFirstStorey);
const ColumnRule RuleConstructionalMiddleStorey =
    MakeColumnRule(L"RuleConstructionalMiddleStorey", kConstructionalMiddleStorey);
const ColumnRule RuleConstructionalTop = MakeColumnRule(L"RuleConstructionalTop", kConstructionalTop);
const ColumnRule RuleBeamTopConstructionalTop = MakeColumnRule(L"RuleBeamTopConstructionalTop", kBeamTopConstructionalTop);
const ColumnRule RuleWallTopConstructionalTop = MakeColumnRule(L"RuleWallTopConstructionalTop", kWallTopConstructionalTop);
const ColumnRule RuleSingleStoreyNoFoundation = MakeColumnRule(L"RuleSingleStoreyNoFoundation", kSingleStoreyNoFoundation);
const ColumnRule RuleStarredBarConstructional = MakeColumnRule(L"RuleStarredBarConstructional", kStarredBarConstructional);
const ColumnRule RuleConstructionalLowerFloorMore =
    MakeColumnRule(L"RuleConstructionalLowerFloorMore", kConstructionalLowerFloorMore);
const ColumnRule RuleConstructionalUpperFloorMore =
    MakeColumnRule(L"RuleConstructionalUpperFloorMore", kConstructionalUpperFloorMore);

} // namespace column_rules

// ---- H-side and corner tables ----------------------------------------------------------
// Where the H side and the corner read a rule as the B side does, their chains
// name the rules above; the rules below are those whose rows differ.

namespace column_rules {

namespace {

// A top-floor family: single by type (the pair chosen by the B/H choice of the
// row, the same family twice where there is no choice), then code 2, then row 0,
// then the normal top script.
#define TOP_FAMILY_ROWS(when, singleH, singleB, code2, normal)                                         \
    Family((when).Single().HcLessBc(1), singleH), Family((when).Single(), singleB),                    \
        Script((when).Code(2), code2), Script((when).RowZero(0), normal), Script(when, kSingleColumn)

const wchar_t* const kHWallTopDowel = L"柱\\墙上柱\\H边一侧基础层插筋.js";
const wchar_t* const kCodeTopMiddle = L"柱\\框架柱\\层间直径变化\\顶层中柱.js";
const wchar_t* const kCodeTop1 = L"柱\\框架柱\\层间直径变化\\顶层柱1.js";
const wchar_t* const kEdgeTop1 = L"柱\\框架柱\\边柱、角柱\\顶层柱1.js";
const wchar_t* const kCodeTop2H = L"柱\\框架柱\\层间直径变化\\顶层柱2H.js";
const wchar_t* const kEdgeTop2H = L"柱\\框架柱\\边柱、角柱\\顶层柱2H.js";
const wchar_t* const kCodeTop2B = L"柱\\框架柱\\层间直径变化\\顶层柱2B.js";
const wchar_t* const kEdgeTop2B = L"柱\\框架柱\\边柱、角柱\\顶层柱2B.js";

const ColumnSingleFamily kHMiddleFamily = {kSingleColumn, L"柱\\框架柱\\单层\\单层中柱.js",
                                           L"柱\\墙上柱\\单层\\单层中柱H边.js", L"柱\\梁上柱\\单层\\单层中柱.js"};
const ColumnSingleFamily kHEdge1Family = {kSingleColumn, L"柱\\框架柱\\单层\\单层柱1.js",
                                          L"柱\\墙上柱\\单层\\单层柱1H边.js", L"柱\\梁上柱\\单层\\单层柱1.js"};
const ColumnSingleFamily kHEdge2Family = {kSingleColumn, L"柱\\框架柱\\单层\\单层柱2H.js",
                                          L"柱\\墙上柱\\单层\\单层柱2H.js", L"柱\\梁上柱\\单层\\单层柱2H.js"};
const ColumnSingleFamily kCornerHFamily = {kSingleColumn, L"柱\\框架柱\\单层\\角柱C.js",
                                           L"柱\\墙上柱\\单层\\角柱CH边.js", L"柱\\梁上柱\\单层\\角柱C.js"};
const ColumnSingleFamily kCornerBFamily = {kSingleColumn, L"柱\\框架柱\\单层\\角柱C.js",
                                           L"柱\\墙上柱\\单层\\角柱CB边.js", L"柱\\梁上柱\\单层\\角柱C.js"};

// The position 0 and 5 rows of the wall-top foundation dowel, after its wall-top rows.
#define WALL_TOP_STOREY_ROWS                                                                   \
    Script(kPlain.Pos(0).Pos(5).Code(1), kSmall1), Script(kPlain.Pos(0).Pos(5).Code(4), kSmall4), \
        Script(kPlain.Pos(0).Pos(5).Code(5), kSmall5), Script(kPlain.Pos(0).Pos(5), kMiddle)

// H side
const ColumnRuleRow kHWallTopFoundationDowel[] = {Script(kPlain.WallTop(), kHWallTopDowel), WALL_TOP_STOREY_ROWS};
const ColumnRuleRow kHSingleStoreyNoFoundation[] = {
    Script(kAny.SkipsLinks().OneRow().Type(221), L"柱\\构造柱\\单层柱(无基础).js"),
    Script(kAny.SkipsLinks().OneRow(), kSingleColumn),
    Script(kAny.SkipsLinks(), L"柱\\构造柱\\单层(小于).js"),
};
const ColumnRuleRow kHTopInterior[] = {
    TOP_FAMILY_ROWS(kTopBar.Class(0), kHMiddleFamily, kHMiddleFamily, kCodeTopMiddle, kTopInterior)};
const ColumnRuleRow kHTopOuterBC[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"BC").CB(), kHEdge1Family, kHEdge1Family, kCodeTop1, kEdgeTop1)};
const ColumnRuleRow kHTopPositionD[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"D"), kHMiddleFamily, kHMiddleFamily, kCodeTopMiddle, kTopInterior)};
const ColumnRuleRow kHTopGroup11[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"A").MG(L"11").CB(), kHEdge1Family, kHEdge1Family, kCodeTop1, kEdgeTop1)};
const ColumnRuleRow kHTopGroup12[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"A").MG(L"12").CB(), kHEdge2Family, kHEdge2Family, kCodeTop2H, kEdgeTop2H)};
const ColumnRuleRow kHTopEdgeOther[] = {
    TOP_FAMILY_ROWS(kTopEdge, kHMiddleFamily, kHMiddleFamily, kCodeTopMiddle, kTopInterior)};

// Corner: the middle and edge 1 families choose their single-storey scripts on
// a wall by the B/H choice; edge 2 is a pair of families by that choice.
#define CORNER_MIDDLE_ROWS(when) \
    TOP_FAMILY_ROWS(when, kHMiddleFamily, kInteriorFamily, kCodeTopMiddle, kTopInterior)
#define CORNER_EDGE1_ROWS(when) TOP_FAMILY_ROWS(when, kHEdge1Family, kGroup1Family, kCodeTop1, kEdgeTop1)

const ColumnRuleRow kCornerBottomStorey[] = {Script(kAny.Pos(5).Plain().Code(0), kBottom)};
const ColumnRuleRow kCornerWallTopFoundationDowel[] = {
    Script(kPlain.WallTop().HcLessBc(1), kHWallTopDowel),
    Script(kPlain.WallTop(), kWallTopDowel),
    WALL_TOP_STOREY_ROWS,
};
const ColumnRuleRow kCornerConstructionalNextToFoundation[] = {
    Script(kPlain.Pos(2).Single(), kNextToFoundationJoined),
    Script(kPlain.Pos(2), kGzNextToFoundation),
};
const ColumnRuleRow kCornerConstructionalLowerFloorMore[] = {
    Script(kAny.Extra(L"1").EmptyLast().Pos(2).Single(), kNextToFoundationJoined),
    Script(kAny.Extra(L"1").EmptyLast().Pos(2), kGzNextToFoundation),
    Script(kAny.Extra(L"1").EmptyLast().Pos(5), kGzBottom),
    Script(kAny.Extra(L"1").EmptyLast(), kGzMiddle),
    Script(kAny.Extra(L"1"), kLowerMore),
};
const ColumnRuleRow kCornerTopInterior[] = {CORNER_MIDDLE_ROWS(kTopBar.Class(0))};
const ColumnRuleRow kCornerTopOuterB[] = {CORNER_EDGE1_ROWS(kTopEdge.Letters(L"B").CB())};
const ColumnRuleRow kCornerTopPositionD[] = {CORNER_MIDDLE_ROWS(kTopEdge.Letters(L"D").CB())};
const ColumnRuleRow kCornerTopGroup11[] = {CORNER_EDGE1_ROWS(kTopEdge.Letters(L"A").MG(L"11").CB())};
const ColumnRuleRow kCornerTopGroup12[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"A").MG(L"12").CB().HcLessBc(1), kHEdge2Family, kHEdge2Family, kCodeTop2H,
                    kEdgeTop2H),
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"A").MG(L"12").CB(), kGroup2Family, kGroup2Family, kCodeTop2B, kEdgeTop2B),
};
const ColumnRuleRow kCornerTopCornerC[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"C").CB(), kCornerHFamily, kCornerBFamily,
                    L"柱\\框架柱\\层间直径变化\\角柱C.js", L"柱\\框架柱\\边柱、角柱\\角柱C.js"),
};
const ColumnRuleRow kCornerTopNotOuter[] = {CORNER_MIDDLE_ROWS(kTopBar.CB(0))};
const ColumnRuleRow kCornerTopOuterOther[] = {CORNER_MIDDLE_ROWS(kTopEdge.CB())};

#undef CORNER_EDGE1_ROWS
#undef CORNER_MIDDLE_ROWS
#undef WALL_TOP_STOREY_ROWS
#undef TOP_FAMILY_ROWS

} // namespace

namespace hside {
const ColumnRule RuleWallTopFoundationDowel = MakeColumnRule(L"RuleWallTopFoundationDowel", kHWallTopFoundationDowel);
const ColumnRule RuleSingleStoreyNoFoundation =
    MakeColumnRule(L"RuleSingleStoreyNoFoundation", kHSingleStoreyNoFoundation);
const ColumnRule RuleTopInterior = MakeColumnRule(L"RuleTopInterior", kHTopInterior);
const ColumnRule RuleTopOuterBC = MakeColumnRule(L"RuleTopOuterBC", kHTopOuterBC);
const ColumnRule RuleTopPositionD = MakeColumnRule(L"RuleTopPositionD", kHTopPositionD);
const ColumnRule RuleTopGroup11 = MakeColumnRule(L"RuleTopGroup11", kHTopGroup11);
const ColumnRule RuleTopGroup12 = MakeColumnRule(L"RuleTopGroup12", kHTopGroup12);
const ColumnRule RuleTopEdgeOther = MakeColumnRule(L"RuleTopEdgeOther", kHTopEdgeOther);
} // namespace hside

namespace corner {
const ColumnRule RuleBottomStorey = MakeColumnRule(L"RuleBottomStorey", kCornerBottomStorey);
const ColumnRule RuleWallTopFoundationDowel =
    MakeColumnRule(L"RuleWallTopFoundationDowel", kCornerWallTopFoundationDowel);
const ColumnRule RuleConstructionalNextToFoundation =
    MakeColumnRule(L"RuleConstructionalNextToFoundation", kCornerConstructionalNextToFoundation);
const ColumnRule RuleConstructionalLowerFloorMore =
    MakeColumnRule(L"RuleConstructionalLowerFloorMore", kCornerConstructionalLowerFloorMore);
const ColumnRule RuleTopInterior = MakeColumnRule(L"RuleTopInterior", kCornerTopInterior);
const ColumnRule RuleTopOuterB = MakeColumnRule(L"RuleTopOuterB", kCornerTopOuterB);
const ColumnRule RuleTopPositionD = MakeColumnRule(L"RuleTopPositionD", kCornerTopPositionD);
const ColumnRule RuleTopGroup11 = MakeColumnRule(L"RuleTopGroup11", kCornerTopGroup11);
const ColumnRule RuleTopGroup12 = MakeColumnRule(L"RuleTopGroup12", kCornerTopGroup12);
const ColumnRule RuleTopCornerC = MakeColumnRule(L"RuleTopCornerC", kCornerTopCornerC);
const ColumnRule RuleTopNotOuter = MakeColumnRule(L"RuleTopNotOuter", kCornerTopNotOuter);
const ColumnRule RuleTopOuterOther = MakeColumnRule(L"RuleTopOuterOther", kCornerTopOuterOther);
} // namespace corner

} // namespace column_rules

// ---- all-bar tables ------------------------------------------------------------------
// The all-bar chains name the rules above where they read alike; these rows differ:
// position 5 in the first storey, "jtsz" only in the graphic method, the
// secondary-lap dowel off the foundation layer, the foundation choice of the
// constructional floor next to the foundation, and the B/H single-storey pairs.

namespace column_rules {

namespace {

#define TOP_FAMILY_ROWS(when, singleH, singleB, code2, normal)                                         \
    Family((when).Single().HcLessBc(1), singleH), Family((when).Single(), singleB),                    \
        Script((when).Code(2), code2), Script((when).RowZero(0), normal), Script(when, kSingleColumn)

const wchar_t* const kGzNextToFoundationJoined = L"柱\\构造柱\\与基础相邻层且与基础插筋连通.js";
const wchar_t* const kGzNextToFoundationNoJc = L"柱\\构造柱\\与基础相邻层 1.js";

const ColumnRuleRow kAllFoundationDowel[] = {
    NoScript(kAny.Pos(0).Plain().Method(2).JtszAbove2(1)),
    PerMethod(kAny.Pos(0).Plain(), L"柱\\框架柱\\基础层插筋.js", L"柱\\框架柱\\图形法基础层插筋.js"),
};
const ColumnRuleRow kAllFirstStorey[] = {ByCode(kAny.Pos(3).Pos(5).Plain(), kStoreyByCode)};
const ColumnRuleRow kAllTopOuterBC[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"BC").CB(), kHEdge1Family, kGroup1Family, kCodeTop1, kEdgeTop1)};
const ColumnRuleRow kAllTopPositionD[] = {
    TOP_FAMILY_ROWS(kTopEdge.Letters(L"D"), kHMiddleFamily, kInteriorFamily, kCodeTopMiddle, kTopInterior)};
const ColumnRuleRow kAllTopEdgeOther[] = {
    TOP_FAMILY_ROWS(kTopEdge, kHMiddleFamily, kInteriorFamily, kCodeTopMiddle, kTopInterior)};
const ColumnRuleRow kAllSecondaryLapDowel[] = {
    Script(kPlain.SecondLap().Pos(1), L"柱\\构造柱\\二次搭接插筋顶层.js"),
    Script(kPlain.SecondLap().Pos(2).Pos(3).Pos(4).Pos(5), L"柱\\构造柱\\二次搭接插筋.js"),
};
#define GZ_NEXT_TO_FOUNDATION_ROWS(when)                                                             \
    Script((when).Single(), kGzNextToFoundationJoined), Script((when).ExistJc(), kGzNextToFoundation), \
        Script(when, kGzNextToFoundationNoJc)
const ColumnRuleRow kAllConstructionalNextToFoundation[] = {GZ_NEXT_TO_FOUNDATION_ROWS(kPlain.Pos(2))};
const ColumnRuleRow kAllConstructionalLowerFloorMore[] = {
    GZ_NEXT_TO_FOUNDATION_ROWS(kAny.Extra(L"1").EmptyLast().Pos(2)),
    Script(kAny.Extra(L"1").EmptyLast().Pos(5), kGzBottom),
    Script(kAny.Extra(L"1").EmptyLast(), kGzMiddle),
    Script(kAny.Extra(L"1"), kLowerMore),
};

#undef GZ_NEXT_TO_FOUNDATION_ROWS
#undef TOP_FAMILY_ROWS

} // namespace

namespace allbar {
const ColumnRule RuleFoundationDowel = MakeColumnRule(L"RuleFoundationDowel", kAllFoundationDowel);
const ColumnRule RuleFirstStorey = MakeColumnRule(L"RuleFirstStorey", kAllFirstStorey);
const ColumnRule RuleTopOuterBC = MakeColumnRule(L"RuleTopOuterBC", kAllTopOuterBC);
const ColumnRule RuleTopPositionD = MakeColumnRule(L"RuleTopPositionD", kAllTopPositionD);
const ColumnRule RuleTopEdgeOther = MakeColumnRule(L"RuleTopEdgeOther", kAllTopEdgeOther);
const ColumnRule RuleSecondaryLapDowel = MakeColumnRule(L"RuleSecondaryLapDowel", kAllSecondaryLapDowel);
const ColumnRule RuleConstructionalNextToFoundation =
    MakeColumnRule(L"RuleConstructionalNextToFoundation", kAllConstructionalNextToFoundation);
const ColumnRule RuleConstructionalLowerFloorMore =
    MakeColumnRule(L"RuleConstructionalLowerFloorMore", kAllConstructionalLowerFloorMore);
} // namespace allbar

} // namespace column_rules
