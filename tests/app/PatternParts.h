#pragma once
// The parts a bar text may add, taken from the patterns its readers matched
// it with: each part a pattern leaves optional ("(\d+)?" before the grade, a
// second spacing "(?>/(\d+))?", legs, a leg type, a "+" bar, a row after "/",
// a tail " -2", a shape number "1-", a mark) and the text lacks is written
// into the text where the pattern then takes it, so that the walks add what
// the notations define and nothing of a list of their own.
//
// A pattern is read as the readers write them (Perl syntax: groups, atomic
// and non-capturing groups, classes, alternation, the quantifiers ? * + and
// {n,m}); one with back-references or recursion is passed over. A part's
// text is its shortest form, its numbers chosen by their place: a count, a
// shape number 2; legs 4 (2 where the text has legs 4), a leg type 1; a
// spacing twice the text's last spacing (a second spacing looser than the
// first), 200 where it has none; a diameter and a grade letter the text's
// own. Blanks alone are no part.
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/CString.h"

namespace patternparts {

struct Node {
    enum Kind { kSeq, kAlt, kGroup, kRepeat, kChar, kClass, kZeroWidth };
    Kind kind = kSeq;
    std::vector<Node> kids;
    std::string text;   // kChar, kClass, kZeroWidth: as written; kGroup: its opening ("(", "(?>", "(?:")
    std::string chars;  // kChar, kClass: the characters it takes (printable ASCII)
    int min = 1, max = 1;  // kRepeat; max -1: no bound
    std::string suffix;    // kRepeat: the quantifier as written
};

// A pattern read into nodes; usable() is false for one this reader does not follow.
class Pattern
{
public:
    explicit Pattern(std::string text) : m_p(std::move(text))
    {
        m_root = Alternatives();
        m_ok = m_ok && m_i == m_p.size();
    }
    bool usable() const { return m_ok; }
    const Node& root() const { return m_root; }

private:
    static std::string Range(char from, char to)
    {
        std::string s;
        for (int c = from; c <= to; ++c) s += static_cast<char>(c);
        return s;
    }
    static std::string Escaped(char c)
    {
        switch (c) {
        case 'd': return Range('0', '9');
        case 's': return " ";
        case 'w': return Range('0', '9') + Range('A', 'Z') + Range('a', 'z') + "_";
        default: return std::string(1, c);
        }
    }
    Node Alternatives()
    {
        Node alt;
        alt.kind = Node::kAlt;
        alt.kids.push_back(Sequence());
        while (m_ok && m_i < m_p.size() && m_p[m_i] == '|') {
            ++m_i;
            alt.kids.push_back(Sequence());
        }
        if (alt.kids.size() == 1) return alt.kids[0];
        return alt;
    }
    Node Sequence()
    {
        Node seq;
        seq.kind = Node::kSeq;
        while (m_ok && m_i < m_p.size() && m_p[m_i] != '|' && m_p[m_i] != ')') {
            Node atom = Atom();
            seq.kids.push_back(Quantified(std::move(atom)));
        }
        return seq;
    }
    Node Quantified(Node atom)
    {
        if (m_i >= m_p.size()) return atom;
        int min = 1, max = 1;
        const size_t from = m_i;
        const char q = m_p[m_i];
        if (q == '?') min = 0;
        else if (q == '*') min = 0, max = -1;
        else if (q == '+') max = -1;
        else if (q == '{') {
            const size_t close = m_p.find('}', m_i);
            if (close == std::string::npos) return atom;
            const std::string inside = m_p.substr(m_i + 1, close - m_i - 1);
            const size_t comma = inside.find(',');
            min = std::atoi(inside.substr(0, comma).c_str());
            max = comma == std::string::npos ? min : comma + 1 == inside.size() ? -1 : std::atoi(inside.substr(comma + 1).c_str());
            m_i = close;
        } else {
            return atom;
        }
        ++m_i;
        if (m_i < m_p.size() && (m_p[m_i] == '?' || m_p[m_i] == '+')) ++m_i;
        Node r;
        r.kind = Node::kRepeat;
        r.min = min;
        r.max = max;
        r.suffix = m_p.substr(from, m_i - from);
        r.kids.push_back(std::move(atom));
        return r;
    }
    Node Atom()
    {
        Node n;
        const char c = m_p[m_i];
        if (c == '(') {
            n.kind = Node::kGroup;
            n.text = "(";
            ++m_i;
            if (m_p.compare(m_i, 2, "?>") == 0 || m_p.compare(m_i, 2, "?:") == 0) {
                n.text = "(" + m_p.substr(m_i, 2);
                m_i += 2;
            } else if (m_i < m_p.size() && m_p[m_i] == '?') {
                // Look-arounds, recursion, named groups: not followed.
                m_ok = false;
                return n;
            }
            n.kids.push_back(Alternatives());
            if (m_i >= m_p.size() || m_p[m_i] != ')') m_ok = false;
            ++m_i;
            return n;
        }
        if (c == '[') {
            n.kind = Node::kClass;
            const size_t from = m_i++;
            bool negated = false;
            if (m_i < m_p.size() && m_p[m_i] == '^') negated = true, ++m_i;
            std::string members;
            bool first = true;
            while (m_i < m_p.size() && (m_p[m_i] != ']' || first)) {
                first = false;
                char a = m_p[m_i++];
                std::string one;
                if (a == '\\' && m_i < m_p.size()) one = Escaped(m_p[m_i++]);
                else one = std::string(1, a);
                if (one.size() == 1 && m_i + 1 < m_p.size() && m_p[m_i] == '-' && m_p[m_i + 1] != ']') {
                    char b = m_p[m_i + 1];
                    m_i += 2;
                    if (b == '\\' && m_i < m_p.size()) b = m_p[m_i++];
                    one = Range(one[0], b);
                }
                members += one;
            }
            if (m_i >= m_p.size()) m_ok = false;
            ++m_i;
            n.text = m_p.substr(from, m_i - from);
            if (negated) {
                std::string all;
                for (char x = ' '; x < 127; ++x)
                    if (members.find(x) == std::string::npos) all += x;
                members = all;
            }
            n.chars = members;
            return n;
        }
        if (c == '\\') {
            const char e = m_i + 1 < m_p.size() ? m_p[m_i + 1] : '\\';
            n.text = m_p.substr(m_i, 2);
            m_i += 2;
            if (std::isdigit(static_cast<unsigned char>(e))) m_ok = false; // a back-reference
            if (e == 'A' || e == 'z' || e == 'Z' || e == 'b' || e == 'B' || e == 'G') {
                n.kind = Node::kZeroWidth;
                return n;
            }
            n.kind = e == 'd' || e == 's' || e == 'w' ? Node::kClass : Node::kChar;
            n.chars = Escaped(e);
            return n;
        }
        ++m_i;
        n.text = std::string(1, c);
        if (c == '^' || c == '$') {
            n.kind = Node::kZeroWidth;
            return n;
        }
        n.kind = c == '.' ? Node::kClass : Node::kChar;
        n.chars = c == '.' ? Range(' ', '~') : n.text;
        return n;
    }

