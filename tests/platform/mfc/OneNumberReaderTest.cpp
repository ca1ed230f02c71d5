// A text becomes a number in one place: numbertext reads it whole or names it.
// A reader that takes a number's leading digits ("2 .98" as 2, "16abc" as 16)
// is safe only while some check has read the same text whole first, and a
// stored table has no such check; so no code outside that reader calls one.
// A code read by its leading digits by design ("C30") says so by calling
// numbertext::CodeInteger, with its reason beside it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/NumberText.h"

namespace {

namespace fs = std::filesystem;

// A C++ file's text as two texts of its lines: its code, without comments
// and string literals, so that a reader named in a comment or a message is
// not a call; and its string literals' contents alone, everything else
// blanked, where SQL is written. Character literals stay in the code: '0' is
// how a loop over digits reads them.
void SplitText(const std::string& text, std::string& out, std::string& strings)
{
    out.clear();
    strings.clear();
    out.reserve(text.size());
    strings.reserve(text.size());
    // Code goes to out, blanked in strings; a literal's content the other way.
    auto code = [&](char c) {
        out += c;
        strings += c == '\n' ? '\n' : ' ';
    };
    auto literal = [&](char c) {
        if (c == '\n') out += '\n';
        strings += c;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            code('\n');
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') code('\n');
            ++i;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"') {
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            out += "\"\"";
            strings += "  ";
            for (size_t j = open + 1; j < end && j < text.size(); ++j) literal(text[j]);
            i = end == std::string::npos ? text.size() : end + close.size() - 1;
        } else if (c == '"') {
            for (++i; i < text.size() && text[i] != c; ++i) {
                literal(text[i]);
                if (text[i] == '\\' && i + 1 < text.size()) literal(text[++i]);
            }
            out += "\"\"";
            strings += "  ";
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
            const size_t begin = i;
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
            for (size_t j = begin; j <= i && j < text.size(); ++j) code(text[j]);
        } else {
            code(c);
        }
    }
}

std::string CodeOnly(const std::string& text)
{
    std::string code, strings;
    SplitText(text, code, strings);
    return code;
}

// What a line does that reads a number other than whole.
enum class Kind
{
    Leading,   // a reader of the C and C++ libraries that stops where the digits stop
    End,       // a reader that answers where it stopped, its answer not looked at
    Stream,    // >> into a number from an input stream (a string stream)
    Digits,    // a loop or a fold over digits
    Named,     // a reader named without a call: through a pointer or a macro
    Script,    // the script engine's coercion of a value to a number
    Stored,    // SQLite's reading of a stored value as a number, its type not asked
    Sql,       // SQL's cast of a value to a number
};

const char* KindName(Kind k)
{
    switch (k) {
    case Kind::Leading: return "a reader of leading digits";
    case Kind::End: return "a reading whose end is dropped";
    case Kind::Stream: return ">> into a number from a stream";
    case Kind::Digits: return "a loop over digits";
    case Kind::Named: return "a reader named without a call";
    case Kind::Script: return "the script engine's coercion to a number";
    case Kind::Stored: return "a stored value read as a number, its type not asked";
    case Kind::Sql: return "an SQL cast to a number";
    }
    return "";
}

struct Hit
{
    Kind kind;
    size_t line;   // from 0
};

// The readers of the C and C++ libraries (and the two this code base had)
// that stop where the digits stop without saying where: the ato* and wto*
// families with their 64-bit forms, std::sto*, every *scanf.
const char* const kLeadingNames = R"(CStringToInt|CStringToDouble|_?w?ato(?:i|l|ll|f|q|i64)|_?wto(?:i|l|ll|f|i64)|)"
                                  R"(_?tto(?:i|l|f|i64)|sto(?:i|l|ll|ul|ull|d|f|ld)|\w*scanf(?:_s)?(?:_l)?)";
// The readers that answer where they stopped: from_chars in its result,
// strto* and wcsto* (and their 64-bit and locale forms) in their second argument.
const char* const kEndNames = R"(from_chars|_?(?:w?cs|str|tcs)to(?:l|ll|ul|ull|d|f|ld|q|uq|imax|umax|i64|ui64)(?:_l)?)";

const std::regex& LeadingReader()
{
    static const std::regex reader(std::string(R"(\b()") + kLeadingNames + R"()\s*\()");
    return reader;
}

// The reader here answers where it stopped too, in its result.
const std::regex& EndReader()
{
    static const std::regex reader(std::string(R"(\b()") + kEndNames + R"(|numbertext\s*::\s*Read)\s*\()");
    return reader;
}

// Any of them named where it is not called: taken by a pointer, a macro, a
// template, a using-declaration, and then called by another name.
const std::regex& NamedReader()
{
    static const std::regex reader(std::string(R"(\b()") + kLeadingNames + "|" + kEndNames + R"()\b(?!\s*\())");
    return reader;
}

