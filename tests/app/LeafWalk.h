#pragma once
// Every value a project holds for its components, found from the data itself:
// each table that refers to the component table (but those a calculation
// writes), each column of each row, and inside every value that holds a data
// set's XML (at the start or after a head such as "20001|"), each element's
// text and each attribute at any depth, escaped data sets in a cell included.
// A table or container added later is walked without a word here.
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ProjectSql.h"

namespace leafwalk {

// A range of a text; escaped: XML text or attribute (else plain, as a head before the XML).
struct Span {
    size_t begin, end;
    bool escaped;
};

struct Leaf {
    std::string table, column;
    long long rowid = 0;
    int comId = 0;
    int row = 0;               // the row number of its table's row, 0 where the table has none
    std::string path;          // "input row 4, qtgj row 1, gj"
    std::vector<std::string> names; // what a message may call it: its field, the name of its row
    std::string value;         // as the calculation reads it (entities decoded)
    std::string stored;        // the column's whole stored text
    std::vector<Span> spans;   // spans[k] lies in the decoded text of spans[k-1] (the stored text for 0)
    bool top = false;          // the value of a named row itself, not inside XML
    bool holdsXml = false;     // a value whose XML's leaves follow it (a container, not a leaf)
    bool naming = false;       // the name of its data-set row, which says what the row's values are
};

inline std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
inline std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The text an XML range stands for, and where each of its bytes begins in the range
// (one more entry: the range's end).
inline std::string Decode(const std::string& raw, std::vector<size_t>* at = nullptr)
{
    std::string out;
    if (at) at->clear();
    for (size_t i = 0; i < raw.size();) {
        size_t next = i + 1;
        std::string piece(1, raw[i]);
        if (raw[i] == '&') {
            const size_t semi = raw.find(';', i);
            const std::string name = semi == std::string::npos ? "" : raw.substr(i + 1, semi - i - 1);
            static const std::map<std::string, char> kNamed = {
                {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
            unsigned long code = 0;
            if (kNamed.count(name)) {
                piece = std::string(1, kNamed.at(name));
                next = semi + 1;
            } else if (name.size() > 1 && name[0] == '#' &&
                       (code = std::strtoul(name.c_str() + (name[1] == 'x' ? 2 : 1), nullptr, name[1] == 'x' ? 16 : 10))) {
                piece.clear();
                if (code < 0x80) piece += static_cast<char>(code);
                else if (code < 0x800) piece += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
                else if (code < 0x10000)
                    piece += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                              static_cast<char>(0x80 | (code & 0x3F))};
                else
                    piece += {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
                              static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
                next = semi + 1;
            }
        }
        if (at) at->insert(at->end(), piece.size(), i);
        out += piece;
        i = next;
    }
    if (at) at->push_back(raw.size());
    return out;
}

inline std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

// One element of a stored XML text, with the ranges of its attribute values and text.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, Span>> attrs;
    Span text{0, 0, true};
    bool hasText = false; // no child elements and not self-closing
    std::vector<std::unique_ptr<Element>> children;
    std::string Attr(const std::string& name, const std::string& in) const
    {
        for (const auto& a : attrs)
            if (a.first == name) return Decode(in.substr(a.second.begin, a.second.end - a.second.begin));
        return "";
    }
};

// A strict reader of the XML the project's data sets are stored in: null where the
// text from `at` on is not one well-formed element (then the text is a plain value).
class XmlReader
{
public:
    explicit XmlReader(const std::string& s) : m_s(s) {}

    std::unique_ptr<Element> Root(size_t at)
    {
        m_i = at;
        std::unique_ptr<Element> root = ReadElement();
        if (!root) return nullptr;
        while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i]))) ++m_i;
        return m_i == m_s.size() ? std::move(root) : nullptr;
    }

