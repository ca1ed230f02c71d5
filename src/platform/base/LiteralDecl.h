#pragma once
// A "var NAME = LITERAL;" declaration as the script control reads it, and the
// list of the leading ones that the writer of a run text can hand over beside
// the text, so that the control need not read them back.
#include <cstddef>
#include <string>
#include <vector>

namespace scriptscan {

// One leading statement "var NAME = LITERAL;" of a text.
struct LiteralDecl
{
    enum Kind { Number, String, True, False, Null };
    std::wstring name;
    Kind kind = Number;
    bool negative = false;     // a "-" before the number
    std::wstring value;        // the number's text, or the string's characters (escapes decoded)
};

// The first count declarations that ReadLiteralDeclarations reads from a text:
// they stand at [begin, end) of it, one line terminator between each two. The
// list may stop before the reading would (the control reads on from end), never
// after; decls keeps its elements' room from run to run.
struct DeclarationList
{
    std::vector<LiteralDecl> decls;
    size_t count = 0;
    size_t begin = 0;
    size_t end = 0;
};

} // namespace scriptscan