// The text of a call's arguments from just after its "(" (possibly running on
// over the next lines), split at its own commas; after gets what follows ")",
// on the line that closes it.
std::vector<std::string> Arguments(const std::vector<std::string>& code, size_t n, size_t from, std::string& after,
                                   size_t* closing = nullptr)
{
    std::vector<std::string> args(1);
    int depth = 0;
    for (size_t line = n; line < code.size() && line < n + 6; ++line, from = 0) {
        const std::string& s = code[line];
        for (size_t i = from; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '\'') {
                // A character literal: its "(" opens nothing.
                const size_t close = s.find('\'', i + 1 + (i + 1 < s.size() && s[i + 1] == '\\'));
                args.back() += s.substr(i, close == std::string::npos ? std::string::npos : close - i + 1);
                if (close == std::string::npos) break;
                i = close;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') ++depth;
            if ((c == ')' || c == ']' || c == '}') && depth-- == 0) {
                after = s.substr(i + 1);
                if (closing) *closing = line;
                return args;
            }
            if (c == ',' && depth == 0)
                args.emplace_back();
            else
                args.back() += c;
        }
        args.back() += ' ';
    }
    return args;
}

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A text as a regular expression matching it as written.
std::string Escaped(const std::string& text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// Whether the code after a call (the rest of its line and the lines below it)
// looks at what the call answered through a name, other than to compare it
// with start, where the reading began: an end that is not its start says
// that some digits were read, not that the text was read whole.
bool Looked(const std::vector<std::string>& code, size_t n, const std::string& after, const std::string& pattern,
            const std::string& start)
{
    std::string below = after;
    for (size_t line = n + 1; line < code.size() && line <= n + 12; ++line) below += "\n" + code[line];
    if (!start.empty()) {
        const std::string from = Escaped(start), ends = R"((?=\s*($|[);&|?,:])))";
        below = std::regex_replace(below, std::regex("(" + pattern + R"()\s*[!=]=\s*)" + from + ends), " ");
        below = std::regex_replace(below, std::regex(R"((^|[^\w.>]))" + from + R"(\s*[!=]=\s*()" + pattern + ")"), " ");
    }
    return std::regex_search(below, std::regex(pattern));
}

// Whether text (what follows a call) compares the call's answer with start.
bool ComparedWithStart(const std::string& text, const std::string& start)
{
    return !start.empty() &&
           std::regex_search(text, std::regex(R"(^\s*[!=]=\s*)" + Escaped(start) + R"((?=\s*($|[);&|?,:])))"));
}

// A reading whose end is dropped: strto* given no end, or an end it never
// looks at; from_chars or numbertext::Read whose answer is thrown away, or
// kept without its end (from_chars' ptr) being looked at. An end compared
// only with where the reading began is dropped too.
bool DropsEnd(const std::vector<std::string>& code, size_t n)
{
    const std::string& s = code[n];
    for (std::sregex_iterator m(s.begin(), s.end(), EndReader()), end; m != end; ++m) {
        const std::string name = (*m)[1];
        std::string after;
        const std::vector<std::string> args =
            Arguments(code, n, static_cast<size_t>(m->position() + m->length()), after);
        const std::string start = Trim(args[0]);
        if (name.find("from_chars") == std::string::npos && name.find("Read") == std::string::npos) {
            if (args.size() < 2) continue;
            const std::string endArg = Trim(args[1]);
            if (endArg == "nullptr" || endArg == "NULL" || endArg == "0") return true;
            std::smatch id;
            const std::string endName = std::regex_search(endArg, id, std::regex(R"(\w+)")) ? id.str() : "";
            if (endName.empty() || !Looked(code, n, after, "\\b" + endName + "\\b", start)) return true;
            continue;
        }
        const bool fromChars = name == "from_chars";
        std::string pre = Trim(s.substr(0, static_cast<size_t>(m->position())));
        for (const char* qualifier : {"std::", "::"})
            if (EndsWith(pre, qualifier)) pre = Trim(pre.substr(0, pre.size() - std::strlen(qualifier)));
        // Its answer thrown away: a statement of its own, after a condition or a cast to void.
        const char last = pre.empty() ? ';' : pre.back();
        if (last == ';' || last == '{' || last == '}' || last == ')' || EndsWith(pre, "else") ||
            (last == ':' && !EndsWith(pre, "::")))
            return true;
        std::smatch bound;
        if (last == '=' && !std::regex_search(pre, std::regex(R"([=!<>]=$)"))) {
            // Kept by a name: the name (its end) is looked at below.
            if (std::regex_search(pre, bound, std::regex(R"(\[\s*(\w+)\s*,[^\]]*\]\s*=$)")))
                return !Looked(code, n, after, "\\b" + bound.str(1) + "\\b", start);
            if (std::regex_search(pre, bound, std::regex(R"((\w+)\s*=$)")))
                return !Looked(code, n, after, "\\b" + bound.str(1) + (fromChars ? R"(\s*\.\s*ptr\b)" : "\\b"), start);
            continue;
        }
        // Compared where it is made, with where it began.
        if (EndsWith(pre, "==") || EndsWith(pre, "!=")) {
            if (EndsWith(Trim(pre.substr(0, pre.size() - 2)), start)) return true;
            continue;
        }
        if (ComparedWithStart(fromChars ? std::regex_replace(after, std::regex(R"(^\s*\.\s*ptr\b)"), "") : after,
                              start) &&
            (!fromChars || std::regex_search(after, std::regex(R"(^\s*\.\s*ptr\b)"))))
            return true;
        // Used where it is made: from_chars' answer asked only for its error.
        if (fromChars && std::regex_search(after, std::regex(R"(^\s*\.\s*ec\b)"))) return true;
    }
    return false;
}

// The input streams a file's code names: string streams (declared, or made
// and given a name), and the streams a function is handed or a file opens,
// which may be one.
std::vector<std::string> Streams(const std::string& file)
{
    std::vector<std::string> streams;
    if (file.find("stream") == std::string::npos) return streams;
    static const std::string kind =
        R"((std::)?(w?(i|)stringstream|w?i?fstream|w?istream|w?istrstream|basic_(i|)(stringstream|fstream|stream)\s*<[^;>]*>))";
    static const std::regex declared(R"(\b)" + kind + R"(\s*&?\s*(\w+)\s*[\(\{;=,\)])");
    static const std::regex made(R"(\bauto\s*&?&?\s*(\w+)\s*=\s*)" + kind);
    for (std::sregex_iterator m(file.begin(), file.end(), declared), end; m != end; ++m)
        streams.push_back((*m)[m->size() - 1]);
    for (std::sregex_iterator m(file.begin(), file.end(), made), end; m != end; ++m) streams.push_back((*m)[1]);
    return streams;
}

// >> from an input stream into what is not a text.
bool StreamsANumber(const std::string& s, const std::vector<std::string>& streams, const std::string& file)
{
    if (s.find(">>") == std::string::npos) return false;
    std::vector<std::string> chains;
    std::smatch m;
    for (const std::string& stream : streams)
        if (std::regex_search(s, m, std::regex("\\b" + stream + R"(\s*>>)"))) chains.push_back(">>" + m.suffix().str());
    static const std::regex made(R"(\b(std::)?(w?(i|)stringstream|basic_(i|)stringstream\s*<[^;>]*>)\s*[\(\{][^;]*[\)\}]\s*>>)");
    if (std::regex_search(s, m, made)) chains.push_back(">>" + m.suffix().str());
    static const std::regex target(R"(>>\s*([A-Za-z_][\w:.]*))");
    for (const std::string& chain : chains) {
        for (std::sregex_iterator t(chain.begin(), chain.end(), target), end; t != end; ++t) {
            const std::string into = (*t)[1];
            if (into.rfind("std::", 0) == 0) continue;   // a manipulator (std::ws)
            if (!std::regex_search(file, std::regex(R"(\b(std::)?(w?string|CString)[\s&]+)" + into + "\\b")))
                return true;
        }
    }
    return false;
}

// A loop over digits: a value built digit by digit ("v = v * 10 + (c - '0')",
// or folded so in a lambda or a macro), or a loop that walks while its
// character is a digit.
bool LoopsOverDigits(const std::vector<std::string>& code, size_t n)
{
    const std::string& s = code[n];
    static const std::regex builds(
        R"(\b(\w+)\s*=[^;=]*\b\1\b[^;]*\*\s*(10|16)\s*\+|\*=\s*(10|16)\b|\+=[^;]*-\s*L?'0')");
    // A digit's value and a place's weight in one expression, however it is kept.
    static const std::regex folds(R"((\*\s*(10|16)\b|\b(10|16)\s*\*)[^;]*-\s*L?'0'|-\s*L?'0'[^;]*(\*\s*(10|16)\b|\b(10|16)\s*\*))");
    if ((s.find("10") != std::string::npos || s.find("16") != std::string::npos || s.find("'0'") != std::string::npos) &&
        (std::regex_search(s, builds) || std::regex_search(s, folds)))
        return true;
    if (s.find("while") == std::string::npos && s.find("for") == std::string::npos) return false;
    static const std::regex loop(R"(\b(while|for)\s*\()");
    std::smatch m;
    if (!std::regex_search(s, m, loop)) return false;
    // The loop's head (it may run on over the next lines) and the first line of its body.
    std::string after;
    std::string head;
    size_t closing = n;
    for (const std::string& a : Arguments(code, n, static_cast<size_t>(m.position() + m.length()), after, &closing))
        head += a + ",";
    if (Trim(after).empty() && closing + 1 < code.size()) after = code[closing + 1];
    static const std::regex digit(R"(\bisw?digit\s*\(|\bIsAsciiDigit\s*\(|\bIsDigit\s*\(|[<>]=?\s*L?'[09]')");
    return std::regex_search(head + after, digit);
}

// Whether one of the lines from first to n (all of n) says something of.
bool Above(const std::vector<std::string>& code, size_t n, size_t lines, const std::regex& what)
{
    for (size_t line = n >= lines ? n - lines : 0; line <= n; ++line)
        if (std::regex_search(code[line], what)) return true;
    return false;
}

// The script engine's coercion of a value to a number: of a text it is a
// reader of its own (JScript's: "0x10", "Infinity", "" read as numbers),
// unless the value was asked to be a number first.
bool CoercesInScript(const std::vector<std::string>& code, size_t n)
{
    static const std::regex coerces(R"(\bduk_to_(number|int|uint|int32|uint32|uint16)\s*\()");
    static const std::regex asked(R"(\bduk_is_number\s*\(|\bDUK_TYPE_NUMBER\b|\bduk_require_number\s*\()");
    return code[n].find("duk_to_") != std::string::npos && std::regex_search(code[n], coerces) && !Above(code, n, 6, asked);
}

// SQLite's reading of a stored value as a number (sqlite3_column_int, _int64,
// _double): of a text it takes the leading digits ("12abc" is 12), so the
// value's type is asked first, for that column, on the lines above.
bool ReadsStoredUnasked(const std::vector<std::string>& code, size_t n)
{
    const std::string& s = code[n];
    if (s.find("sqlite3_column_") == std::string::npos) return false;
    static const std::regex reads(R"(\bsqlite3_column_(int|int64|double)\s*\()");
    static const std::regex types(R"(\bSQLITE_(INTEGER|FLOAT|TEXT)\b)");
    for (std::sregex_iterator m(s.begin(), s.end(), reads), end; m != end; ++m) {
        std::string after;
        const std::vector<std::string> args =
            Arguments(code, n, static_cast<size_t>(m->position() + m->length()), after);
        if (args.size() < 2) return true;
        const std::string column = Escaped(Trim(args[1]));
        const std::regex asked(R"(\bsqlite3_column_type\s*\([^,;]*,\s*)" + column + R"(\s*\)|\bColumnType\s*\(\s*)" +
                               column + R"(\s*\))");
        if (!Above(code, n, 10, asked) || !Above(code, n, 10, types)) return true;
    }
    return false;
}

// Every SQL cast to a number in lines of SQL text: SQLite's CAST reads a
// text's leading digits ("12abc" AS INTEGER is 12). A cast to a type of no
// number (TEXT, CHAR, CLOB, BLOB) is none. A cast may run on over the next
// lines (literals joined across lines, or pieces around code).
void CastsInSql(const std::vector<std::string>& sql, std::vector<Hit>& hits)
{
    static const std::regex cast(R"(\bCAST\s*\()", std::regex::icase);
    static const std::regex as(R"(\bAS\s+([A-Za-z_]\w*))", std::regex::icase);
    static const std::regex noNumber("CHAR|CLOB|TEXT|BLOB", std::regex::icase);
    for (size_t n = 0; n < sql.size(); ++n) {
        const std::string& s = sql[n];
        if (s.find_first_of("cC") == std::string::npos) continue;
        std::string window = s;
        for (size_t line = n + 1; line < sql.size() && line <= n + 3; ++line) window += " " + sql[line];
        for (std::sregex_iterator m(s.begin(), s.end(), cast), end; m != end; ++m) {
            // The cast's own level: what nested parentheses hold is blanked.
            std::string own;
            int depth = 1;
            for (size_t i = static_cast<size_t>(m->position() + m->length()); i < window.size() && depth > 0; ++i) {
                const char c = window[i];
                if (c == '(') ++depth;
                if (c == ')') --depth;
                own += depth == 1 && c != ')' ? c : ' ';
            }
            std::string type;
            for (std::sregex_iterator t(own.begin(), own.end(), as), none; t != none; ++t) type = (*t)[1];
            if (!type.empty() && !std::regex_search(type, noNumber)) {
                hits.push_back({Kind::Sql, n});
                break;
            }
        }
    }
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::istringstream s(text); std::getline(s, lines.emplace_back());) {}
    return lines;
}

