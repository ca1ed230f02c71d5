#include "platform/base/ScriptLexicon.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace scriptlex {

bool IsFiniteNumberLiteral(const wchar_t* text, size_t length)
{
    const long kEngineExponentLimit = 10000000;
    std::string narrow;
    narrow.reserve(length);
    long exponent = 0;
    bool inExponent = false;
    // Decimal places of the first non-zero digit: positive in the whole part.
    long magnitude = 0;
    bool seenDigit = false, inFraction = false;
    for (size_t i = 0; i < length; ++i) {
        wchar_t c = text[i];
        if (c == L'e' || c == L'E') {
            inExponent = true;
        } else if (inExponent && IsAsciiDigit(c)) {
            exponent = exponent * 10 + (c - L'0');
            if (exponent > kEngineExponentLimit)
                return false;
        } else if (c == L'.') {
            inFraction = true;
        } else if (IsAsciiDigit(c) && !inExponent) {
            if (c != L'0' && !seenDigit) {
                seenDigit = true;
            }
            if (seenDigit && !inFraction)
                ++magnitude;
            else if (!seenDigit && inFraction)
                --magnitude;
        } else if (!(inExponent && (c == L'+' || c == L'-'))) {
            return false;
        }
        narrow += static_cast<char>(c);
    }
    double value = 0;
    auto read = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (read.ec == std::errc() && read.ptr == narrow.data() + narrow.size())
        return std::isfinite(value);
    if (read.ec != std::errc::result_out_of_range)
        return false;
    // Out of range either way: past the largest double, or too small (zero).
    bool negativeExponent = narrow.find("e-") != std::string::npos || narrow.find("E-") != std::string::npos;
    return magnitude + (negativeExponent ? -exponent : exponent) <= 0;
}

bool IsMissingValueWord(const wchar_t* word, size_t length)
{
    static const wchar_t* const kMissing[] = {L"null", L"undefined", L"NaN", L"Infinity"};
    return InWordList(kMissing, word, length);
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
    // Every name of every input and formula comes here: the words are looked up
    // by first letter (all are lower-case ASCII, two to ten letters long).
    if (length < 2 || length > 10 || word[0] < L'a' || word[0] > L'z')
        return false;
    struct ByLetter
    {
        std::vector<std::wstring> words[26];
        ByLetter()
        {
            for (const wchar_t* r : kReserved)
                words[r[0] - L'a'].emplace_back(r);
        }
    };
    static const ByLetter table;
    for (const std::wstring& r : table.words[word[0] - L'a'])
        if (r.size() == length && std::wmemcmp(r.data(), word, length) == 0)
            return true;
    return false;
}

} // namespace scriptlex
