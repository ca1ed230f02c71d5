#include "platform/steel/CProjectReport.h"
#include "platform/steel/CEngineIdentity.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CalcFamilies.h"
#include "platform/steel/FloorNames.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelSql.h"

#include <algorithm>
#include <cstdio>
#include <string>

using steelsql::Statement;

namespace {
// A component whose id and floor id are in range, read through prefix ("c.").
std::string ComponentOk(const std::string& prefix)
{
    return rowranges::RowInRange("component", prefix);
}

// The components in range, as the rows' column naming the component is
// tested against them: every one, or the component ?1 alone, which the
// tables' keys find without reading the others' rows. A row whose component
// is gone (deleted by a program with foreign keys off) belongs to nothing:
// never counted, listed by ListOrphanRows. Nor are the rows of a component
// whose id or floor id is out of range, which ListBadRows names: what the
// account leaves out, the total does not hold.
const std::string& AnyComponent()
{
    static const std::string sql = "IN (SELECT id FROM component o WHERE " + ComponentOk("o.") + ")";
    return sql;
}
const std::string& OneComponent()
{
    static const std::string sql = "= ?1 AND ?1 " + AnyComponent();
    return sql;
}

// The rows of both methods under one set of names, of the components that are
// (or are not) in the project; row_no of a graphic row is its id. Stored
// numbers are read only when they are in range (rowranges): a number column
// may hold a text or an absurd value (a diameter of 3e9), an integer one a
// fraction, a figure may be missing, a count, length or weight negative
// (summed, it would take steel off the bill). ok says whether every number of
// the row is in range, by the columns of its own table: the views count
// only those rows, and list the others (ListBadRows).
#define TV_ROW_COLUMNS "GJJB, ZJ, GS, CD, ZZ, cc, ccAmount, component_floor, floor_name, errortype, resulttype"
std::string RowsOf(const std::string& components)
{
    return "(SELECT 'result row' AS kind, com_id, row_no, " TV_ROW_COLUMNS ", " +
           rowranges::RowInRange("result_row", "") + " AS ok FROM result_row WHERE com_id " + components +
           " UNION ALL SELECT 'graphic result row', comid, id, " TV_ROW_COLUMNS ", " +
           rowranges::RowInRange("graphic_result_row", "") + " FROM graphic_result_row WHERE comid " + components + ")";
}
const std::string& AllRows()
{
    static const std::string sql = RowsOf(AnyComponent());
    return sql;
}
const std::string& OneRows()
{
    static const std::string sql = RowsOf(OneComponent());
    return sql;
}

// A view of every component's rows (comId 0) or of one's: the query make
// writes for each, the rows it reads and the test of a component's id c,
// made once.
template <class Make>
const std::string& OfOneOrAll(int comId, Make make)
{
    static const std::string sql[2] = {make(AllRows(), "(?1 = 0 OR c.id = ?1)"), make(OneRows(), "c.id = ?1")};
    return sql[comId != 0 ? 1 : 0];
}

// The rows the bill counts: every figure of the bill and each component's
// weight in it are sums over this one set, each row's weight (whole grams)
// and length (whole millimetres) times its multiplier summed exactly by
// tv_grams and tv_millimetres (ExactSums.h), so that they agree.
const std::string& BilledRows()
{
    static const std::string sql = "(SELECT r.* FROM " + AllRows() + " r WHERE r.ok)";
    return sql;
}
#define TV_GRAMS(r) "tv_grams(" r ".ZZ, " r ".ccAmount)"
#define TV_MILLIMETRES(r) "tv_millimetres(" r ".GS, " r ".CD, " r ".ccAmount)"

// Empties out, then appends one line a row of the query, as read makes it from
// the statement; comId, when given, is bound to ?1. 1, or 0 when no project is
// open or the query failed.
template <class Line, class Read>
int ReadLines(CProjectDatabase& project, const std::string& sql, std::vector<Line>& out, Read read, long long comId = -1)
{
    out.clear();
    if (!steelsql::Db(project)) return 0;
    Statement st(project, sql.c_str());
    if (!st.Ok()) return 0;
    if (comId >= 0) st.Bind(1, comId);
    while (st.Next()) {
        Line line;
        read(st, line);
        out.push_back(std::move(line));
    }
    return st.Failed() ? 0 : 1;
}
} // namespace

