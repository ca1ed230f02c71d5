#pragma once
// The parts of a bar text as the notations write them, for the walks: bars
// joined by "+" into rows joined by "/", each bar [N|G][count]grade diameter
// and then what its item reads after it: a spacing after "@" or "-" (a second
// one after "*" or "/"), a secondary beam's width after "#", legs in
// parentheses ("(2)", "(4-1)"). A row of bars may end in the count of each of
// its rows after a blank ("6C25 2/4", "4C25+2C22 4/2"), which take every bar
// written, each row at least one.
// Blanks around the separators and at the ends are allowed, as the readers
// allow them. Grade letters are upper case, as written in drawings.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace bartext {

struct Range {
    size_t begin, end; // begin == end: the place of a part the text leaves out (a count)
};

struct Bar {
    Range whole{0, 0};
    Range count{0, 0};
    char grade = 0;
    Range diameter{0, 0};
    std::vector<Range> spacings; // after "@", "-", "*" or "/"
    std::vector<Range> widths;   // after "#"
    std::vector<Range> legs;     // the first number in parentheses
};

struct Row {
    std::vector<Bar> bars;           // its "+" parts
    std::vector<Range> rowCounts;    // after a blank: "2/4"
};

class Parts
{
public:
    // Takes a text apart; Read() says whether the grammar reads all of it.
    explicit Parts(const std::string& text) : m_t(text) { m_read = ReadRows(); }

    bool Read() const { return m_read; }
    const std::vector<Row>& Rows() const { return m_rows; }

private:
    bool Digit(size_t i) const { return i < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[i])); }
    bool Grade(size_t i) const { return i < m_t.size() && m_t[i] >= 'A' && m_t[i] <= 'G'; }
    bool At(char c) const { return m_i < m_t.size() && m_t[m_i] == c; }
    void Blanks()
    {
        while (m_i < m_t.size() && std::isspace(static_cast<unsigned char>(m_t[m_i]))) ++m_i;
    }
    bool Number(Range& r)
    {
        r.begin = m_i;
        while (Digit(m_i)) ++m_i;
        r.end = m_i;
        return r.end > r.begin;
    }
    // After separator c (blanks around it allowed): a number, or nothing read.
    bool NumberAfter(char c, Range& r)
    {
        const size_t from = m_i;
        Blanks();
        if (At(c)) {
            ++m_i;
            Blanks();
            if (Number(r)) return true;
        }
        m_i = from;
        return false;
    }
    bool Legs(Bar& bar)
    {
        const size_t from = m_i;
        Blanks();
        Range n{0, 0}, minus{0, 0};
        if (At('(')) {
            ++m_i;
            if (Number(n) && (!At('-') || (++m_i, Number(minus))) && At(')')) {
                ++m_i;
                bar.legs.push_back(n);
                return true;
            }
        }
        m_i = from;
        return false;
    }

    bool ReadBar(Bar& bar)
    {
        bar.whole.begin = m_i;
        // A mark "N" or "G" before a bar: a letter followed by a count and a grade.
        if (m_i < m_t.size() && (m_t[m_i] == 'N' || m_t[m_i] == 'G')) {
            size_t j = m_i + 1;
            while (Digit(j)) ++j;
            if (Grade(j) && (j > m_i + 1 || Grade(m_i + 1))) ++m_i;
        }
        Number(bar.count);
        if (!Grade(m_i)) return false;
        bar.grade = m_t[m_i++];
        if (!Number(bar.diameter)) return false;
        if (At('.') && Digit(m_i + 1)) {
            ++m_i;
            Range decimals{0, 0};
            Number(decimals);
            bar.diameter.end = decimals.end;
        }
        Range r{0, 0};
        for (;;) {
            if (Legs(bar)) continue;
            if (bar.spacings.empty() && (NumberAfter('@', r) || NumberAfter('-', r))) {
                bar.spacings.push_back(r);
                continue;
            }
            if (!bar.spacings.empty() && NumberAfter('*', r)) {
                bar.spacings.push_back(r);
                continue;
            }
            // "/" after a spacing is a second spacing unless a bar follows (a row).
            if (!bar.spacings.empty()) {
                const size_t from = m_i;
                if (NumberAfter('/', r) && !Grade(m_i)) {
                    bar.spacings.push_back(r);
                    continue;
                }
                m_i = from;
            }
            if (NumberAfter('#', r)) {
                bar.widths.push_back(r);
                continue;
            }
            break;
        }
        bar.whole.end = m_i;
        return true;
    }

    long long Value(const Range& r) const { return r.end > r.begin ? std::stoll(m_t.substr(r.begin, r.end - r.begin)) : 1; }
    // Row counts take every bar written, each row at least one.
    bool AddUp(const Row& row) const
    {
        long long bars = 0, rows = 0;
        for (const Bar& b : row.bars) bars += Value(b.count);
        for (const Range& r : row.rowCounts) {
            if (Value(r) < 1) return false;
            rows += Value(r);
        }
        return bars == rows;
    }

    bool ReadRows()
    {
        Blanks();
        for (;;) {
            Row row;
            for (;;) {
                Bar bar;
                if (!ReadBar(bar)) return false;
                row.bars.push_back(bar);
                const size_t from = m_i;
                Blanks();
                if (At('+')) {
                    ++m_i;
                    Blanks();
                    continue;
                }
                // Row counts follow the bars after a blank.
                Range n{0, 0};
                if (m_i > from && Number(n)) {
                    row.rowCounts.push_back(n);
                    while (NumberAfter('/', n)) row.rowCounts.push_back(n);
                    Blanks();
                    if (!AddUp(row)) return false;
                }
                break;
            }
            m_rows.push_back(row);
            if (!At('/')) break;
            ++m_i;
            Blanks();
        }
        Blanks();
        return m_i == m_t.size();
    }

    const std::string& m_t;
    size_t m_i = 0;
    std::vector<Row> m_rows;
    bool m_read = false;
};

