#include "platform/table/NDataModelBaseDataSet.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"

#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwchar>

namespace {

inline wchar_t FoldAscii(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}

bool IsBlankText(const wchar_t* s)
{
    return !s || blanks::IsBlankText(s);
}

int ClampToInt(double v)
{
    if (std::isnan(v)) return 0;
    double t = std::trunc(v);
    if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}

}  // namespace

NDataModelBaseDataSet::NDataModelBaseDataSet() = default;
NDataModelBaseDataSet::NDataModelBaseDataSet(const NDataModelBaseDataSet& other) = default;
NDataModelBaseDataSet& NDataModelBaseDataSet::operator=(const NDataModelBaseDataSet& other) = default;
NDataModelBaseDataSet::NDataModelBaseDataSet(NDataModelBaseDataSet&& other) noexcept = default;
NDataModelBaseDataSet& NDataModelBaseDataSet::operator=(NDataModelBaseDataSet&& other) noexcept = default;
NDataModelBaseDataSet::~NDataModelBaseDataSet() = default;

// ---------------------------------------------------------------- fields

NDataModelBaseDataSet::Storage NDataModelBaseDataSet::StorageOf(int type)
{
    switch (type) {
    case FT_INTEGER: return ST_INTEGER;
    case FT_FLOAT: return ST_REAL;
    default: return ST_TEXT;
    }
}

uint32_t NDataModelBaseDataSet::HashFolded(const wchar_t* name)
{
    // Setting the 0x20 bit makes the two cases of a letter one, in one step
    // per character; the other characters it pairs ("@" and "`", ...) only
    // share a hash, and EqualFolded tells them apart.
    uint32_t h = 2166136261u;
    for (; *name; ++name) {
        h ^= static_cast<uint32_t>(*name) | 0x20u;
        h *= 16777619u;
    }
    return h;
}

bool NDataModelBaseDataSet::EqualFolded(const std::wstring& a, const wchar_t* b)
{
    // Callers mostly spell a field as it was added: the characters equal as
    // they stand are passed over first (a name never holds a NUL).
    const wchar_t* p = a.c_str();
    const size_t n = a.size();
    size_t i = 0;
    while (i < n && p[i] == b[i]) ++i;
    for (; i < n; ++i) {
        if (b[i] == 0 || FoldAscii(p[i]) != FoldAscii(b[i])) return false;
    }
    return b[n] == 0;
}

void NDataModelBaseDataSet::RebuildIndex()
{
    size_t size = 8;
    while (size < m_fields.size() * 2) size *= 2;
    m_slots.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        size_t s = m_fields[i].hash & mask;
        while (m_slots[s] >= 0) s = (s + 1) & mask;
        m_slots[s] = static_cast<int32_t>(i);
    }
}

int NDataModelBaseDataSet::AddField(const wchar_t* name, int type, int width)
{
    if (!name || !*name) return 0;
    if (GetColNum(name) >= 0) return 0;
    Field f;
    f.name = name;
    f.type = type;
    f.width = width;
    f.storage = StorageOf(type);
    f.hash = HashFolded(name);
    m_fields.push_back(f);
    static std::atomic<uint64_t> stamps{0};
    m_fieldsStamp = ++stamps;
    for (Row& r : m_rows) r.cells.emplace_back();
    // Keep the index at most half full so probes stay short.
    RebuildIndex();
    return 1;
}

CString NDataModelBaseDataSet::GetFieldName(int col) const
{
    if (col < 0 || col >= GetFieldCount()) return CString();
    return m_fields[col].name;
}

int NDataModelBaseDataSet::GetFieldType(int col) const
{
    if (col < 0 || col >= GetFieldCount()) return 0;
    return m_fields[col].type;
}

int NDataModelBaseDataSet::GetFieldWidth(int col) const
{
    if (col < 0 || col >= GetFieldCount()) return 0;
    return m_fields[col].width;
}

int NDataModelBaseDataSet::GetColNum(const wchar_t* name) const
{
    if (!name || m_fields.empty()) return -1;
    const uint32_t h = HashFolded(name);
    const size_t mask = m_slots.size() - 1;
    for (size_t s = h & mask;; s = (s + 1) & mask) {
        const int32_t idx = m_slots[s];
        if (idx < 0) return -1;
        const Field& f = m_fields[idx];
        if (f.hash == h && EqualFolded(f.name.str(), name)) return idx;
    }
}

// ---------------------------------------------------------------- rows

int NDataModelBaseDataSet::GetRowCount() const
{
    return static_cast<int>(m_filtered ? m_view.size() : m_rows.size());
}

NDataModelBaseDataSet::Row* NDataModelBaseDataSet::RowAt(int row)
{
    if (row < 1 || row > GetRowCount()) return nullptr;
    return &m_rows[StoredIndex(row)];
}

const NDataModelBaseDataSet::Row* NDataModelBaseDataSet::RowAt(int row) const
{
    if (row < 1 || row > GetRowCount()) return nullptr;
    return &m_rows[StoredIndex(row)];
}

