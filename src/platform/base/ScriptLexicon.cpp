#include "platform/base/ScriptLexicon.h"

namespace scriptlex {

bool IsLineTerminator(wchar_t c)
{
    return c == L'\n' || c == L'\r' || c == 0x2028 || c == 0x2029;
}

bool IsBlank(wchar_t c)
{
    switch (c) {
    case L' ': case L'\t': case L'\v': case L'\f': case 0xA0: case 0xFEFF: case 0x1680: case 0x180E:
    case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsReservedWord(const wchar_t* word, size_t length)
{
    static const wchar_t* const kReserved[] = {
        L"break", L"case", L"catch", L"class", L"const", L"continue", L"debugger", L"default",
        L"delete", L"do", L"else", L"enum", L"export", L"extends", L"false", L"finally",
        L"for", L"function", L"if", L"implements", L"import", L"in", L"instanceof",
        L"interface", L"let", L"new", L"null", L"package", L"private", L"protected",
        L"public", L"return", L"static", L"super", L"switch", L"this", L"throw", L"true",
        L"try", L"typeof", L"var", L"void", L"while", L"with", L"yield",
    };
    return InWordList(kReserved, word, length);
}

} // namespace scriptlex
