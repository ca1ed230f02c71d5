#pragma once
// Regular expressions in the Perl dialect the notation patterns are written in
// (atomic groups "(?>", \d, \s, classes, alternation, back-references such as \2).
// \s is a blank of the one set every reader of a value uses (Blanks.h).
//
// - Flags are the engine's own match-flag values: 0 is default matching,
//   0x80000 (match_extra) keeps every capture of a repeated group.
// - Compiled patterns are cached by pattern text, so the fixed set of patterns
//   the system uses is compiled once; the cache is bounded all the same.
// - Nothing here throws: an invalid pattern, or a match the engine gives up on
//   as too complex, counts as no match (0, outputs as for no match).
#include "platform/mfc/CStringArray.h"
#include "platform/base/CQvWhat.h"

class TAVRIN_API CQvRegex
{
public:
    enum
    {
        match_default = 0,
        match_extra = 0x80000
    };

    // 1 when the WHOLE text matches the pattern, else 0.
    static int checkValue(const CString& pattern, const CString& text, int flags = 0);

    // Searches for the first match anywhere in the text. 1 on a match, with out
    // emptied and then holding groups 1..n ("" for a group that took no part);
    // 0 with out emptied otherwise.
    static int getValue(const CString& pattern, const CString& text, CStringArray& out);
    // The same into a match object (group 0 is the whole match); what is
    // cleared first and stays empty when nothing matches.
    static int getValue(const CString& pattern, const CString& text, CQvWhat& what, int flags = 0);
    // The same when the WHOLE text matches the pattern; what stays empty otherwise.
    static int matchValue(const CString& pattern, const CString& text, CQvWhat& what, int flags = 0);

    // Appends the given group of every match, left to right; "" for a match in
    // which that group took no part. Returns the number of matches.
    static int searchValue(const CString& pattern, const CString& text, CStringArray& out, int group = 0);

    // The pieces of the text between the (non-empty) matches of the pattern:
    // n matches give n + 1 pieces, empty ones included ("a//b" at "/" gives
    // "a", "", "b"); a text without a match is one piece; an empty text has none.
    // Appends the pieces to out and returns their number.
    static int splitValue(const CString& pattern, const CString& text, CStringArray& out, int flags = 0);
    // Piece number index (counted from 1) into piece: 1, or 0 with piece
    // untouched when there is no such piece.
    static int splitValue(const CString& pattern, const CString& text, CString& piece, int index);

    // Called with each pattern and a text it matched whole (checkValue,
    // matchValue, and getValue whose first match is the whole text), every
    // time: tests learn from the engine itself which of its patterns read a
    // text. Returns the hook it replaces; null: none.
    using Matched = void (*)(const CString& pattern, const CString& text);
    static Matched SetMatched(Matched hook);

    // Empties the pattern cache (tests; memory).
    static void ClearCache();
    // Number of patterns the cache holds.
    static int CacheSize();

private:
    static int MatchInto(const CString& pattern, const CString& text, CQvWhat& what, int flags, bool whole);
};
