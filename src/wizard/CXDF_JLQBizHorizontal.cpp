// Horizontal wall bars: a bar runs from the wall's left end to its right end,
// so its rule scripts are chosen by what stands at each end. Each item is a
// "|" list run as one text: the left-end part, the right-end part, the middle
// part of the pair and a count part chosen by section type and opening kind.
#include <cwchar>
#include <iterator>

#include "frame/CFieldCheck.h"
#include "wizard/CXDF_JLQBiz.h"
#include "wizard/CXDF_RegularExp.h"

namespace {

const wchar_t kFolder[] = L"剪力墙(一次搭接)\\水平\\";
const wchar_t kMiddleFolder[] = L"剪力墙(一次搭接)\\水平\\无洞口\\无洞口";
const wchar_t kOpeningFolder[] = L"剪力墙(一次搭接)\\水平\\有洞口\\有洞口";
const wchar_t kNoColumn2Left[] = L"剪力墙(一次搭接)\\水平\\无暗柱2左2.js";
const wchar_t kNoColumn2Right[] = L"剪力墙(一次搭接)\\水平\\无暗柱2右2.js";

enum EndClass { kPlain, kNoColumn2, kCorner };

// The wall-end types: the name the scripts are named after, the codes of a
// left (ZDQX) and a right (YDQX) end, the class, and whether it is an arc.
struct EndType
{
    const wchar_t* name;
    int left;
    int right;
    EndClass cls;
    bool arc;
};
const EndType kEndTypes[] = {
    {L"一型端柱", 31112, 31123, kPlain, false},    {L"一型暗柱", 31113, 31124, kPlain, false},
    {L"无暗柱1", 31114, 31125, kPlain, false},     {L"无暗柱2", 31115, 31126, kNoColumn2, false},
    {L"L型暗柱", 31116, 31127, kCorner, false},    {L"T型暗柱", 31117, 31128, kPlain, false},
    {L"L型端柱", 31118, 31129, kCorner, false},    {L"T型端柱", 31119, 31130, kPlain, false},
    {L"弧型暗柱", 31120, 31131, kPlain, true},     {L"弧型端柱", 31121, 31132, kPlain, true},
    {L"斜交暗柱", 31122, 31133, kCorner, false},
};
constexpr int kEnds = static_cast<int>(std::size(kEndTypes));

// Middle parts of a pair of ends (rows: left end, columns: right end, in the
// order of kEndTypes): the outer and the inner bars' entry.
struct Middle
{
    const wchar_t* outer;
    const wchar_t* inner;
};
#define ONE(x) {x, x}
const Middle kMiddle[kEnds][kEnds] = {
    {ONE(L"5"), ONE(L"1"), ONE(L"1"), ONE(L"无暗柱2右1"), {L"1", L"2"}, ONE(L"2"), {L"1", L"2"}, ONE(L"5"),
     ONE(L"6"), ONE(L"5"), ONE(L"3_1")},
    {ONE(L"1"), ONE(L"2"), ONE(L"2"), ONE(L"无暗柱2右2"), {L"4", L"7"}, ONE(L"1"), {L"4", L"7"}, ONE(L"7"),
     ONE(L"6"), ONE(L"7"), ONE(L"8")},
    {ONE(L"1"), ONE(L"2"), ONE(L"2"), ONE(L"无暗柱2右2"), {L"4", L"7"}, ONE(L"1"), {L"4", L"7"}, ONE(L"7"),
     ONE(L"6"), ONE(L"7"), ONE(L"8")},
    {ONE(L"无暗柱2左1"), ONE(L"无暗柱2左1"), ONE(L"无暗柱2左1"), ONE(L"左右无暗柱2"), ONE(L"无暗柱2左2"),
     ONE(L"无暗柱2左1"), ONE(L"无暗柱2左2"), ONE(L"无暗柱2左3"), ONE(L"无暗柱2左2"), ONE(L"无暗柱2左2"),
     ONE(L"无暗柱2左4")},
    {{L"1", L"2"}, {L"4", L"7"}, {L"4", L"7"}, ONE(L"无暗柱2右2"), {L"4", L"2"}, {L"1", L"2"}, {L"4", L"2"},
     {L"1", L"2"}, {L"4", L"2"}, {L"1", L"2"}, ONE(L"3_1")},
    {ONE(L"5"), ONE(L"1"), ONE(L"1"), ONE(L"无暗柱2右1"), {L"1", L"2"}, ONE(L"5"), {L"1", L"2"}, ONE(L"5"),
     ONE(L"5"), ONE(L"5"), ONE(L"3_1")},
    {{L"1", L"2"}, {L"4", L"7"}, {L"4", L"7"}, ONE(L"无暗柱2右2"), {L"4", L"2"}, {L"1", L"2"}, {L"4", L"2"},
     {L"1", L"2"}, {L"4", L"2"}, {L"1", L"2"}, ONE(L"3_1")},
    {ONE(L"5"), ONE(L"1"), ONE(L"1"), ONE(L"无暗柱2右1"), {L"1", L"2"}, ONE(L"5"), {L"1", L"2"}, ONE(L"5"),
     ONE(L"5"), ONE(L"5"), ONE(L"3_1")},
    {ONE(L"1"), ONE(L"2"), ONE(L"2"), ONE(L"无暗柱2右2"), {L"4", L"7"}, ONE(L"1"), {L"4", L"7"}, ONE(L"7"),
     ONE(L"2"), ONE(L"7"), ONE(L"9")},
    {ONE(L"5"), ONE(L"1"), ONE(L"1"), ONE(L"无暗柱2右1"), {L"1", L"2"}, ONE(L"5"), {L"1", L"2"}, ONE(L"5"),
     ONE(L"2"), ONE(L"5"), ONE(L"3_1")},
    {{L"11", L"10"}, {L"3_2", L"11"}, {L"3_2", L"11"}, ONE(L"无暗柱2右2"), {L"3_2", L"10"}, {L"3_2", L"10"},
     {L"3_2", L"10"}, {L"11", L"10"}, {L"3_2", L"12"}, {L"12", L"10"}, ONE(L"13")},
};
#undef ONE

// Count suffixes S2 to S5, first matching rule.
enum Table { kEndTable = 1, kOpeningTables = 2 };
enum SuffixCase { kFoundationSection, kSingleStoreySection, kKnownOpeningKind, kAnyCase };
struct SuffixRow
{
    int tables;
    SuffixCase when;
    const wchar_t* suffix[4]; // S2, S3, S4, S5
};
#define NO_OPENING(n) L"|剪力墙(一次搭接)\\水平\\无洞口\\" n L".js"
#define OPENING(n) L"|剪力墙(一次搭接)\\水平\\有洞口\\" n L".js"
const SuffixRow kSuffixRules[] = {
    {kEndTable | kOpeningTables, kFoundationSection,
     {NO_OPENING(L"基础层根数2"), NO_OPENING(L"基础层根数3"), NO_OPENING(L"基础层根数4"), NO_OPENING(L"基础层根数5")}},
    {kEndTable, kSingleStoreySection,
     {NO_OPENING(L"单层根数"), NO_OPENING(L"单层根数"), NO_OPENING(L"单层根数"), NO_OPENING(L"单层根数")}},
    {kEndTable, kKnownOpeningKind,
     {NO_OPENING(L"非基础层根数"), NO_OPENING(L"非基础层根数"), NO_OPENING(L"非基础层根数"),
      NO_OPENING(L"非基础层根数")}},
    {kEndTable, kAnyCase, {L"", L"", L"", L""}},
    {kOpeningTables, kAnyCase,
     {OPENING(L"非基础层根数2"), OPENING(L"非基础层根数2"), OPENING(L"非基础层根数"), OPENING(L"非基础层根数2")}},
};
#undef NO_OPENING
#undef OPENING

// One item of a pattern: outer (spj1) or inner (spj2) bars, the script number
// of the left and the right end (0: that end takes no part), and the suffix S2..S5.
struct PatternPart
{
    bool outer;
    int left;
    int right;
    int suffix;
};

// Outer items of the end-type table by which ends are corners.
struct OuterPattern
{
    bool leftCorner;
    bool rightCorner;
    PatternPart parts[2];
    int count;
};
const OuterPattern kOuterPatterns[] = {
    {false, false, {{true, 1, 1, 5}}, 1},
    {false, true, {{true, 1, 1, 2}, {true, 1, 2, 3}}, 2},
    {true, false, {{true, 1, 1, 3}, {true, 2, 1, 2}}, 2},
    {true, true, {{true, 1, 2, 3}, {true, 2, 1, 2}}, 2},
};

// Items of one end beside an opening, by side and class (the other end's number is 0).
struct OpeningPattern
{
    bool left;
    EndClass cls;
    PatternPart parts[3];
    int count;
};
const OpeningPattern kOpeningPatterns[] = {
    {true, kPlain, {{true, 1, 0, 5}, {false, 2, 0, 4}}, 2},
    {true, kNoColumn2, {{true, 1, 0, 5}, {false, 3, 0, 4}}, 2},
    {true, kCorner, {{true, 1, 0, 3}, {true, 2, 0, 2}, {false, 3, 0, 4}}, 3},
    {false, kPlain, {{true, 0, 1, 5}, {false, 0, 2, 4}}, 2},
    {false, kNoColumn2, {{true, 0, 1, 5}, {false, 0, 3, 4}}, 2},
    {false, kCorner, {{true, 0, 1, 2}, {true, 0, 2, 3}, {false, 0, 3, 4}}, 3},
};

// Middle numbers of the opening tables: the first row of the side whose end
// name matches (nullptr: every other end).
struct OpeningMiddle
{
    bool left;
    const wchar_t* end;
    const wchar_t* outer;
    const wchar_t* inner;
};
const OpeningMiddle kOpeningMiddles[] = {
    {true, L"无暗柱2", L"2", L"2"},  {true, L"斜交暗柱", L"1", L"3"},  {true, nullptr, L"1", L"1"},
    {false, L"无暗柱2", L"5", L"5"}, {false, L"斜交暗柱", L"4", L"6"}, {false, nullptr, L"4", L"4"},
};

const EndType* FindEnd(int code, bool left)
{
    for (const EndType& e : kEndTypes)
        if ((left ? e.left : e.right) == code) return &e;
    return nullptr;
}

bool Holds(SuffixCase when, int section, int openingKind)
{
    switch (when) {
    case kFoundationSection: return section == 31101 || section == 31201;
    case kSingleStoreySection:
        return (section >= 31102 && section <= 31105) || section == 31202 || section == 31203;
    case kKnownOpeningKind: return openingKind == 31134 || openingKind == 31135;
    case kAnyCase: break;
    }
    return true;
}

const wchar_t* const* ChooseSuffixes(Table table, int section, int openingKind)
{
    for (const SuffixRow& row : kSuffixRules)
        if ((row.tables & table) && Holds(row.when, section, openingKind)) return row.suffix;
    return kSuffixRules[3].suffix; // not reached: each table ends in a rule for any case
}

// left(E, k) or right(E, k): "剪力墙(一次搭接)\水平\" E "左"/"右" k ".js".
void AppendEnd(CString& text, const EndType& end, const wchar_t* side, int k)
{
    if (!text.IsEmpty()) text += L"|";
    text += kFolder;
    text += end.name;
    text += side;
    text += static_cast<wchar_t>(L'0' + k);
    text += L".js";
}

void AppendMiddle(CString& text, const wchar_t* folder, const wchar_t* entry)
{
    text += L"|";
    text += folder;
    text += entry;
    text += L".js";
}

// One item of a pattern: its end parts, the middle part and the suffix.
void RunPart(CXDF_JLQBiz& biz, const PatternPart& part, const EndType* left, const EndType* right,
             const wchar_t* middleFolder, const wchar_t* outerMiddle, const wchar_t* innerMiddle,
             const wchar_t* const* suffixes)
{
    CString script;
    if (part.left) AppendEnd(script, *left, L"左", part.left);
    if (part.right) AppendEnd(script, *right, L"右", part.right);
    AppendMiddle(script, middleFolder, part.outer ? outerMiddle : innerMiddle);
    script += suffixes[part.suffix - 2];
    if (part.outer)
        biz.ImpMacroOfForm(L"spj1", L"外侧水平钢筋", script, CXDF_RegularExp::kSpacedForm);
    else
        biz.ImpMacroOfForm(L"spj2", L"内侧水平钢筋", script, CXDF_RegularExp::kSpacedForm);
}

// The extra inner item of a 无暗柱2 end.
void RunNoColumn2(CXDF_JLQBiz& biz, const wchar_t* script, const wchar_t* const* suffixes)
{
    biz.ImpMacroOfForm(L"spj2", L"内侧水平钢筋", CString(script) + suffixes[2], CXDF_RegularExp::kSpacedForm);
}

} // namespace

