#pragma once
// What a blank is where a text is taken without the blanks around it: a key
// of the project (one of nothing but blanks is empty) and a CAD handle (the
// blanks at its ends are no part of it). A blank is a character of Unicode's
// white space: the space, the tab and the other ASCII controls of spacing,
// the line ends, the no-break spaces and the ideographic space (U+3000),
// among others. Kept apart from the script engine's blanks (ScriptLexicon.h),
// which follow that engine.
#include <string>
#include "platform/mfc/CString.h"

namespace textblanks {

bool IsBlank(wchar_t c);

// The text without the blanks at its ends.
CString Trimmed(const CString& text);

// Whether the text holds nothing but blanks (or nothing).
bool IsBlankText(const CString& text);
// The same of a UTF-8 text.
bool IsBlankText(const std::string& utf8);

} // namespace textblanks