void NDataModelBaseDataSet::RebuildView()
{
    m_view.clear();
    if (!m_filtered) return;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].hidden) m_view.push_back(i);
}

void NDataModelBaseDataSet::ShowAllRows()
{
    for (Row& r : m_rows) r.hidden = false;
    m_filtered = false;
    m_view.clear();
}

int NDataModelBaseDataSet::InsertRow(int before)
{
    const int count = GetRowCount();
    Row r;
    r.cells.resize(m_fields.size());
    if (before >= 1 && before <= count) {
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(StoredIndex(before)), std::move(r));
        RebuildView();
        return before;
    }
    m_rows.push_back(std::move(r));
    if (m_filtered) m_view.push_back(m_rows.size() - 1);
    return count + 1;
}

int NDataModelBaseDataSet::DeleteRow(int row)
{
    if (row < 1 || row > GetRowCount()) return 0;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(StoredIndex(row)));
    RebuildView();
    return 1;
}

int NDataModelBaseDataSet::DeleteRows(const std::vector<char>& drop)
{
    std::vector<char> stored(m_rows.size(), 0);
    int removed = 0;
    for (int row = 1, n = GetRowCount(); row <= n && static_cast<size_t>(row) <= drop.size(); ++row)
        if (drop[static_cast<size_t>(row) - 1]) {
            stored[StoredIndex(row)] = 1;
            ++removed;
        }
    if (removed == 0) return 0;
    size_t kept = 0;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (!stored[i]) {
            if (kept != i) m_rows[kept] = std::move(m_rows[i]);
            ++kept;
        }
    m_rows.resize(kept);
    RebuildView();
    return removed;
}

void NDataModelBaseDataSet::Reset()
{
    m_rows.clear();
    ShowAllRows();
}

// ---------------------------------------------------------------- cells

CString NDataModelBaseDataSet::FormatReal(double value)
{
    if (value == 0.0) return CString(L"0");   // -0 prints as 0
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
    if (res.ec != std::errc()) return CString(L"0");
    std::wstring w(buf, res.ptr);
    return CString(std::move(w));
}

CString NDataModelBaseDataSet::CellText(const Field& f, const Cell& c)
{
    if (!c.set) return CString();
    if (c.unread) return CString(c.text);
    switch (f.storage) {
    case ST_INTEGER: {
        CString text;
        text.Format(L"%d", c.integer); // the quick form: cells are read by the thousand
        return text;
    }
    case ST_REAL: return FormatReal(c.real);
    default: return CString(c.text);
    }
}

int NDataModelBaseDataSet::CellInteger(const Field& f, const Cell& c, int row)
{
    if (!c.set) return 0;
    switch (f.storage) {
    case ST_INTEGER:
        if (c.unread) break;
        return c.integer;
    case ST_REAL:
        if (c.unread) break;
        // Told as the integer of a text is: a fraction dropped is one too.
        return std::isnan(c.real) ? 0 : numbertext::IntegerOfNumber(c.real, nullptr, f.name.GetString(), row);
    default: break;
    }
    return numbertext::IntegerAt(c.text.c_str(), f.name.GetString(), row);
}

double NDataModelBaseDataSet::CellReal(const Field& f, const Cell& c)
{
    if (!c.set) return 0.0;
    switch (f.storage) {
    case ST_INTEGER:
        if (c.unread) break;
        return c.integer;
    case ST_REAL:
        if (c.unread) break;
        return c.real;
    default: break;
    }
    return numbertext::Number(c.text.c_str(), f.name.GetString());
}

void NDataModelBaseDataSet::StoreText(const Field& f, Cell& c, const wchar_t* value)
{
    StoreText(f, c, value ? value : L"", value ? std::wcslen(value) : 0);
}

void NDataModelBaseDataSet::StoreText(const Field& f, Cell& c, const wchar_t* value, size_t length)
{
    if (f.storage == ST_TEXT) {
        c.text.assign(value, length);
        c.set = !c.text.empty();
        c.unread = false;
        return;
    }
    const std::wstring written(value, length);
    c.set = !IsBlankText(written.c_str());
    c.integer = 0;
    c.real = 0.0;
    c.text.clear();
    double number = 0;
    // Read whole or kept as written, and an integer field's a whole number
    // ("195.5" names no figure): the text is named where it is read.
    c.unread = c.set && !(numbertext::ReadWhole(written.c_str(), number) && std::isfinite(number) &&
                          (f.storage != ST_INTEGER || number == std::trunc(number)));
    if (c.unread)
        c.text = written;
    else if (f.storage == ST_INTEGER)
        c.integer = ClampToInt(number);
    else
        c.real = number;
}

