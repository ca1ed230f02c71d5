#include "beam/CPF_LIANG_XBGJRules.h"

#include <cwchar>
#include <iterator>

#include "common/FirstMatch.h"

namespace xbgjrules {
namespace {

#define XB_FRAME L"梁\\框架梁\\下部钢筋\\"
#define XB_SECTION L"梁\\框架梁\\截面改变\\下部钢筋\\"
#define XB_ROOF L"梁\\屋面框架梁\\截面改变\\下部钢筋\\"
#define XB_SECONDARY L"梁\\次梁\\截面改变\\下部钢筋\\"
#define XB_ARC L"梁\\弧形非框架梁\\截面改变\\下部钢筋\\"

const wchar_t kBothEndsOne[] = L"梁\\两端悬挑梁.js";
const wchar_t kBothEndsSeveral[] = L"梁\\两端悬挑梁 （只有一跨）.js";

const Rule kNotAnchored[] = {
    {-1, -1, AnyCode, NoLetter, nullptr, NotAnchored, false, AnySpans,
     L"梁\\梁中下部钢筋不伸入支座的情况(框支梁除外).js", nullptr},
};

const Rule kSpanEnds[] = {
    {32, 32, AnyCode, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"通长筋.js", nullptr},
    {32, 0, AnyCode, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"首跨下部钢筋(g).js", nullptr},
    {0, 0, AnyCode, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"中间跨下部钢筋(g).js", nullptr},
    {0, 32, AnyCode, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"尾跨下部钢筋(g).js", nullptr},
};

const Rule kCantilever[] = {
    {-1, -1, Code3, NoLetter, nullptr, AnyAnchor, false, OneSpan, kBothEndsOne, nullptr},
    {-1, -1, Code3, NoLetter, nullptr, AnyAnchor, false, AnySpans, kBothEndsSeveral, nullptr},
    {1, -1, AnyCode, NoLetter, nullptr, AnyAnchor, true, AnySpans, XB_FRAME L"左端悬挑通长筋.js", nullptr},
    {-1, 1, AnyCode, NoLetter, nullptr, AnyAnchor, true, AnySpans, XB_FRAME L"右端悬挑通长筋.js", nullptr},
    {1, -1, AnyCode, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"左悬挑跨下部钢筋.js", nullptr},
    {-1, 1, AnyCode, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"右悬挑跨下部钢筋.js", nullptr},
};

#define SC(side, code, letter, name, roof) \
    {-1, -1, code, side, letter, Anchored, false, AnySpans, XB_SECTION name, roof}
// Frame beams, 113 and 112 read this one table (see Variant).
const Rule kSectionChange[] = {
    SC(Height, Code0, L"A", L"右端直锚.js", nullptr),
    SC(Height, Code0, L"B", L"左端直锚.js", nullptr),
    SC(Height, AnyCode, L"H", L"中间跨左端直锚下部钢筋.js", nullptr),
    SC(Height, AnyCode, L"C", L"中间跨右端直锚下部钢筋.js", nullptr),
    SC(Height, Code0, L"D", L"右端弯锚.js", nullptr),
    SC(Height, Code0, L"E", L"左端弯锚.js", nullptr),
    SC(Height, AnyCode, L"G", L"中间跨左端弯锚下部钢筋.js", nullptr),
    SC(Height, AnyCode, L"F", L"中间跨右端弯锚下部钢筋.js", nullptr),
    SC(Height, Code0, L"K", L"两端直锚.js", nullptr),
    SC(Height, Code0, L"J", L"两端弯锚.js", nullptr),
    SC(Height, Code0, L"L", L"右端弯锚，左端直锚.js", XB_ROOF L"右端弯锚，左端直锚.js"),
    SC(Height, Code0, L"I", L"左端弯锚，右端直锚.js", XB_ROOF L"左端弯锚，右端直锚.js"),
    SC(Width, Code0, L"A", L"右端弯锚.js", nullptr),
    SC(Width, Code0, L"B", L"左端弯锚.js", nullptr),
    SC(Width, AnyCode, L"H", L"中间跨左端弯锚下部钢筋.js", nullptr),
    SC(Width, AnyCode, L"C", L"中间跨右端弯锚下部钢筋.js", nullptr),
    SC(Width, Code0, L"D", L"右端直锚.js", nullptr),
    SC(Width, Code0, L"E", L"左端直锚.js", nullptr),
    SC(Width, AnyCode, L"G", L"中间跨左端直锚下部钢筋.js", nullptr),
    SC(Width, AnyCode, L"F", L"中间跨右端直锚下部钢筋.js", nullptr),
    SC(Width, Code0, L"K", L"两端弯锚.js", nullptr),
    SC(Width, Code0, L"J", L"两端直锚.js", nullptr),
    SC(Width, Code0, L"L", L"左端弯锚，右端直锚.js", XB_ROOF L"左端弯锚，右端直锚.js"),
    SC(Width, Code0, L"I", L"右端弯锚，左端直锚.js", XB_ROOF L"右端弯锚，左端直锚.js"),
};
#undef SC

const Rule kBothEndsOneSpan[] = {
    {-1, -1, Code3, NoLetter, nullptr, AnyAnchor, false, OneSpan, kBothEndsOne, nullptr},
};

const Rule kSecondaryBeam[] = {
    {-1, -1, Code0, Section, L"Z", AnyAnchor, false, AnySpans, L"梁\\次梁\\下部钢筋\\下部筋.js", nullptr},
    {-1, -1, Code1, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"左悬挑跨下部钢筋.js", nullptr},
    {-1, -1, Code2, NoLetter, nullptr, AnyAnchor, false, AnySpans, XB_FRAME L"右悬挑跨下部钢筋.js", nullptr},
    {-1, -1, Code3, NoLetter, nullptr, AnyAnchor, false, OneSpan, kBothEndsOne, nullptr},
    {-1, -1, Code3, NoLetter, nullptr, AnyAnchor, false, AnySpans, kBothEndsSeveral, nullptr},
};

#define SS(side, code, letters, name) {-1, -1, code, side, letters, Anchored, false, AnySpans, XB_SECONDARY name, nullptr}
const Rule kSecondarySection[] = {
    SS(Height, Code0, L"ACDF", L"右端变化.js"),
    SS(Height, Code0, L"BEGH", L"左端变化.js"),
    SS(Height, CodeNot0, L"ABCDEFGH", L"一端悬挑，一端变化.js"),
    SS(Height, AnyCode, L"IJKL", L"两端变化.js"),
    SS(Width, Code0, L"ACDF", L"梁宽\\右端弯锚.js"),
    SS(Width, Code0, L"BEGH", L"梁宽\\左端弯锚.js"),
    SS(Width, CodeNot0, L"ACDF", L"梁宽\\左端悬挑，右端弯锚.js"),
    SS(Width, CodeNot0, L"BEGH", L"梁宽\\右端悬挑，左端弯锚.js"),
    SS(Width, AnyCode, L"IJKL", L"两端变化.js"),
};
#undef SS

#define AS(side, code, letters, name) {-1, -1, code, side, letters, Anchored, false, AnySpans, XB_ARC name, nullptr}
const Rule kArcSection[] = {
    AS(Height, Code0, L"AC", L"右端直锚.js"),
    AS(Height, Code0, L"BH", L"左端直锚.js"),
    AS(Height, CodeNot0, L"ABCH", L"一端悬挑，一端直锚.js"),
    AS(Height, Code0, L"DF", L"右端弯锚.js"),
    AS(Height, Code0, L"EG", L"左端弯锚.js"),
    AS(Height, CodeNot0, L"DF", L"左端悬挑，右端弯锚.js"),
    AS(Height, CodeNot0, L"EG", L"右端悬挑，左端弯锚.js"),
    AS(Height, AnyCode, L"I", L"左端弯锚，右端直锚.js"),
    AS(Height, AnyCode, L"J", L"两端弯锚.js"),
    AS(Height, AnyCode, L"K", L"两端直锚.js"),
    AS(Height, AnyCode, L"L", L"右端弯锚，左端直锚.js"),
    AS(Width, Code0, L"AC", L"右端弯锚.js"),
    AS(Width, Code0, L"DF", L"右端直锚.js"),
    AS(Width, Code0, L"BH", L"左端弯锚.js"),
    AS(Width, Code0, L"EG", L"左端直锚.js"),
    AS(Width, CodeNot0, L"AC", L"左端悬挑，右端弯锚.js"),
    AS(Width, CodeNot0, L"BH", L"右端悬挑，左端弯锚.js"),
    AS(Width, CodeNot0, L"DEFG", L"一端悬挑，一端直锚.js"),
    AS(Width, AnyCode, L"I", L"右端弯锚，左端直锚.js"),
    AS(Width, AnyCode, L"J", L"两端直锚.js"),
    AS(Width, AnyCode, L"K", L"两端弯锚.js"),
    AS(Width, AnyCode, L"L", L"左端弯锚，右端直锚.js"),
};
#undef AS

struct TableRef
{
    const Rule* rows;
    size_t count;
};

template <size_t N> TableRef Ref(const Rule (&rows)[N]) { return {rows, N}; }

TableRef GetTable(Table table)
{
    switch (table) {
    case NotAnchoredTable: return Ref(kNotAnchored);
    case SpanEnds: return Ref(kSpanEnds);
    case Cantilever: return Ref(kCantilever);
    case SectionChange: return Ref(kSectionChange);
    case BothEndsOneSpan: return Ref(kBothEndsOneSpan);
    case SecondaryBeam: return Ref(kSecondaryBeam);
    case SecondarySection: return Ref(kSecondarySection);
    case ArcSection: return Ref(kArcSection);
    default: return {nullptr, 0};
    }
}

bool CodeHolds(Code code, const CString& value)
{
    switch (code) {
    case AnyCode: return true;
    case Code0: return value == L"0";
    case CodeNot0: return value != L"0";
    case Code1: return value == L"1";
    case Code2: return value == L"2";
    case Code3: return value == L"3";
    }
    return false;
}

bool LetterHolds(const Rule& rule, const RunFacts& facts)
{
    if (!rule.letters) return true;
    CString letter;
    switch (rule.letter) {
    case Height: letter = facts.height; break;
    case Width: letter = facts.width; break;
    case Section: letter = facts.width != L"Z" ? facts.width : facts.height; break;
    case NoLetter: return true;
    }
    return letter.GetLength() == 1 && std::wcschr(rule.letters, letter[0]) != nullptr;
}

bool Applies(const Rule& rule, Variant variant, const RunFacts& facts)
{
    if (rule.left >= 0 && rule.left != facts.left) return false;
    if (rule.right >= 0 && rule.right != facts.right) return false;
    if (!CodeHolds(rule.code, facts.code)) return false;
    if (!LetterHolds(rule, facts)) return false;
    if (rule.anchor == Anchored && variant != Variant113 && facts.notAnchored != -1) return false;
    if (rule.anchor == NotAnchored && facts.notAnchored == -1) return false;
    if (rule.xbpjfs2 && facts.xbpjfs != L"2") return false;
    if (rule.spans == OneSpan && facts.spanCount != 1) return false;
    if (rule.spans == SeveralSpans && facts.spanCount == 1) return false;
    return true;
}

const Link kChain111[] = {{NotAnchoredTable, Frame}, {SpanEnds, Frame}, {Cantilever, Frame}, {SectionChange, Frame}};
const Link kChain113[] = {
    {NotAnchoredTable, Frame}, {SpanEnds, Frame}, {Cantilever, Frame}, {SectionChange, Variant113}};
const Link kChain112[] = {{FoldedEnds, Frame}, {NotAnchoredTable, Frame}, {SpanEnds, Frame},
                          {Cantilever, Frame}, {SectionChange, Variant112}};
const Link kChain121[] = {{FoldedEnds, Frame}, {BothEndsOneSpan, Frame}, {NotAnchoredTable, Frame},
                          {SecondaryBeam, Frame}, {SecondarySection, Frame}};
const Link kChainArc[] = {{NotAnchoredTable, Frame}, {SecondaryBeam, Frame}, {ArcSection, Frame}};
const Link kMeasure121[] = {
    {FoldedEnds, Frame}, {NotAnchoredTable, Frame}, {SecondaryBeam, Frame}, {SecondarySection, Frame}};

} // namespace

const Link* GetChain(Chain chain, int& count)
{
    switch (chain) {
    case Chain111: count = static_cast<int>(std::size(kChain111)); return kChain111;
    case Chain113: count = static_cast<int>(std::size(kChain113)); return kChain113;
    case Chain112: count = static_cast<int>(std::size(kChain112)); return kChain112;
    case Chain121: count = static_cast<int>(std::size(kChain121)); return kChain121;
    case ChainArc: count = static_cast<int>(std::size(kChainArc)); return kChainArc;
    case Measure121: count = static_cast<int>(std::size(kMeasure121)); return kMeasure121;
    default: count = 0; return nullptr;
    }
}

int MatchTable(Table table, Variant variant, const RunFacts& facts, CString& script)
{
    TableRef ref = GetTable(table);
    const Rule* row = tavrin::FirstMatch(ref.rows, ref.rows + ref.count,
                                         [&](const Rule& r) { return Applies(r, variant, facts); });
    if (!row) return 0;
    script = variant == Variant112 && row->roofPath ? row->roofPath : row->path;
    return 1;
}

} // namespace xbgjrules
