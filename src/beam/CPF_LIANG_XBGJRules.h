#pragma once
// Rule tables of the bottom-bar runs. A row holds the conditions a run must
// meet and the script it then takes; a chain is a list of tables walked in
// order, the first row that applies in the first table that has one wins.
// The choosers that calculate and the ones that measure walk the same chains.
#include "platform/mfc/CString.h"

namespace xbgjrules {

enum Code { AnyCode, Code0, CodeNot0, Code1, Code2, Code3 };
enum Letter { NoLetter, Height, Width, Section }; // Section: width letter, height when width is "Z"
enum Anchor { AnyAnchor, Anchored, NotAnchored };
enum Spans { AnySpans, OneSpan, SeveralSpans };

struct Rule
{
    int left;             // end kind at the left end, -1 any
    int right;            // end kind at the right end, -1 any
    Code code;            // cantilever code
    Letter letter;        // which letter the letters test
    const wchar_t* letters; // one of these letters; null: no letter test
    Anchor anchor;
    bool xbpjfs2;         // "xbpjfs" given and "2"
    Spans spans;          // span count of the beam
    const wchar_t* path;
    const wchar_t* roofPath; // the roof-frame column of the section-change table; null: path
};

// What the rows test, read once per run.
struct RunFacts
{
    int left = 0, right = 0;  // end kinds, mask 61
    CString code;             // cantilever code
    CString height, width;    // section-change letters
    int notAnchored = -1;
    CString xbpjfs;           // "" when missing
    int spanCount = 0;
};

// The tables a chain is made of. Variant columns: the section-change table
// is read by frame beams, 113 (no not-anchored test) and 112 (roof folder).
enum Table { NotAnchoredTable, SpanEnds, Cantilever, SectionChange, BothEndsOneSpan, SecondaryBeam,
             SecondarySection, ArcSection, FoldedEnds };
enum Variant { Frame, Variant113, Variant112 };

struct Link
{
    Table table;
    Variant variant;
};

enum Chain { Chain111, Chain113, Chain112, Chain121, ChainArc, Measure121, ChainCount };

// The chain's links; count receives their number.
const Link* GetChain(Chain chain, int& count);
// The first row of the table that applies, its path in script; 1 when one applied.
int MatchTable(Table table, Variant variant, const RunFacts& facts, CString& script);

} // namespace xbgjrules
