#pragma once
// A light reading of script texts for the control's fast path: it decides only
// whether running a text as prelude + rest can differ from running it whole, and
// answers "maybe" (no fast path) whenever it is not sure.
#include <string>
#include <vector>
#include <cstddef>

namespace scriptscan {

struct PreludeShape
{
    // [begin, end) of each top-level function declaration, in order.
    std::vector<std::pair<size_t, size_t>> functions;
    // Names of top-level variables given a literal value.
    std::vector<std::wstring> initializedVars;
};

// True when the text's top level holds nothing but function declarations, empty
// statements and var declarations whose values are absent or plain literals
// (numbers, texts, true, false, null), with no directive prologue. Such a text
// runs no code of its own, so running it before the rest equals running both as
// one program, except for the initialised names (see MayDeclareFunction).
bool ScanPrelude(const wchar_t* text, size_t length, PreludeShape& shape);

// True when the first token of the text can only start a statement of its own
// after a complete one (a name other than else/in/instanceof, ";", or no token).
bool StartsNewStatement(const wchar_t* text, size_t length);

// True when the text may hold a function declaration of the name (a conservative
// search: comments and nested functions count too).
bool MayDeclareFunction(const wchar_t* text, size_t length, const std::wstring& name);

// Line terminators as the script language counts them: "\r\n" is one.
size_t CountLines(const wchar_t* text, size_t length);
// The text of line number line (1-based) without its terminator; "" outside.
std::wstring LineText(const wchar_t* text, size_t length, long line);

} // namespace scriptscan
