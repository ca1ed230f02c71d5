#pragma once
// A light reading of script texts for the control's fast path: it decides only
// whether running a text as prelude + rest can differ from running it whole, and
// answers "maybe" (no fast path) whenever it is not sure.
#include <string>
#include <vector>
#include <cstddef>
#include "platform/base/LiteralDecl.h"

namespace scriptscan {

struct PreludeShape
{
    // [begin, end) of each top-level function declaration, in order.
    std::vector<std::pair<size_t, size_t>> functions;
    // Names of top-level variables given a literal value.
    std::vector<std::wstring> initializedVars;
    // Every name the text declares (functions and variables).
    std::vector<std::wstring> declaredNames;
    // The names of its function declarations, and of its var declarations.
    std::vector<std::wstring> functionNames;
    std::vector<std::wstring> varNames;
};

// True when the text's top level holds nothing but function declarations, empty
// statements and var declarations whose values are absent or plain literals
// (numbers, texts, true, false, null), with no directive prologue. Such a text
// runs no code of its own, so running it before the rest equals running both as
// one program, except for the initialised names (see MayDeclareFunction).
bool ScanPrelude(const wchar_t* text, size_t length, PreludeShape& shape);

// A hash of the text's length and of some 64 characters spread over it, mixed
// with seed: for caches of long texts that compare a text whole once found,
// where a hash of every character would cost more than that comparison.
size_t SampleHash(const wchar_t* text, size_t length, size_t seed);

// True when the first token of the text can only start a statement of its own
// after a complete one (a name other than else/in/instanceof, ";", or no token).
bool StartsNewStatement(const wchar_t* text, size_t length);

// True when the text may hold a function declaration of the name (a conservative
// search: comments and nested functions count too).
bool MayDeclareFunction(const wchar_t* text, size_t length, const std::wstring& name);

// Reads the leading statements of the form var NAME = LITERAL; (a plain name; a
// decimal number with an optional "-", a quoted text with simple escapes, true,
// false or null; blanks and line breaks between them, no comments) into
// decls[0, count); the elements after them keep their room for the next call.
// Returns where the text after the last one begins (0 when there is none), and
// in lines the line terminators before it (as CountLines counts them).
size_t ReadLiteralDeclarations(const wchar_t* text, size_t length, std::vector<LiteralDecl>& decls, size_t& count,
                               size_t& lines);

// Where the reading of ReadLiteralDeclarations ends in a text whose leading
// declarations its writer listed: count of them at [begin, end) of the text.
// True, with bodyAt and lines as ReadLiteralDeclarations gives them, when only
// blanks and line terminators stand before begin and no further declaration
// follows end; false (read the text then) otherwise. scratch is room for
// reading the declaration after the list.
bool EndOfListedDeclarations(const wchar_t* text, size_t length, size_t count, size_t begin, size_t end,
                             LiteralDecl& scratch, size_t& bodyAt, size_t& lines);

// A top-level function declaration at [begin, end) of the text (as ScanPrelude
// finds them) whose body is a single return statement: its name, its
// parameters' names and where the returned expression lies. False for any
// other form (another statement, defaults, a return that ends its line).
struct ReturningFunction
{
    std::wstring name;
    std::vector<std::wstring> params;
    size_t exprBegin = 0, exprEnd = 0;
};
bool ReadReturningFunction(const wchar_t* text, size_t begin, size_t end, ReturningFunction& f);

// The names that follow "function" anywhere in the text (more than it declares,
// never fewer); false when a name cannot be read (a comment or an escape after
// "function").
bool FunctionNames(const wchar_t* text, size_t length, std::vector<std::wstring>& names);

// One token of a script text: [begin, end) of the text; for a punctuator its
// character, doubled for "++" and "--" (every other punctuator is one
// character, so "==" is two, each beginning where the one before ends);
// whether a line terminator (or a comment holding one) stands between it and
// the token before, where the language inserts semicolons.
struct Token
{
    enum Kind { Name, Number, String, Regex, Punct, Bad };
    Kind kind;
    size_t begin, end;
    wchar_t punct;
    bool doubled;
    bool lineBefore;
};
// The tokens of a whole text in order, comments, blanks and line ends passed.
// This is the one reading of a script's texts, comments and regular
// expressions (a "/" where an operand is due starts one). What it cannot read
// is a Bad token: a text left open runs to the end of its line, a template or
// an escaped name is passed one character at a time, and a comment left open
// ends the text.
void ReadTokens(const wchar_t* text, size_t length, std::vector<Token>& tokens);

// Line terminators as the script language counts them: "\r\n" is one.
size_t CountLines(const wchar_t* text, size_t length);
// The text of line number line (1-based) without its terminator; "" outside.
std::wstring LineText(const wchar_t* text, size_t length, long line);

} // namespace scriptscan
