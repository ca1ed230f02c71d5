#pragma once
// What every command prints with: messages and lists on standard error, the
// figures of the bill and the results, and their tables.
#include <string>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"

namespace host {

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
// with it (one a line), each a line "component ID: ..." of its own.
std::vector<CString> UnreadLines(int comId, const CString& stored);

// "1 component", "2 components".
std::string Count(int n, const char* one, const char* many);

CString Int(int v);

// A bill figure held in whole thousandths (grams, millimetres) in units with
// the given decimal places (3 at most).
CString Thousandths(double thousandths, int places);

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
