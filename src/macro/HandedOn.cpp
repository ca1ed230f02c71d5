#include "macro/HandedOn.h"

#include <algorithm>
#include <cwchar>

#include "platform/base/ScriptLexicon.h"
#include "platform/script/ScriptTextScan.h"

namespace tavrin {

const wchar_t kHandedOnName[] = L"__handedOn";

namespace {

void AddOnce(std::vector<std::wstring>& list, std::wstring name)
{
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

// Whether the operator at i assigns to the name before it: "=" (not "=="),
// "+=" and the like, "++" or "--".
bool AssignsAt(const std::wstring& s, size_t i)
{
    if (i >= s.size()) return false;
    const wchar_t c = s[i];
    const wchar_t next = i + 1 < s.size() ? s[i + 1] : 0;
    if (c == L'=') return next != L'=';
    if ((c == L'+' || c == L'-') && next == c) return true;
    return std::wcschr(L"+-*/%&|^", c) && next == L'=';
}

// Whether the rest of the statement from `from` (up to ";" or the line's end)
// names name on its own.
bool ReadsInStatement(const std::wstring& s, size_t from, const std::wstring& name)
{
    size_t end = from;
    while (end < s.size() && s[end] != L';' && !scriptlex::IsLineTerminator(s[end])) ++end;
    for (size_t at = s.find(name, from); at != std::wstring::npos && at + name.size() <= end;
         at = s.find(name, at + 1)) {
        const bool starts = at == 0 || !(scriptlex::IsPlainNamePart(s[at - 1]) || s[at - 1] == L'.');
        const bool ends = at + name.size() == s.size() || !scriptlex::IsPlainNamePart(s[at + name.size()]);
        if (starts && ends) return true;
    }
    return false;
}

} // namespace

ScriptNames ReadScriptNames(const CString& text)
{
    ScriptNames names;
    std::vector<std::wstring> seen;
    const std::wstring& s = text.str();
    // Read as the script control reads a text: a regular expression's quote
    // or slash starts no text or comment. The room is kept from run to run.
    thread_local std::vector<scriptscan::Token> tokens;
    scriptscan::ReadTokens(s.data(), s.size(), tokens);
    using scriptscan::Token;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.kind != Token::Name) continue;
        const Token* before = k > 0 ? &tokens[k - 1] : nullptr;
        const bool member = before && before->kind == Token::Punct && before->punct == L'.' && !before->doubled;
        if (member || scriptlex::IsReservedInAnyContext(s.data() + t.begin, t.end - t.begin)) continue;
        std::wstring name = s.substr(t.begin, t.end - t.begin);
        const bool incremented = before && before->kind == Token::Punct && before->doubled;
        const size_t op = k + 1 < tokens.size() ? tokens[k + 1].begin : s.size();
        if (AssignsAt(s, op) || incremented) AddOnce(names.written, name);
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        // A script that first sets a name ("x = ...", its statement not
        // reading x) takes nothing of it from the scripts before.
        const bool plain = op < s.size() && s[op] == L'=' && AssignsAt(s, op);
        if (!plain || ReadsInStatement(s, op + 1, name)) AddOnce(names.read, name);
        seen.push_back(std::move(name));
    }
    return names;
}

CString HandOnStatement(const std::vector<ScriptNames>& names, size_t next)
{
    if (next == 0 || next >= names.size()) return CString();
    std::wstring record;
    for (const std::wstring& name : names[next].read) {
        size_t writer = next;
        for (size_t k = next; k-- > 0;)
            if (std::find(names[k].written.begin(), names[k].written.end(), name) != names[k].written.end()) {
                writer = k;
                break;
            }
        if (writer == next) continue;
        // A name the scripts before never gave a value ("in" the global
        // scope) is none they handed on.
        record += L"+(\"" + name + L"\" in this ? \"\\u0002" + std::to_wstring(writer) + L"\\u0001" + name +
                  L"\\u0001\" + " + name + L" : \"\")";
    }
    if (record.empty()) return CString();
    const std::wstring self = kHandedOnName;
    return CString((L"var " + self + L" = (typeof " + self + L" == \"string\" ? " + self + L" : \"\")" + record +
                    L"; ").c_str());
}

std::vector<HandedValue> ReadHandedOn(const CString& record)
{
    std::vector<HandedValue> values;
    const std::wstring& s = record.str();
    for (size_t from = 0; from < s.size();) {
        size_t to = s.find(L'\x02', from);
        if (to == std::wstring::npos) to = s.size();
        const size_t name = s.find(L'\x01', from);
        const size_t value = name < to ? s.find(L'\x01', name + 1) : std::wstring::npos;
        if (to > from && value < to) {
            HandedValue v;
            v.writer = static_cast<size_t>(std::wcstoul(s.c_str() + from, nullptr, 10));
            v.name = CString(s.substr(name + 1, value - name - 1).c_str());
            v.value = CString(s.substr(value + 1, to - value - 1).c_str());
            values.push_back(std::move(v));
        }
        from = to + 1;
    }
    return values;
}

} // namespace tavrin
