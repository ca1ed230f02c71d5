// The stirrup rule chains: which count script a stirrup cell takes, and the
// stirrup pieces (closed shapes of a multi-leg stirrup) it runs that script
// with. Every chain is an ordered list of rows walked first match first; a row
// that several chains use is written once. What is not first-match (the haunch
// stirrups, the variable-height cantilever steps, the pile-cap anchorages)
// stays code at its place in the steps.
#include <algorithm>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_JYJRegularExp.h"
#include "beam/StirrupPieces.h"
#include "common/FirstMatch.h"
#include "platform/base/CParms.h"
#include "platform/steel/CPfLiang.h"
#include "platform/steel/CVectorParms.h"
#include "platform/steel/CVectorParmsTable.h"

typedef CPF_LIANG_GJAnalyse GJ;
typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;

namespace {

// ---- what a rule row tests ----

enum Count { AnyCount, Zero, Given };
enum Position { AnyPosition, SingleSpan, FirstSpan, LastSpan, MiddleSpan };
enum SpacingClass { AnyClass, SingleSpacing, Dense1, Dense2, NoClass };

// Haunch side codes a row accepts, one bit per code.
enum HaunchSet : unsigned
{
    HNone = 1u << 0,
    HLeft = 1u << 1,
    HRight = 1u << 2,
    HBoth = 1u << 3,
    HOneEnd = HLeft | HRight,
    HAny = HNone | HLeft | HRight | HBoth,
    HSome = HLeft | HRight | HBoth,
};

struct StirrupRule
{
    const wchar_t* name;
    const wchar_t* cf; // cantilever flag; null any
    const wchar_t* vf; // variable-height flag
    const wchar_t* pf; // "+"-form flag
    const wchar_t* st; // spacing type
    int be;            // both-ends-cantilever flag; -1 any
    Count n1;
    Count n2;
    unsigned h;        // HaunchSet
    Position position;
    SpacingClass spacing;
    bool pileCap;      // the run also gets the pile-cap parameters
    const wchar_t* count; // count script
};

// What the rows read of one cell, gathered once per cell.
struct CellFacts
{
    const GJCell* cell;
    int h;
    Position position;
    SpacingClass spacing;
};

bool TextIs(const wchar_t* want, const CString& have)
{
    return !want || have == CString(want);
}

bool CountIs(Count want, int have)
{
    return want == AnyCount || (want == Zero ? have == 0 : have > 0);
}

bool Holds(const StirrupRule& r, const CellFacts& f)
{
    const GJCell& c = *f.cell;
    return TextIs(r.cf, c.m_strCantilever) && TextIs(r.vf, c.m_strVariableHeight) && TextIs(r.pf, c.m_strPlus) &&
           TextIs(r.st, c.m_strSpacingType) && (r.be < 0 || r.be == c.m_nBothEndsCantilever) &&
           CountIs(r.n1, c.m_nKnownDenseCount) && CountIs(r.n2, c.m_nKnownDenseCount2) &&
           ((r.h >> f.h) & 1u) != 0 && (r.position == AnyPosition || r.position == f.position) &&
           (r.spacing == AnyClass || r.spacing == f.spacing);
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

const StirrupRule* const kFrameChain[] = {&F1a, &F1b, &F2, &F3, &F4, &F5, &F6, &F7};
const StirrupRule* const kFrameHaunchChain[] = {&H1, &H2, &H3, &H4, &H5, &H6, &H7,
                                                &H8, &H9, &H10, &H11, &H12, &H13, &H14};
const StirrupRule* const kSupportingChain[] = {&F1a, &F1b, &F2, &K1, &K2, &K3, &K4, &K5};
const StirrupRule* const kSupportingHaunchChain[] = {&H1, &H2, &KH1, &KH2, &KH3, &KH4, &KH5, &KH6,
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

const StirrupRule* const kTiePlainChain[] = {&T1, &T2, &T3};
const StirrupRule* const kTieTwoCapsChain[] = {&B1, &B2, &B3, &B4f, &B4l, &B4m, &B5f, &B5l, &B5m, &B6f, &B6l, &B6m};
const StirrupRule* const kTieOneCapChain[] = {&O1fs, &O1f1, &O1f2, &O1ls, &O1l1, &O1l2, &O1ms,
                                              &O1m1, &O1m2, &O2s,  &O2d1, &O2d2};

#undef FRAME_COUNT
#undef HAUNCH_REST
#undef SUPPORTING
#undef TIE_COUNT
#undef CAP_ONE
#undef CAP_MANY

template <size_t N>
const StirrupRule* FirstRule(const StirrupRule* const (&chain)[N], const CellFacts& facts)
{
    const StirrupRule* const* row =
        tavrin::FirstMatch(chain, [&facts](const StirrupRule* r) { return Holds(*r, facts); });
    return row ? *row : nullptr;
}

// ---- stirrup pieces ----

enum Piece { Outer, SingleLeg, Inner, SecondInner, PieceCount };

struct PieceRule
{
    Piece piece;
    bool (*applies)(int n, int k);
    const wchar_t* length; // file name in the piece folder
};

const PieceRule kPieces[] = {
    {Outer, [](int n, int k) { return n >= 2 && n <= 10 && !(n == 4 && k == 2); }, L"外侧钢筋1#.js"},
    {SingleLeg, [](int n, int) { return n % 2 != 0; }, L"单肢箍3#.js"},
    {Inner, [](int n, int k) { return n >= 4 && k <= 10; }, L"内侧钢筋2#.js"},
    {SecondInner, [](int n, int k) { return n == 6 && k == 3; }, L"内侧钢筋4#.js"},
};
static_assert(sizeof(kPieces) / sizeof(kPieces[0]) == PieceCount, "one row per piece");

// The folders of the length scripts, each with "|" before it.
enum PieceFolder { FramePieces, VariableHeightPieces, HaunchPieces };
const wchar_t* const kPieceFolders[] = {
    L"|梁\\框架梁\\箍筋\\长度\\",
    L"|梁\\框架梁\\箍筋\\长度\\变截面\\",
    L"|梁\\框架梁\\加腋箍筋\\加腋箍筋长度\\",
};

// The appended length scripts of one folder, built once.
const CString& PieceScript(PieceFolder folder, Piece piece)
{
    static const struct Scripts
    {
        CString text[3][PieceCount];
        Scripts()
        {
            for (int f = 0; f < 3; ++f)
                for (const PieceRule& p : kPieces) text[f][p.piece] = CString(kPieceFolders[f]) + p.length;
        }
    } scripts;
    return scripts.text[folder][piece];
}

// The leg-piece rule: every piece whose condition holds runs count + its length
// script, the one list refilled by BuildParms for each. 1 when a piece ran.
int RunPieces(GJ* analysis, CBizContext_PF_LIANG* context, GJCell* cell, const CString& count, PieceFolder folder,
              bool pileCap)
{
    const int n = cell->GetLegs();
    const int k = cell->GetLegsTypeOrCombined(context);
    CParms parms;
    int ran = 0;
    for (const PieceRule& p : kPieces) {
        if (!p.applies(n, k)) continue;
        cell->BuildParms(context, parms);
        if (pileCap) analysis->AddPileCapParms(cell, context, parms);
        context->ImpMacro(count + PieceScript(folder, p.piece), parms);
        ran = 1;
    }
    return ran;
}

// A substitution only changes a name the list holds.
void Substitute(CParms& parms, const wchar_t* name, const wchar_t* from)
{
    if (CParm* p = parms.GetParm(name)) p->SetParmValue(parms.GetValue(from));
}

CellFacts Gather(CBizContext_PF_LIANG* context, GJCell* cell)
{
    CellFacts f;
    f.cell = cell;
    const int span = cell->GetSpan();
    f.h = CPF_LIANG_JYJRegularExp(context).GetHaunchEnds(span);
    const int rows = context->GetRowCount();
    f.position = rows == 1                                                    ? SingleSpan
                 : cell->GetFirstSpan() == 0 && cell->GetLastSpan() == 0 ? FirstSpan
                 : cell->GetLastSpan() + 1 == rows                       ? LastSpan
                                                                          : MiddleSpan;
    const int spacing = cell->m_nSpacing, dense2 = cell->m_nDenseSpacing2;
    f.spacing = spacing == 0 && dense2 == 0  ? SingleSpacing
                : spacing > 0 && dense2 == 0 ? Dense1
                : spacing > 0 && dense2 > 0  ? Dense2
                                             : NoClass;
    return f;
}

// The steps a frame or frame-supporting cell shares; the chains differ.
template <size_t N, size_t M>
void RunFrameCell(GJ* analysis, CBizContext_PF_LIANG* context, GJCell* cell,
                  const StirrupRule* const (&plain)[N], const StirrupRule* const (&haunched)[M])
{
    const CellFacts facts = Gather(context, cell);
    const bool variableCantilever = cell->m_strCantilever == L"1" && cell->m_strVariableHeight == L"1";
    const StirrupRule* rule = nullptr;
    if (facts.h == 0) {
        if (variableCantilever &&
            RunPieces(analysis, context, cell, L"梁\\框架梁\\箍筋\\根数\\悬挑端根数.js", VariableHeightPieces, false))
            return;
        rule = FirstRule(plain, facts);
    } else {
        // The haunch stirrups come first and whatever follows.
        RunPieces(analysis, context, cell,
                  facts.h == 3 ? L"梁\\框架梁\\加腋箍筋\\加腋箍筋根数\\两端加腋根数.js"
                               : L"梁\\框架梁\\加腋箍筋\\加腋箍筋根数\\一端加腋根数.js",
                  HaunchPieces, false);
        if (variableCantilever &&
            RunPieces(analysis, context, cell,
                      L"梁\\框架梁\\加腋箍筋\\除加腋部分箍筋根数\\除加腋部分悬挑端根数.js", VariableHeightPieces,
                      false))
            return;
        rule = FirstRule(haunched, facts);
    }
    if (rule && rule->count[0]) analysis->CalcStirrupPieces(context, cell, rule->count);
}

bool IsPileCap(CBizContext_PF_LIANG* context, int span, const wchar_t* column)
{
    return context->GetValue(span, column) == L"4";
}

} // namespace

// ---- per-cell steps ----

void GJ::RunCell(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    RunFrameCell(this, context, cell, kFrameChain, kFrameHaunchChain);
}

void GJ::RunCell113(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    RunFrameCell(this, context, cell, kSupportingChain, kSupportingHaunchChain);
}

void GJ::RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    if (const StirrupRule* rule = FirstRule(kFrameChain, Gather(context, cell)))
        CalcSpecialSectionStirrup(context, cell, rule->count);
}

void GJ::RunSpecialSectionCell113(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    if (const StirrupRule* rule = FirstRule(kSupportingChain, Gather(context, cell)))
        CalcSpecialSectionStirrup(context, cell, rule->count);
}

namespace {

// The tie-beam chains, by the span's pile caps.
enum TieChain { TiePlain, TieTwoCaps, TieOneCap };

// The chain of a tie-beam cell: the plain one without caps or when "zzkj" is
// "2". Filling the scratch list takes one row number of the span: the tie
// beam's first stirrup row of a span is its second.
TieChain ChooseTieChain(CBizContext_PF_LIANG* context, GJCell* cell)
{
    const int span = cell->GetSpan();
    const bool left = IsPileCap(context, span, CPfLiang::zzzType);
    const bool right = IsPileCap(context, span, CPfLiang::yzzType);
    CParms scratch;
    cell->BuildParms(context, scratch);
    const bool excluded = scratch.GetValue(L"zzkj") == L"2";
    if (excluded || (!left && !right)) return TiePlain;
    return left && right ? TieTwoCaps : TieOneCap;
}

// The first rule of the chain for which holds(rule) answers true.
template <class Test>
const StirrupRule* FirstTieRule(TieChain chain, Test&& holds)
{
    const StirrupRule* const* row = chain == TiePlain     ? tavrin::FirstMatch(kTiePlainChain, holds)
                                    : chain == TieTwoCaps ? tavrin::FirstMatch(kTieTwoCapsChain, holds)
                                                          : tavrin::FirstMatch(kTieOneCapChain, holds);
    return row ? *row : nullptr;
}

} // namespace

void GJ::RunCell144(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    const TieChain chain = ChooseTieChain(context, cell);
    const CellFacts facts = Gather(context, cell);
    // A rule holds only when one of its pieces ran.
    FirstTieRule(chain, [&](const StirrupRule* r) {
        return Holds(*r, facts) && RunPieces(this, context, cell, r->count, FramePieces, r->pileCap);
    });
}

// ---- pieces ----

int GJ::CalcStirrupPieces(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count)
{
    const CString shape = context->GetScriptParmValue(L"JMLX");
    if (shape == L"L形1" || shape == L"T形" || shape == L"花篮形4")
        return CalcFlangedStirrupPieces(context, cell, count, shape);
    return RunPieces(this, context, cell, count, FramePieces, false);
}

int GJ::CalcFlangedStirrupPieces(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count,
                                 const CString& shape)
{
    context->LoadSectionParms();
    CParms parms;
    context->AddFlangeParms(cell->GetSpan(), parms);
    auto runOnce = [&](const wchar_t* length) {
        cell->BuildParms(context, parms);
        context->ImpMacro(count + length, parms);
        return 1;
    };
    if (shape == L"花篮形4") return runOnce(L"|梁\\异形梁\\附加箍筋4.js");

    const int n = cell->GetLegs();
    if (shape == L"L形1" && n <= 2) return runOnce(L"|梁\\异形梁\\箍筋L形1.js");

    const bool lShape = shape == L"L形1";
    const int k = cell->GetLegsTypeOrCombined(context);
    int ran = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        for (const PieceRule& p : kPieces) {
            if (!p.applies(n, k)) continue;
            cell->BuildParms(context, parms);
            const bool single = p.piece == SingleLeg;
            if (lShape && pass == 1) {
                if (single)
                    Substitute(parms, L"Hb", L"Bb");
                else
                    Substitute(parms, L"Bb", L"YBWSCD");
            } else if (lShape && !single) {
                Substitute(parms, L"Hb", L"YBWSGD");
            } else if (!lShape && pass == 1) {
                if (single) {
                    Substitute(parms, L"Hb", L"YBWSCD");
                } else {
                    Substitute(parms, L"Bb", L"YBWSCD");
                    Substitute(parms, L"Hb", L"YBWSGD");
                }
            }
            context->ImpMacro(count + PieceScript(FramePieces, p.piece), parms);
            ran = 1;
        }
    }
    return ran;
}