// Every line of a file's code that reads a number other than whole, and
// every line of its string literals that casts to a number in SQL. A name
// pasted in a macro ("str##tol") is read as it is pasted.
std::vector<Hit> Scan(const std::string& codeText, const std::string& strings)
{
    const std::string code = codeText.find("##") == std::string::npos
                                 ? codeText
                                 : std::regex_replace(codeText, std::regex(R"([ \t]*##[ \t]*)"), "");
    const std::vector<std::string> lines = Lines(code);
    const std::vector<std::string> streams = Streams(code);
    std::vector<Hit> hits;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& s = lines[n];
        const bool mayName = s.find("to") != std::string::npos || s.find("To") != std::string::npos ||
                             s.find("scanf") != std::string::npos;
        if (s.find('(') != std::string::npos) {
            if (mayName && std::regex_search(s, LeadingReader())) hits.push_back({Kind::Leading, n});
            if ((s.find("from_chars") != std::string::npos || s.find("to") != std::string::npos ||
                 s.find("Read") != std::string::npos) &&
                DropsEnd(lines, n))
                hits.push_back({Kind::End, n});
            if (CoercesInScript(lines, n)) hits.push_back({Kind::Script, n});
            if (ReadsStoredUnasked(lines, n)) hits.push_back({Kind::Stored, n});
        }
        if (mayName && std::regex_search(s, NamedReader())) hits.push_back({Kind::Named, n});
        if (StreamsANumber(s, streams, code)) hits.push_back({Kind::Stream, n});
        if (LoopsOverDigits(lines, n)) hits.push_back({Kind::Digits, n});
    }
    CastsInSql(Lines(strings), hits);
    return hits;
}

