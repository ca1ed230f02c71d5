#pragma once
// A run of several rule scripts ("count.js|length.js") is one text: what an
// earlier script writes, a later one reads as its input. Such a value is an
// answer too, handed on instead of made a row: a count set to null reads as 0
// in the next script, whose row then has no bars and passes for success. At
// the start of each later script the run records the values it takes from the
// scripts before it (the names they write that it reads, as the texts say),
// and the engine judges them after the run as it judges a row's answer.
#include <string>
#include <vector>

#include "platform/mfc/CString.h"

namespace tavrin {

// The run's global the recording statements write to; a run is not told to
// assign it (CMacroImplement).
extern const wchar_t kHandedOnName[];

// The names a script text writes (by "=", a compound assignment such as
// "<<=", ++ or --) and those it reads before it sets them (its first mention
// not the target of a plain "=" whose right-hand side does not read it),
// read from the one scanner's tokens: members, object literals' keys,
// labels, texts and comments name nothing, and a line end ends a statement
// where the language inserts a semicolon ("a" LF "++b" steps b). Each once,
// in order.
struct ScriptNames
{
    std::vector<std::wstring> written;
    std::vector<std::wstring> read;
};
ScriptNames ReadScriptNames(const CString& text);

// The statement put before the script of index `next` of a list (one line of
// its own would move the lines a failed run is told in, so it stands before the
// script's first line): it records each name that script reads and an earlier
// one writes, with the index of the last script before it that writes it.
// names holds the scripts of the list before and at next, by index. "" when
// the script takes nothing so.
CString HandOnStatement(const std::vector<ScriptNames>& names, size_t next);

// One value a script handed on, as the recording statements wrote it.
struct HandedValue
{
    size_t writer;   // the index of the script that wrote it
    CString name;
    CString value;   // as the engine writes the value as text
};
// The values of a record (the run's kHandedOnName), in the order handed on.
std::vector<HandedValue> ReadHandedOn(const CString& record);

} // namespace tavrin