void CXDF_JLQBiz::CalcHorizontalBars()
{
    CalcHorizontalByEndTypes();
    if (GetParmInt(L"WDQX") != 31134) CalcHorizontalWithOpening();
}

void CXDF_JLQBiz::CalcHorizontalByEndTypes()
{
    const wchar_t* const* suffixes = ChooseSuffixes(kEndTable, GetParmInt(L"PMLX"), GetParmInt(L"WDQX"));
    const EndType* left = FindEnd(GetParmInt(L"ZDQX"), true);
    const EndType* right = FindEnd(GetParmInt(L"YDQX"), false);
    if (!left || !right) {
        // No table row holds an end of no known type: the horizontal bars,
        // where the wall has any, are lost, and that is said.
        if (HasRebar(L"spj1") || HasRebar(L"spj2")) {
            if (!left) CFieldCheck::ReportNoRule(CFieldCheck::kParameter, 0, L"ZDQX", GetParmValue(L"ZDQX"));
            if (!right) CFieldCheck::ReportNoRule(CFieldCheck::kParameter, 0, L"YDQX", GetParmValue(L"YDQX"));
        }
        return;
    }
    const Middle& middle = kMiddle[left - kEndTypes][right - kEndTypes];

    const bool leftCorner = left->cls == kCorner, rightCorner = right->cls == kCorner;
    for (const OuterPattern& pattern : kOuterPatterns) {
        if (pattern.leftCorner != leftCorner || pattern.rightCorner != rightCorner) continue;
        // An arc left end takes the right corner's two outer items the other way round.
        const bool swapped = !leftCorner && rightCorner && left->arc;
        for (int i = 0; i < pattern.count; ++i) {
            const PatternPart& part = pattern.parts[swapped ? pattern.count - 1 - i : i];
            RunPart(*this, part, left, right, kMiddleFolder, middle.outer, middle.inner, suffixes);
        }
        break;
    }
    const PatternPart inner = {false, left->cls == kPlain ? 2 : 3, right->cls == kPlain ? 2 : 3, 4};
    RunPart(*this, inner, left, right, kMiddleFolder, middle.outer, middle.inner, suffixes);
    if (right->cls == kNoColumn2) RunNoColumn2(*this, kNoColumn2Right, suffixes);
    if (left->cls == kNoColumn2) RunNoColumn2(*this, kNoColumn2Left, suffixes);
}

void CXDF_JLQBiz::CalcHorizontalWithOpening()
{
    const wchar_t* const* suffixes = ChooseSuffixes(kOpeningTables, GetParmInt(L"PMLX"), GetParmInt(L"WDQX"));
    // Each side on its own: an end type out of range skips that side only.
    for (const bool left : {true, false}) {
        const EndType* end = FindEnd(GetParmInt(left ? L"ZDQX" : L"YDQX"), left);
        if (!end) continue;
        const OpeningMiddle* middle = nullptr;
        for (const OpeningMiddle& m : kOpeningMiddles)
            if (m.left == left && (!m.end || std::wcscmp(m.end, end->name) == 0)) {
                middle = &m;
                break;
            }
        for (const OpeningPattern& pattern : kOpeningPatterns) {
            if (pattern.left != left || pattern.cls != end->cls) continue;
            for (int i = 0; i < pattern.count; ++i)
                RunPart(*this, pattern.parts[i], end, end, kOpeningFolder, middle->outer, middle->inner, suffixes);
            break;
        }
        if (end->cls == kNoColumn2) RunNoColumn2(*this, left ? kNoColumn2Left : kNoColumn2Right, suffixes);
    }
}
