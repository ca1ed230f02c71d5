#pragma once
// Every value a project holds for its components, found from the data itself:
// each table that refers to the component table (but those a calculation
// writes), each column of each row, and inside every value that holds a data
// set's XML (at the start or after a head such as "20001|"), each element's
// text and each attribute at any depth, escaped data sets in a cell included.
// A table or container added later is walked without a word here.
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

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
    std::vector<Span> spans;   // spans[k] lies in within[k]: the stored text for 0, else the decoded text of spans[k-1]
    std::vector<std::string> within;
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
        // As character references: XML folds a line end or tab written as it is.
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
    return out;
}

// A text that holds a data set's XML (at its start or after a head such as
// "20001|"), read by pugixml with the options the project's data sets are
// read with. Parsed in place, so that each value read points at its own
// bytes: a leaf is written back over its range alone.
class Xml
{
public:
    explicit Xml(const std::string& text) : m_text(text)
    {
        for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
            if (at + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 1]))) continue;
            m_start = at;
            // The text's own terminator goes with it: pugixml ends the last value there.
            m_buffer.assign(text.c_str() + at, text.size() - at + 1);
            const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment) & ~pugi::parse_eol;
            if (!m_doc.load_buffer_inplace(&m_buffer[0], m_buffer.size(), options, pugi::encoding_utf8)) break;
            // One element and nothing else but comments and declarations: else a plain value.
            for (const pugi::xml_node n : m_doc.children()) {
                const pugi::xml_node_type type = n.type();
                if (type == pugi::node_element && !m_root) {
                    m_root = n;
                } else if (type != pugi::node_comment && type != pugi::node_pi && type != pugi::node_declaration) {
                    Reject();
                    return;
                }
            }
            if (!m_root || Holds(m_root, pugi::node_cdata) || Holds(m_root, pugi::node_doctype)) Reject();
            return;
        }
        m_start = std::string::npos;
    }

    // The element, null where the text holds no data set's XML (then it is a plain value).
    pugi::xml_node Root() const { return m_root; }
    // Where the XML begins: the text before it is its head.
    size_t Start() const { return m_start; }

    // The range of an attribute's value in the text.
    Span Of(const pugi::xml_attribute& a) const
    {
        const size_t begin = At(a.value());
        return {begin, m_text.find(m_text[begin - 1], begin), true};
    }
    // The range of an element's text; false for one with elements inside or none ("<Field/>").
    bool TextOf(const pugi::xml_node& e, Span& span) const
    {
        if (e.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_element; })) return false;
        if (const pugi::xml_node text = e.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_pcdata; })) {
            const size_t begin = At(text.value());
            span = {begin, m_text.find('<', begin), true};
            return true;
        }
        // An empty text lies where its start tag ends.
        size_t tag = m_start + static_cast<size_t>(e.offset_debug());
        if (e.last_attribute()) tag = Of(e.last_attribute()).end;
        tag = m_text.find('>', tag);
        if (m_text[tag - 1] == '/') return false;
        span = {tag + 1, tag + 1, true};
        return true;
    }