private:
    static bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.'; }
    bool Is(const char* s) const { return m_s.compare(m_i, std::char_traits<char>::length(s), s) == 0; }
    void SkipSpace() { while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i]))) ++m_i; }
    std::string Name()
    {
        const size_t from = m_i;
        while (m_i < m_s.size() && NameChar(m_s[m_i])) ++m_i;
        return m_s.substr(from, m_i - from);
    }
    bool SkipPast(const char* end)
    {
        const size_t e = m_s.find(end, m_i);
        if (e == std::string::npos) return false;
        m_i = e + std::char_traits<char>::length(end);
        return true;
    }

    std::unique_ptr<Element> ReadElement()
    {
        if (m_i >= m_s.size() || m_s[m_i] != '<') return nullptr;
        ++m_i;
        auto e = std::make_unique<Element>();
        e->tag = Name();
        if (e->tag.empty()) return nullptr;
        for (;;) {
            SkipSpace();
            if (Is("/>")) {
                m_i += 2;
                return e;
            }
            if (Is(">")) break;
            const std::string name = Name();
            SkipSpace();
            if (name.empty() || !Is("=")) return nullptr;
            ++m_i;
            SkipSpace();
            if (m_i >= m_s.size() || (m_s[m_i] != '"' && m_s[m_i] != '\'')) return nullptr;
            const char quote = m_s[m_i++];
            const size_t end = m_s.find(quote, m_i);
            if (end == std::string::npos) return nullptr;
            e->attrs.push_back({name, {m_i, end, true}});
            m_i = end + 1;
        }
        ++m_i;
        const size_t content = m_i;
        for (;;) {
            if (m_i >= m_s.size()) return nullptr;
            if (Is("</")) {
                const size_t close = m_i;
                m_i += 2;
                if (Name() != e->tag) return nullptr;
                SkipSpace();
                if (!Is(">")) return nullptr;
                ++m_i;
                if (e->children.empty()) {
                    e->text = {content, close, true};
                    e->hasText = true;
                }
                return e;
            }
            if (Is("<!--")) {
                if (!SkipPast("-->")) return nullptr;
            } else if (Is("<?")) {
                if (!SkipPast("?>")) return nullptr;
            } else if (Is("<!")) {
                return nullptr; // CDATA and declarations: not what a data set is stored as
            } else if (m_s[m_i] == '<') {
                std::unique_ptr<Element> child = ReadElement();
                if (!child) return nullptr;
                e->children.push_back(std::move(child));
            } else {
                ++m_i;
            }
        }
    }

    const std::string& m_s;
    size_t m_i = 0;
};

// The first element of a text that holds a data set's XML: its start, or npos.
inline size_t XmlStart(const std::string& text, std::unique_ptr<Element>& root)
{
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (at + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 1]))) continue;
        root = XmlReader(text).Root(at);
        return root ? at : std::string::npos;
    }
    return std::string::npos;
}

// Adds the leaves of a text: itself, or what its XML holds.
void AddLeaves(const Leaf& at, const std::string& text, std::vector<Leaf>& out);

// Whether a data set's column names its rows: "parmName", "GJMC" (名称) and the like.
inline bool EndsInName(const std::string& column)
{
    const std::string c = Lower(column);
    return (c.size() >= 4 && c.compare(c.size() - 4, 4, "name") == 0) || (c.size() >= 2 && c.compare(c.size() - 2, 2, "mc") == 0);
}

// The leaves of an element at a path: its attributes, its text, its children's.
// A data set's row is named by its column called "...name" where it has one.
inline void AddElementLeaves(const Leaf& at, const Element& e, const std::string& text, const std::string& path,
                             const std::string& rowName, std::vector<Leaf>& out)
{
    auto add = [&](const Span& span, const std::string& where, std::vector<std::string> names, bool naming = false) {
        Leaf leaf = at;
        leaf.top = false;
        leaf.naming = naming;
        leaf.path = where;
        leaf.names = std::move(names);
        leaf.spans.push_back(span);
        AddLeaves(leaf, Decode(text.substr(span.begin, span.end - span.begin)), out);
    };
    for (const auto& a : e.attrs) add(a.second, path + " [" + a.first + "]", {a.first});
    if (e.hasText) {
        std::vector<std::string> names = {e.Attr("name", text).empty() ? e.tag : e.Attr("name", text)};
        if (!rowName.empty()) names.push_back(rowName);
        add(e.text, path, names, !rowName.empty() && EndsInName(e.Attr("name", text)));
    }
    auto nameOf = [&text](const Element& row) {
        std::string name;
        for (const auto& c : row.children)
            if (c->hasText && EndsInName(c->Attr("name", text)))
                name = Decode(text.substr(c->text.begin, c->text.end - c->text.begin));
        return name;
    };
    const std::string name = e.tag == "Row" ? nameOf(e) : "";
    std::map<std::string, int> seen, count;
    for (const auto& c : e.children) ++count[c->tag];
    for (const auto& c : e.children) {
        const int n = ++seen[c->tag];
        std::string where = path;
        if (c->tag == "Row") {
            where += (where.empty() ? "row " : " row ") + std::to_string(n);
        } else {
            const std::string col = c->tag == "Col" ? c->Attr("name", text) : "";
            where += (where.empty() ? "" : ", ") +
                     (!col.empty() ? col : c->tag + (count[c->tag] > 1 ? " " + std::to_string(n) : ""));
        }
        if (c->tag == "Row" && !nameOf(*c).empty()) where += " (" + nameOf(*c) + ")";
        AddElementLeaves(at, *c, text, where, name, out);
    }
}