namespace {
// The components in range, with what a command shows of each.
std::string ComponentSelect(const char* rest)
{
    return "SELECT c.id, c.com_type, COALESCE(c.floor_id, 0), COALESCE(f.lcmc, ''), c.name, COALESCE(d.handles, '') "
           "FROM component c LEFT JOIN floor f ON f.id = c.floor_id LEFT JOIN component_drawing d ON d.com_id = c.id "
           "WHERE " + ComponentOk("c.") + rest;
}

void ReadComponentLine(const Statement& st, CProjectReport::Component& c)
{
    c.id = st.Int(0);
    c.comType = st.Int(1);
    c.floorId = st.Int(2);
    c.floorName = st.Text(3);
    c.name = st.Text(4);
    c.handles = st.Text(5);
}
} // namespace

int CProjectReport::ListComponents(CProjectDatabase& project, std::vector<Component>& out)
{
    static const std::string sql = ComponentSelect(" ORDER BY c.id");
    return ReadLines(project, sql, out, ReadComponentLine);
}

int CProjectReport::ReadComponent(CProjectDatabase& project, int comId, Component& out, int& found)
{
    found = 0;
    if (!steelsql::Db(project)) return 0;
    static const std::string sql = ComponentSelect(" AND c.id = ?1");
    Statement st(project, sql.c_str());
    st.Bind(1, comId);
    if (st.Next()) {
        ReadComponentLine(st, out);
        found = 1;
    }
    return st.Failed() ? 0 : 1;
}

int CProjectReport::BillByGradeDiameter(CProjectDatabase& project, std::vector<BillLine>& out)
{
    static const std::string sql = "SELECT COALESCE(b.GJJB, ''), b.ZJ, " TV_GRAMS("b") ", " TV_MILLIMETRES("b") ", "
                                   "COUNT(*) FROM " + BilledRows() + " b GROUP BY 1, 2 ORDER BY 1" TV_BY_CODE_POINT ", 2";
    return ReadLines(project, sql, out, [](const Statement& st, BillLine& l) {
                         l.key1 = st.Text(0);
                         l.key2.Format(L"%.10g", st.Double(1));
                         l.grams = exactsums::Column(st.Get(), 2);
                         l.millimetres = exactsums::Column(st.Get(), 3);
                         l.rows = st.Int(4);
                     });
}

int CProjectReport::BillByFamily(CProjectDatabase& project, std::vector<BillLine>& out)
{
    static const std::string sql = "SELECT c.com_type / 100, " TV_GRAMS("b") ", " TV_MILLIMETRES("b") ", COUNT(*) "
                                   "FROM " + BilledRows() + " b JOIN component c ON c.id = b.com_id GROUP BY 1 ORDER BY 1";
    return ReadLines(project, sql, out, [](const Statement& st, BillLine& l) {
                         l.key1 = FamilyName(st.Int(0) * 100);
                         l.grams = exactsums::Column(st.Get(), 1);
                         l.millimetres = exactsums::Column(st.Get(), 2);
                         l.rows = st.Int(3);
                     });
}

int CProjectReport::ComponentWeight(CProjectDatabase& project, int comId, Whole& grams)
{
    grams = 0;
    std::vector<Whole> sums;
    static const std::string sql = "SELECT " TV_GRAMS("b") " FROM " + BilledRows() + " b WHERE b.com_id = ?1";
    if (!ReadLines(project, sql, sums, [](const Statement& st, Whole& g) { g = exactsums::Column(st.Get(), 0); }, comId))
        return 0;
    if (!sums.empty()) grams = sums[0];
    return 1;
}

int CProjectReport::ListRowFloors(CProjectDatabase& project, int comId, std::vector<RowFloor>& out)
{
    // The multiplier of a row the bill counts is the one it counts; of one it
    // leaves out, as stored (ListBadRows says why).
    static const std::string sql = "SELECT COALESCE(r.floor_name, ''), r.ccAmount FROM " + OneRows() +
                                   " r ORDER BY r.kind DESC, r.row_no";
    return ReadLines(project, sql, out, [](const Statement& st, RowFloor& f) {
                         f.floorName = st.Text(0);
                         f.multiplier = st.Text(1);
                     }, comId);
}

