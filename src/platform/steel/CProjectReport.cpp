#include "platform/steel/CProjectReport.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

using steelsql::Statement;

namespace {
// One weight expression for both bills, so they always add up to the same total.
#define TV_ROW_FLOORS "(CASE WHEN r.ccAmount > 0 THEN r.ccAmount ELSE 1 END)"
#define TV_ROW_WEIGHT "COALESCE(r.ZZ, 0) * " TV_ROW_FLOORS
#define TV_ROW_LENGTH "COALESCE(r.CD, 0) * COALESCE(r.GS, 0) / 1000.0 * " TV_ROW_FLOORS

// Empties out, then appends one line a row of the query, as read makes it from
// the statement. 1, or 0 when no project is open or the query failed.
template <class Line, class Read>
int ReadLines(const char* sql, std::vector<Line>& out, Read read)
{
    out.clear();
    if (!steelsql::Db()) return 0;
    Statement st(steelsql::Project(), sql);
    if (!st.Ok()) return 0;
    while (st.Next()) {
        Line line;
        read(st, line);
        out.push_back(std::move(line));
    }
    return st.Failed() ? 0 : 1;
}
} // namespace

int CProjectReport::ListComponents(std::vector<Component>& out)
{
    return ReadLines("SELECT c.id, c.com_type, COALESCE(c.floor_id, 0), COALESCE(f.lcmc, ''), c.name "
                     "FROM component c LEFT JOIN floor f ON f.id = c.floor_id ORDER BY c.id",
                     out, [](const Statement& st, Component& c) {
                         c.id = st.Int(0);
                         c.comType = st.Int(1);
                         c.floorId = st.Int(2);
                         c.floorName = st.Text(3);
                         c.name = st.Text(4);
                     });
}

int CProjectReport::BillByGradeDiameter(std::vector<BillLine>& out)
{
    return ReadLines("SELECT COALESCE(r.GJJB, ''), COALESCE(r.ZJ, 0), SUM(" TV_ROW_WEIGHT "), SUM(" TV_ROW_LENGTH
                     "), COUNT(*) FROM result_row r GROUP BY 1, 2 ORDER BY 1, 2",
                     out, [](const Statement& st, BillLine& l) {
                         l.key1 = st.Text(0);
                         double d = st.Double(1);
                         l.key2.Format(d == static_cast<int>(d) ? L"%.0f" : L"%g", d);
                         l.weight = st.Double(2);
                         l.length = st.Double(3);
                         l.rows = st.Int(4);
                     });
}

int CProjectReport::BillByFamily(std::vector<BillLine>& out)
{
    return ReadLines("SELECT c.com_type / 100, SUM(" TV_ROW_WEIGHT "), SUM(" TV_ROW_LENGTH "), COUNT(*) "
                     "FROM result_row r JOIN component c ON c.id = r.com_id GROUP BY 1 ORDER BY 1",
                     out, [](const Statement& st, BillLine& l) {
                         l.key1 = FamilyName(st.Int(0) * 100);
                         l.weight = st.Double(1);
                         l.length = st.Double(2);
                         l.rows = st.Int(3);
                     });
}

CString CProjectReport::FamilyName(int comType)
{
    static const wchar_t* const names[] = {
        L"other", L"beams", L"columns", L"walls", L"slabs", L"foundations", L"stairs",
        L"ancillary members", L"opening reinforcement", L"line members",
    };
    int family = comType / 100;
    if (family < 0 || family > 9) family = 0;
    return names[family];
}