inline void AddLeaves(const Leaf& at, const std::string& text, std::vector<Leaf>& out)
{
    std::unique_ptr<Element> root;
    const size_t start = XmlStart(text, root);
    if (start == std::string::npos) {
        Leaf leaf = at;
        leaf.value = text;
        out.push_back(std::move(leaf));
        return;
    }
    if (at.top) {
        // The named value itself, for walks that spoil values whole.
        Leaf whole = at;
        whole.value = text;
        whole.holdsXml = true;
        out.push_back(std::move(whole));
    }
    if (start > 0) {
        Leaf head = at;
        head.top = false;
        head.path += " (head)";
        head.spans.push_back({0, start, false});
        head.value = text.substr(0, start);
        out.push_back(std::move(head));
    }
    // A data set at the root is the value's own table: its rows follow the value's name.
    if (root->tag == "DataSet") {
        AddElementLeaves(at, *root, text, at.path, "", out);
    } else {
        AddElementLeaves(at, *root, text, at.path + ", " + root->tag, "", out);
    }
}

// The columns of a row that Sql::Rows joined.
inline std::vector<std::string> Split(const std::string& row)
{
    std::vector<std::string> cells;
    for (size_t from = 0;;) {
        const size_t to = row.find('\x1f', from);
        cells.push_back(row.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) return cells;
        from = to + 1;
    }
}

inline std::string Quoted(std::string name)
{
    for (size_t at = name.find('\''); at != std::string::npos; at = name.find('\'', at + 2)) name.insert(at, 1, '\'');
    return "'" + name + "'";
}