    std::string m_p;
    size_t m_i = 0;
    bool m_ok = true;
    Node m_root;
};

// The pattern written back, with one node made a capturing group of its
// own (its number in group). The rest is written as read.
inline void Write(const Node& n, const Node* marked, std::string& out, int& groups, int& group)
{
    const bool mark = &n == marked;
    if (mark) {
        out += "(";
        group = ++groups;
    }
    switch (n.kind) {
    case Node::kSeq:
        for (const Node& k : n.kids) Write(k, marked, out, groups, group);
        break;
    case Node::kAlt:
        for (size_t i = 0; i < n.kids.size(); ++i) {
            if (i) out += "|";
            Write(n.kids[i], marked, out, groups, group);
        }
        break;
    case Node::kGroup:
        out += n.text;
        if (n.text == "(") ++groups;
        Write(n.kids[0], marked, out, groups, group);
        out += ")";
        break;
    case Node::kRepeat:
        Write(n.kids[0], marked, out, groups, group);
        out += n.suffix;
        break;
    default:
        out += n.text;
    }
    if (mark) out += ")";
}

// One place of a part's shortest form: a character as written, or a slot
// that a number or a letter fills.
struct Slot {
    char literal = 0;       // a character as written
    std::string chars;      // else the characters the slot takes
    bool more = false;      // a number slot that takes more digits
};

// The shortest forms of a node, each a list of slots (a few: alternatives
// and separator classes each give theirs).
inline std::vector<std::vector<Slot>> Shortest(const Node& n)
{
    constexpr size_t kMostForms = 6;
    auto digits = [](const std::string& chars) {
        for (char c : chars)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return !chars.empty();
    };
    std::vector<std::vector<Slot>> forms;
    switch (n.kind) {
    case Node::kSeq: {
        forms = {{}};
        for (const Node& k : n.kids) {
            std::vector<std::vector<Slot>> next;
            for (const auto& head : forms)
                for (const auto& tail : Shortest(k)) {
                    if (next.size() >= kMostForms) break;
                    std::vector<Slot> joined = head;
                    joined.insert(joined.end(), tail.begin(), tail.end());
                    next.push_back(std::move(joined));
                }
            forms = std::move(next);
        }
        break;
    }
    case Node::kAlt:
        for (const Node& k : n.kids)
            for (auto& f : Shortest(k))
                if (forms.size() < kMostForms) forms.push_back(std::move(f));
        break;
    case Node::kGroup:
        forms = Shortest(n.kids[0]);
        break;
    case Node::kRepeat:
        if (n.min == 0) {
            // Left out; a number repeated ("\d*", "(?>\d)+") lets the slot before it take more.
            const Node& k = n.kids[0];
            const bool number = (k.kind == Node::kClass && digits(k.chars)) ||
                                (k.kind == Node::kGroup && k.kids[0].kind == Node::kClass && digits(k.kids[0].chars));
            forms = {{}};
            if (number) forms[0].push_back(Slot{0, "", true});
        } else {
            forms = Shortest(n.kids[0]);
            for (auto& f : forms)
                if (n.max != 1 && f.size() == 1 && !f[0].literal) f[0].more = true;
        }
        break;
    case Node::kChar:
        forms = {{Slot{n.chars[0], "", false}}};
        break;
    case Node::kClass:
        if (digits(n.chars) || std::isalpha(static_cast<unsigned char>(n.chars[0]))) {
            forms = {{Slot{0, n.chars, false}}};
        } else {
            // A class of separators ("[*/]", "[-+]"): each gives a form.
            for (char c : n.chars)
                if (forms.size() < kMostForms) forms.push_back({Slot{c, "", false}});
        }
        break;
    case Node::kZeroWidth:
        forms = {{}};
        break;
    }
    // A mark of digits left out ("\d*" after "[1-9]") lets the number slot
    // before it take more digits, and is no slot of its own.
    for (auto& f : forms) {
        std::vector<Slot> kept;
        for (const Slot& s : f) {
            if (!s.literal && s.chars.empty() && !kept.empty()) {
                if (!kept.back().literal) kept.back().more = true;
                continue;
            }
            kept.push_back(s);
        }
        f = std::move(kept);
    }
    return forms;
}

// The optional nodes of a pattern: each left out of a text, or repeated
// from none, is a part the text may add.
inline void Optional(const Node& n, std::vector<const Node*>& out)
{
    if (n.kind == Node::kRepeat && n.min == 0) out.push_back(&n);
    for (const Node& k : n.kids) Optional(k, out);
}

// A part added to a text: the text it gives and the part as written.
struct Added {
    std::string text;
    std::string part;
};

namespace detail {

inline bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
inline bool IsGrade(char c) { return c >= 'A' && c <= 'G'; }

// The last spacing before a place of a text (a number after "@", "-",
// "/" or "*"), 0 for none.
inline long long SpacingBefore(const std::string& t, size_t at)
{
    long long last = 0;
    for (size_t i = 0; i < at; ++i) {
        if (!IsDigit(t[i]) || i == 0 || std::string("@-/*").find(t[i - 1]) == std::string::npos) continue;
        size_t end = i;
        while (end < at && IsDigit(t[end])) ++end;
        // "/2C18": a count of a row, no spacing.
        if (end - i < 10 && (end == t.size() || !IsGrade(t[end]))) last = std::stoll(t.substr(i, end - i));
    }
    return last;
}

// The text's own grade letter and diameter: those of its first bar (a mark
// such as the "G" of "G4C12" is no grade).
inline std::pair<char, std::string> FirstBar(const std::string& t)
{
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (IsGrade(t[i]) && IsDigit(t[i + 1])) {
            size_t end = i + 1;
            while (end < t.size() && IsDigit(t[end])) ++end;
            if (end < t.size() && IsGrade(t[end])) continue;
            return {t[i], t.substr(i + 1, end - i - 1)};
        }
    return {'C', "10"};
}

// A part's form filled for a place of a text.
inline std::string Fill(const std::vector<Slot>& form, const std::string& text, size_t at)
{
    const std::pair<char, std::string> bar = FirstBar(text);
    std::string out;
    for (size_t i = 0; i < form.size(); ++i) {
        const Slot& s = form[i];
        if (s.literal) {
            out += s.literal;
            continue;
        }
        if (s.chars.empty()) continue;
        if (std::isalpha(static_cast<unsigned char>(s.chars[0]))) {
            out += s.chars.find(bar.first) != std::string::npos ? bar.first : s.chars[0];
            continue;
        }
        // A number: a count before a grade letter, a diameter after one, a
        // spacing after "@", "-", "/" or "*" (twice the text's last), inside
        // parentheses legs 2 and a leg type 1, any other 2.
        const bool countOf = i + 1 < form.size() && !form[i + 1].literal && IsGrade(form[i + 1].chars[0]);
        const std::string written = text.substr(0, at) + out;
        const char before = written.empty() ? 0 : written.back();
        int open = 0;
        for (char c : written) open += c == '(' ? 1 : c == ')' ? -1 : 0;
        std::string value = "2";
        if (countOf) {
        } else if (before && IsGrade(before)) {
            value = bar.second;
        } else if (open > 0) {
            // Legs other than the text's own and the usual 2, which would read the same.
            value = before == '-' ? "1" : text.find("(4") != std::string::npos ? "2" : "4";
        } else if (before && std::string("@-/*").find(before) != std::string::npos) {
            const long long last = SpacingBefore(text, at);
            value = std::to_string(last > 0 ? 2 * last : 200);
        }
        if (!s.more) value = value.substr(0, 1);
        if (s.chars.find(value[0]) == std::string::npos) value[0] = s.chars[0];
        out += value;
    }
    return out;
}

} // namespace detail

// Where a part may go in a text: between characters of different kinds
// (digits, letters, others) and at both ends, never inside a number.
inline std::vector<size_t> Places(const std::string& t)
{
    auto kind = [](char c) { return detail::IsDigit(c) ? 0 : std::isalpha(static_cast<unsigned char>(c)) ? 1 : 2; };
    std::vector<size_t> places;
    for (size_t at = t.size() + 1; at-- > 0;)
        if (at == 0 || at == t.size() || kind(t[at - 1]) != kind(t[at]) || kind(t[at]) == 2) places.push_back(at);
    return places;
}

// Each part a pattern that matched piece whole leaves optional, and piece
// lacks, written into piece where the pattern takes it as that part (the
// last such place): one text per part. None for a pattern not followed.
inline std::vector<Added> AddedParts(const std::string& pattern, const std::string& piece)
{
    const Pattern p(pattern);
    if (!p.usable()) return {};
    std::vector<const Node*> optional;
    Optional(p.root(), optional);
    std::vector<Added> added;
    std::set<std::string> seen;
    for (const Node* node : optional) {
        std::string marked;
        int groups = 0, group = 0;
        Write(p.root(), node, marked, groups, group);
        const CString markedPattern(marked);
        CQvWhat what;
        // A part the text has already is not added again.
        if (!CQvRegex::matchValue(markedPattern, CString(piece), what) || !what[group].IsEmpty()) continue;
        // The part is one repetition of the node's content, in each of its
        // forms (alternatives, separators of a class), at the last place
        // the pattern takes it.
        for (const std::vector<Slot>& one : Shortest(node->kids[0])) {
            bool blanks = true;
            for (const Slot& s : one) blanks = blanks && s.literal == ' ';
            if (blanks) continue;
            for (size_t at : Places(piece)) {
                const std::string part = detail::Fill(one, piece, at);
                // Digits beside a number would make another number, not add a part.
                bool number = !part.empty();
                for (char c : part) number = number && detail::IsDigit(c);
                if (number && ((at > 0 && detail::IsDigit(piece[at - 1])) || (at < piece.size() && detail::IsDigit(piece[at]))))
                    continue;
                const std::string text = piece.substr(0, at) + part + piece.substr(at);
                if (CQvRegex::matchValue(markedPattern, CString(text), what) && !what[group].IsEmpty()) {
                    if (seen.insert(text).second) added.push_back({text, part});
                    break;
                }
            }
        }
    }
    return added;
}

// The texts each pattern matched whole while it lives (CQvRegex::SetMatched),
// each pair once.
class RecordedMatches
{
public:
    RecordedMatches() : m_was(CQvRegex::SetMatched(Matched)) { Matches().clear(); }
    ~RecordedMatches() { CQvRegex::SetMatched(m_was); }
    RecordedMatches(const RecordedMatches&) = delete;
    RecordedMatches& operator=(const RecordedMatches&) = delete;

