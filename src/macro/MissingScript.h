#pragma once
// The rule text that stands for scripts a project lacks. A run of it must fail:
// an empty rule would "succeed" with the inputs' own values and the bars would
// vanish without a word. The engine recognises its first line and fails the run
// with the message before running anything; should the text reach a script
// engine some other way, its throw fails the run all the same.
#include "platform/mfc/CString.h"

namespace tavrin {

// "rule script not found: " + what.
CString MissingScriptMessage(const CString& what);
// The failing rule text for what (a folder and its "|" list).
CString MissingScriptText(const CString& what);
// 1 and the message when text holds a missing-script line, else 0.
int FindMissingScript(const CString& text, CString& message);

} // namespace tavrin