// The tables that refer to the component table, and that table itself; each
// with its component-id column.
inline std::vector<std::pair<std::string, std::string>> ComponentTables(const hosttest::Sql& sql)
{
    // Each reference as (table, its column, the table it refers to, that table's column).
    std::vector<std::vector<std::string>> refs;
    std::map<std::string, int> referred;
    for (const std::string& t : sql.Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        for (const std::string& fk : sql.Rows("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(" + Quoted(t) + ")")) {
            const size_t a = fk.find('\x1f'), b = fk.find('\x1f', a + 1);
            refs.push_back({t, fk.substr(a + 1, b - a - 1), fk.substr(0, a), fk.substr(b + 1)});
            ++referred[refs.back()[2]];
        }
    // The table most others refer to is the component table.
    std::string component;
    for (const auto& r : referred)
        if (component.empty() || r.second > referred[component]) component = r.first;
    std::vector<std::pair<std::string, std::string>> tables;
    for (const auto& r : refs)
        if (r[2] == component) {
            if (tables.empty()) {
                // A reference without a column refers to the table's key.
                std::string key = r[3];
                if (key == hosttest::kNull)
                    for (const std::string& c : sql.Rows("SELECT name FROM pragma_table_info(" + Quoted(component) + ") WHERE pk = 1"))
                        key = c;
                tables.push_back({component, key});
            }
            tables.push_back({r[0], r[1]});
        }
    return tables;
}

// Each component table's rows, for finding those a calculation writes.
inline std::map<std::string, std::vector<std::string>> Contents(const hosttest::Sql& sql)
{
    std::map<std::string, std::vector<std::string>> contents;
    for (const auto& t : ComponentTables(sql)) contents[t.first] = sql.Rows("SELECT * FROM \"" + t.first + "\"");
    return contents;
}

// The tables whose rows differ between two contents.
inline std::set<std::string> Written(const std::map<std::string, std::vector<std::string>>& before,
                                     const std::map<std::string, std::vector<std::string>>& after)
{
    std::set<std::string> written;
    for (const auto& t : after)
        if (!before.count(t.first) || before.at(t.first) != t.second) written.insert(t.first);
    return written;
}

// Every leaf of the component tables but those left out. A table's row is
// addressed by its component, its row number (an integer key beside the
// component's) and its name (the first required text column without a
// default that another column follows); its other columns are its values.
inline std::vector<Leaf> Leaves(const hosttest::Sql& sql, const std::set<std::string>& leaveOut)
{
    std::vector<Leaf> leaves;
    for (const auto& t : ComponentTables(sql)) {
        if (leaveOut.count(t.first)) continue;
        struct Column { std::string name, type; bool notNull, noDefault; int pk; };
        std::vector<Column> columns;
        for (const std::string& r : sql.Rows("SELECT name, upper(type), \"notnull\", dflt_value IS NULL, pk FROM pragma_table_info(" +
                                             Quoted(t.first) + ") ORDER BY cid")) {
            const std::vector<std::string> c = Split(r);
            columns.push_back({c[0], c[1], c[2] == "1", c[3] == "1", std::stoi(c[4])});
        }
        int comCol = -1, rowCol = -1, nameCol = -1;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Column& c = columns[i];
            if (c.name == t.second) comCol = static_cast<int>(i);
            else if (c.pk && c.type == "INTEGER" && rowCol < 0) rowCol = static_cast<int>(i);
            else if (nameCol < 0 && c.type == "TEXT" && c.notNull && c.noDefault && i + 1 < columns.size()) nameCol = static_cast<int>(i);
        }
        std::string prefix = t.first;
        if (prefix.compare(0, 10, "component_") == 0) prefix = prefix.substr(10);
        for (const std::string& r : sql.Rows("SELECT rowid, * FROM \"" + t.first + "\" ORDER BY rowid")) {
            const std::vector<std::string> c = Split(r);
            Leaf row;
            row.table = t.first;
            row.rowid = std::stoll(c[0]);
            row.comId = std::stoi(c[1 + comCol]);
            row.row = rowCol >= 0 ? std::stoi(c[1 + rowCol]) : 0;
            const std::string name = nameCol >= 0 ? c[1 + nameCol] : "";
            for (size_t i = 0; i < columns.size(); ++i) {
                const int col = static_cast<int>(i);
                if (col == comCol || col == rowCol || col == nameCol) continue;
                Leaf leaf = row;
                leaf.column = columns[i].name;
                leaf.stored = c[1 + i];
                // The column after the name holds the named value; the others are named by their column.
                leaf.top = nameCol >= 0 && col == nameCol + 1;
                leaf.path = prefix + (row.row ? " row " + std::to_string(row.row) : "") + (name.empty() ? "" : (row.row ? ", " : " ") + name);
                if (!leaf.top) leaf.path += (name.empty() && !row.row ? " " : ", ") + columns[i].name;
                leaf.names = {leaf.top ? name : columns[i].name};
                AddLeaves(leaf, leaf.stored, leaves);
            }
        }
    }
    return leaves;
}

// The stored text of a leaf's column with the leaf's text replaced, and no other byte changed.
inline std::string WithLeaf(const std::string& text, const std::vector<Span>& spans, size_t k, const std::string& value)
{
    if (k == spans.size()) return value;
    const Span& s = spans[k];
    const std::string raw = text.substr(s.begin, s.end - s.begin);
    std::string replaced;
    if (k + 1 == spans.size()) {
        replaced = s.escaped ? Escape(value) : value;
    } else {
        std::vector<size_t> at;
        const std::string decoded = s.escaped ? Decode(raw, &at) : raw;
        if (!s.escaped)
            for (size_t i = 0; i <= raw.size(); ++i) at.push_back(i);
        const std::string changed = WithLeaf(decoded, spans, k + 1, value);
        // Only the inner leaf's range changed: re-escape that range alone.
        const Span& in = spans[k + 1];
        const std::string middle = changed.substr(in.begin, changed.size() - decoded.size() + (in.end - in.begin));
        replaced = raw.substr(0, at[in.begin]) + (s.escaped ? Escape(middle) : middle) + raw.substr(at[in.end]);
    }
    return text.substr(0, s.begin) + replaced + text.substr(s.end);
}

inline std::string WithLeaf(const Leaf& leaf, const std::string& value) { return WithLeaf(leaf.stored, leaf.spans, 0, value); }

// Sets a leaf to a text (its column's other bytes as stored), or back to what it held.
inline bool Put(const hosttest::Sql& sql, const Leaf& leaf, const std::string& value)
{
    return sql.Set(leaf.table, leaf.column, leaf.rowid, WithLeaf(leaf, value));
}
inline bool Restore(const hosttest::Sql& sql, const Leaf& leaf) { return sql.Set(leaf.table, leaf.column, leaf.rowid, leaf.stored); }

} // namespace leafwalk
