#include "HostPrint.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <sys/ioctl.h>
#include <unistd.h>

namespace host {

namespace {

// The columns a text takes on a terminal, as its characters do (ColumnsOf).
int DisplayWidth(const std::wstring& s)
{
    int w = 0;
    for (wchar_t c : s) w += ColumnsOf(static_cast<unsigned>(c));
    return w;
}

// A byte of a file name that is not UTF-8, as the host holds it (PathText).
bool PathByte(unsigned u)
{
    return u >= 0xDC80 && u <= 0xDCFF;
}

// The characters that must not reach a line as they are: control characters
// (C0, DEL, C1), the line and paragraph separators, the format characters
// (Unicode's category Cf: the bidirectional controls that reorder how a line
// reads, the zero-width ones that hide a character, the byte-order mark...)
// and surrogates and values beyond Unicode, which are no characters at all.
bool Escaped(wchar_t c)
{
    const unsigned u = static_cast<unsigned>(c);
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || u > 0x10FFFF) return true;
    if (u < 0xA0) return false;
    return (u >= 0xD800 && u <= 0xDFFF) || IsFormatCharacter(u);
}

// The digits of the escape of a code point: "\xHH" up to U+00FF, "\uHHHH"
// up to U+FFFF, "\UHHHHHHHH" above.
size_t EscapeDigits(unsigned code)
{
    return code <= 0xFF ? 2 : code <= 0xFFFF ? 4 : 8;
}

// Whether a backslash before s[at] would read as one of Shown's escapes
// (the character there is shown as one, or the text there reads as one).
bool ReadsAsEscape(const std::wstring& s, size_t at)
{
    if (at >= s.size()) return false;
    const wchar_t c = s[at];
    if (c == L'\\' || c == L'n' || c == L'r' || c == L't' || Escaped(c)) return true;
    const size_t digits = c == L'x' ? 2 : c == L'u' ? 4 : c == L'U' ? 8 : 0;
    if (!digits || s.size() - at - 1 < digits) return false;
    unsigned long code = 0;
    for (size_t i = at + 1; i <= at + digits; ++i) {
        if (!std::iswxdigit(s[i])) return false;
        code = code * 16 + static_cast<unsigned>(std::iswdigit(s[i]) ? s[i] - L'0' : std::towlower(s[i]) - L'a' + 10);
    }
    return Escaped(static_cast<wchar_t>(code)) && EscapeDigits(static_cast<unsigned>(code)) == digits;
}

// The columns the progress line holds on the terminal's row now: written
// over, or cleared, with blanks to that width.
int g_progressColumns = 0;

// The terminal's width in columns; 80, where it says none, as terminals
// start with.
int TerminalColumns()
{
    struct winsize size = {};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

// The first write each stream refused: its errno (0: none yet, -1: refused
// for a reason no longer known).
struct Refused {
    int out = 0, err = 0;
} g_refused;

void Keep(FILE* to, int error)
{
    int& kept = to == stdout ? g_refused.out : g_refused.err;
    if (!kept) kept = error ? error : -1;
}

} // namespace

void Put(FILE* to, const std::string& text)
{
    // Set by this write, errno is its reason; ferror may be older.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), to) != text.size() || std::ferror(to)) Keep(to, errno);
}

void Flush(FILE* to)
{
    errno = 0;
    if (std::fflush(to) != 0 || std::ferror(to)) Keep(to, errno);
}

int Finished(int status)
{
    Flush(stdout);
    if (g_refused.out) {
        const char* why = g_refused.out > 0 ? std::strerror(g_refused.out) : "the stream refused a write";
        Put(stderr, std::string("tavrin: write error on standard output: ") + why + "\n");
    }
    Flush(stderr);
    const bool failed = g_refused.out || g_refused.err;
    g_refused = Refused();
    std::clearerr(stdout);
    std::clearerr(stderr);
    return failed && status == 0 ? 1 : status;
}

bool ShownAsItIs(const std::wstring& s, size_t at)
{
    return s[at] == L'\\' ? !ReadsAsEscape(s, at + 1) : !Escaped(s[at]);
}

CString Shown(const CString& text)
{
    const std::wstring& s = text.str();
    if (std::none_of(s.begin(), s.end(), [](wchar_t c) { return Escaped(c) || c == L'\\'; })) return text;
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        const unsigned u = static_cast<unsigned>(c);
        wchar_t code[12];
        if (ShownAsItIs(s, i))
            out += c;
        else if (c == L'\\')
            out += L"\\\\";
        else if (c == L'\n')
            out += L"\\n";
        else if (c == L'\r')
            out += L"\\r";
        else if (c == L'\t')
            out += L"\\t";
        else {
            const size_t digits = EscapeDigits(u);
            if (PathByte(u))
                std::swprintf(code, 12, L"\\x%02X", u - 0xDC00);
            else
                std::swprintf(code, 12, digits == 2 ? L"\\x%02x" : digits == 4 ? L"\\u%04x" : L"\\U%08x", u);
            out += code;
        }
    }
    return CString(out);
}