int GJ::CalcSpecialSectionStirrup(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count)
{
    static const struct
    {
        const wchar_t* shape;
        const wchar_t* length;
    } kShapes[] = {
        {L"花篮形1", L"|梁\\异形梁\\附加箍筋1.js"},   {L"花篮形2", L"|梁\\异形梁\\附加箍筋2.js"},
        {L"花篮形3", L"|梁\\异形梁\\附加箍筋3.js"},   {L"单侧花篮形1", L"|梁\\异形梁\\附加箍筋5.js"},
        {L"单侧花篮形2", L"|梁\\异形梁\\附加箍筋6.js"}, {L"倒T型", L"|梁\\异形梁\\附加箍筋7.js"},
        {L"L形2", L"|梁\\异形梁\\附加箍筋8.js"},
    };
    const CString shape = context->GetScriptParmValue(L"JMLX");
    const auto* row = tavrin::FirstMatch(kShapes, [&shape](const auto& r) { return shape == r.shape; });
    if (!row) return 0;
    CParms parms;
    context->AddFlangeParms(cell->GetSpan(), parms);
    cell->m_nAdditional = 1;
    cell->BuildParms(context, parms);
    context->ImpMacro(count + row->length, parms);
    return 1;
}

// ---- pile caps ----

namespace {

// The largest anchorage of the copied runs that cover the cell's span; runs
// without a grade letter or a diameter have none and are left out.
int MaxAnchorage(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_Matrix& copy, GJCell* cell, int from)
{
    CPF_LIANG_Analyse::CellArray* runs = copy.GetCells();
    if (!runs) return from;
    int best = from;
    for (CPF_LIANG_Analyse::CLIANG_MatrixCell* run : *runs) {
        if (!run || run->GetFirstSpan() > cell->GetFirstSpan() || run->GetLastSpan() < cell->GetLastSpan()) continue;
        const CString grade = run->GetText().Left(1);
        const float d = run->GetDiameter();
        if (grade.IsEmpty() || grade[0] < L'A' || grade[0] > L'Z' || !(d > 0)) continue;
        best = std::max(best, context->GetMGZ(d, grade));
    }
    return best;
}

// The formula with its anchorage names replaced by the length.
CString WithAnchorage(const CString& formula, int length)
{
    CString text = formula;
    const CString value = beam::IntText(length);
    text.Replace(L"LaE", value);
    text.Replace(L"La", value);
    return text;
}

} // namespace