    // The (pattern, text) pairs recorded since the last call.
    std::set<std::pair<std::string, std::string>> Take() { return std::move(Matches()); }

private:
    static std::set<std::pair<std::string, std::string>>& Matches()
    {
        static std::set<std::pair<std::string, std::string>> matches;
        return matches;
    }
    static void Matched(const CString& pattern, const CString& text) { Matches().emplace(pattern.ToUtf8(), text.ToUtf8()); }

    CQvRegex::Matched m_was;
};

// Each part that the patterns a calculation matched leave optional, added to
// a text where one of them read the text or a piece of it (a piece standing
// in the text whole: not inside a number). One text per part. read tells
// whether any pattern read the text or a piece of it.
inline std::vector<Added> AddedParts(const std::string& text, const std::set<std::pair<std::string, std::string>>& matches,
                                     bool* read = nullptr)
{
    if (read) *read = false;
    auto bar = [](const std::string& piece) {
        for (size_t i = 0; i + 1 < piece.size(); ++i)
            if (detail::IsGrade(piece[i]) && detail::IsDigit(piece[i + 1])) return true;
        return false;
    };
    std::vector<Added> added;
    std::set<std::string> seen = {text};
    for (const auto& m : matches) {
        const std::string& piece = m.second;
        if (piece.empty() || !bar(piece)) continue;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
            const size_t end = at + piece.size();
            if ((at > 0 && detail::IsDigit(text[at - 1]) && detail::IsDigit(piece[0])) ||
                (end < text.size() && detail::IsDigit(text[end]) && detail::IsDigit(piece.back())))
                continue;
            if (read) *read = true;
            for (const Added& a : AddedParts(m.first, piece)) {
                const std::string whole = text.substr(0, at) + a.text + text.substr(end);
                if (seen.insert(whole).second) added.push_back({whole, a.part});
            }
            break;
        }
    }
    return added;
}

} // namespace patternparts
