#pragma once
// Rule tables of the stirrup cells. A row holds the conditions a cell must meet
// and the count script it then takes; a chain is an ordered list of rows, the
// first that holds wins, and a row several chains use is written once. The
// leg-piece table says which closed shapes of a multi-leg stirrup run, each
// with its length script in one of three folders.
#include <cstddef>

#include "beam/CPF_LIANG_GJAnalyse.h"
#include "platform/mfc/CString.h"

namespace gjrules {

enum Count { AnyCount, Zero, Given };
enum Position { AnyPosition, SingleSpan, FirstSpan, LastSpan, MiddleSpan };
enum SpacingClass { AnyClass, SingleSpacing, Dense1, Dense2, NoClass };

// Haunch side codes a row accepts, one bit per code (0 none, 1 left, 2 right, 3 both).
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
    Count n1;          // first known dense count
    Count n2;          // second known dense count
    unsigned h;        // HaunchSet
    Position position;
    SpacingClass spacing;
    bool pileCap;      // the runs also get the pile-cap parameters
    const wchar_t* count; // count script
};

// What the rows read of one cell besides its own fields, gathered once.
struct CellFacts
{
    const CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell* cell;
    int h;                // haunch side code of the cell's span; 0 without haunch sizes
    Position position;    // of the cell's span in the beam
    SpacingClass spacing; // from the non-dense and the second dense spacing
};

CellFacts GetCellFacts(CBizContext_PF_LIANG* context, const CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell* cell);
bool Holds(const StirrupRule& rule, const CellFacts& facts);

enum Chain
{
    FrameChain,            // F1-F7
    FrameHaunchChain,      // H1-H14
    SupportingChain,       // F1, F2, K1-K5
    SupportingHaunchChain, // H1, H2, KH1-KH6, H9, KH7-KH11
    TiePlainChain,         // T1-T3
    TieTwoCapsChain,       // B1-B6
    TieOneCapChain,        // O1, then O2
    MainChain,             // J1-J7 of foundation main beams
    MainHaunchChain,       // JH1-JH14
    ChainCount
};

struct ChainRows
{
    const StirrupRule* const* first;
    size_t count;
    const StirrupRule* const* begin() const { return first; }
    const StirrupRule* const* end() const { return first + count; }
};

ChainRows GetChain(Chain chain);
// The first row of the chain that holds; null when none does.
const StirrupRule* FirstRule(Chain chain, const CellFacts& facts);

// ---- leg pieces ----

enum Piece { Outer, SingleLeg, Inner, SecondInner, PieceCount };

struct PieceRule
{
    Piece piece;
    bool (*applies)(int n, int k); // legs, legs type
    const wchar_t* length;         // file name in the piece folder
};

// The four rows in the order the pieces run.
extern const PieceRule kPieces[PieceCount];

enum PieceFolder { FramePieces, VariableHeightPieces, HaunchPieces, PieceFolderCount };
// "|" and the length script of the piece in the folder.
const CString& PieceScript(PieceFolder folder, Piece piece);

} // namespace gjrules