private:
    void Reject()
    {
        m_root = {};
        m_start = std::string::npos;
    }
    static bool Holds(const pugi::xml_node& e, pugi::xml_node_type type)
    {
        for (const pugi::xml_node c : e.children())
            if (c.type() == type || Holds(c, type)) return true;
        return false;
    }
    size_t At(const char* value) const { return m_start + static_cast<size_t>(value - m_buffer.data()); }

    const std::string& m_text;
    std::string m_buffer;
    pugi::xml_document m_doc;
    pugi::xml_node m_root;
    size_t m_start = std::string::npos;
};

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
inline void AddElementLeaves(const Leaf& at, const pugi::xml_node& e, const Xml& xml, const std::string& text,
                             const std::string& path, const std::string& rowName, std::vector<Leaf>& out)
{
    auto add = [&](const Span& span, const std::string& value, const std::string& where, std::vector<std::string> names,
                   bool naming = false) {
        Leaf leaf = at;
        leaf.top = false;
        leaf.naming = naming;
        leaf.path = where;
        leaf.names = std::move(names);
        leaf.spans.push_back(span);
        leaf.within.push_back(text);
        AddLeaves(leaf, value, out);
    };
    const std::string name = e.attribute("name").value();
    for (const pugi::xml_attribute a : e.attributes()) add(xml.Of(a), a.value(), path + " [" + a.name() + "]", {a.name()});
    Span span{};
    if (xml.TextOf(e, span)) {
        std::vector<std::string> names = {name.empty() ? e.name() : name};
        if (!rowName.empty()) names.push_back(rowName);
        add(span, e.child_value(), path, names, !rowName.empty() && EndsInName(name));
    }
    auto nameOf = [&xml](const pugi::xml_node& row) {
        std::string named;
        Span unused{};
        for (const pugi::xml_node c : row.children())
            if (xml.TextOf(c, unused) && EndsInName(c.attribute("name").value())) named = c.child_value();
        return named;
    };
    const std::string rowNamed = std::strcmp(e.name(), "Row") == 0 ? nameOf(e) : "";
    std::map<std::string, int> seen, count;
    for (const pugi::xml_node c : e.children())
        if (c.type() == pugi::node_element) ++count[c.name()];
    for (const pugi::xml_node c : e.children()) {
        if (c.type() != pugi::node_element) continue;
        const std::string tag = c.name();
        const int n = ++seen[tag];
        std::string where = path;
        if (tag == "Row") {
            where += (where.empty() ? "row " : " row ") + std::to_string(n);
            if (!nameOf(c).empty()) where += " (" + nameOf(c) + ")";
        } else {
            const std::string col = tag == "Col" ? c.attribute("name").value() : "";
            where += (where.empty() ? "" : ", ") + (!col.empty() ? col : tag + (count[tag] > 1 ? " " + std::to_string(n) : ""));
        }
        AddElementLeaves(at, c, xml, text, where, rowNamed, out);
    }
}

inline void AddLeaves(const Leaf& at, const std::string& text, std::vector<Leaf>& out)
{
    const Xml xml(text);
    if (!xml.Root()) {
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
    if (xml.Start() > 0) {
        Leaf head = at;
        head.top = false;
        head.path += " (head)";
        head.spans.push_back({0, xml.Start(), false});
        head.within.push_back(text);
        head.value = text.substr(0, xml.Start());
        out.push_back(std::move(head));
    }
    // A data set at the root is the value's own table: its rows follow the value's name.
    const pugi::xml_node root = xml.Root();
    AddElementLeaves(at, root, xml, text, std::strcmp(root.name(), "DataSet") == 0 ? at.path : at.path + ", " + root.name(), "",
                     out);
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

// The texts that hold a leaf set to a value, from the value itself out to
// its column's stored text: each range holds the escaped text of the one
// inside it; the bytes around the outermost range are as stored.
inline std::vector<std::string> Holding(const Leaf& leaf, const std::string& value)
{
    std::vector<std::string> texts = {value};
    for (size_t k = leaf.spans.size(); k-- > 0;) {
        const Span& s = leaf.spans[k];
        const std::string& in = leaf.within[k];
        const std::string& text = texts.back();
        texts.push_back(in.substr(0, s.begin) + (s.escaped ? Escape(text) : text) + in.substr(s.end));
    }
    return texts;
}
inline std::string WithLeaf(const Leaf& leaf, const std::string& value) { return Holding(leaf, value).back(); }

// Sets a leaf to a text (its column's other bytes as stored), or back to what it held.
inline bool Put(const hosttest::Sql& sql, const Leaf& leaf, const std::string& value)
{
    return sql.Set(leaf.table, leaf.column, leaf.rowid, WithLeaf(leaf, value));
}
inline bool Restore(const hosttest::Sql& sql, const Leaf& leaf) { return sql.Set(leaf.table, leaf.column, leaf.rowid, leaf.stored); }

} // namespace leafwalk
