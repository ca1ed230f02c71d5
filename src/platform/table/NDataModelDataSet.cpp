#include "platform/table/NDataModelDataSet.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "platform/mfc/NumberText.h"

namespace {

// A name as the table holds it: blanks at its ends are no part of it.
std::wstring NameOf(const char* written)
{
    CString name(Utf8ToWide(written));
    return name.Trim().str();
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

NDataModelDataSet::NDataModelDataSet() = default;
NDataModelDataSet::NDataModelDataSet(const NDataModelDataSet& other) = default;
NDataModelDataSet& NDataModelDataSet::operator=(const NDataModelDataSet& other) = default;
NDataModelDataSet::NDataModelDataSet(NDataModelDataSet&& other) noexcept = default;
NDataModelDataSet& NDataModelDataSet::operator=(NDataModelDataSet&& other) noexcept = default;
NDataModelDataSet::~NDataModelDataSet() = default;

NDataModelDataSet* NDataModelDataSet::Clone() const
{
    return new NDataModelDataSet(*this);
}

// ---------------------------------------------------------------- copies

int NDataModelDataSet::RowsCopy(int firstRow, int lastRow, int srcBuffer, NDataModelDataSet* target,
                                int targetPos, int targetBuffer)
{
    if (!target || srcBuffer != 0 || targetBuffer != 0) return 0;
    const int targetCount = target->GetRowCount();
    if (targetPos < 0 || targetPos > targetCount) return 0;
    if (lastRow < firstRow) return 1;
    if (firstRow < 1 || lastRow > GetRowCount()) return 0;

    const size_t tf = target->m_fields.size();
    std::vector<int> from(tf);
    for (size_t c = 0; c < tf; ++c) from[c] = GetColNum(target->m_fields[c].name);

    // Build the copies before touching the target: it may be this set.
    std::vector<Row> copies;
    copies.reserve(static_cast<size_t>(lastRow - firstRow + 1));
    for (int r = firstRow; r <= lastRow; ++r) {
        const Row& src = *RowAt(r);
        Row nr;
        nr.cells.resize(tf);
        for (size_t c = 0; c < tf; ++c) {
            if (from[c] >= 0)
                StoreCell(target->m_fields[c], nr.cells[c], m_fields[from[c]], src.cells[from[c]]);
        }
        copies.push_back(std::move(nr));
    }

    size_t at;
    if (targetPos > 0)
        at = target->StoredIndex(targetPos) + 1;
    else
        at = targetCount > 0 ? target->StoredIndex(1) : target->m_rows.size();
    target->m_rows.insert(target->m_rows.begin() + static_cast<std::ptrdiff_t>(at),
                          std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
    target->RebuildView();
    return 1;
}

// ---------------------------------------------------------------- filter

int NDataModelDataSet::ResetFilter(int /*flag*/)
{
    m_filter.clear();
    ShowAllRows();
    return 1;
}

int NDataModelDataSet::SetFilter(const wchar_t* field, const wchar_t* op, const wchar_t* value)
{
    FilterCond cond;
    const int col = GetColNum(field);
    const bool opOk = op && std::wcscmp(op, L"=") == 0;
    if (col < 0 || !opOk) {
        m_filter.push_back(cond);   // invalid: hides every row
        return 0;
    }
    cond.col = col;
    cond.text = value ? value : L"";
    if (m_fields[col].storage != ST_TEXT) cond.numeric = numbertext::ReadWhole(cond.text.c_str(), cond.number);
    m_filter.push_back(std::move(cond));
    return 1;
}

bool NDataModelDataSet::RowMatches(const Row& r) const
{
    for (const FilterCond& f : m_filter) {
        const Field& fd = m_fields[f.col];
        const Cell& c = r.cells[f.col];
        if (fd.storage == ST_TEXT) {
            if (c.text != f.text) return false;
        } else if (f.numeric) {
            if (!c.set || c.unread || CellReal(fd, c) != f.number) return false;
        } else {
            if (CellText(fd, c).str() != f.text) return false;
        }
    }
    return true;
}

int NDataModelDataSet::DoFilter()
{
    if (m_filter.empty()) {
        ShowAllRows();
        return 1;
    }
    const bool valid = std::none_of(m_filter.begin(), m_filter.end(),
                                    [](const FilterCond& f) { return f.col < 0; });
    for (Row& r : m_rows) r.hidden = !valid || !RowMatches(r);
    m_filtered = true;
    RebuildView();
    return valid ? 1 : 0;
}

// ---------------------------------------------------------------- sort and search

void NDataModelDataSet::ResetSortFields()
{
    m_sortKeys.clear();
}

int NDataModelDataSet::AddSortField(const wchar_t* field, int ascending)
{
    if (GetColNum(field) < 0) return 0;
    SortKey k;
    k.field = field;
    k.ascending = ascending != 0;
    m_sortKeys.push_back(k);
    return 1;
}

int NDataModelDataSet::Sort()
{
    struct Key {
        int col;
        bool ascending;
    };
    std::vector<Key> keys;
    for (const SortKey& k : m_sortKeys) {
        const int col = GetColNum(k.field);
        if (col >= 0) keys.push_back({col, k.ascending});
    }
    if (keys.empty()) return 1;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        for (const Key& k : keys) {
            const int c = CompareCells(m_fields[k.col], a.cells[k.col], b.cells[k.col]);
            if (c != 0) return k.ascending ? c < 0 : c > 0;
        }
        return false;
    });
    RebuildView();
    return 1;
}

int NDataModelDataSet::SearchProbe(int col, const Cell& probe) const
{
    const Field& f = m_fields[col];
    int lo = 0, hi = GetRowCount();   // 0-based positions among the visible rows
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareCells(f, RowAt(mid + 1)->cells[col], probe) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < GetRowCount() && CompareCells(f, RowAt(lo + 1)->cells[col], probe) == 0) return lo;
    return -1;
}