// Whether a text is one of the notations' texts.
inline bool IsBarText(const std::string& text)
{
    return Parts(text).Read();
}

// One change of one part: the text it gives, what was changed, the part as
// a line that names it unread would quote it (its new value; a part dropped:
// the part the text held), and whether it makes a spacing larger.
struct Change {
    std::string text;
    std::string name;
    std::string part;
    bool dropped = false;
    bool looser = false;
};

// Each part of a text changed, one at a time, to another value its notation
// allows: the count doubled (2 where the text has none), the diameter to the
// next one the unit weights list for its grade (diameters: grade to its
// listed diameters, ascending), each spacing and width doubled, legs 2 and
// 4 swapped (any other number to 2), one bar moved between the first two row
// counts, each "+" part dropped (where its row has others) or doubled. None
// for a text the grammar does not read.
inline std::vector<Change> Changes(const std::string& text, const std::map<char, std::vector<std::string>>& diameters)
{
    const Parts parts(text);
    if (!parts.Read()) return {};
    std::vector<Change> changes;
    auto put = [&](const Range& r, const std::string& by, const std::string& name, const std::string& part) {
        changes.push_back({text.substr(0, r.begin) + by + text.substr(r.end), name, part});
    };
    auto number = [&](const Range& r) { return std::stoll(text.substr(r.begin, r.end - r.begin)); };
    auto twice = [&](const Range& r, const std::string& what) {
        const std::string by = std::to_string(2 * number(r));
        put(r, by, what + " x2", by);
    };
    for (const Row& row : parts.Rows()) {
        for (size_t k = 0; k < row.bars.size(); ++k) {
            const Bar& bar = row.bars[k];
            if (bar.count.end > bar.count.begin)
                twice(bar.count, "count");
            else
                put(bar.count, "2", "count added", "2");
            const std::string d = text.substr(bar.diameter.begin, bar.diameter.end - bar.diameter.begin);
            const auto listed = diameters.find(bar.grade);
            if (listed != diameters.end()) {
                const std::vector<std::string>& all = listed->second;
                const auto larger = std::find_if(all.begin(), all.end(), [&d](const std::string& x) { return std::stod(x) > std::stod(d); });
                const auto smaller = std::find_if(all.rbegin(), all.rend(), [&d](const std::string& x) { return std::stod(x) < std::stod(d); });
                if (larger != all.end()) put(bar.diameter, *larger, "diameter " + *larger, *larger);
                else if (smaller != all.rend()) put(bar.diameter, *smaller, "diameter " + *smaller, *smaller);
            }
            for (const Range& s : bar.spacings) {
                twice(s, "spacing");
                changes.back().looser = true;
            }
            for (const Range& w : bar.widths) twice(w, "width");
            for (const Range& l : bar.legs) {
                const long long n = number(l);
                const std::string by = n == 2 ? "4" : "2";
                put(l, by, "legs " + by, by);
            }
            const std::string one = text.substr(bar.whole.begin, bar.whole.end - bar.whole.begin);
            if (row.bars.size() > 1) {
                // With the "+" that joins it to its neighbour.
                const Range dropped = k == 0 ? Range{bar.whole.begin, row.bars[1].whole.begin}
                                             : Range{row.bars[k - 1].whole.end, bar.whole.end};
                put(dropped, "", "+ part dropped", one);
                changes.back().dropped = true;
            }
            put({bar.whole.end, bar.whole.end}, "+" + one, "+ part doubled", one);
        }
        if (row.rowCounts.size() > 1) {
            const long long a = number(row.rowCounts[0]), b = number(row.rowCounts[1]);
            const long long move = b > 1 ? 1 : -1;
            if (a + move >= 1) {
                const Range both{row.rowCounts[0].begin, row.rowCounts[1].end};
                const std::string between = text.substr(row.rowCounts[0].end, row.rowCounts[1].begin - row.rowCounts[0].end);
                const std::string by = std::to_string(a + move) + between + std::to_string(b - move);
                put(both, by, "row counts", by);
            }
        }
    }
    return changes;
}

} // namespace bartext