void GJ::AddPileCapParms(CLIANG_GJMatrixCell* cell, CBizContext_PF_LIANG* context, CParms& parms)
{
    const CParm* ldgz = parms.GetParm(L"ldgz");
    if (!ldgz || ldgz->GetInvalidMsg().IsEmpty()) return;
    const CString kind = ldgz->GetParmValue();
    CVectorParmsTable rows;
    rows.InitFieldStr();
    if (!rows.LoadDataSetXMLBuf(ldgz->GetInvalidMsg(), 1)) {
        const CString message = L"承台参数ldgz的表格式不正确，承台内锚固参数未加入";
        if (m_strErrorInfo != message) SetErrorInfo(message);
        return;
    }
    int top = 0, left = 0, right = 0, bottom = 0; // kept over the rows
    for (int r = 1, n = rows.GetRowCount(); r <= n; ++r) {
        const CString name = rows.GetAsString(CVectorParms::parmName, r);
        const CString value = rows.GetAsString(CVectorParms::ParmValue, r);
        if (name.IsEmpty()) {
            const CString message = L"承台参数ldgz有行缺少parmname，该行未加入";
            if (m_strErrorInfo != message) SetErrorInfo(message);
            continue;
        }
        parms.Add(name, value, CString(), CParm::NUMBER);
        if (kind == L"10702" && name == L"msrcd") {
            top = MaxAnchorage(context, m_KZJMatrix, cell, top);
            left = MaxAnchorage(context, m_ZZZFJMatrix, cell, left);
            parms.Add(L"msrcd1", WithAnchorage(value, std::max(left, top)), CString(), CParm::NUMBER);
            right = MaxAnchorage(context, m_YZZFJMatrix, cell, right);
            parms.Add(L"msrcd2", WithAnchorage(value, std::max(right, top)), CString(), CParm::NUMBER);
        } else if ((kind == L"10702" || kind == L"10703") && name == L"dsrcd") {
            bottom = MaxAnchorage(context, m_XBGJMatrix, cell, bottom);
            const CString text = WithAnchorage(value, bottom);
            parms.Add(L"dsrcd1", text, CString(), CParm::NUMBER);
            parms.Add(L"dsrcd2", text, CString(), CParm::NUMBER);
            if (kind == L"10703") {
                parms.Add(L"msrcd1", text, CString(), CParm::NUMBER);
                parms.Add(L"msrcd2", text, CString(), CParm::NUMBER);
            }
        }
    }
}

int beam::ApplyingLegPieces(int n, int k, StirrupPieceFolder folder, const CString* scripts[4])
{
    int count = 0;
    for (const PieceRule& p : kPieces)
        if (p.applies(n, k)) scripts[count++] = &PieceScript(static_cast<PieceFolder>(folder), p.piece);
    return count;
}

int GJ::ChooseOtherStirrupCountScript144(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, CString& script)
{
    const TieChain chain = ChooseTieChain(context, cell);
    const CellFacts facts = Gather(context, cell);
    // The tie beam's count rules alone: an other stirrup has no pieces and no
    // anchorage into the cap.
    const StirrupRule* rule = FirstTieRule(chain, [&facts](const StirrupRule* r) { return Holds(*r, facts); });
    script = rule ? CString(rule->count) : CString();
    return rule ? 1 : 0;
}
