#include "platform/os/SettingsFile.h"
#include <cwctype>
#include <vector>
#include "platform/os/CodePage.h"
#include "platform/os/OsFile.h"

namespace {

enum class Encoding { Ansi, Utf8Bom, Utf16Le };

struct Line
{
    std::wstring text;   // without its line ending
    std::wstring ending; // "\r\n", "\n", "\r" or "" for a last line without one
};

struct Document
{
    Encoding encoding = Encoding::Ansi;
    std::vector<Line> lines;
    std::wstring newline = L"\r\n";
};

// Narrower than the values' blanks (Blanks.h): other programs write and read this file with these alone.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f'; }

std::wstring Trimmed(const std::wstring& s, size_t from = 0, size_t to = std::wstring::npos)
{
    if (to > s.size()) to = s.size();
    while (from < to && IsBlank(s[from])) ++from;
    while (to > from && IsBlank(s[to - 1])) --to;
    return s.substr(from, to - from);
}

bool SameName(const std::wstring& a, const wchar_t* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return i == a.size() && !b[i];
}

bool Load(const wchar_t* file, Document& doc)
{
    std::string bytes;
    if (!OsFile::ReadAll(file, bytes)) return false;
    std::wstring text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
        doc.encoding = Encoding::Utf16Le;
        text = CodePage::Utf16LeToWide(bytes.data() + 2, bytes.size() - 2);
    } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        doc.encoding = Encoding::Utf8Bom;
        text = Utf8ToWide(bytes.substr(3));
    } else {
        text = CodePage::AnsiToWide(bytes);
    }
    bool sawCrLf = false, sawLf = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(L"\r\n", start);
        Line line;
        if (end == std::wstring::npos) {
            line.text = text.substr(start);
            start = text.size();
        } else {
            line.text = text.substr(start, end - start);
            size_t next = end + 1;
            if (text[end] == L'\r' && next < text.size() && text[next] == L'\n') ++next;
            line.ending = text.substr(end, next - end);
            if (line.ending == L"\r\n") sawCrLf = true;
            else if (line.ending == L"\n") sawLf = true;
            start = next;
        }
        doc.lines.push_back(std::move(line));
    }
    if (!sawCrLf && sawLf) doc.newline = L"\n";
    return true;
}

std::string Encode(const Document& doc)
{
    std::wstring text;
    for (const Line& l : doc.lines) {
        text += l.text;
        text += l.ending;
    }
    switch (doc.encoding) {
    case Encoding::Utf16Le: {
        std::string out("\xFF\xFE", 2);
        auto unit = [&out](uint32_t u) {
            out += static_cast<char>(u & 0xFF);
            out += static_cast<char>(u >> 8);
        };
        for (wchar_t wc : text) {
            uint32_t cp = static_cast<uint32_t>(wc);
            if (cp >= 0x10000 && cp < 0x110000) {
                cp -= 0x10000;
                unit(0xD800 + (cp >> 10));
                unit(0xDC00 + (cp & 0x3FF));
            } else {
                unit(cp < 0x10000 ? cp : 0xFFFD);
            }
        }
        return out;
    }
    case Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + WideToUtf8(text);
    default:
        return CodePage::WideToAnsi(text);
    }
}

// The name of a "[section]" line, or false when the line is no section header.
bool SectionName(const std::wstring& line, std::wstring& name)
{
    std::wstring t = Trimmed(line);
    if (t.size() < 2 || t[0] != L'[') return false;
    size_t close = t.find(L']');
    if (close == std::wstring::npos) return false;
    name = Trimmed(t, 1, close);
    return true;
}

// The key and raw value of a "key=value" line, or false for comments and other lines.
bool KeyValue(const std::wstring& line, std::wstring& key, std::wstring& value)
{
    std::wstring t = Trimmed(line);
    if (t.empty() || t[0] == L';') return false;
    size_t eq = t.find(L'=');
    if (eq == std::wstring::npos) return false;
    key = Trimmed(t, 0, eq);
    value = Trimmed(t, eq + 1);
    return true;
}

// Index of the header line of the first section named `section`, or -1; `end` is the
// index after its last line.
long FindSection(const Document& doc, const wchar_t* section, size_t& end)
{
    std::wstring name;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        if (!SectionName(doc.lines[i].text, name) || !SameName(name, section)) continue;
        end = i + 1;
        while (end < doc.lines.size() && !SectionName(doc.lines[end].text, name)) ++end;
        return static_cast<long>(i);
    }
    return -1;
}

long FindKey(const Document& doc, size_t from, size_t to, const wchar_t* key, std::wstring* value)
{
    std::wstring k, v;
    for (size_t i = from; i < to; ++i) {
        if (KeyValue(doc.lines[i].text, k, v) && SameName(k, key)) {
            if (value) *value = v;
            return static_cast<long>(i);
        }
    }
    return -1;
}

bool HasAny(const wchar_t* s, const wchar_t* set)
{
    for (; *s; ++s)
        for (const wchar_t* c = set; *c; ++c)
            if (*s == *c) return true;
    return false;
}

} // namespace

DWORD SettingsFile::GetString(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue,
                              CString& value, DWORD size, const wchar_t* file)
{
    std::wstring result = defaultValue ? defaultValue : L"";
    Document doc;
    if (section && key && Load(file, doc)) {
        size_t end = 0;
        long s = FindSection(doc, section, end);
        std::wstring v;
        if (s >= 0 && FindKey(doc, static_cast<size_t>(s) + 1, end, key, &v) >= 0) {
            if (v.size() >= 2 && (v[0] == L'"' || v[0] == L'\'') && v.back() == v[0])
                v = v.substr(1, v.size() - 2);
            result = std::move(v);
        }
    }
    const size_t cap = size > 0 ? size - 1 : 0;
    if (result.size() > cap) result.resize(cap);
    value = CString(std::move(result));
    return static_cast<DWORD>(value.GetLength());
}

int SettingsFile::WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                              const wchar_t* file)
{
    // Names and values that would break the line structure (and so could plant other
    // keys or sections) are refused instead of written.
    if (!section || !key || !value || !file) return 0;
    if (Trimmed(section).empty() || Trimmed(key).empty()) return 0;
    if (HasAny(section, L"]\r\n") || HasAny(key, L"=\r\n") || HasAny(value, L"\r\n")) return 0;
    if (OsFile::IsReadOnly(file)) return 0;

    Document doc;
    if (OsFile::Exists(file)) {
        if (!Load(file, doc)) return 0;
    }
    const std::wstring entry = std::wstring(key) + L"=" + value;
    auto endLastLine = [&doc](size_t upTo) {
        if (upTo > 0 && doc.lines[upTo - 1].ending.empty()) doc.lines[upTo - 1].ending = doc.newline;
    };

    size_t end = 0;
    long s = FindSection(doc, section, end);
    if (s < 0) {
        endLastLine(doc.lines.size());
        doc.lines.push_back({L"[" + std::wstring(section) + L"]", doc.newline});
        doc.lines.push_back({entry, doc.newline});
    } else {
        long k = FindKey(doc, static_cast<size_t>(s) + 1, end, key, nullptr);
        if (k >= 0) {
            doc.lines[static_cast<size_t>(k)].text = entry;
        } else {
            size_t at = end;
            while (at > static_cast<size_t>(s) + 1 && Trimmed(doc.lines[at - 1].text).empty()) --at;
            endLastLine(at);
            doc.lines.insert(doc.lines.begin() + static_cast<long>(at), Line{entry, doc.newline});
        }
    }
    return OsFile::WriteAll(file, Encode(doc));
}