namespace {
// One line per row of the components (AnyComponent, OneComponent) the bill
// leaves out, or with kept, per row of result type "2" that a calculation
// could not keep as stored: the first value that keeps it out (RowFault), its
// text built in SQL, shown as stored. The checks run in SQL functions, one
// call a row: the text stays short, and so does its prepared statement.
std::string BadRowsSql(const std::string& components, bool kept)
{
    std::string rows;
    for (const char* table : rowranges::kResultTables) {
        const bool graphic = std::string(table) == "graphic_result_row";
        // The rows looked at; the OFFSET keeps SQLite from copying the fault's
        // call into every place the outer query reads it.
        const std::string inner = "SELECT *, " + rowranges::RowFault(table, kept) + " AS fault FROM " + table + " WHERE " +
                                  (graphic ? "comid " : "com_id ") + components + " AND " +
                                  (kept ? "COALESCE(CAST(resulttype AS TEXT), '') = '2'"
                                        : "NOT " + rowranges::RowInRange(table, "")) +
                                  " LIMIT -1 OFFSET 0";
        rows += std::string(rows.empty() ? "" : " UNION ALL ") + "SELECT " +
                (graphic ? "'graphic result row' AS kind, comid AS com_id, id AS row_no, "
                         : "'result row' AS kind, com_id, row_no, ") +
                rowranges::FaultText(table, "fault") + " AS fault FROM (" + inner + ")" + (kept ? " WHERE fault <> 0" : "");
    }
    return "SELECT 'component ' || r.com_id || ', ' || r.kind || ' ' || quote(r.row_no) || ': ' || r.fault FROM (" + rows +
           ") r ORDER BY r.com_id, r.kind DESC, r.row_no";
}
} // namespace

namespace {
// One line per row of component ?1 whose result type is out of its form
// (rowranges::kResultTypeInForm), the type shown as stored.
std::string BadResultTypesSql()
{
    std::string rows;
    for (const char* table : rowranges::kResultTables) {
        const bool graphic = std::string(table) == "graphic_result_row";
        rows += std::string(rows.empty() ? "" : " UNION ALL ") + "SELECT " +
                (graphic ? "comid AS com_id, 'graphic result row' AS kind, id AS row_no"
                         : "com_id, 'result row' AS kind, row_no") +
                ", resulttype FROM " + table + " WHERE " + (graphic ? "comid" : "com_id") + " = ?1 AND NOT " +
                rowranges::kResultTypeInForm;
    }
    return "SELECT 'component ' || r.com_id || ', ' || r.kind || ' ' || quote(r.row_no) || ': resulttype = ' || "
           "quote(r.resulttype) || ' is not a result type (\"0\" or \"1\" calculated, \"2\" kept)' FROM (" +
           rows + ") r ORDER BY r.kind DESC, r.row_no";
}
} // namespace

int CProjectReport::ListBadKeptRows(CProjectDatabase& project, long long comId, std::vector<CString>& out)
{
    auto read = [](const Statement& st, CString& line) { line = st.Text(0); };
    // A row whose type is none of the engine's would be taken for a
    // calculation's and dropped by the next one, a row meant to be kept lost unseen.
    static const std::string types = BadResultTypesSql();
    if (!ReadLines(project, types, out, read, comId)) return 0;
    if (!out.empty()) return 1;
    // A number out of range is kept as stored, and the bill names it; a text
    // would be read into a number column by its leading digits, a fraction
    // into a whole one cut, and a figure missing is no row the bill can count.
    static const std::string sql = BadRowsSql(OneComponent(), true);
    return ReadLines(project, sql, out, read, comId);
}