int NDataModelDataSet::BinarySearch(const wchar_t* field, int value, int buffer) const
{
    const int col = GetColNum(field);
    if (col < 0 || buffer != 0) return -1;
    Cell probe;
    StoreInteger(m_fields[col], probe, value);
    return SearchProbe(col, probe);
}

int NDataModelDataSet::BinarySearch(const wchar_t* field, const wchar_t* value, int buffer) const
{
    const int col = GetColNum(field);
    if (col < 0 || buffer != 0) return -1;
    Cell probe;
    StoreText(m_fields[col], probe, value);
    return SearchProbe(col, probe);
}

// ---------------------------------------------------------------- XML

int NDataModelDataSet::LoadDataSetXMLBuf(const wchar_t* xml, int flag)
{
    if (!xml || !*xml) return 0;
    const std::string utf8 = WideToUtf8(xml);
    pugi::xml_document doc;
    // Values are kept exactly as written: no line-end folding, blank-only values kept.
    const unsigned opts = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    if (!doc.load_buffer(utf8.data(), utf8.size(), opts, pugi::encoding_utf8)) return 0;
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "DataSet") != 0) return 0;

    struct XmlField {
        std::wstring name;
        int type;
        int width;
    };
    std::vector<XmlField> layout;
    for (pugi::xml_node n = root.child("Field"); n; n = n.next_sibling("Field")) {
        const pugi::xml_attribute name = n.attribute("name");
        if (!name || !*name.value()) return 0;
        layout.push_back({NameOf(name.value()), n.attribute("type").as_int(FT_WSTRING),
                          n.attribute("width").as_int(0)});
    }

    // The text is sound: from here on the set changes.
    if (flag != 0 || m_fields.empty()) {
        for (const XmlField& f : layout)
            if (GetColNum(f.name.c_str()) < 0) AddField(f.name.c_str(), f.type, f.width);
    }
    if (flag == 2)
        for (pugi::xml_node rn = root.child("Row"); rn; rn = rn.next_sibling("Row"))
            for (pugi::xml_node cn = rn.child("Col"); cn; cn = cn.next_sibling("Col")) {
                const std::wstring name = NameOf(cn.attribute("name").value());
                if (!name.empty() && GetColNum(name.c_str()) < 0) AddField(name.c_str(), FT_WSTRING, 0);
            }
    Reset();
    // A list of parameters names each in its "parmName": a name, whose blanks
    // at its ends are no part of it, as a field's are not.
    const int parmNames = GetColNum(L"parmName");
    for (pugi::xml_node rn = root.child("Row"); rn; rn = rn.next_sibling("Row")) {
        const int row = InsertRow(0);
        for (pugi::xml_node cn = rn.child("Col"); cn; cn = cn.next_sibling("Col")) {
            const int col = GetColNum(NameOf(cn.attribute("name").value()).c_str());
            if (col < 0) continue;
            CString value(Utf8ToWide(cn.child_value()));
            if (col == parmNames) value.Trim();
            SetAsString(col, row, value);
        }
    }
    return 1;
}

int NDataModelDataSet::SaveDataSetXMLBuf(CString& out) const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DataSet");
    std::vector<std::string> names;
    names.reserve(m_fields.size());
    for (const Field& f : m_fields) {
        names.push_back(WideToUtf8(f.name.str()));
        pugi::xml_node n = root.append_child("Field");
        n.append_attribute("name").set_value(names.back().c_str());
        n.append_attribute("type").set_value(f.type);
        n.append_attribute("width").set_value(f.width);
    }
    const int rows = GetRowCount();
    for (int r = 1; r <= rows; ++r) {
        const Row& row = *RowAt(r);
        pugi::xml_node rn = root.append_child("Row");
        for (size_t c = 0; c < m_fields.size(); ++c) {
            if (!row.cells[c].set) continue;
            pugi::xml_node cn = rn.append_child("Col");
            cn.append_attribute("name").set_value(names[c].c_str());
            cn.append_child(pugi::node_pcdata).set_value(WideToUtf8(CellText(m_fields[c], row.cells[c]).str()).c_str());
        }
    }
    StringWriter w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A raw carriage return would be folded away by any reader that normalises
    // line ends; as a character reference it survives every XML reader. The raw
    // format has no line breaks of its own, so every CR here is a value's.
    std::string text;
    text.reserve(w.text.size());
    for (char ch : w.text) {
        if (ch == '\r')
            text += "&#13;";
        else
            text += ch;
    }
    out = CString(Utf8ToWide(text));
    return 1;
}