// A C++ file's text scanned.
std::vector<Hit> Scan(const std::string& text)
{
    std::string code, strings;
    SplitText(text, code, strings);
    return Scan(code, strings);
}

// An SQL file's text scanned: its casts, its comments aside.
std::vector<Hit> ScanSql(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    for (std::string& line : lines)
        if (const size_t comment = line.find("--"); comment != std::string::npos) line.erase(comment);
    std::vector<Hit> hits;
    CastsInSql(lines, hits);
    return hits;
}

std::set<Kind> KindsIn(const std::string& snippet, bool sql = false)
{
    std::set<Kind> kinds;
    for (const Hit& h : sql ? ScanSql(snippet) : Scan(snippet)) kinds.insert(h.kind);
    return kinds;
}

// The scan judged on lines whose verdict is known: a reading of a prefix is
// found however it is written, and code that reads whole, or reads no number,
// is left alone.
TEST(OneNumberReader, TheScanFindsWhatItLooksFor)
{
    struct Case
    {
        const char* code;
        std::set<Kind> found;
        bool sql = false;   // the text of an SQL file, not C++
    } const cases[] = {
        // Leading digits taken by a library reader.
        {"int n = CStringToInt(text);", {Kind::Leading}},
        {"v = std::stoll(s);", {Kind::Leading}},
        {"v = _wtof(s);", {Kind::Leading}},
        {"long long v = _wtoi64(s);", {Kind::Leading}},
        {"vsscanf(s, \"%d\", args);", {Kind::Leading}},
        {"if (std::vswscanf(s, L\"%d\", args) == 1) return;", {Kind::Leading}},
        // A reader named, and called by another name: a macro, a pointer.
        {"#define TO_INT atoi\nint n = TO_INT(s);", {Kind::Named}},
        {"long (*read)(const char*, char**, int) = strtol;\nlong v = read(s, &e, 10);\nif (*e) return 0;", {Kind::Named}},
        {"auto read = &std::wcstod;", {Kind::Named}},
        {"using std::stoi;", {Kind::Named}},
        // A name pasted in a macro.
        {"#define READ(p) str##tol(p, nullptr, 10)", {Kind::End}},
        {"#define READ(p) std::sto ## i(p)", {Kind::Leading}},
        // An end dropped, anywhere on the line.
        {"long v = std::strtol(s, nullptr, 10);", {Kind::End}},
        {"double d = wcstod(text, NULL);", {Kind::End}},
        {"char* end;\nlong v = strtol(s, &end, 10);\nreturn v;", {Kind::End}},
        {"x = 1; std::from_chars(b, e, v);", {Kind::End}},
        {"(void)std::from_chars(b, e, v);", {Kind::End}},
        {"if (ok) std::from_chars(b, e, v);", {Kind::End}},
        {"if (std::from_chars(b, e, v).ec == std::errc()) use(v);", {Kind::End}},
        {"auto r = std::from_chars(b, e, v);\nif (r.ec != std::errc()) return 0;", {Kind::End}},
        {"numbertext::Read(p + 1, exponent, numbertext::Form::Whole);", {Kind::End}},
        {"const wchar_t* end = numbertext::Read(p, v);\nreturn v;", {Kind::End}},
        // An end compared only with where the reading began: some digits were read.
        {"wchar_t* end;\nlong v = wcstol(s, &end, 10);\nif (end == s) return 0;", {Kind::End}},
        {"wchar_t* end;\nlong v = wcstol(text.c_str(), &end, 10);\nif (text.c_str() != end) use(v);", {Kind::End}},
        {"if (numbertext::Read(p, v) != p) return v;", {Kind::End}},
        {"auto r = std::from_chars(b, e, v);\nif (r.ptr == b) return 0;", {Kind::End}},
        {"if (std::from_chars(b, e, v).ptr != b) use(v);", {Kind::End}},
        // A number taken from a stream.
        {"std::istringstream in(text);\nint n = 0;\nin >> n;", {Kind::Stream}},
        {"std::wistringstream(text) >> value;", {Kind::Stream}},
        {"std::stringstream ss(t);\nstd::string w;\ndouble d;\nss >> w >> d;", {Kind::Stream}},
        {"void Load(std::istream& in, Row& row)\n{\n    in >> row.count;\n}", {Kind::Stream}},
        {"auto in = std::istringstream(text);\nin >> n;", {Kind::Stream}},
        {"std::basic_istringstream<wchar_t> in(text);\nin >> n;", {Kind::Stream}},
        // Digits read one by one.
        {"for (const char* p = s; *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');", {Kind::Digits}},
        {"if ((n = n * 10 + (c - L'0')) > limit) return 0;", {Kind::Digits}},
        {"v *= 10;\nv += c - '0';", {Kind::Digits}},
        {"while (iswdigit(*p)) ++p;", {Kind::Digits}},
        {"while (p < end &&\n       std::isdigit(static_cast<unsigned char>(*p)))\n    ++p;", {Kind::Digits}},
        {"for (; i < n; ++i) if (s[i] < L'0') break;", {Kind::Digits}},
        {"for (size_t at = s.find(L'('); at < n; ++at)\n    if (!iswdigit(s[at])) break;", {Kind::Digits}},
        {"int v = std::accumulate(b, e, 0, [](int v, char c) { return v * 10 + (c - '0'); });", {Kind::Digits}},
        {"#define DIGIT(v, c) ((v) * 10 + ((c) - '0'))", {Kind::Digits}},
        // The script engine's reading of a text.
        {"duk_push_string(ctx, text);\ndouble v = duk_to_number(ctx, -1);", {Kind::Script}},
        {"duk_push_lstring(ctx, s, n);\nint v = duk_to_int(ctx, -1);", {Kind::Script}},
        // SQLite's reading of a stored value as a number, its type not asked.
        {"int v = sqlite3_column_int(stmt, 1);", {Kind::Stored}},
        {"if (sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) v = sqlite3_column_double(stmt, 1);", {Kind::Stored}},
        // SQL's cast to a number, in a C++ literal or an SQL file.
        {"Statement s(db, \"SELECT CAST(value AS INTEGER) FROM component_input\");", {Kind::Sql}},
        {"sql = \"SELECT CAST(\" + q +\n      \" AS REAL) FROM t\";", {Kind::Sql}},
        {"sql = \"SELECT CAST(CAST(x AS TEXT) AS NUMERIC)\";", {Kind::Sql}},
        {"sql = \"SELECT value\"\n      \" FROM t WHERE cast(seq\"\n      \" as int) = 1\";", {Kind::Sql}},
        {"SELECT CAST(x AS INTEGER) FROM t;", {Kind::Sql}, true},
        // Whole readings, and code that reads no number.
        {"char* end = nullptr;\nconst long long v = std::strtoll(s, &end, 10);\nif (*end) return false;", {}},
        {"auto [ptr, ec] = std::from_chars(b, e, v);\nif (ptr != e) return false;", {}},
        {"const auto r = std::from_chars(b, e, v);\nreturn r.ec == std::errc() && r.ptr == e;", {}},
        {"return std::from_chars(b, e, v).ptr == e;", {}},
        {"if (numbertext::Read(p, v) == end) return v;", {}},
        {"const wchar_t* stop = numbertext::Read(p, v);\nif (stop != end) return 0;", {}},
        {"int n = numbertext::Integer(text, L\"tqd\");", {}},
        {"key = a->GetSpan() * 10 + a->GetRow();", {}},
        {"for (size_t i = 0; i < n; ++i) total += w[i];", {}},
        {"for (size_t at = s.find(L'('); at < n; ++at) ++count;\nif (isdigit(c)) x = 1;", {}},
        {"out += static_cast<wchar_t>(L'0' + k);", {}},
        {"std::vector<std::vector<int>> rows;\nx = y >> 2;", {}},
        {"std::istringstream list(msg);\nfor (std::string item; std::getline(list, item, ',');) {}", {}},
        {"std::istringstream in(msg);\nstd::string word;\nin >> word >> std::ws;", {}},
        {"wchar_t* end;\nlong v = wcstol(s, &end, 10);\nif (end == s || *end) return 0;", {}},
        {"if (duk_is_number(ctx, -1))\n    v = duk_to_number(ctx, -1);", {}},
        {"if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) v = sqlite3_column_int(stmt, 1);", {}},
        {"sql = \"WHERE CAST(row_no AS TEXT) = ?2\";", {}},
        {"SELECT COALESCE(CAST(r.resulttype AS TEXT), '') <> '2';", {}, true},
        {"-- CAST(x AS INTEGER)\nSELECT 1;", {}, true},
        {"int stoichiometry = 0; // atoi", {}},
        // Named in a comment or a text: no call.
        {"// v = v * 10 + (c - '0'); atoi(s); while (isdigit(*p))", {}},
        {"/* strtol(s, nullptr, 10) */ msg = L\"in >> n; atoi(x)\";", {}},
        {"// CAST(x AS INTEGER) sqlite3_column_int(s, 0) duk_to_number(c, -1)", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, KindsIn(c.code, c.sql)) << c.code;
    EXPECT_EQ("a\n\"\"\nb '0'", CodeOnly("a\n\"x\"\nb '0'"));
}

// A line the scan finds that reads as it must, with why.
struct Allowed
{
    const char* file;
    const char* line;   // the line, whole as written (blanks at its ends aside)
    const char* reason;
};

// clang-format off
const Allowed kAllowed[] = {
    // Our own texts, read back: what a formatter of the C or C++ library wrote.
    {"src/platform/steel/ExactSums.cpp", "d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');",
     "the digits to_chars wrote for a double, in its scientific form"},
    {"src/platform/steel/ExactSums.cpp", "for (; q < made.ptr; ++q) exponent = exponent * 10 + (*q - '0');",
     "the exponent to_chars wrote, to the end of its text"},
    {"src/platform/steel/ExactSums.cpp", "for (p += negative; *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');",
     "a sum's text as the bill's aggregates wrote it (Text): digits alone, 128 bits, beyond a double"},
    {"src/platform/base/qvcommon.cpp", "if (*p == 'e') std::from_chars(p + 1 + (p[1] == '+'), sci + std::strlen(sci), exponent);",
     "the exponent snprintf wrote with %e, to the end of its text"},
    // Scanners of a grammar: the script engine's literals, a parameter's
    // expression, a format, an escape. They walk digits to find where a token
    // ends, or read a fixed count of digits, and take no number's prefix.
    {"src/platform/base/ScriptLexicon.cpp", "exponent = exponent * 10 + (c - L'0');",
     "a script literal's exponent held to the engine's limit; the literal is read whole"},
    {"src/platform/base/ScriptLexicon.h", "while (i < n && IsAsciiDigit(s[i])) ++i;",
     "where a number token's digits end (an expression's, a script literal's, a plain decimal's); the caller "
     "checks the character after it, and the token is read whole or refused"},
    {"src/platform/script/ScriptTextScan.cpp", "v = v * 16 + static_cast<unsigned>(h);",
     "a string literal's escape: a fixed count of hex digits, each checked"},
    {"src/platform/script/CScriptControl.cpp", "whole = whole * 10 + (c - '0');",
     "a script literal read whole as the script engine reads it, or left to the engine"},
    {"src/platform/script/CScriptControl.cpp", "while (p < length && text[p] < 0x80 &&",
     "a name, whose digits are part of it"},
    {"src/platform/script/CScriptControl.cpp",
     "duk_push_number(ctx, l.negative ? -duk_to_number(ctx, -1) : duk_to_number(ctx, -1));",
     "a number literal of the script, its form found by the script scanner, that the reader here does not "
     "take (a hex or long literal): the engine reads it as it would read it in the script"},
    {"src/macro/RunAnswer.cpp", "if (numbertext::Read(number, value) == number || numbertext::BelowZero(-value)) return true;",
     "a number token of a formula after a minus, the formula going on after it; whether a number starts there "
     "is the question, and the formula is held whole to plain arithmetic where the row is checked"},
    // SQLite's own numbers: what a pragma or an expression of the query
    // answers, never a stored value of the project.
    {"src/platform/steel/CProjectDatabase.cpp", "t.rowidKey = sqlite3_column_int(stmt, 5) != 0;",
     "a comparison the query makes, 0 or 1"},
    {"src/platform/steel/CProjectDatabase.cpp",
     "reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), sqlite3_column_int(stmt, 2) != 0,",
     "a comparison the query makes of a pragma's column type, 0 or 1"},
    {"src/platform/steel/CProjectDatabase.cpp", "sqlite3_column_int(stmt, 3) != 0});",
     "pragma_table_info's notnull and pk, SQLite's integers"},
    {"src/platform/steel/CProjectDatabase.cpp", "const long long id = sqlite3_column_int64(stmt, 1);",
     "pragma_foreign_key_list's id, SQLite's integer"},
    {"src/platform/steel/CProjectDatabase.cpp", "cookie = sqlite3_column_int64(st.Get(), 0);",
     "PRAGMA schema_version, SQLite's integer"},
    {"src/platform/steel/SteelResults.cpp",
     "if (sqlite3_column_int64(st, 4) != n || sqlite3_column_int64(st, 3) != n) continue;",
     "counts of an index's columns the query makes, SQLite's integers"},
    {"src/platform/steel/SteelResults.cpp", "unique = sqlite3_column_int(st, 0) != 0;",
     "a comparison the query makes of an index's origin, 0 or 1"},
    {"src/platform/mfc/CString.cpp", "while (*f && (std::iswdigit(static_cast<wint_t>(*f)) || *f == L'*')) out += *f++;",
     "a format's width and precision, copied through"},
    {"app/HostPrint.cpp", "code = code * 16 + static_cast<unsigned>(std::iswdigit(s[i]) ? s[i] - L'0' : std::towlower(s[i]) - L'a' + 10);", "an escape's hex digits, a fixed count, each checked"},
    {"app/HostArgs.cpp", "out.id = fits ? std::stoll(out.digits) : 0;",
     "a component id's digits, which the number reader read whole, within the 64-bit integers: its value exactly"},
    {"src/platform/base/qvcommon.cpp", "while (IsDigit(*p)) ++p;",
     "whether a text is numeric to its end; reads no value"},
    // Guards of magnitude: every run of digits in a text is measured, so that
    // a text holding a number too large is refused; no value is taken.
    {"src/platform/base/qvcommon.cpp", "for (; *p >= L'0' && *p <= L'9'; ++p)", "a run's magnitude held to an int"},
    {"src/platform/base/qvcommon.cpp", "if (!fraction && (run = run * 10 + (*p - L'0')) > (negative ? 2147483648LL : 2147483647LL)) return false;", "a run's magnitude held to an int"},
    {"src/beam/BeamText.h", "for (; *p >= L'0' && *p <= L'9'; ++p)", "a run's magnitude held to an int"},
    {"src/beam/BeamText.h", "if ((v = v * 10 + (*p - L'0')) > 2147483647LL) return 0;", "a run's magnitude held to an int"},
    {"src/common/CRegularExp.cpp", "value = (value < 0 ? 0 : value) * 10 + (ch - L'0');", "a run's magnitude held to an int"},
    {"src/frame/CFieldCheck.cpp", "for (; i < s.size() && scriptlex::IsAsciiDigit(s[i]); ++i) run = run * 10 + (s[i] - L'0');", "a run's magnitude held to the largest figure a row counts"},
    {"src/frame/CFieldCheck.cpp", "for (size_t i = 0; plain && i < s.size(); ++i) plain = s[i] >= L'0' && s[i] <= L'9';",
     "whether a text is digits alone, in its one text already; reads no value"},
    {"src/beam/CPF_LIANG_GJRegularExp.cpp", "for (; s[i] >= L'0' && s[i] <= L'9'; ++i)",
     "whether a stirrup text's spacing or leg count is written as 0; reads no value"},
    {"src/macro/RowWeight.cpp", "for (++p; *p >= L'0' && *p <= L'9'; ++p) ++decimals;",
     "counts the decimals a number's text is written to"},
    {"src/common/StirrupTextParts.cpp", "while (end < t.size() && std::iswdigit(t[end])) ++end;",
     "the extent of each figure of a stirrup text, to write it otherwise; reads no value"},
    {"src/common/StirrupTextParts.cpp", "for (end += 1; end < t.size() && std::iswdigit(t[end]);) ++end;",
     "the extent of a diameter's fraction in a stirrup text, to write it otherwise; reads no value"},
    // Notations whose form the same code checks: the digits are bounded by
    // the notation's own characters, so the run is the whole count.
    {"src/beam/BeamText.h", "for (; at < s.size() && s[at] >= L'0' && s[at] <= L'9' && legs < 100; ++at) legs = legs * 10 + (s[at] - L'0');",
     "a leg count in \"(n-t)\", its form checked on the lines below"},
    {"src/common/CRegularExp.cpp", "if ((count = count * 10 + (s[k] - L'0')) > 2147483647LL) return 0;",
     "a bar count before its grade letter, summed against the row counts of a bar text"},
    {"src/common/CRegularExp.cpp", "if ((count = count * 10 + (s[at] - L'0')) > 2147483647LL) return 0;",
     "a row count of a bar text between its \"/\"s, summed against its bar counts"},
    // The stored check's reading: rowranges::Problem has asked the value's
    // type and held it to its range on the line before.
    {"src/platform/steel/SteelSql.cpp", "if (!problem && !IsNull(c)) value = sqlite3_column_double(m_stmt, c);",
     "a stored value the stored check's Problem read whole first (its type asked, its range held)"},
};
// clang-format on

// The allowance of a line: the one entry for its file that is the line
// whole, blanks at its ends aside; null when none is.
const Allowed* AllowanceOf(const std::string& file, const std::string& line)
{
    const std::string whole = Trim(line);
    for (const Allowed& a : kAllowed)
        if (file == a.file && whole == a.line) return &a;
    return nullptr;
}

// An allowance is its line whole: a reading written onto an allowed line
// (a prefix loop beside an allowed one) is a line of its own, and named.
TEST(OneNumberReader, AnAllowanceIsItsLineWhole)
{
    const Allowed& a = kAllowed[0];
    EXPECT_EQ(&a, AllowanceOf(a.file, std::string("    ") + a.line + "  "));
    const std::string planted = std::string(a.line) + " while (isdigit(*q)) ++q;";
    EXPECT_EQ(std::set<Kind>{Kind::Digits}, KindsIn(planted));
    EXPECT_EQ(nullptr, AllowanceOf(a.file, planted));
    EXPECT_EQ(nullptr, AllowanceOf("src/elsewhere.cpp", a.line));
}

// The files the build reads as another language than C++ and that hold no
// SQL, with the language.
const std::map<std::string, const char*> kOtherLanguages = {
    {".cmake", "a build script"},
};

struct Found
{
    std::string where;
    std::string line;
};

struct Walk
{
    std::set<std::string> files;   // relative to the source folder
    std::vector<Found> readings;
    std::vector<Found> codesWithoutReason;
    // Each allowed entry's count of lines whole in its file, and of them readings.
    std::map<const Allowed*, std::pair<int, int>> allowed;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Every file of the engine, the host and the exported headers, whatever its
// name ends in (a header, an included unit, the schema's SQL), but the one
// reader itself.
Walk WalkSources()
{
    const fs::path root = TAVRIN_SOURCE_DIR;
    Walk walk;
    for (const Allowed& a : kAllowed) walk.allowed[&a] = {0, 0};
    for (const char* folder : {"src", "app", "include"}) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            if (!e.is_regular_file() || kOtherLanguages.count(e.path().extension().string())) continue;
            const std::string name = fs::relative(e.path(), root).generic_string();
            if (e.path().parent_path() == root / "src/platform/mfc" && e.path().stem() == "NumberText") continue;
            walk.files.insert(name);
            const std::string text = ReadFile(e.path());
            const bool sql = e.path().extension() == ".sql";
            std::string code, strings;
            SplitText(text, code, strings);
            const std::vector<std::string> lines = Lines(text), codeLines = Lines(sql ? std::string() : code);
            std::set<size_t> hitLines;
            for (const Hit& h : sql ? ScanSql(text) : Scan(code, strings)) {
                const std::string& shown = h.line < lines.size() ? lines[h.line] : codeLines[h.line];
                hitLines.insert(h.line);
                if (!AllowanceOf(name, shown))
                    walk.readings.push_back({name + ":" + std::to_string(h.line + 1) + " (" + KindName(h.kind) + ")",
                                             Trim(shown)});
            }
            for (size_t n = 0; n < lines.size(); ++n)
                if (const Allowed* a = AllowanceOf(name, lines[n])) {
                    ++walk.allowed[a].first;
                    walk.allowed[a].second += hitLines.count(n) ? 1 : 0;
                }
            static const std::regex codeReading(R"(\bCodeInteger\s*\()");
            for (size_t n = 0; n < codeLines.size(); ++n) {
                if (codeLines[n].find("CodeInteger") == std::string::npos ||
                    !std::regex_search(codeLines[n], codeReading))
                    continue;
                // Its reason: a comment on its line or on one of the three above
                // (the statement that makes the call may begin there).
                const std::string& shown = n < lines.size() ? lines[n] : codeLines[n];
                bool reason = shown.find("//") != std::string::npos;
                for (size_t above = 1; above <= 3 && above <= n && !reason; ++above)
                    reason = n - above < lines.size() && lines[n - above].find("//") != std::string::npos;
                if (!reason) walk.codesWithoutReason.push_back({name + ":" + std::to_string(n + 1), Trim(shown)});
            }
        }
    }
    return walk;
}