void NDataModelBaseDataSet::StoreInteger(const Field& f, Cell& c, int value)
{
    c.set = true;
    c.unread = false;
    if (f.storage != ST_TEXT) c.text.clear();
    switch (f.storage) {
    case ST_INTEGER: c.integer = value; break;
    case ST_REAL: c.real = value; break;
    default: {
        wchar_t buf[16];
        std::swprintf(buf, 16, L"%d", value);
        c.text.assign(buf);
        break;
    }
    }
}

void NDataModelBaseDataSet::StoreReal(const Field& f, Cell& c, double value)
{
    c.set = true;
    c.unread = false;
    if (f.storage != ST_TEXT) c.text.clear();
    switch (f.storage) {
    case ST_INTEGER: c.integer = ClampToInt(value); break;
    case ST_REAL: c.real = value; break;
    default: c.text = FormatReal(value).str(); break;
    }
}

void NDataModelBaseDataSet::StoreCell(const Field& to, Cell& dst, const Field& from, const Cell& src)
{
    if (!src.set) {
        dst = Cell();
        return;
    }
    if (to.storage == from.storage) {
        dst = src;
        return;
    }
    if (src.unread) {
        StoreText(to, dst, src.text.data(), src.text.size());
        return;
    }
    switch (from.storage) {
    case ST_INTEGER: StoreInteger(to, dst, src.integer); break;
    case ST_REAL: StoreReal(to, dst, src.real); break;
    default: StoreText(to, dst, src.text.data(), src.text.size()); break;
    }
}

int NDataModelBaseDataSet::CompareCells(const Field& f, const Cell& a, const Cell& b)
{
    if (!a.set || !b.set) return (a.set ? 1 : 0) - (b.set ? 1 : 0);
    // A text that is no number after every number, by code point among its kind.
    if (a.unread || b.unread) {
        if (a.unread != b.unread) return a.unread ? 1 : -1;
        const int c = a.text.compare(b.text);
        return (c > 0) - (c < 0);
    }
    switch (f.storage) {
    case ST_INTEGER: return (a.integer > b.integer) - (a.integer < b.integer);
    case ST_REAL: {
        // NaN after every number, so the order stays strict and weak.
        const bool na = std::isnan(a.real), nb = std::isnan(b.real);
        if (na || nb) return (na ? 1 : 0) - (nb ? 1 : 0);
        return (a.real > b.real) - (a.real < b.real);
    }
    default: {
        int c = a.text.compare(b.text);
        return (c > 0) - (c < 0);
    }
    }
}

// ---------------------------------------------------------------- accessors

CString NDataModelBaseDataSet::GetAsString(int col, int row) const
{
    const Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return CString();
    return CellText(m_fields[col], r->cells[col]);
}

CString NDataModelBaseDataSet::GetAsString(const wchar_t* field, int row) const
{
    return GetAsString(GetColNum(field), row);
}

int NDataModelBaseDataSet::GetAsInteger(int col, int row) const
{
    const Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return 0;
    // A cell of the component's input rows is read as from its row.
    return CellInteger(m_fields[col], r->cells[col], numbertext::WatchedRow(this, StoredRowOf(row)));
}

int NDataModelBaseDataSet::GetAsInteger(const wchar_t* field, int row) const
{
    return GetAsInteger(GetColNum(field), row);
}

double NDataModelBaseDataSet::GetAsFloat(int col, int row) const
{
    const Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return 0.0;
    return CellReal(m_fields[col], r->cells[col]);
}

double NDataModelBaseDataSet::GetAsFloat(const wchar_t* field, int row) const
{
    return GetAsFloat(GetColNum(field), row);
}

int NDataModelBaseDataSet::SetAsString(int col, int row, const wchar_t* value)
{
    Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return 0;
    StoreText(m_fields[col], r->cells[col], value);
    return 1;
}

int NDataModelBaseDataSet::SetAsString(const wchar_t* field, int row, const wchar_t* value)
{
    return SetAsString(GetColNum(field), row, value);
}

int NDataModelBaseDataSet::SetAsString(int col, int row, const CString& value)
{
    Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return 0;
    StoreText(m_fields[col], r->cells[col], value.GetString(), value.str().size());
    return 1;
}

int NDataModelBaseDataSet::SetAsString(const wchar_t* field, int row, const CString& value)
{
    return SetAsString(GetColNum(field), row, value);
}

int NDataModelBaseDataSet::SetAsInteger(int col, int row, int value)
{
    Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return 0;
    StoreInteger(m_fields[col], r->cells[col], value);
    return 1;
}

int NDataModelBaseDataSet::SetAsInteger(const wchar_t* field, int row, int value)
{
    return SetAsInteger(GetColNum(field), row, value);
}

int NDataModelBaseDataSet::SetAsFloat(int col, int row, double value)
{
    Row* r = RowAt(row);
    if (!r || col < 0 || col >= GetFieldCount()) return 0;
    StoreReal(m_fields[col], r->cells[col], value);
    return 1;
}

int NDataModelBaseDataSet::SetAsFloat(const wchar_t* field, int row, double value)
{
    return SetAsFloat(GetColNum(field), row, value);
}
