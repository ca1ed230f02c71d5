#include "HostPrint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

// Columns of wide characters (CJK) take two cells on a terminal.
int DisplayWidth(const std::wstring& s)
{
    int w = 0;
    for (wchar_t c : s) {
        const unsigned u = static_cast<unsigned>(c);
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x20000 && u <= 0x3FFFD);
        w += wide ? 2 : 1;
    }
    return w;
}

} // namespace

CString ComponentLine(long long id, const CString& text)
{
    CString line;
    line.Format(L"component %lld: ", id);
    return line + text;
}

void Err(const CString& text)
{
    std::fprintf(stderr, "tavrin: %s\n", text.ToUtf8().c_str());
}

void ListLines(const std::vector<CString>& lines)
{
    for (size_t i = 0; i < lines.size() && i < kListedAtMost; ++i)
        std::fprintf(stderr, "  %s\n", lines[i].ToUtf8().c_str());
    if (lines.size() > kListedAtMost)
        std::fprintf(stderr, "  ... and %zu more\n", lines.size() - kListedAtMost);
}

std::vector<CString> UnreadLines(int comId, const CString& stored)
{
    std::vector<CString> lines;
    const std::wstring& text = stored.str();
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(L'\n', at), text.size());
        if (end > at) lines.push_back(ComponentLine(comId, CString(text.substr(at, end - at))));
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
// binary 70.2549... would print. The figures are whole numbers below 2^53,
// so the division and the sums before it are exact.
CString Thousandths(double thousandths, int places)
{
    static const double kPowers[] = {1, 10, 100, 1000};
    const double step = kPowers[3 - places];
    CString s;
    s.Format(L"%.*f", places, std::floor(thousandths / step + 0.5) / kPowers[places]);
    return s;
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
            width[i] = std::max(width[i], DisplayWidth(r[i].str()));
    };
    measure(m_header);
    for (const auto& r : m_rows) measure(r);
    PrintAligned(m_header, width);
    for (const auto& r : m_rows) PrintAligned(r, width);
}

void Table::PrintAligned(const std::vector<CString>& r, const std::vector<int>& width) const
{
    std::string line;
    for (size_t i = 0; i < r.size(); ++i) {
        const int pad = width[i] - DisplayWidth(r[i].str());
        if (i) line += "  ";
        if (m_numeric[i]) line.append(static_cast<size_t>(pad), ' ');
        line += r[i].ToUtf8();
        if (!m_numeric[i] && i + 1 < r.size()) line.append(static_cast<size_t>(pad), ' ');
    }
    std::printf("%s\n", line.c_str());
}

void Table::PrintCsvRow(const std::vector<CString>& r)
{
    std::string line;
    for (size_t i = 0; i < r.size(); ++i) {
        if (i) line += ',';
        std::string cell = r[i].ToUtf8();
        if (cell.find_first_of(",\"\r\n") != std::string::npos) {
            std::string q = "\"";
            for (char c : cell) {
                if (c == '"') q += '"';
                q += c;
            }
            cell = q + "\"";
        }
        line += cell;
    }
    std::printf("%s\n", line.c_str());
}

} // namespace host
