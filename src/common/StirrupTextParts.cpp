#include "common/StirrupTextParts.h"

#include <cwctype>

#include "common/BarTextParts.h"
#include "platform/mfc/NumberText.h"

namespace tavrin {

namespace {

enum class Kind { Count, Diameter, Spacing, Legs, LegType };

// A number of the text and what it stands for.
struct Token
{
    size_t at, length;
    Kind kind;
    int spacing;   // spacings before it and itself: 1 for the first spacing
    int plus;      // which "+" piece of the text it is in, from 0
    int zone;      // which "/" zone it is in, from 0
};

bool IsGrade(wchar_t c)
{
    return c >= L'A' && c <= L'G';
}

std::vector<Token> TokensOf(const std::wstring& t)
{
    std::vector<Token> tokens;
    bool inParens = false;
    int spacing = 0, plus = 0, zone = 0;
    for (size_t i = 0; i < t.size();) {
        const wchar_t c = t[i];
        if (!std::iswdigit(c)) {
            if (c == L'(') inParens = true;
            if (c == L')') inParens = false;
            if (c == L'+') ++plus;
            if (c == L'/') ++zone;
            ++i;
            continue;
        }
        const wchar_t before = i > 0 ? t[i - 1] : L'\0';
        size_t end = i;
        while (end < t.size() && std::iswdigit(t[end])) ++end;
        Kind kind;
        if (IsGrade(before)) {
            kind = Kind::Diameter;
            if (end + 1 < t.size() && t[end] == L'.' && std::iswdigit(t[end + 1]))
                for (end += 1; end < t.size() && std::iswdigit(t[end]);) ++end;
        } else if (inParens) {
            kind = before == L'(' ? Kind::Legs : Kind::LegType;
        } else if (end < t.size() && IsGrade(t[end])) {
            kind = Kind::Count;
        } else {
            kind = Kind::Spacing;
            ++spacing;
        }
        tokens.push_back({i, end - i, kind, spacing, plus, zone});
        i = end;
    }
    return tokens;
}

// Another value of a token: a leg type 1 and 2 are both kinds of 4, 5 and 6
// legs, any other number one more.
std::wstring OtherValue(const std::wstring& value, Kind kind)
{
    if (kind == Kind::LegType) return value == L"1" ? L"2" : L"1";
    const size_t dot = value.find(L'.');
    const std::wstring whole = value.substr(0, dot);
    // A token's digits alone (TokensOf), read whole.
    double number = 0;
    numbertext::ReadWhole((whole.size() > 15 ? whole.substr(0, 15) : whole).c_str(), number, numbertext::Form::Whole);
    return std::to_wstring(static_cast<long long>(number) + 1) +
           (dot == std::wstring::npos ? L"" : value.substr(dot));
}

const wchar_t* const kOrdinals[] = {L"", L"second ", L"third "};

CString Ordinal(int n)
{
    return n >= 1 && n <= 3 ? kOrdinals[n - 1] : L"";
}

CString PartOf(const Token& k, const std::wstring& value)
{
    const CString v(value);
    switch (k.kind) {
    case Kind::Count: return L"the count " + v + (k.zone > 0 ? L" of the " + Ordinal(k.zone + 1) + L"zone" : CString());
    case Kind::Spacing: return L"the " + Ordinal(k.spacing) + L"spacing " + v;
    case Kind::Legs: return L"the leg count (" + v + L")" + (k.spacing > 1 ? L" after the " + Ordinal(k.spacing) + L"spacing" : CString());
    case Kind::LegType: return L"the leg type " + v;
    case Kind::Diameter: break;
    }
    return L"the diameter " + v;
}

} // namespace

std::vector<CString> UnreadStirrupParts(const CString& text, const CellPrint& print)
{
    std::vector<CString> lines;
    const std::wstring base = print(text);
    if (base.empty()) return lines;
    const std::wstring& t = text.str();
    const std::vector<Token> tokens = TokensOf(t);
    std::vector<bool> unread(tokens.size(), false);
    for (size_t k = 0; k < tokens.size(); ++k) {
        std::wstring changed = t;
        changed.replace(tokens[k].at, tokens[k].length, OtherValue(t.substr(tokens[k].at, tokens[k].length), tokens[k].kind));
        unread[k] = print(CString(changed)) == base;
    }
    // The second stirrup of a "+" text of which nothing is read is one part: its whole text.
    const size_t plus = t.find(L'+');
    bool secondUnread = plus != std::wstring::npos;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (tokens[k].plus > 0 && !unread[k]) secondUnread = false;
    if (secondUnread) {
        lines.push_back(NotRead(L"the second stirrup text \"" + CString(t.substr(plus + 1)) + L"\""));
        for (size_t k = 0; k < tokens.size(); ++k)
            if (tokens[k].plus > 0) unread[k] = false;
    }
    for (size_t k = 0; k < tokens.size(); ++k)
        if (unread[k]) lines.push_back(NotRead(PartOf(tokens[k], t.substr(tokens[k].at, tokens[k].length))));
    return lines;
}

} // namespace tavrin