int CProjectReport::ListBadRows(CProjectDatabase& project, std::vector<CString>& out, int resultRows, long long comId)
{
    // Texts built in SQL: the values are shown as stored, never converted.
    auto read = [](const Statement& st, CString& line) { line = st.Text(0); };
    static const std::string components = "SELECT 'component ' || c.id || ': its id or floor id is out of range' "
                                          "FROM component c WHERE NOT " + ComponentOk("c.") +
                                          " AND (?1 = 0 OR c.id = ?1) ORDER BY c.id";
    if (!ReadLines(project, components, out, read, comId))
        return 0;
    if (!resultRows)
        return 1;
    // Each text built when first asked for: a command reads one of them.
    auto sql = [](bool one) -> const std::string& {
        if (one) {
            static const std::string ofOne = BadRowsSql(OneComponent(), false);
            return ofOne;
        }
        static const std::string ofAny = BadRowsSql(AnyComponent(), false);
        return ofAny;
    };
    std::vector<CString> rows;
    if (!ReadLines(project, sql(comId != 0), rows, read, comId))
        return 0;
    out.insert(out.end(), rows.begin(), rows.end());
    return 1;
}

int CProjectReport::CountErrorRows(CProjectDatabase& project, int& leftOut, int& kept)
{
    leftOut = kept = 0;
    struct Counts {
        int leftOut = 0, kept = 0;
    };
    std::vector<Counts> counts;
    static const std::string sql = "SELECT COALESCE(SUM(NOT r.ok), 0), COALESCE(SUM(r.ok), 0) FROM " + AllRows() + " r WHERE CAST(r.errortype AS TEXT) = '1'";
    if (!ReadLines(project, sql, counts, [](const Statement& st, Counts& c) {
                       c.leftOut = st.Int(0);
                       c.kept = st.Int(1);
                   }))
        return 0;
    if (!counts.empty()) {
        leftOut = counts[0].leftOut;
        kept = counts[0].kept;
    }
    return 1;
}

int CProjectReport::ListOrphanRows(CProjectDatabase& project, std::vector<CString>& out)
{
    static const std::string sql =
        "SELECT 'component ' || r.com_id || ' (not in the project): ' || count(*) || ' ' || r.kind || "
        "CASE count(*) WHEN 1 THEN '' ELSE 's' END FROM " + RowsOf("NOT IN (SELECT id FROM component)") + " r "
        "GROUP BY r.com_id, r.kind ORDER BY r.com_id, r.kind DESC";
    return ReadLines(project, sql, out, [](const Statement& st, CString& line) { line = st.Text(0); });
}

namespace {

// A group of a component's rows with one floor and multiplier, what the save
// recorded of them, and the floors of today.
struct RowFloors {
    int comId = 0;
    int comType = 0;
    int floorId = 0;            // the component's floor today
    CString floorName;          // its name today
    bool ccRead = false;        // the rows' floor (cc)
    int cc = 0;
    CString ccName;             // its name today
    bool amountRead = false;    // the rows' multiplier (ccAmount)
    double amount = 0;
    bool componentFloorRead = false; // the component's floor when they were calculated
    int componentFloor = 0;
    bool nameRead = false;      // the name of floor cc then
    CString name;
};

bool IsColumn(const RowFloors& g)
{
    return calcfamilies::FamilyOf(g.comType, 0) == calcfamilies::kColumn;
}

// Two names stand for the same storeys, or neither for any.
bool SameStoreys(const CString& a, const CString& b)
{
    int loA = 0, hiA = 0, loB = 0, hiB = 0;
    const bool readA = floornames::Read(a, loA, hiA) == floornames::kStoreys;
    const bool readB = floornames::Read(b, loB, hiB) == floornames::kStoreys;
    return readA == readB && loA == loB && hiA == hiB;
}

// What the rows were calculated for: "floor 2~3" by the name their floor had
// then, else by its id, "floor id 2 as 2 storeys".
CString CalculatedFor(const RowFloors& g)
{
    if (!g.ccRead) return L"no floor";
    const int storeys = floornames::Storeys(g.name);
    if (g.nameRead && (IsColumn(g) || (g.amountRead && storeys > 0 && storeys == g.amount)))
        return L"floor " + g.name;
    CString text;
    text.Format(L"floor id %d", g.cc);
    if (IsColumn(g)) return text;
    CString counted = L" without a multiplier";
    if (g.amountRead) counted.Format(g.amount == 1 ? L" as %g storey" : L" as %g storeys", g.amount);
    return text + counted;
}

// Why the rows are not what a calculation of today gives, or "". The rows of
// a component take its floor and the storeys of that floor's name. A
// column's rows count one storey each, on the floors of their storeys: their
// floors must stand for the storeys they stood for, and the column's own floor
// must still read. A floor that does not read or overlaps another refuses
// what stands on it: rows on it are named with why.
CString StaleReason(const RowFloors& g)
{
    const bool column = IsColumn(g);
    const CString calculated = L"calculated for " + CalculatedFor(g) + L", ";
    const CString again = L": calculate it again";
    const CString problem = floornames::Problem(g.floorId);
    if (!problem.IsEmpty()) return column ? problem : calculated + problem;
    if ((g.componentFloorRead && g.componentFloor != g.floorId) || (!column && (!g.ccRead || g.cc != g.floorId)))
        return column ? L"moved to floor " + g.floorName + L" since it was calculated" + again
                      : calculated + L"the component is now on floor " + g.floorName + again;
    if (!column)
        return g.amountRead && g.amount == floornames::Storeys(g.floorName)
                   ? CString()
                   : calculated + L"the floor is now " + g.floorName + again;
    if (!g.amountRead || g.amount != 1) {
        CString text;
        text.Format(L"its rows count %g storeys each, a column's one storey", g.amountRead ? g.amount : 0.0);
        return text + again;
    }
    // A storey row tied to no floor, or to one whose name then is not known,
    // may stand on any floor of today: only a calculation places it.
    if (!g.ccRead) return L"its rows are tied to no floor" + again;
    if (const CString onFloor = floornames::Problem(g.cc); !onFloor.IsEmpty()) return calculated + onFloor;
    if (!g.nameRead) return calculated + L"the name it had then was not kept" + again;
    return SameStoreys(g.name, g.ccName) ? CString() : calculated + L"the floor is now " + g.ccName + again;
}

} // namespace