TEST(OneNumberReader, NoOtherPlaceReadsANumberButWhole)
{
    const Walk walk = WalkSources();
    // The walk read the engine's sources, not an empty folder, and every file
    // the build names in these folders (a unit it includes) but another language's.
    ASSERT_GT(walk.files.size(), 400u);
    const std::string build = ReadFile(fs::path(TAVRIN_SOURCE_DIR) / "CMakeLists.txt");
    static const std::regex named(R"(\}/((src|app|include)/[^\s";$]+\.\w+))");
    std::set<std::string> units;
    for (std::sregex_iterator m(build.begin(), build.end(), named), end; m != end; ++m)
        if (!kOtherLanguages.count(fs::path((*m)[1].str()).extension().string())) units.insert((*m)[1]);
    EXPECT_FALSE(units.empty());
    for (const std::string& unit : units) EXPECT_TRUE(walk.files.count(unit)) << unit;
    std::string found;
    for (const Found& f : walk.readings) found += "  " + f.where + ": " + f.line + "\n";
    EXPECT_TRUE(walk.readings.empty())
        << "read other than whole; read them by numbertext (Number, Integer, ReadWhole), name a code's "
           "reading (CodeInteger), or, where the reading is whole by its own rule, allow it here with why:\n"
        << found;
    // Each allowance is one line of its file, whole, and a reading: one that
    // matches none is stale, and one that matches more would let a second
    // reading pass as the first.
    for (const auto& [a, count] : walk.allowed) {
        EXPECT_EQ(1, count.first) << a->file << ": the allowed line is found " << count.first
                                  << " times, not once:\n  " << a->line;
        EXPECT_EQ(count.first, count.second) << a->file << ": the allowed line reads no number:\n  " << a->line;
    }
    std::string unexplained;
    for (const Found& f : walk.codesWithoutReason) unexplained += "  " + f.where + ": " + f.line + "\n";
    EXPECT_TRUE(walk.codesWithoutReason.empty()) << "a code read by its leading digits says why beside it:\n"
                                                 << unexplained;
}

