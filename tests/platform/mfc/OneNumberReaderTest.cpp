// A text becomes a number in one place: numbertext reads it whole or names it.
// A reader that takes a number's leading digits ("2 .98" as 2, "16abc" as 16)
// is safe only while some check has read the same text whole first, and a
// stored table has no such check; so no code outside that reader calls one.
// A code read by its leading digits by design ("C30") says so by calling
// numbertext::CodeInteger, with its reason beside it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/NumberText.h"

namespace {

namespace fs = std::filesystem;

// The code of a C++ file without its comments and literals, lines kept, so
// that a reader named in a comment or a message is not a call.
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
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += "\"\"";
        } else {
            out += c;
        }
    }
    return out;
}

// Every reader of the C and C++ libraries that stops where the digits stop
// without saying where, and the two that this code base had. A reader that
// hands back where it stopped reads whole when its caller looks: a strto*
// given no end to set, or a from_chars whose answer is dropped, does not.
const std::regex& LeadingReader()
{
    static const std::regex reader(
        R"(\b(CStringToInt|CStringToDouble|_?wtoi|_?wtof|_?wtol|atoi|atol|atoll|atof|)"
        R"(stoi|stol|stoll|stoul|stoull|stod|stof|stold|sscanf|swscanf|sscanf_s|swscanf_s)\s*\(|)"
        R"(\b(w?cs|str)to(l|ll|ul|ull|d|f|ld|imax|umax)(_l)?\s*\([^,;]*,\s*(nullptr|NULL|0)\s*[,)]|)"
        R"(^\s*(std::)?from_chars\s*\()");
    return reader;
}

// A line that may call a reader: the walk reads thousands of lines, and the
// expression is slow where the tests run under the sanitizers.
bool MayRead(const std::string& line)
{
    for (const char* piece : {"CStringTo", "to", "scanf", "from_chars"})
        if (line.find(piece) != std::string::npos && line.find('(') != std::string::npos) return true;
    return false;
}

const std::regex& CodeReading()
{
    static const std::regex call(R"(\bCodeInteger\s*\()");
    return call;
}

struct Found
{
    std::string where;
    std::string line;
};

struct Walk
{
    int files = 0;
    std::vector<Found> leading;
    std::vector<Found> codesWithoutReason;
    std::vector<Found> codes;
};

Walk WalkSources()
{
    const fs::path root = TAVRIN_SOURCE_DIR;
    // The one reader itself, where the digits are read.
    const fs::path reader = root / "src/platform/mfc/NumberText.cpp";
    Walk walk;
    for (const char* folder : {"src", "app", "include"}) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            if (fs::equivalent(e.path(), reader)) continue;
            ++walk.files;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            const std::string code = CodeOnly(text);
            std::vector<std::string> lines, codeLines;
            for (std::istringstream s(text); std::getline(s, lines.emplace_back());) {}
            for (std::istringstream s(code); std::getline(s, codeLines.emplace_back());) {}
            const std::string name = fs::relative(e.path(), root).string();
            for (size_t n = 0; n < codeLines.size(); ++n) {
                const std::string where = name + ":" + std::to_string(n + 1);
                const std::string& shown = n < lines.size() ? lines[n] : codeLines[n];
                if (MayRead(codeLines[n]) && std::regex_search(codeLines[n], LeadingReader())) walk.leading.push_back({where, shown});
                if (codeLines[n].find("CodeInteger") == std::string::npos || !std::regex_search(codeLines[n], CodeReading())) continue;
                walk.codes.push_back({where, shown});
                // Its reason: a comment on its line or on one of the three above
                // (the statement that makes the call may begin there).
                bool reason = shown.find("//") != std::string::npos;
                for (size_t above = 1; above <= 3 && above <= n && !reason; ++above)
                    reason = n - above < lines.size() && lines[n - above].find("//") != std::string::npos;
                if (!reason) walk.codesWithoutReason.push_back({where, shown});
            }
        }
    }
    return walk;
}

TEST(OneNumberReader, TheWalkFindsWhatItLooksFor)
{
    // The patterns themselves: a call found, a name in a comment or a text not.
    EXPECT_TRUE(std::regex_search(CodeOnly("int n = CStringToInt(text);"), LeadingReader()));
    EXPECT_TRUE(std::regex_search(CodeOnly("v = std::wcstod(p, nullptr);"), LeadingReader()));
    EXPECT_TRUE(std::regex_search(CodeOnly("v = std::stoll(s);"), LeadingReader()));
    EXPECT_TRUE(std::regex_search(CodeOnly("v = strtod(buf, NULL);"), LeadingReader()));
    EXPECT_TRUE(std::regex_search(CodeOnly("    std::from_chars(p, end, v);"), LeadingReader()));
    EXPECT_FALSE(std::regex_search(CodeOnly("v = std::strtoll(s, &end, 10);"), LeadingReader()));
    EXPECT_FALSE(std::regex_search(CodeOnly("auto r = std::from_chars(p, end, v);"), LeadingReader()));
    EXPECT_FALSE(std::regex_search(CodeOnly("// CStringToInt(text) read \"16abc\" as 16"), LeadingReader()));
    EXPECT_FALSE(std::regex_search(CodeOnly("msg = L\"atoi(x)\";"), LeadingReader()));
    EXPECT_FALSE(std::regex_search(CodeOnly("numbertext::Integer(text, L\"tqd\");"), LeadingReader()));
    EXPECT_EQ("a\n\"\"\nb", CodeOnly("a\n\"x\"\nb"));
}

TEST(OneNumberReader, NoOtherPlaceReadsALeadingNumber)
{
    const Walk walk = WalkSources();
    // The walk read the engine's sources, not an empty folder.
    ASSERT_GT(walk.files, 400);
    std::string found;
    for (const Found& f : walk.leading) found += "  " + f.where + ": " + f.line + "\n";
    EXPECT_TRUE(walk.leading.empty()) << "read by their leading digits; read them whole (numbertext::Number, "
                                         "Integer, ReadWhole), or name a code's reading (CodeInteger):\n"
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
    EXPECT_EQ(0, numbertext::CodeInteger(L"C30"));
    EXPECT_EQ(20, numbertext::CodeInteger(L"20.5"));
    EXPECT_EQ(4, numbertext::CodeInteger(L"4E25@200"));
    EXPECT_TRUE(numbertext::TakeUnread().empty());
}

}   // namespace
