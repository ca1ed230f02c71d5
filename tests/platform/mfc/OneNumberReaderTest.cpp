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

// The code of a C++ file without its comments and string literals, lines
// kept, so that a reader named in a comment or a message is not a call.
// Character literals stay: '0' is how a loop over digits reads them.
std::string CodeOnly(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') out += '\n';
            ++i;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"') {
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            for (size_t j = i; j < end && j < text.size(); ++j)
                if (text[j] == '\n') out += '\n';
            i = end == std::string::npos ? text.size() : end + close.size() - 1;
            out += "\"\"";
        } else if (c == '"') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += "\"\"";
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
            const size_t begin = i;
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
            out.append(text, begin, i - begin + 1);
        } else {
            out += c;
        }
    }
    return out;
}

// What a line does that reads a number other than whole.
enum class Kind
{
    Leading,   // a reader of the C and C++ libraries that stops where the digits stop
    End,       // a reader that answers where it stopped, its answer not looked at
    Stream,    // >> into a number from an input stream (a string stream)
    Digits,    // a loop over digits
};

const char* KindName(Kind k)
{
    switch (k) {
    case Kind::Leading: return "a reader of leading digits";
    case Kind::End: return "a reading whose end is dropped";
    case Kind::Stream: return ">> into a number from a stream";
    case Kind::Digits: return "a loop over digits";
    }
    return "";
}

struct Hit
{
    Kind kind;
    size_t line;   // from 0
};

// Every reader of the C and C++ libraries that stops where the digits stop
// without saying where, and the two that this code base had.
const std::regex& LeadingReader()
{
    static const std::regex reader(
        R"(\b(CStringToInt|CStringToDouble|_?wtoi|_?wtof|_?wtol|atoi|atol|atoll|atof|)"
        R"(stoi|stol|stoll|stoul|stoull|stod|stof|stold|sscanf|swscanf|sscanf_s|swscanf_s)\s*\()");
    return reader;
}

