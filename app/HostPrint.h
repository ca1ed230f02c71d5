#pragma once
// What every command prints with: messages and lists on standard error, the
// figures of the bill and the results, and their tables. Every line the host
// writes goes out through Write, which shows the project's texts escaped.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/os/CStderrHostUi.h"
#include "platform/steel/CProjectReport.h"

namespace host {

// A text as the host shows it, whole. The project's texts (names, floor
// names, values, handles, script keys, and the engine's messages that quote
// them) may hold anything, so no character of a line may split it, steer the
// terminal or reorder how the line reads: a line feed shows as "\n", a
// carriage return as "\r", a tab as "\t", any other control character (C0
// with NUL, DEL, C1; ESC is "\x1b") as "\xHH", a line or paragraph separator
// as "\u2028", "\u2029", and a format character (Unicode's category Cf: the
// bidirectional controls, the zero-width characters, the byte-order mark), a
// surrogate or a value beyond Unicode as "\xHH", "\uHHHH" or "\UHHHHHHHH" by
// its size. A byte of a file name that is not UTF-8 (OsFile::NameText) shows
// as "\xFF", as the loader writes one. A backslash is doubled only where what
// follows would read as one of these ("\\n" is a backslash and an n), so a
// script key such as "平法宏\L.js", or the loader's "\xFF", shows as written.
CString Shown(const CString& text);

// Whether Shown writes the character s[at] as itself: not one it escapes, nor
// a backslash that it doubles (what follows would read as an escape). A text
// each of whose characters Shown writes so reaches the terminal as it is.
bool ShownAsItIs(const std::wstring& s, size_t at);

// Whether a code point is a format character (Unicode's category Cf), which
// Shown escapes.
bool IsFormatCharacter(unsigned code);

// The one way the host writes to a stream: a write the stream refuses is
// kept, with its reason, for Finished.
void Put(FILE* to, const std::string& text);
// Flushes the stream; a write it refuses is kept as Put keeps one.
void Flush(FILE* to);

// At the end of a command, the status it exits with: both streams flushed, a
// write to either that failed makes a status of 0 a 1, and one to standard
// output is named on standard error ("tavrin: write error on standard
// output: No space left on device"), as every program does that cannot write
// its results. The failures kept are then forgotten.
int Finished(int status);

// The one way the host writes a line: the text shown escaped (Shown), then
// the line end. The host's own words never hold a control character, so
// escaping the whole line escapes whatever the project put into it.
void Write(FILE* to, const CString& line);
void Write(FILE* to, const std::string& utf8Line);

// On a terminal: the progress line, written over the one before and left
// without a line end, cut to the terminal's width, and its clearing, before
// a line takes its place.
void WriteProgress(const CString& text);
void ClearProgress();

// The columns a character takes on a terminal: 2 for Unicode's East Asian
// Wide and Fullwidth ones (a Chinese character), 1 for any other.
int ColumnsOf(unsigned code);

// The engine's message boxes while the host runs: each a line on standard
// error, "caption: text", written as every other line is (Write).
class HostMessages : public CStderrHostUi
{
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
};

// The host's line of one component, "component 1001: text": every command
// names a component so, and the engine's texts come without it.
CString ComponentLine(long long id, const CString& text);

// One message line on standard error: "tavrin: text".
void Err(const CString& text);

// The lines of a list on standard error, indented: at most kListedAtMost, then
// how many more.
const size_t kListedAtMost = 20;
void ListLines(const std::vector<CString>& lines);

// The parts of bar texts a component's calculation left unread, as stored
// with it (one a line, a line's own line breaks as "\n"), each a line
// "component ID: ..." of its own.
std::vector<CString> UnreadLines(int comId, const CString& stored);

// "1 component", "2 components".
std::string Count(int n, const char* one, const char* many);

CString Int(int v);

// A bill figure held in whole thousandths (grams, millimetres) in units with
// the given decimal places (3 at most).
CString Thousandths(CProjectReport::Whole thousandths, int places);

// A table printed either aligned (numbers to the right) or as CSV.
class Table
{
public:
    Table(std::vector<CString> header, std::vector<bool> numeric)
        : m_header(std::move(header)), m_numeric(std::move(numeric)) {}
    void Add(std::vector<CString> row) { m_rows.push_back(std::move(row)); }
    void Print(bool csv) const;

private:
    void PrintAligned(const std::vector<CString>& r, const std::vector<int>& width) const;
    static void PrintCsvRow(const std::vector<CString>& r);

    std::vector<CString> m_header;
    std::vector<bool> m_numeric;
    std::vector<std::vector<CString>> m_rows;
};

} // namespace host