void Write(FILE* to, const CString& line)
{
    Put(to, Shown(line).ToUtf8() + "\n");
}

void Write(FILE* to, const std::string& utf8Line)
{
    Write(to, CString(utf8Line));
}

// The line is written over with a carriage return and blanks, which every
// terminal has, a dumb one too: no control sequence a terminal may lack. It
// stays within one column less than the terminal's width, so that it never
// wraps (a carriage return goes back to its last row only) nor leaves the
// cursor past the last column.
void WriteProgress(const CString& text)
{
    const int room = TerminalColumns() - 1;
    std::wstring line;
    int columns = 0;
    const CString shown = Shown(text);
    for (wchar_t c : shown.str()) {
        const int w = ColumnsOf(static_cast<unsigned>(c));
        if (columns + w > room) break;
        line += c;
        columns += w;
    }
    Put(stderr, "\r" + CString(line).ToUtf8() + std::string(static_cast<size_t>(std::max(0, g_progressColumns - columns)), ' '));
    g_progressColumns = std::max(g_progressColumns, columns);
    Flush(stderr);
}

void ClearProgress()
{
    if (!g_progressColumns) return;
    Put(stderr, "\r" + std::string(static_cast<size_t>(g_progressColumns), ' ') + "\r");
    g_progressColumns = 0;
}

int HostMessages::MessageBox(const CString& text, const CString& caption, UINT type)
{
    Write(stderr, caption.IsEmpty() ? text : caption + L": " + text);
    Flush(stderr);
    return Answer(type);
}

CString ComponentLine(long long id, const CString& text)
{
    CString line;
    line.Format(L"component %lld: ", id);
    return line + text;
}

void Err(const CString& text)
{
    Write(stderr, L"tavrin: " + text);
}

void ListLines(const std::vector<CString>& lines)
{
    for (size_t i = 0; i < lines.size() && i < kListedAtMost; ++i) Write(stderr, L"  " + lines[i]);
    if (lines.size() > kListedAtMost)
        Write(stderr, "  ... and " + std::to_string(lines.size() - kListedAtMost) + " more");
}

std::vector<CString> UnreadLines(int comId, const CString& stored)
{
    std::vector<CString> lines;
    const std::wstring& text = stored.str();
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(L'\n', at), text.size());
        std::wstring line;
        for (size_t i = at; i < end; ++i) {
            const bool escape = text[i] == L'\\' && i + 1 < end && (text[i + 1] == L'\\' || text[i + 1] == L'n');
            line += escape ? (text[++i] == L'n' ? L'\n' : L'\\') : text[i];
        }
        if (end > at) lines.push_back(ComponentLine(comId, CString(line)));
        at = end + 1;
    }
    return lines;
}