// The readers themselves: a text is a number whole or it is named; a code's
// integer is its leading digits.
TEST(OneNumberReader, WholeOrNoted)
{
    numbertext::TakeUnread();
    struct Case
    {
        const wchar_t* text;
        double number;
        int integer;
        bool noted;
    } const cases[] = {
        {L"2.98", 2.98, 2, false},   {L" 16 ", 16, 16, false},     {L"1e3", 1000, 1000, false},
        {L"20.5", 20.5, 20, false},  {L"-7.9", -7.9, -7, false},   {L"", 0, 0, false},
        {L" \u3000", 0, 0, false},   {L"2 .98", 0, 0, true},       {L"2,98", 0, 0, true},
        {L"16abc", 0, 0, true},      {L"0x10", 0, 0, true},        {L"1e999", 0, 0, true},
        {L"inf", 0, 0, true},        {L"16-40", 0, 0, true},       {L"3e9", 3e9, 2147483647, false},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.number, numbertext::Number(c.text, L"f"));
        std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
        ASSERT_EQ(c.noted ? 1u : 0u, noted.size());
        if (c.noted) {
            EXPECT_EQ(L"f", noted[0].what);
            EXPECT_EQ(c.text, noted[0].text);
        }
        EXPECT_EQ(c.integer, numbertext::Integer(c.text));
        EXPECT_EQ(c.noted ? 1u : 0u, numbertext::TakeUnread().size());
    }
    EXPECT_EQ(0, numbertext::CodeInteger(L"C30", numbertext::CodeForm::Grade, L"TQD"));
    EXPECT_EQ(2, numbertext::CodeInteger(L"2*2", numbertext::CodeForm::CombinedType, L"combinedType"));
    EXPECT_TRUE(numbertext::TakeUnread().empty());
}

}   // namespace
