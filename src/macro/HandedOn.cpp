#include "macro/HandedOn.h"

#include <algorithm>
#include <cwchar>

#include "platform/base/ScriptLexicon.h"
#include "platform/mfc/NumberText.h"
#include "platform/script/ScriptTextScan.h"

namespace tavrin {

const wchar_t kHandedOnName[] = L"__handedOn";

namespace {

using scriptscan::Token;

void AddOnce(std::vector<std::wstring>& list, std::wstring name)
{
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

bool IsPunct(const Token& t, wchar_t c)
{
    return t.kind == Token::Punct && t.punct == c && !t.doubled;
}

// ++ or --, which the scanner gives whole.
bool IsStep(const Token& t)
{
    return t.kind == Token::Punct && t.doubled;
}

// The punctuators of more than one character of the language the engine
// reads (ES5.1's and the exponent's), which the scanner gives one character
// at a time, longest first, and whether each assigns (as "=" does).
struct Operator
{
    const wchar_t* text;
    size_t length;
    bool assigns;
};
const Operator kOperators[] = {
    {L">>>=", 4, true}, {L"===", 3, false}, {L"!==", 3, false}, {L"**=", 3, true}, {L"<<=", 3, true},
    {L">>=", 3, true},  {L">>>", 3, false}, {L"==", 2, false},  {L"!=", 2, false}, {L"<=", 2, false},
    {L">=", 2, false},  {L"&&", 2, false},  {L"||", 2, false},  {L"<<", 2, false}, {L">>", 2, false},
    {L"**", 2, false},  {L"+=", 2, true},   {L"-=", 2, true},   {L"*=", 2, true},  {L"/=", 2, true},
    {L"%=", 2, true},   {L"&=", 2, true},   {L"|=", 2, true},   {L"^=", 2, true},
};

// The statements of one script text as far as its names go, read from the
// one scanner's tokens: which tokens name a variable, what each name's
// operator does to it, and where an assignment's right-hand side ends.
class Statements
{
public:
    Statements(const std::wstring& s, const std::vector<Token>& tokens) : m_s(s), m_t(tokens)
    {
        ReadBrackets();
        ReadMentions();
    }

    size_t Count() const { return m_t.size(); }
    // Whether token k names a variable: not a member, a reserved word, an
    // object literal's key or a label.
    bool Mentions(size_t k) const { return m_mention[k]; }
    std::wstring Name(size_t k) const { return m_s.substr(m_t[k].begin, m_t[k].end - m_t[k].begin); }

    // Whether the name at token k is written: the target of "=" or of a
    // compound assignment, or of ++ or -- after it on its line or before it.
    // A line end before ++ or -- ends the statement (the language inserts a
    // semicolon there): "a" LF "++b" steps b, not a.
    bool Written(size_t k) const
    {
        if (Assigns(k + 1, false)) return true;
        if (k + 1 < m_t.size() && IsStep(m_t[k + 1]) && !m_t[k + 1].lineBefore) return true;
        // ++a.b and ++a[0] write a member of a.
        const bool member = k + 1 < m_t.size() && (IsPunct(m_t[k + 1], L'.') || IsPunct(m_t[k + 1], L'['));
        return k > 0 && IsStep(m_t[k - 1]) && !m_endsOperand[k - 1] && !member;
    }
    // Whether the name at token k is the target of a plain "=".
    bool PlainTarget(size_t k) const { return Assigns(k + 1, true); }
    // Whether the right-hand side of the assignment whose "=" is token k
    // names name: up to a ";" or "," of its own, the bracket that closes round
    // it, or a line end where a semicolon is inserted.
    bool RightSideNames(size_t k, const std::wstring& name) const
    {
        int depth = 0;
        for (size_t j = k + 1; j < m_t.size(); ++j) {
            const Token& t = m_t[j];
            if (depth == 0 && LineEnds(j)) return false;
            if (t.kind == Token::Punct && !t.doubled) {
                if (t.punct == L'(' || t.punct == L'[' || t.punct == L'{') {
                    ++depth;
                } else if (t.punct == L')' || t.punct == L']' || t.punct == L'}') {
                    if (depth-- == 0) return false;
                } else if (depth == 0 && (t.punct == L';' || t.punct == L',')) {
                    return false;
                }
            }
            if (m_mention[j] && t.end - t.begin == name.size() && m_s.compare(t.begin, name.size(), name) == 0)
                return true;
        }
        return false;
    }

private:
    bool IsWord(size_t k, const wchar_t* word) const
    {
        const size_t n = std::wcslen(word);
        return m_t[k].kind == Token::Name && m_t[k].end - m_t[k].begin == n && m_s.compare(m_t[k].begin, n, word) == 0;
    }
    bool IsReserved(size_t k) const
    {
        return scriptlex::IsReservedInAnyContext(m_s.data() + m_t[k].begin, m_t[k].end - m_t[k].begin);
    }

    // Whether the operator that begins at token k, read as the language reads
    // it (the longest punctuator its adjacent characters make), assigns: "="
    // alone where plain, else "=" or a compound assignment.
    bool Assigns(size_t k, bool plain) const
    {
        if (k >= m_t.size() || m_t[k].kind != Token::Punct || m_t[k].doubled) return false;
        wchar_t run[4];
        size_t n = 0;
        for (size_t j = k; j < m_t.size() && n < 4 && m_t[j].kind == Token::Punct && !m_t[j].doubled &&
                           (j == k || m_t[j].begin == m_t[j - 1].end);
             ++j)
            run[n++] = m_t[j].punct;
        for (const Operator& op : kOperators)
            if (op.length <= n && std::wmemcmp(op.text, run, op.length) == 0) return !plain && op.assigns;
        return run[0] == L'=';
    }

    // In one pass: which tokens end an operand (a ")" of if, while, for,
    // with, switch, catch or a function's parameters does not), and which
    // ":" answer a "?".
    void ReadBrackets()
    {
        struct Open
        {
            bool control; // the parentheses of a statement's head or a function's parameters
            int asked;    // the "?" still waiting for their ":"
        };
        std::vector<Open> open{{false, 0}};
        m_endsOperand.assign(m_t.size(), false);
        m_ternary.assign(m_t.size(), false);
        for (size_t k = 0; k < m_t.size(); ++k) {
            const Token& t = m_t[k];
            switch (t.kind) {
            case Token::Number:
            case Token::String:
            case Token::Regex: m_endsOperand[k] = true; break;
            case Token::Name:
                m_endsOperand[k] = !IsReserved(k) || IsWord(k, L"this") || IsWord(k, L"null") ||
                                   IsWord(k, L"true") || IsWord(k, L"false");
                break;
            case Token::Punct:
                if (t.doubled) {
                    // Postfix: after an operand, on its line.
                    m_endsOperand[k] = k > 0 && m_endsOperand[k - 1] && !t.lineBefore;
                } else if (t.punct == L'(' || t.punct == L'[' || t.punct == L'{') {
                    const bool control =
                        t.punct == L'(' && k > 0 &&
                        (IsWord(k - 1, L"if") || IsWord(k - 1, L"while") || IsWord(k - 1, L"for") ||
                         IsWord(k - 1, L"with") || IsWord(k - 1, L"switch") || IsWord(k - 1, L"catch") ||
                         IsWord(k - 1, L"function") || (k > 1 && IsWord(k - 2, L"function")));
                    open.push_back({control, 0});
                } else if (t.punct == L')' || t.punct == L']' || t.punct == L'}') {
                    const bool control = open.size() > 1 && open.back().control;
                    if (open.size() > 1) open.pop_back();
                    m_endsOperand[k] = t.punct == L']' || (t.punct == L')' && !control);
                } else if (t.punct == L'?') {
                    ++open.back().asked;
                } else if (t.punct == L':' && open.back().asked > 0) {
                    --open.back().asked;
                    m_ternary[k] = true;
                }
                break;
            case Token::Bad: break;
            }
        }
    }

    void ReadMentions()
    {
        m_mention.assign(m_t.size(), false);
        for (size_t k = 0; k < m_t.size(); ++k) {
            if (m_t[k].kind != Token::Name || IsReserved(k)) continue;
            if (k > 0 && IsPunct(m_t[k - 1], L'.')) continue;
            // A label after break or continue on their line.
            if (k > 0 && !m_t[k].lineBefore && (IsWord(k - 1, L"break") || IsWord(k - 1, L"continue"))) continue;
            // An object literal's key or a label: a name before a ":" of no
            // "?", where an item or a statement begins.
            if (k + 1 < m_t.size() && IsPunct(m_t[k + 1], L':') && !m_ternary[k + 1] &&
                (k == 0 || m_t[k].lineBefore || IsPunct(m_t[k - 1], L'{') || IsPunct(m_t[k - 1], L',') ||
                 IsPunct(m_t[k - 1], L';') || IsPunct(m_t[k - 1], L'}')) &&
                !(k > 0 && IsWord(k - 1, L"case")))
                continue;
            m_mention[k] = true;
        }
    }

    // Whether a statement ends at the line end before token j, where the
    // language inserts a semicolon: after return, break, continue or throw
    // (whose operand must stand on their line), before ++ or -- after an
    // operand (which apply to their line only), and where the next token
    // cannot go on with the operand before it.
    bool LineEnds(size_t j) const
    {
        if (j == 0 || !m_t[j].lineBefore) return false;
        if (IsWord(j - 1, L"return") || IsWord(j - 1, L"break") || IsWord(j - 1, L"continue") ||
            IsWord(j - 1, L"throw"))
            return true;
        if (!m_endsOperand[j - 1] && !IsPunct(m_t[j - 1], L'}')) return false;
        const Token& t = m_t[j];
        if (IsStep(t)) return true;
        if (t.kind == Token::Punct)
            return !std::wcschr(L".([,?:=+-*/%<>&|^", t.punct) &&
                   !(t.punct == L'!' && j + 1 < m_t.size() && IsPunct(m_t[j + 1], L'=') && m_t[j + 1].begin == t.end);
        return !IsWord(j, L"in") && !IsWord(j, L"instanceof");
    }

    const std::wstring& m_s;
    const std::vector<Token>& m_t;
    std::vector<bool> m_endsOperand, m_ternary, m_mention;
};

} // namespace

ScriptNames ReadScriptNames(const CString& text)
{
    ScriptNames names;
    std::vector<std::wstring> seen;
    const std::wstring& s = text.str();
    // Read as the script control reads a text: a regular expression's quote
    // or slash starts no text or comment, and a text names nothing. The room
    // is kept from run to run.
    thread_local std::vector<scriptscan::Token> tokens;
    scriptscan::ReadTokens(s.data(), s.size(), tokens);
    const Statements statements(s, tokens);
    for (size_t k = 0; k < statements.Count(); ++k) {
        if (!statements.Mentions(k)) continue;
        std::wstring name = statements.Name(k);
        if (statements.Written(k)) AddOnce(names.written, name);
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        // A script that first sets a name ("x = ...", its right-hand side not
        // reading x) takes nothing of it from the scripts before.
        if (!statements.PlainTarget(k) || statements.RightSideNames(k + 1, name)) AddOnce(names.read, name);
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
            // The index written before the name is ours; a record a value
            // cut short (holding the separators itself) still names the first script.
            double writer = 0;
            const bool read = numbertext::ReadWhole(s.substr(from, name - from).c_str(), writer, numbertext::Form::Whole);
            v.writer = read && writer >= 0 && writer < 1e9 ? static_cast<size_t>(writer) : 0;
            v.name = CString(s.substr(name + 1, value - name - 1).c_str());
            v.value = CString(s.substr(value + 1, to - value - 1).c_str());
            values.push_back(std::move(v));
        }
        from = to + 1;
    }
    return values;
}

} // namespace tavrin