int CProjectReport::ListStaleRows(CProjectDatabase& project, std::vector<CString>& out, int comId,
                                  std::vector<int>* staleIds)
{
    out.clear();
    if (staleIds) staleIds->clear();
    if (!steelsql::Db(project)) return 0;
    // Rows of result type "2" are kept over every calculation: no calculation
    // made them, none would change them.
#define TV_INT_OK(x) "typeof(" x ") = 'integer' AND " x " BETWEEN -2147483648 AND 2147483647"
    const std::string& sql = OfOneOrAll(comId, [](const std::string& rowsOf, const char* isC) {
        return "SELECT c.id, c.com_type, COALESCE(c.floor_id, 0), COALESCE(f.lcmc, ''), "
               TV_INT_OK("r.cc") ", r.cc, COALESCE(g.lcmc, ''), r.ccAmount IS NOT NULL, "
               "r.ccAmount, " TV_INT_OK("r.component_floor") ", r.component_floor, r.floor_name IS NOT NULL, "
               "COALESCE(r.floor_name, '') FROM " + rowsOf + " r JOIN component c ON c.id = r.com_id "
               "LEFT JOIN floor f ON f.id = COALESCE(c.floor_id, 0) LEFT JOIN floor g ON g.id = r.cc "
               "WHERE r.ok AND " + ComponentOk("c.") + " AND COALESCE(CAST(r.resulttype AS TEXT), '') <> '2' "
               "AND " + isC + " GROUP BY 1, 5, 6, 8, 9, 10, 11, 12, 13 ORDER BY 1, count(*) DESC";
    });
#undef TV_INT_OK
    Statement st(project, sql.c_str());
    st.Bind(1, comId);
    if (!st.Ok()) return 0;
    int last = 0;
    while (st.Next()) {
        RowFloors g;
        g.comId = st.Int(0);
        // One line a component: its largest group of stale rows.
        if (g.comId == last) continue;
        g.comType = st.Int(1);
        g.floorId = st.Int(2);
        g.floorName = st.Text(3);
        g.ccRead = st.Int(4) != 0;
        g.cc = g.ccRead ? st.Int(5) : 0;
        g.ccName = st.Text(6);
        g.amountRead = st.Int(7) != 0;
        g.amount = g.amountRead ? st.Double(8) : 0;
        g.componentFloorRead = st.Int(9) != 0;
        g.componentFloor = g.componentFloorRead ? st.Int(10) : 0;
        g.nameRead = st.Int(11) != 0;
        g.name = st.Text(12);
        const CString reason = StaleReason(g);
        if (reason.IsEmpty()) continue;
        out.push_back(reason);
        if (staleIds) staleIds->push_back(g.comId);
        last = g.comId;
    }
    return st.Failed() ? 0 : 1;
}

