#pragma once
// The rule text that stands for scripts a project lacks, or has only cut short
// (a script text holding a NUL character). A run of it must fail: an empty rule
// would "succeed" with the inputs' own values and the bars would vanish without
// a word, a cut one would compute from half a rule. The engine recognises its
// first line and fails the run with the message before running anything;
// should the text reach a script engine some other way, its throw fails the run
// all the same.
#include "platform/mfc/CString.h"

namespace tavrin {

// "rule script not found: " + what.
CString MissingScriptMessage(const CString& what);
// The failing rule text for what (a folder and its "|" list).
CString MissingScriptText(const CString& what);
// The failing rule text for the script of that key, which holds a NUL character:
// "rule script holds a NUL character: " + key.
CString NulScriptText(const CString& key);
// 1 and the message when text holds a missing-script or NUL-script line, else 0.
int FindMissingScript(const CString& text, CString& message);

} // namespace tavrin