// The readers that answer where they stopped: from_chars and the reader here
// in their result, strto* in their second argument.
const std::regex& EndReader()
{
    static const std::regex reader(
        R"(\b(from_chars|(w?cs|str)to(l|ll|ul|ull|d|f|ld|imax|umax)(_l)?|numbertext\s*::\s*Read)\s*\()");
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

// Whether the code after a call (the rest of its line and the lines below it)
// looks at what the call answered through a name.
bool Looked(const std::vector<std::string>& code, size_t n, const std::string& after, const std::string& pattern)
{
    const std::regex use(pattern);
    if (std::regex_search(after, use)) return true;
    for (size_t line = n + 1; line < code.size() && line <= n + 12; ++line)
        if (std::regex_search(code[line], use)) return true;
    return false;
}

// A reading whose end is dropped: strto* given no end, or an end it never
// looks at; from_chars or numbertext::Read whose answer is thrown away, or
// kept without its end (from_chars' ptr) being looked at.
bool DropsEnd(const std::vector<std::string>& code, size_t n)
{
    const std::string& s = code[n];
    for (std::sregex_iterator m(s.begin(), s.end(), EndReader()), end; m != end; ++m) {
        const std::string name = (*m)[1];
        std::string after;
        const std::vector<std::string> args =
            Arguments(code, n, static_cast<size_t>(m->position() + m->length()), after);
        if (name.compare(0, 3, "str") == 0 || name.compare(0, 3, "wcs") == 0) {
            if (args.size() < 2) continue;
            const std::string endArg = Trim(args[1]);
            if (endArg == "nullptr" || endArg == "NULL" || endArg == "0") return true;
            std::smatch id;
            const std::string endName = std::regex_search(endArg, id, std::regex(R"(\w+)")) ? id.str() : "";
            if (endName.empty() || !Looked(code, n, after, "\\b" + endName + "\\b")) return true;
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
                return !Looked(code, n, after, "\\b" + bound.str(1) + "\\b");
            if (std::regex_search(pre, bound, std::regex(R"((\w+)\s*=$)")))
                return !Looked(code, n, after, "\\b" + bound.str(1) + (fromChars ? R"(\s*\.\s*ptr\b)" : "\\b"));
            continue;
        }
        // Used where it is made: from_chars' answer asked only for its error.
        if (fromChars && std::regex_search(after, std::regex(R"(^\s*\.\s*ec\b)"))) return true;
    }
    return false;
}

// The input streams a file's code names: string streams, and the streams a
// function is handed or a file opens, which may be one.
std::vector<std::string> Streams(const std::string& file)
{
    std::vector<std::string> streams;
    if (file.find("stream") == std::string::npos) return streams;
    static const std::regex declared(
        R"(\b(std::)?(w?(i|)stringstream|w?ifstream|w?fstream|w?istream)\b\s*&?\s*(\w+)\s*[\(\{;=,\)])");
    for (std::sregex_iterator m(file.begin(), file.end(), declared), end; m != end; ++m) streams.push_back((*m)[4]);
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
    static const std::regex made(R"(\b(std::)?w?(i|)stringstream\s*[\(\{][^;]*[\)\}]\s*>>)");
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

// A loop over digits: a value built digit by digit ("v = v * 10 + (c - '0')"),
// or a loop that walks while its character is a digit.
bool LoopsOverDigits(const std::vector<std::string>& code, size_t n)
{
    const std::string& s = code[n];
    static const std::regex builds(
        R"(\b(\w+)\s*=[^;=]*\b\1\b[^;]*\*\s*(10|16)\s*\+|\*=\s*(10|16)\b|\+=[^;]*-\s*L?'0')");
    if ((s.find("10") != std::string::npos || s.find("16") != std::string::npos || s.find("'0'") != std::string::npos) &&
        std::regex_search(s, builds))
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

// Every line of a file's code that reads a number other than whole.
std::vector<Hit> Scan(const std::string& code)
{
    std::vector<std::string> lines;
    for (std::istringstream s(code); std::getline(s, lines.emplace_back());) {}
    const std::vector<std::string> streams = Streams(code);
    std::vector<Hit> hits;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& s = lines[n];
        if (s.find('(') != std::string::npos) {
            bool mayLead = false;
            for (const char* piece : {"CStringTo", "to", "scanf"}) mayLead = mayLead || s.find(piece) != std::string::npos;
            if (mayLead && std::regex_search(s, LeadingReader())) hits.push_back({Kind::Leading, n});
            if ((s.find("from_chars") != std::string::npos || s.find("to") != std::string::npos ||
                 s.find("Read") != std::string::npos) &&
                DropsEnd(lines, n))
                hits.push_back({Kind::End, n});
        }
        if (StreamsANumber(s, streams, code)) hits.push_back({Kind::Stream, n});
        if (LoopsOverDigits(lines, n)) hits.push_back({Kind::Digits, n});
    }
    return hits;
}

std::set<Kind> KindsIn(const std::string& snippet)
{
    std::set<Kind> kinds;
    for (const Hit& h : Scan(CodeOnly(snippet))) kinds.insert(h.kind);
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
    } const cases[] = {
        // Leading digits taken by a library reader.
        {"int n = CStringToInt(text);", {Kind::Leading}},
        {"v = std::stoll(s);", {Kind::Leading}},
        {"v = _wtof(s);", {Kind::Leading}},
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
        // A number taken from a stream.
        {"std::istringstream in(text);\nint n = 0;\nin >> n;", {Kind::Stream}},
        {"std::wistringstream(text) >> value;", {Kind::Stream}},
        {"std::stringstream ss(t);\nstd::string w;\ndouble d;\nss >> w >> d;", {Kind::Stream}},
        {"void Load(std::istream& in, Row& row)\n{\n    in >> row.count;\n}", {Kind::Stream}},
        // Digits read one by one.
        {"for (const char* p = s; *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');", {Kind::Digits}},
        {"if ((n = n * 10 + (c - L'0')) > limit) return 0;", {Kind::Digits}},
        {"v *= 10;\nv += c - '0';", {Kind::Digits}},
        {"while (iswdigit(*p)) ++p;", {Kind::Digits}},
        {"while (p < end &&\n       std::isdigit(static_cast<unsigned char>(*p)))\n    ++p;", {Kind::Digits}},
        {"for (; i < n; ++i) if (s[i] < L'0') break;", {Kind::Digits}},
        {"for (size_t at = s.find(L'('); at < n; ++at)\n    if (!iswdigit(s[at])) break;", {Kind::Digits}},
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
        // Named in a comment or a text: no call.
        {"// v = v * 10 + (c - '0'); atoi(s); while (isdigit(*p))", {}},
        {"/* strtol(s, nullptr, 10) */ msg = L\"in >> n; atoi(x)\";", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, KindsIn(c.code)) << c.code;
    EXPECT_EQ("a\n\"\"\nb '0'", CodeOnly("a\n\"x\"\nb '0'"));
}

// A line the scan finds that reads as it must, with why.
struct Allowed
{
    const char* file;
    const char* line;   // a piece of the line as written
    const char* reason;
};

// clang-format off
const Allowed kAllowed[] = {
    // Our own texts, read back: what a formatter of the C or C++ library wrote.
    {"src/platform/steel/ExactSums.cpp", "d.digits = d.digits * 10 +",
     "the digits to_chars wrote for a double, in its scientific form"},
    {"src/platform/steel/ExactSums.cpp", "exponent = exponent * 10 + (*q - '0')",
     "the exponent to_chars wrote, to the end of its text"},
    {"src/platform/steel/ExactSums.cpp", "value = value * 10 + (*p - '0')",
     "a sum's text as the bill's aggregates wrote it (Text): digits alone, 128 bits, beyond a double"},
    {"src/platform/base/qvcommon.cpp", "std::from_chars(p + 1 + (p[1] == '+')",
     "the exponent snprintf wrote with %e, to the end of its text"},
    // Scanners of a grammar: the script engine's literals, a parameter's
    // expression, a format, an escape. They walk digits to find where a token
    // ends, or read a fixed count of digits, and take no number's prefix.
    {"src/platform/base/ScriptLexicon.cpp", "exponent = exponent * 10 + (c - L'0')",
     "a script literal's exponent held to the engine's limit; the literal is read whole"},
    {"src/platform/base/CParm.cpp", "while (i < n && scriptlex::IsAsciiDigit(s[i]))",
     "the end of a number token of an expression, which the token's next character must not continue"},
    {"src/platform/base/CParm.cpp", "while (i < n && scriptlex::IsAsciiDigit(v[i]))",
     "whether a value is a plain decimal already (digits to its end); reads no value"},
    {"src/platform/script/ScriptTextScan.cpp", "v = v * 16 + static_cast<unsigned>(h);",
     "a string literal's escape: a fixed count of hex digits, each checked"},
    {"src/platform/script/ScriptTextScan.cpp", "while (p < n && IsAsciiDigit(s[p]))",
     "the end of a script literal, read whole as the engine reads it"},
    {"src/platform/script/CScriptControl.cpp", "whole = whole * 10 + (c - '0');",
     "a script literal read whole as the script engine reads it, or left to the engine"},
    {"src/platform/script/CScriptControl.cpp", "while (p < length && text[p] < 0x80 &&",
     "a name, whose digits are part of it"},
    {"src/platform/mfc/CString.cpp", "while (*f && (std::iswdigit(static_cast<wint_t>(*f)) || *f == L'*')) out += *f++;",
     "a format's width and precision, copied through"},
    {"app/HostPrint.cpp", "code = code * 16 +", "an escape's hex digits, a fixed count, each checked"},
    {"src/platform/base/qvcommon.cpp", "while (IsDigit(*p)) ++p;",
     "whether a text is numeric to its end; reads no value"},
    // Guards of magnitude: every run of digits in a text is measured, so that
    // a text holding a number too large is refused; no value is taken.
    {"src/platform/base/qvcommon.cpp", "for (; *p >= L'0' && *p <= L'9'; ++p)", "a run's magnitude held to an int"},
    {"src/platform/base/qvcommon.cpp", "if (!fraction && (run = run * 10 + (*p - L'0'))", "a run's magnitude held to an int"},
    {"src/beam/BeamText.h", "for (; *p >= L'0' && *p <= L'9'; ++p)", "a run's magnitude held to an int"},
    {"src/beam/BeamText.h", "if ((v = v * 10 + (*p - L'0')) > 2147483647LL) return 0;", "a run's magnitude held to an int"},
    {"src/common/CRegularExp.cpp", "value = (value < 0 ? 0 : value) * 10 + (ch - L'0');", "a run's magnitude held to an int"},
    {"src/frame/CFieldCheck.cpp", "run = run * 10 + (s[i] - L'0');", "a run's magnitude held to the largest figure a row counts"},
    {"src/frame/CFieldCheck.cpp", "plain = s[i] >= L'0' && s[i] <= L'9';",
     "whether a text is digits alone, in its one text already; reads no value"},
    {"src/beam/CPF_LIANG_GJRegularExp.cpp", "for (; s[i] >= L'0' && s[i] <= L'9'; ++i)",
     "whether a stirrup text's spacing or leg count is written as 0; reads no value"},
    {"src/macro/RowWeight.cpp", "for (++p; *p >= L'0' && *p <= L'9'; ++p) ++decimals;",
     "counts the decimals a number's text is written to"},
    {"src/common/StirrupTextParts.cpp", "std::iswdigit(t[end])",
     "the extent of each figure of a stirrup text, to write it otherwise; reads no value"},
    // Notations whose form the same code checks: the digits are bounded by
    // the notation's own characters, so the run is the whole count.
    {"src/beam/BeamText.h", "legs = legs * 10 + (s[at] - L'0');",
     "a leg count in \"(n-t)\", its form checked on the lines below"},
    {"src/common/CRegularExp.cpp", "if ((count = count * 10 + (s[k] - L'0')) > 2147483647LL) return 0;",
     "a bar count before its grade letter, summed against the row counts of a bar text"},
    {"src/common/CRegularExp.cpp", "if ((count = count * 10 + (s[at] - L'0')) > 2147483647LL) return 0;",
     "a row count of a bar text between its \"/\"s, summed against its bar counts"},
};
// clang-format on

const char* AllowedReason(const std::string& file, const std::string& line)
{
    for (const Allowed& a : kAllowed)
        if (file == a.file && line.find(a.line) != std::string::npos) return a.reason;
    return nullptr;
}

// The files the build reads as another language than C++, with the language.
const std::map<std::string, const char*> kOtherLanguages = {
    {".sql", "the project database's schema, run by SQLite"},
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
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Every file of the engine, the host and the exported headers, whatever its
// name ends in (a header, an included unit), but the one reader itself.
Walk WalkSources()
{
    const fs::path root = TAVRIN_SOURCE_DIR;
    Walk walk;
    for (const char* folder : {"src", "app", "include"}) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            if (!e.is_regular_file() || kOtherLanguages.count(e.path().extension().string())) continue;
            const std::string name = fs::relative(e.path(), root).generic_string();
            if (e.path().parent_path() == root / "src/platform/mfc" && e.path().stem() == "NumberText") continue;
            walk.files.insert(name);
            const std::string text = ReadFile(e.path());
            const std::string code = CodeOnly(text);
            std::vector<std::string> lines;
            for (std::istringstream s(text); std::getline(s, lines.emplace_back());) {}
            std::vector<std::string> codeLines;
            for (std::istringstream s(code); std::getline(s, codeLines.emplace_back());) {}
            for (const Hit& h : Scan(code)) {
                const std::string& shown = h.line < lines.size() ? lines[h.line] : codeLines[h.line];
                if (!AllowedReason(name, shown))
                    walk.readings.push_back({name + ":" + std::to_string(h.line + 1) + " (" + KindName(h.kind) + ")",
                                             Trim(shown)});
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