std::string Count(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

CString Int(int v)
{
    CString s;
    s.Format(L"%d", v);
    return s;
}

// Three places show the figure exactly, fewer round it half up, so 70255 g
// is "70.26" kg, as a surveyor adding the rows gets, and never the "70.25" a
// binary 70.2549... would print. The figures are whole numbers, summed and
// divided as such, so every digit printed is exact however large.
CString Thousandths(CProjectReport::Whole thousandths, int places)
{
    static const int kPowers[] = {1, 10, 100, 1000};
    const int step = kPowers[3 - places];
    const bool negative = thousandths < 0;
    const CProjectReport::Whole shown = ((negative ? -thousandths : thousandths) + step / 2) / step;
    const CProjectReport::Whole unit = kPowers[places];
    std::string text = (negative && shown != 0 ? "-" : "") + exactsums::Text(shown / unit);
    if (places > 0) {
        const std::string fraction = exactsums::Text(shown % unit);
        text += "." + std::string(static_cast<size_t>(places) - fraction.size(), '0') + fraction;
    }
    return CString(text.c_str());
}

void Table::Print(bool csv) const
{
    if (csv) {
        PrintCsvRow(m_header);
        for (const auto& r : m_rows) PrintCsvRow(r);
        return;
    }
    std::vector<int> width(m_header.size(), 0);
    auto measure = [&](const std::vector<CString>& r) {
        for (size_t i = 0; i < r.size() && i < width.size(); ++i)
            width[i] = std::max(width[i], DisplayWidth(Shown(r[i]).str()));
    };
    measure(m_header);
    for (const auto& r : m_rows) measure(r);
    PrintAligned(m_header, width);
    for (const auto& r : m_rows) PrintAligned(r, width);
}

// Cells are measured as shown; the line is escaped once, when written.
void Table::PrintAligned(const std::vector<CString>& r, const std::vector<int>& width) const
{
    std::wstring line;
    for (size_t i = 0; i < r.size(); ++i) {
        const int pad = width[i] - DisplayWidth(Shown(r[i]).str());
        if (i) line += L"  ";
        if (m_numeric[i]) line.append(static_cast<size_t>(pad), L' ');
        line += r[i].str();
        if (!m_numeric[i] && i + 1 < r.size()) line.append(static_cast<size_t>(pad), L' ');
    }
    Write(stdout, CString(line));
}

// A cell with a comma or a quote is quoted. A line break in a cell is shown
// escaped ("\n") as in every line of the host, so a record is always one line.
void Table::PrintCsvRow(const std::vector<CString>& r)
{
    std::wstring line;
    for (size_t i = 0; i < r.size(); ++i) {
        if (i) line += L',';
        const std::wstring& cell = r[i].str();
        if (cell.find_first_of(L",\"") == std::wstring::npos) {
            line += cell;
            continue;
        }
        line += L'"';
        for (wchar_t c : cell) {
            if (c == L'"') line += L'"';
            line += c;
        }
        line += L'"';
    }
    Write(stdout, CString(line));
}

// Unicode's East Asian Wide and Fullwidth characters as Unicode 15 lists
// them (the CJK ideographs, kana, Hangul, fullwidth forms, emoji...): held to
// Unicode's own data by a test, as IsFormatCharacter is.
int ColumnsOf(unsigned u)
{
    static const unsigned kWide[][2] = {
        {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2329, 0x232A}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},
        {0x25FD, 0x25FE}, {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
        {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA},
        {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B},
        {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797},
        {0x27B0, 0x27B0}, {0x27BF, 0x27BF}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x2E80, 0x2E99},
        {0x2E9B, 0x2EF3}, {0x2F00, 0x2FD5}, {0x2FF0, 0x2FFB}, {0x3000, 0x303E}, {0x3041, 0x3096}, {0x3099, 0x30FF},
        {0x3105, 0x312F}, {0x3131, 0x318E}, {0x3190, 0x31E3}, {0x31F0, 0x321E}, {0x3220, 0x3247}, {0x3250, 0x4DBF},
        {0x4E00, 0xA48C}, {0xA490, 0xA4C6}, {0xA960, 0xA97C}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE10, 0xFE19},
        {0xFE30, 0xFE52}, {0xFE54, 0xFE66}, {0xFE68, 0xFE6B}, {0xFF01, 0xFF60}, {0xFFE0, 0xFFE6}, {0x16FE0, 0x16FE4},
        {0x16FF0, 0x16FF1}, {0x17000, 0x187F7}, {0x18800, 0x18CD5}, {0x18D00, 0x18D08}, {0x1AFF0, 0x1AFF3}, {0x1AFF5, 0x1AFFB},
        {0x1AFFD, 0x1AFFE}, {0x1B000, 0x1B122}, {0x1B132, 0x1B132}, {0x1B150, 0x1B152}, {0x1B155, 0x1B155}, {0x1B164, 0x1B167},
        {0x1B170, 0x1B2FB}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F202},
        {0x1F210, 0x1F23B}, {0x1F240, 0x1F248}, {0x1F250, 0x1F251}, {0x1F260, 0x1F265}, {0x1F300, 0x1F320}, {0x1F32D, 0x1F335},
        {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4},
        {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567},
        {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
        {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
        {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C}, {0x1FA80, 0x1FA88},
        {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8}, {0x1FAF0, 0x1FAF8}, {0x20000, 0x2FFFD},
        {0x30000, 0x3FFFD},
    };
    if (u < kWide[0][0]) return 1;
    for (const auto& r : kWide)
        if (u <= r[1]) return u >= r[0] ? 2 : 1;
    return 1;
}

// Unicode's format characters (category Cf) as Unicode 15 lists them: held to
// Unicode's own data by a test, so that the host needs no library for it.
bool IsFormatCharacter(unsigned u)
{
    static const unsigned kRanges[][2] = {
        {0xAD, 0xAD},         {0x600, 0x605},       {0x61C, 0x61C},       {0x6DD, 0x6DD},
        {0x70F, 0x70F},       {0x890, 0x891},       {0x8E2, 0x8E2},       {0x180E, 0x180E},
        {0x200B, 0x200F},     {0x202A, 0x202E},     {0x2060, 0x2064},     {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},     {0xFFF9, 0xFFFB},     {0x110BD, 0x110BD},   {0x110CD, 0x110CD},
        {0x13430, 0x1343F},   {0x1BCA0, 0x1BCA3},   {0x1D173, 0x1D17A},   {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    if (u < 0xAD) return false;
    for (const auto& r : kRanges)
        if (u <= r[1]) return u >= r[0];
    return false;
}

} // namespace host