int CProjectReport::ListCalcStates(CProjectDatabase& project, std::vector<CalcState>& out, int comId, bool asSaved)
{
    out.clear();
    if (!steelsql::Db(project)) return 0;
    const std::string& sql = OfOneOrAll(comId, [](const std::string& rowsOf, const char* isC) {
        return "SELECT c.id, c.com_type, d.com_id IS NOT NULL, COALESCE(s.state, ''), COALESCE(s.reason, ''), "
               "NOT " + ComponentOk("c.") + ", COALESCE(w.grams, 0), COALESCE(w.bad, 0), s.inputs, "
               "s.com_id IS NOT NULL AND s.engine IS NOT ?2, s.com_id IS NOT NULL, s.rows_print, COALESCE(s.unread, '') "
               "FROM component c LEFT JOIN component_drawing d ON d.com_id = c.id "
               "LEFT JOIN component_calc s ON s.com_id = c.id "
               "LEFT JOIN (SELECT r.com_id, tv_grams(CASE WHEN r.ok THEN r.ZZ END, r.ccAmount) AS grams, "
               "SUM(NOT r.ok) AS bad FROM " + rowsOf + " r GROUP BY r.com_id) w ON w.com_id = c.id "
               "WHERE " + isC + " ORDER BY c.id";
    });
    Statement st(project, sql.c_str());
    st.Bind(1, comId);
    st.Bind(2, std::string(CEngineIdentity::Get()));
    if (!st.Ok()) return 0;
    std::vector<std::pair<long long, std::string>> rowsPrints;   // by id, as saved
    while (st.Next()) {
        CalcState c;
        c.id = st.Int(0);
        c.comType = st.Int(1);
        c.drawn = st.Int(2) != 0;
        c.state = st.Text(3);
        c.reason = st.Text(4);
        c.outOfRange = st.Int(5) != 0;
        c.grams = exactsums::Column(st.Get(), 6);
        c.badRows = st.Int(7);
        // Right after the save the prints are today's: a whole project's
        // copies of them were the largest part of calc's memory.
        if (sqlite3_column_type(st.Get(), 8) == SQLITE_NULL)
            c.noInputs = true;
        else if (!asSaved)
            c.inputs = steelsql::ColumnUtf8(st.Get(), 8);
        c.otherEngine = st.Int(9) != 0;
        c.rowsChanged = !asSaved && st.Int(10) != 0;   // compared below: no print vouches for nothing
        if (!asSaved && !st.IsNull(11))
            rowsPrints.emplace_back(c.id, steelsql::ColumnUtf8(st.Get(), 11));
        c.unread = st.Text(12);
        out.push_back(std::move(c));
    }
    if (st.Failed()) return 0;
    if (asSaved) return 1;
    // Today's rows against the print their calculation saved.
    std::vector<std::pair<long long, std::string>> today;
    if (comId) {
        today.emplace_back(comId, std::string());
        if (!CInputFingerprint::ComputeRows(project, comId, today.back().second)) return 0;
    } else if (!CInputFingerprint::ComputeAllRows(project, today)) {
        return 0;
    }
    auto now = today.begin();
    auto saved = rowsPrints.begin();
    for (CalcState& c : out) {
        while (saved != rowsPrints.end() && saved->first < c.id) ++saved;
        while (now != today.end() && now->first < c.id) ++now;
        if (saved != rowsPrints.end() && saved->first == c.id && now != today.end() && now->first == c.id)
            c.rowsChanged = saved->second != now->second;
    }
    return 1;
}

bool CProjectReport::FigureCounts(const Figure& f, double value)
{
    return rowranges::Holds({f.least, kLargestFigure, false, true}, value);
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
