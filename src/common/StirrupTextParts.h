#pragma once
// The parts of a stirrup text that its reader leaves unread. A stirrup text
// is read through cells (zones, spacings, legs), and what a reader hands its
// scripts is worked out from them: a number of the text is read when another
// value of it changes that, and is named otherwise. The reader itself decides,
// so no list of notation forms can fall behind the readers.
#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"

namespace tavrin {

// What a reader hands its scripts of a text, as one text ("" for a text it
// makes no cell of).
typedef std::function<std::wstring(const CString& text)> CellPrint;

// The numbers of a stirrup text (counts, spacings, legs, leg types) that
// print does not depend on, each a line "the second spacing 200 is not read
// by this item"; a second stirrup after "+" of which nothing is read is one
// part ("the second stirrup text "A8@200(2)" ..."). Nothing for a text of no cell.
std::vector<CString> UnreadStirrupParts(const CString& text, const CellPrint& print);

} // namespace tavrin
