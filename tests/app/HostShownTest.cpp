// The project's texts reach the host's lines escaped: a line break, a
// control character or a terminal escape in a name, a value, a handle or a
// key stays inside its line, shown, and steers nothing. A line that begins
// with what a project wrote would pass for one of the host's own.
#include <gtest/gtest.h>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <map>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <unicode/uchar.h>
#include <vector>

#include "../../app/HostArgs.h"
#include "../../app/HostPrint.h"
#include "HostApart.h"
#include "InProcessHost.h"
#include "OnATerminal.h"
#include "ProjectSql.h"
#include "platform/os/OsFile.h"
#include "platform/steel/CInputFingerprint.h"
#include "support/HostCommand.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Host;
using hostapart::HostRun;
using hostapart::Q;
using hostterminal::OnATerminal;

// A character no line may hold as it is: a control character, a line or
// paragraph separator, a format character (Unicode's category Cf), a
// surrogate or a value beyond Unicode.
bool Unshowable(wchar_t c)
{
    const unsigned u = static_cast<unsigned>(c);
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || (u >= 0xD800 && u <= 0xDFFF) ||
           u > 0x10FFFF || u_charType(static_cast<UChar32>(u)) == U_FORMAT_CHAR;
}

// A shown text read back, as a reader of the host's lines would read it: an
// escape stands for a character that cannot be shown; any other backslash
// is itself.
std::wstring Unshown(const std::wstring& s)
{
    const std::map<wchar_t, wchar_t> named = {{L'\\', L'\\'}, {L'n', L'\n'}, {L'r', L'\r'}, {L't', L'\t'}};
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t next = i + 1 < s.size() ? s[i + 1] : 0;
        if (s[i] == L'\\' && named.count(next)) {
            out += named.at(next);
            ++i;
            continue;
        }
        const size_t digits = next == L'x' ? 2 : next == L'u' ? 4 : next == L'U' ? 8 : 0;
        if (s[i] == L'\\' && digits && i + 2 + digits <= s.size()) {
            const std::wstring hex = s.substr(i + 2, digits);
            wchar_t* end = nullptr;
            const unsigned long code = std::wcstoul(hex.c_str(), &end, 16);
            const size_t form = code <= 0xFF ? 2 : code <= 0xFFFF ? 4 : 8;
            if (*end == 0 && std::iswxdigit(hex[0]) && Unshowable(static_cast<wchar_t>(code)) && digits == form) {
                out += static_cast<wchar_t>(code);
                i += 1 + digits;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}


// Every text of up to four characters over an alphabet of the escapes'
// letters, backslashes, control characters and plain text: shown with no
// character that steers a line, and read back as it was.
// The host's own table of the characters that take two columns is Unicode's
// East Asian Wide and Fullwidth, code point by code point.
TEST(HostShown, TheWideCharactersAreUnicodes)
{
    for (unsigned u = 0; u <= 0x10FFFF; ++u) {
        const int width = u_getIntPropertyValue(static_cast<UChar32>(u), UCHAR_EAST_ASIAN_WIDTH);
        ASSERT_EQ(width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1, host::ColumnsOf(u)) << std::hex << "U+" << u;
    }
}

// The host's own table of format characters is Unicode's, code point by code point.
TEST(HostShown, TheFormatCharactersAreUnicodes)
{
    for (unsigned u = 0; u <= 0x10FFFF; ++u)
        ASSERT_EQ(u_charType(static_cast<UChar32>(u)) == U_FORMAT_CHAR, host::IsFormatCharacter(u))
            << std::hex << "U+" << u;
}

TEST(HostShown, EveryTextReadsBackAsItWas)
{
    const std::wstring alphabet = {L'\\', L'n', L'x', L'u', L'r', L't', L'1', L'f', L'平', L'\n',
                                   L'\x1b', L'\x85', L'\u2028', L'\t', L'\0', L'\u202e', L'\U000e0001'};
    std::vector<std::wstring> texts = {L""};
    for (size_t length = 0, from = 0; length < 4; ++length) {
        const size_t to = texts.size();
        for (size_t i = from; i < to; ++i)
            for (wchar_t c : alphabet) texts.push_back(texts[i] + c);
        from = to;
    }
    for (wchar_t c = 0; c < 0xA0; ++c) texts.push_back(std::wstring(L"a") + c + L"b");
    // Texts that read like an escape, or nearly.
    for (const wchar_t* like : {L"\\x1b", L"\\x1B", L"\\xFF", L"\\x7f", L"\\x9", L"\\u2028", L"\\u00ff", L"\\u0085",
                                L"\\x85x", L"\\\\x1b", L"\\u202", L"\\u202E", L"\\xad", L"\\U000e0001", L"\\U000E0001x",
                                L"\\U00e0001", L"\\ufeff", L"\\U0010ffff"})
        texts.push_back(like);
    for (const std::wstring& text : texts) {
        const std::wstring shown = host::Shown(CString(text)).str();
        for (wchar_t c : shown) ASSERT_FALSE(Unshowable(c)) << CString(shown).ToUtf8();
        ASSERT_EQ(text, Unshown(shown)) << CString(shown).ToUtf8();
    }
    // The forms a reader meets, and a script key shown as written.
    const std::pair<const wchar_t*, const char*> forms[] = {
        {L"C10@15O\ncomponent 9999", "C10@15O\\ncomponent 9999"},
        {L"KZ1\x1b[31mRED", "KZ1\\x1b[31mRED"},
        {L"a\tb\rc\x85" L"d\u2028", "a\\tb\\rc\\x85d\\u2028"},
        {L"构件法\\平法宏\\梁\\通长筋.js", "构件法\\平法宏\\梁\\通长筋.js"},
        {L"C:\\new\\x", "C:\\\\new\\x"},
        {L"2C22\\xFF", "2C22\\xFF"},
        {L"\\x1b[31m", "\\\\x1b[31m"},
        // The format characters: the bidirectional controls that
        // reorder how a line reads, the zero-width ones, the byte-order mark.
        {L"KZ\u202e1", "KZ\\u202e1"},
        {L"\u061c\u200e\u200f\u202a\u202b\u202c\u202d", "\\u061c\\u200e\\u200f\\u202a\\u202b\\u202c\\u202d"},
        {L"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {L"a\u200bb\u200c\u200d\u2060\ufeff", "a\\u200bb\\u200c\\u200d\\u2060\\ufeff"},
        {L"soft\u00adhyphen\U000e0041", "soft\\xadhyphen\\U000e0041"},
        {L"\\u202e", "\\\\u202e"},
        // What a format character is not: letters, marks and spaces show as they are.
        {L"\u00e9\u0301\u3000\u200a\u05d0", "\u00e9\u0301\u3000\u200a\u05d0"},
        // A byte of a file name that is not UTF-8, as the host holds it.
        {L"z\xdcff.db", "z\\xFF.db"},
    };
    for (const auto& f : forms) EXPECT_EQ(f.second, host::Shown(f.first).ToUtf8());
}

// The text put into the project's values by EveryTextColumnIsShownEscaped.
const char kInjected[] = "char(27) || '[31m' || char(10) || 'component 9999: fake line' || char(13, 127, 133, 8232, 9)";
// How it reads in a line.
const char kShown[] = "\\x1b[31m\\ncomponent 9999: fake line\\r\\x7f\\x85\\u2028\\t";

// Every line of a run's output and error: no character that steers a line
// or the terminal but the line ends (and, on a terminal, the carriage
// returns the progress line is written over with), no line that begins with the injected
// words, and, strict, those words only ever shown after the escape that
// stood before them.
void ExpectShown(const std::string& what, const std::string& text, bool terminal = false, bool strict = true)
{
    std::string rest = text;
    // The progress line is written over with a carriage return and blanks.
    if (terminal) rest.erase(std::remove(rest.begin(), rest.end(), '\r'), rest.end());
    for (size_t i = 0; i < rest.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rest[i]);
        const unsigned char next = i + 1 < rest.size() ? static_cast<unsigned char>(rest[i + 1]) : 0;
        const bool c1 = c == 0xC2 && next >= 0x80 && next <= 0x9F;
        const bool separator = c == 0xE2 && next == 0x80 && i + 2 < rest.size() &&
                               (static_cast<unsigned char>(rest[i + 2]) == 0xA8 || static_cast<unsigned char>(rest[i + 2]) == 0xA9);
        ASSERT_FALSE((c < 0x20 && c != '\n') || c == 0x7F || c1 || separator)
            << what << ": byte " << int(c) << " at " << i << "\n" << text;
    }
    for (wchar_t c : Utf8ToWide(rest))
        ASSERT_FALSE(c != L'\n' && Unshowable(c)) << what << ": U+" << std::hex << unsigned(c) << "\n" << text;
    std::istringstream lines(rest);
    for (std::string line; std::getline(lines, line);)
        for (const char* words : {"component 9999", "[31m"})
            EXPECT_NE(0u, line.erase(0, line.find_first_not_of(' ')).rfind(words, 0)) << what << "\n" << text;
    if (!strict) return;
    for (const char* words : {"component 9999: fake line", "[31m"})
        for (size_t at = rest.find(words); at != std::string::npos; at = rest.find(words, at + 1)) {
            const std::string before = words[0] == '[' ? "\\x1b" : "\\n";
            EXPECT_TRUE(at >= before.size() && rest.compare(at - before.size(), before.size(), before) == 0)
                << what << ": \"" << words << "\" not shown at " << at << "\n" << text;
        }
}

// A line of a list kept one a line holds a line break of a text it quotes
// as "\n": read back, it stays the one line it was.
// A name in a command the host suggests is shown as written, whatever it
// holds: every character Unicode has, each byte that is not UTF-8, and a
// backslash before each escape's text. A POSIX shell (sh -c) gives back the
// very bytes of each name the line would otherwise show changed; none is
// given for a name that ends in a line feed.
TEST(HostShown, EveryShellWordShowsAsWritten)
{
    std::vector<std::string> names;
    for (unsigned u = 1; u <= 0x10FFFF; ++u)
        if (u < 0xD800 || u > 0xDFFF) names.push_back(CString(std::wstring(L"a") + static_cast<wchar_t>(u) + L"b").ToUtf8());
    for (unsigned b = 0x80; b <= 0xFF; ++b) names.push_back(std::string("a") + static_cast<char>(b) + "b");
    for (const char* after : {"\\", "n", "r", "t", "x1b", "x41", "u202e", "u00ad", "U000e0001", "\t", "'", ""})
        names.push_back(std::string("a\\") + after);
    std::string script = "printf '%s|'", wanted;
    for (const std::string& name : names) {
        CString word;
        ASSERT_TRUE(host::ShellWord(name.c_str(), word)) << name;
        ASSERT_EQ(word.str(), host::Shown(word).str()) << name;
        const CString text = OsFile::NameText(name);
        if (host::Shown(text).str() != text.str()) {
            script += " " + word.ToUtf8();
            wanted += name + "|";
        }
    }
    std::string quoted = "'";
    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    std::string said;
    ASSERT_EQ(0, tavrintest::RunCommand("sh -c " + quoted + "'", said));
    EXPECT_EQ(wanted, said);
    CString none;
    for (const char* name : {"a\n", "a\t\n", "a\n\n"}) EXPECT_FALSE(host::ShellWord(name, none)) << name;
}

TEST(HostShown, AStoredLineKeepsItsLineBreak)
{
    const std::vector<CString> lines = host::UnreadLines(7, L"a \"C10\\ncomponent 9999\" b\nc\\\\n");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("component 7: a \"C10\ncomponent 9999\" b", lines[0].ToUtf8());
    EXPECT_EQ("component 7: c\\n", lines[1].ToUtf8());
}

class HostShownDemo : public hostapart::OnDemo<::testing::Test>
{
};

// A parameter value with a line break before a line of the host's form, and
// a handle that holds one (no handle, refused), in calc's lines and in what
// results says of the component.
TEST_F(HostShownDemo, AValueWithALineBreakStaysInItsLine)
{
    tavrintest::SysDataFolder dir("tavrin-shown");
    const fs::path db = CopyOf(Made(), dir,
                               "UPDATE component_parm SET parmvalue = 'C10@15O' || char(10) || "
                               "'component 9999: fake line' WHERE com_id = 1004 AND parmname = 'hxbxbgj'; "
                               "UPDATE component_drawing SET handles = '3A0C' || char(10) || 'component 9999: x' "
                               "WHERE com_id = 1084");
    const HostRun calc = Host("calc " + Q(db) + " 1004 1084");
    EXPECT_EQ(1, calc.status) << calc.err;
    EXPECT_NE(std::string::npos, calc.err.find("component 1004: parameter hxbxbgj = \"C10@15O\\ncomponent 9999: fake "
                                               "line\""))
        << calc.err;
    ExpectShown("calc", calc.out + calc.err);

    const std::string handle = "the CAD handle \"3A0C\\ncomponent 9999: x\" is not a handle";
    EXPECT_NE(std::string::npos, calc.err.find("component 1084: " + handle)) << calc.err;
    for (const char* csv : {"", " --csv"}) {
        const HostRun results = Host("results " + Q(db) + " 1084" + csv);
        ExpectShown(std::string("results") + csv, results.out + results.err);
        EXPECT_NE(std::string::npos, results.err.find("component 1084: refused: " + handle)) << results.err;
        std::istringstream lines(results.out + results.err);
        for (std::string line; std::getline(lines, line);)
            EXPECT_NE(0u, line.rfind("component 9999", 0)) << line;
    }
}

// A name with a terminal escape, calculated on a terminal: the progress
// line shows it, and colours nothing.
TEST_F(HostShownDemo, ANameColoursNoTerminal)
{
    tavrintest::SysDataFolder dir("tavrin-shown");
    const fs::path db = CopyOf(Made(), dir, "UPDATE component SET name = 'KZ1' || char(27) || '[31mRED' WHERE id = 1002");
    const std::string got = OnATerminal({"calc", db.string(), "1002"});
    EXPECT_NE(std::string::npos, got.find("1002 KZ1\\x1b[31mRED")) << got;
    // The terminal turns the line ends into "\r\n".
    std::string lines = got;
    for (size_t at; (at = lines.find("\r\n")) != std::string::npos;) lines.replace(at, 2, "\n");
    ExpectShown("calc on a terminal", lines, true);
}

// The columns a text takes on a terminal, by Unicode's East Asian widths.
size_t Columns(const std::string& utf8)
{
    size_t columns = 0;
    for (wchar_t c : Utf8ToWide(utf8)) {
        const int width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
        columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
    }
    return columns;
}

// A name far wider than the terminal, calculated on terminals of several
// widths and kinds (one that says none is taken as 80 wide): every stretch
// the progress line writes between two carriage returns or line ends stays
// within one column less than the terminal's width, Chinese characters
// counted two, and no terminal gets a control sequence, a dumb one neither.
TEST_F(HostShownDemo, TheProgressLineFitsItsTerminal)
{
    tavrintest::SysDataFolder dir("tavrin-shown");
    std::string name;
    for (int i = 0; i < 30; ++i) name += "楼板";
    const fs::path db = CopyOf(Made(), dir, "UPDATE component SET name = 'LB' || '" + name + "' WHERE id = 1004");
    const struct {
        unsigned short columns;
        const char* term;
    } terminals[] = {{40, "dumb"}, {40, "xterm"}, {57, "xterm-256color"}, {0, "dumb"}};
    for (const auto& t : terminals) {
        const std::string got = OnATerminal({"calc", db.string(), "1004"}, t.columns, t.term);
        const std::string where = std::string(t.term) + ", " + std::to_string(t.columns) + " columns:\n" + got;
        EXPECT_NE(std::string::npos, got.find("1 component: 1 calculated")) << where;
        EXPECT_EQ(std::string::npos, got.find('\x1b')) << where;
        const size_t most = (t.columns ? t.columns : 80) - 1;
        // Where the bar leaves room, the name's start shows.
        if (most > 50) {
            EXPECT_NE(std::string::npos, got.find("1004 LB楼板")) << where;
        }
        // The progress line's stretches begin with its bar; the other lines are the messages'.
        std::string stretch;
        int bars = 0;
        for (char c : got + "\n") {
            if (c != '\r' && c != '\n') {
                stretch += c;
                continue;
            }
            if (stretch.rfind("[", 0) == 0) {
                ++bars;
                EXPECT_LE(Columns(stretch), most) << stretch << "\n" << where;
            }
            stretch.clear();
        }
        EXPECT_LT(0, bars) << where;
    }
}

// The column that keeps a list one a line: a line feed written there by
// another program parts two of its lines, each shown as a line of its own.
const char kListOfLines[] = "component_calc.unread";

// A column of the schema that holds text, and whether a calculation reads
// it (an input of CInputFingerprint's groups) or writes it.
struct TextColumn {
    std::string table, column;
    bool input;
};

std::vector<TextColumn> TextColumns(const fs::path& db)
{
    std::set<std::string> inputs;
    for (const auto& g : CInputFingerprint::Groups())
        for (const auto& t : g.tables) inputs.insert(t.first);
    hosttest::Sql sql(db.string());
    std::vector<TextColumn> columns;
    for (const std::string& row :
         sql.Rows("SELECT m.name, p.name FROM sqlite_schema m, pragma_table_info(m.name) p WHERE m.type = 'table' "
                  "AND m.name NOT LIKE 'sqlite_%' AND upper(p.type) IN ('TEXT', '') ORDER BY m.name, p.cid")) {
        const size_t cut = row.find('\x1f');
        const std::string table = row.substr(0, cut);
        columns.push_back({table, row.substr(cut + 1), inputs.count(table) > 0});
    }
    return columns;
}

// A text put in front of every value of a column, and how a line shows it.
struct Injection {
    const char* walk;       // the walk's name in its count line
    const char* sql;        // the text, as SQL
    const char* shown;      // how it reads in a line
    bool strict;            // its words only ever after the escape before them (ExpectShown)
    std::vector<const char*> musts;    // columns where it must be seen shown
    size_t atLeast;         // how many columns at least
};

// Every text column of the project's schema, its values led by the injected
// text in every row: three components calculated when a calculation reads
// it, then billed, plain and as CSV, and their results listed (the drawn
// one's as CSV too). No run lets the text out unshown, nor shows its first
// word without the rest: the walk must see it shown whole in the lines of
// many columns (names, floors, values, cells, handles...).
void WalkTextColumns(const fs::path& calculated, const Injection& in)
{
    const std::vector<TextColumn> columns = TextColumns(calculated);
    ASSERT_FALSE(columns.empty());
    const std::string shownText = in.shown;
    const std::string lead = shownText.substr(0, shownText.find('\\'));
    std::vector<std::string> reached, refused, silent;
    for (const TextColumn& c : columns) {
        const std::string name = c.table + "." + c.column;
        SCOPED_TRACE(name);
        tavrintest::SysDataFolder dir("tavrin-shown-walk");
        const fs::path db = dir / "p.db";
        fs::copy_file(calculated, db);
        sqlite3* h = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(db.string().c_str(), &h));
        const std::string edit = "UPDATE \"" + c.table + "\" SET \"" + c.column + "\" = " + in.sql +
                                 " || COALESCE(\"" + c.column + "\", '')";
        const int edited = sqlite3_exec(h, edit.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(h);
        // A column whose own checks refuse the text never holds it.
        if (edited != SQLITE_OK) {
            refused.push_back(name);
            continue;
        }
        // A beam in plane notation, a slab of the wizard, a drawn footing.
        const char* const ids[] = {"1001", "1004", "1084"};
        std::vector<std::vector<std::string>> runs;
        if (c.input) runs.push_back({"calc", db.string(), ids[0], ids[1], ids[2]});
        runs.push_back({"bill", db.string()});
        runs.push_back({"bill", db.string(), "--csv"});
        for (const char* id : ids) runs.push_back({"results", db.string(), id});
        runs.push_back({"results", db.string(), ids[2], "--csv"});
        bool shown = false;
        for (const auto& args : runs) {
            const hosttest::HostRun r = hosttest::Tavrin(args);
            std::string what;
            for (const std::string& a : args) what += (a == db.string() ? "p.db" : a) + " ";
            const std::string lines = r.out + r.err;
            ExpectShown(what, lines, false, in.strict && name != kListOfLines);
            // Nothing in between cuts it: its first word is followed by the rest.
            for (size_t at = lead.empty() ? std::string::npos : lines.find(lead); at != std::string::npos;
                 at = lines.find(lead, at + 1))
                EXPECT_EQ(0, lines.compare(at, shownText.size(), shownText)) << what << "\n" << lines;
            shown = shown || lines.find(shownText) != std::string::npos;
        }
        (shown ? reached : silent).push_back(name);
    }
    std::string list;
    for (const std::string& n : reached) list += " " + n;
    std::printf("%s walk (%zu text columns): %zu shown, %zu refused by the schema, %zu never printed\n  shown:%s\n",
                in.walk, columns.size(), reached.size(), refused.size(), silent.size(), list.c_str());
    // (A name reaches a line on a terminal: ANameColoursNoTerminal, HostText.)
    for (const char* must : in.musts)
        EXPECT_NE(reached.end(), std::find(reached.begin(), reached.end(), must)) << must;
    EXPECT_GE(reached.size(), in.atLeast);
}

// The control characters: a terminal escape, a line break before a line the
// host might write, and the other kinds. Short enough that a value quoted in
// part (40 characters) still shows it whole.
TEST_F(HostShownDemo, EveryTextColumnIsShownEscaped)
{
    WalkTextColumns(Calculated(), {"shown", kInjected, kShown, true,
                                   {"floor.lcmc", "component_parm.parmvalue", "component_input.value",
                                    "component_drawing.handles", "graphic_result_row.cadhandle", "result_row.GJLB"},
                                   23});
}

// A NUL, which a text read as a pointer ends at, and format characters that
// would reorder or hide what follows them: every text is shown whole. The
// calculation refuses a value that holds a NUL, naming its row: the values of
// a calculation's inputs show only in names.
TEST_F(HostShownDemo, EveryTextColumnIsShownWhole)
{
    WalkTextColumns(Calculated(), {"nul", "'nulwalk' || char(0, 8238, 8294, 8203, 65279) || 'tail'",
                                   "nulwalk\\x00\\u202e\\u2066\\u200b\\ufefftail", false,
                                   {"floor.lcmc", "component_parm.parmname", "component_drawing.handles",
                                    "graphic_result_row.cadhandle", "result_row.GJLB", "result_row.floor_name"},
                                   15});
}

} // namespace
