#include "platform/steel/SteelComponents.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include "platform/mfc/Blanks.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace steelcom {

using steelsql::Project;
using steelsql::Statement;

namespace {
// The columns both row sources start with: parmname, parmvalue, caption,
// datatype, parmtype, exp, invalid_msg. where: the project-wide row it is
// (a setting's), empty for a component's own.
AttrRow ReadAttrRow(const Statement& s, const std::wstring& where = std::wstring())
{
    AttrRow r;
    // A name is read without the blanks at its ends, as create stores it:
    // another program's "stcj " is the parameter stcj, never one no rule reads.
    r.name = CString(blanks::Trimmed(s.Text(0).str()));
    r.value = s.Text(1);
    r.caption = s.Text(2);
    // A whole number that does not read is kept with the row (where: the
    // project-wide row that holds it, empty for a component's own).
    s.KeptWhole(3, L"datatype", where, r.unread, r.dataType);
    s.KeptWhole(4, L"parmtype", where, r.unread, r.parmType);
    r.place = CString(where);
    r.exp = s.Text(5);
    r.invalidMsg = s.Text(6);
    return r;
}

// The rebar settings a family's components start from (every family's, then
// the family's own, overlaid by name), with where each name stands. Settings
// change only with the project's generation, and every component of a family
// reads the same ones, so they are read once per family and generation.
struct FamilySettings
{
    std::vector<AttrRow> rows;
    std::unordered_map<std::wstring, size_t> where;
    CString nulProblem;   // the first of the rows holding a NUL character (FindNulText)
};

// FindNulText's words for a NUL in the column of a table's row (what names it,
// whole: a NUL there is shown as every other control character is).
CString NulProblem(const CString& table, const CString& column, const CString& row)
{
    return L"the value of " + table + L"." + column + L" (" + row + L") holds a NUL character";
}

// The first of the settings that holds a NUL character, in FindNulText's words.
CString FindNulSetting(const std::vector<AttrRow>& rows)
{
    for (const AttrRow& r : rows) {
        const std::pair<const CString*, const wchar_t*> texts[] = {
            {&r.name, L"parmname"}, {&r.value, L"parmvalue"}, {&r.caption, L"caption"},
            {&r.exp, L"exp"},       {&r.invalidMsg, L"invalid_msg"},
        };
        for (const auto& t : texts)
            if (t.first->str().find(L'\0') != std::wstring::npos)
                return NulProblem(CString(kSettingsTable), t.second, L"setting " + r.name);
    }
    return CString();
}

void Overlay(std::vector<AttrRow>& rows, std::unordered_map<std::wstring, size_t>& where, AttrRow&& row)
{
    auto it = where.find(row.name.str());
    if (it != where.end()) {
        rows[it->second] = std::move(row);
    } else {
        where.emplace(row.name.str(), rows.size());
        rows.push_back(std::move(row));
    }
}

const FamilySettings* SettingsOf(int family)
{
    static std::unordered_map<int, FamilySettings> kept;
    static unsigned keptGeneration = 0;
    const unsigned now = steelsql::Generation();
    if (now != keptGeneration) {
        kept.clear();
        keptGeneration = now;
    }
    auto found = kept.find(family);
    if (found != kept.end())
        return &found->second;
    FamilySettings read;
    Statement settings(Project(),
        "SELECT parmname, parmvalue, caption, datatype, parmtype, exp, invalid_msg, rowid "
        "FROM rebar_setting WHERE family = 0 OR family = ?1 ORDER BY family <> 0, seq, rowid");
    settings.Bind(1, family);
    while (settings.Next()) {
        AttrRow row = ReadAttrRow(settings, std::wstring(L"rebar_setting row ") + settings.Text(7).str());
        Overlay(read.rows, read.where, std::move(row));
    }
    if (settings.Failed())
        return nullptr;
    read.nulProblem = FindNulSetting(read.rows);
    return &kept.emplace(family, std::move(read)).first->second;
}
} // namespace

bool FindComponent(int comId, int* comType, int* floorId)
{
    if (!steelsql::Db())
        return false;
    Statement s(Project(), "SELECT com_type, floor_id FROM component WHERE id = ?1");
    s.Bind(1, comId);
    if (!s.Next())
        return false;
    // A type or floor that is no whole number of the int reads as none (0),
    // never cut: the stored check names it and stops the component.
    double value = 0;
    if (comType)
        *comType = s.Stored(0, rowranges::kInt, value) ? 0 : static_cast<int>(value);
    if (floorId)
        *floorId = s.Stored(1, rowranges::kInt, value) ? 0 : static_cast<int>(value);
    return true;
}

bool CheckInputRows(CProjectDatabase& db, long long comId, CString& problem, CString* row)
{
    Statement count(db, "SELECT count(DISTINCT row_no) FROM component_input WHERE com_id = ?1");
    count.Bind(1, comId);
    const long long rows = count.Next() ? count.Int64(0) : 0;
    // Numbers first, in order; a text stored as a row number sorts after them.
    Statement s(db, "SELECT row_no, typeof(row_no) = 'integer' FROM component_input WHERE com_id = ?1 "
                    "GROUP BY row_no ORDER BY row_no");
    s.Bind(1, comId);
    for (long long expected = 1; !count.Failed() && s.Next(); ++expected) {
        if (s.Int(1) && s.Int64(0) == expected)
            continue;
        const CString number = s.Text(0);
        problem.Format(L"input row %s of %lld: row numbers must run from 1 without gaps", number, rows);
        if (row)
            *row = number;
        return false;
    }
    if (count.Failed() || s.Failed()) {
        problem = db.GetLastError();
        return false;
    }
    return true;
}

namespace {
// One query over the text columns of every table a component owns
// (CInputFingerprint::OwnTables): table, row name and column of a text of
// component ?1 that holds a NUL. Plain SELECTs joined: a member wrapped for
// an ORDER BY of its own is made a temporary table, which costs a
// millisecond inside the host's open batch of saves.
// One member of such a query: the table, the row's name (SQL over the row)
// and the first of the columns that holds a NUL, of the rows where the
// condition holds (empty: every row).
std::string NulRowSql(const std::string& table, const std::string& rowName, const std::vector<std::string>& columns,
                      const std::string& where)
{
    std::string which = "CASE at", values;
    for (size_t i = 0; i < columns.size(); ++i) {
        which += " WHEN " + std::to_string(i + 1) + " THEN " + steelsql::QuotedText(columns[i]);
        values += (i ? ", " : "") + steelsql::QuotedName(columns[i]);
    }
    // The OFFSET keeps SQLite from copying the call into the outer query.
    return "SELECT " + steelsql::QuotedText(table) + ", name, " + which + " END FROM (SELECT " + rowName + " AS name, tv_nul_at(" +
           values + ") AS at FROM " + steelsql::QuotedName(table) + (where.empty() ? "" : " WHERE " + where) +
           " LIMIT -1 OFFSET 0) WHERE at > 0";
}

std::string NulTextSql()
{
    std::string sql;
    for (const CProjectDatabase::ComponentTable& t : CInputFingerprint::OwnTables()) {
        if (t.texts.empty()) continue;
        const CInputFingerprint::OwnTable* named = CInputFingerprint::OwnTableWords(t.table);
        const std::string name = named && named->rowName ? named->rowName : "'row ' || rowid";
        sql += (sql.empty() ? "" : " UNION ALL ") + NulRowSql(t.table, name, t.texts, steelsql::QuotedName(t.column) + " = ?1");
    }
    return sql + " LIMIT 1";
}

// The project-wide inputs every calculation reads (CInputFingerprint's
// groups), every column: the first value holding a NUL, in FindNulText's
// words; empty when none. Read once per generation. The rebar settings are
// checked as a component's parameters read them (FindNulSetting), a rule
// script that holds one fails the runs of it (tavrin::NulScriptText), and a
// floor name is read whole and one holding a NUL names no floor (floornames).
const CString* WideNulProblem()
{
    static CString kept;
    static unsigned keptGeneration = 0;
    const unsigned now = steelsql::Generation();
    if (now == keptGeneration)
        return &kept;
    std::string sql;
    for (const CInputFingerprint::Group& g : CInputFingerprint::Groups()) {
        if (g.componentKey) continue;
        for (const auto& t : g.tables) {
            const std::string table = t.first;
            if (table == kSettingsTable || table == "macro" || table == "floor") continue;
            std::vector<std::string> columns;
            for (const steelsql::Column& c : steelsql::TableColumns(Project(), t.first)) columns.push_back(c.name);
            if (!columns.empty())
                sql += (sql.empty() ? "" : " UNION ALL ") + NulRowSql(table, "'row ' || rowid", columns, "");
        }
    }
    CString problem;
    if (!sql.empty()) {
        Statement s(Project(), (sql + " LIMIT 1").c_str());
        if (s.Next())
            problem = NulProblem(s.Text(0), s.Text(2), s.Text(1));
        else if (s.Failed())
            return nullptr;
    }
    kept = problem;
    keptGeneration = now;
    return &kept;
}
} // namespace

bool FindNulText(CProjectDatabase& db, long long comId, CString& problem, bool* projectWide)
{
    if (projectWide)
        *projectWide = false;
    // Made once: the statement is kept by its text for reuse.
    static const std::string query = NulTextSql();
    Statement s(db, query.c_str());
    s.Bind(1, comId);
    if (s.Next()) {
        problem = NulProblem(s.Text(0), s.Text(2), s.Text(1));
        return true;
    }
    if (s.Failed()) {
        problem = db.GetLastError();
        return true;
    }
    // The settings it starts from, checked once per family as they are read.
    int comType = 0;
    if (!FindComponent(static_cast<int>(comId), &comType, nullptr))
        return false;
    const FamilySettings* settings = SettingsOf(comType / 100);
    if (!settings) {
        problem = db.GetLastError();
        return true;
    }
    problem = settings->nulProblem;
    if (problem.IsEmpty()) {
        const CString* wide = WideNulProblem();
        if (!wide) {
            problem = db.GetLastError();
            return true;
        }
        problem = *wide;
    }
    if (projectWide)
        *projectWide = !problem.IsEmpty();
    return !problem.IsEmpty();
}

namespace {
// EffectiveRows without noting again what of the rows does not read.
bool ReadEffectiveRows(int comId, bool withSubComponents, std::vector<AttrRow>& rows)
{
    rows.clear();
    int comType = 0;
    if (!FindComponent(comId, &comType, nullptr))
        return false;

    const FamilySettings* settings = SettingsOf(comType / 100);
    if (!settings)
        return false;
    rows = settings->rows;
    std::unordered_map<std::wstring, size_t> where = settings->where;

    std::vector<AttrRow> sub;
    Statement own(Project(),
        "SELECT parmname, parmvalue, caption, datatype, parmtype, exp, invalid_msg, hide, sub_com_type "
        "FROM component_parm WHERE com_id = ?1 ORDER BY seq, rowid");
    own.Bind(1, comId);
    while (own.Next()) {
        AttrRow r = ReadAttrRow(own);
        own.KeptWhole(7, L"hide", std::wstring(), r.unread, r.hide);
        own.KeptWhole(8, L"sub_com_type", std::wstring(), r.unread, r.subComType);
        if (r.hide == 1 && r.subComType != 0)
            sub.push_back(std::move(r));
        else
            Overlay(rows, where, std::move(r));
    }
    if (own.Failed())
        return false;
    if (withSubComponents)
        for (AttrRow& r : sub)
            rows.push_back(std::move(r));
    return true;
}
} // namespace

bool EffectiveRows(int comId, bool withSubComponents, std::vector<AttrRow>& rows)
{
    if (!ReadEffectiveRows(comId, withSubComponents, rows))
        return false;
    // The settings are read once per family, their unread columns with them:
    // each component handed a row is stopped by them, not the first alone.
    for (const AttrRow& r : rows)
        if (!r.unread.Empty())
            r.unread.Replay();
    return true;
}

CString SettingPlace(int comId, const CString& name)
{
    std::vector<AttrRow> rows;
    if (!ReadEffectiveRows(comId, false, rows))
        return CString();
    CString place;
    for (const AttrRow& r : rows)
        if (r.name == name)
            place = r.place;
    return place;
}

bool FindAttribute(int comId, const CString& name, CString& value)
{
    value.Empty();
    if (!steelsql::Db())
        return false;
    Statement s(Project(), "SELECT value FROM component_attr WHERE com_id = ?1 AND name = ?2");
    s.Bind(1, comId);
    s.Bind(2, name);
    if (!s.Next())
        return false;
    value = s.Text(0);
    return true;
}

void AddVectorFields(NDataModelDataSet& ds)
{
    steelsql::AddFields(ds, {L"parmname", L"parmvalue", {L"datatype", NDataModelBaseDataSet::FT_INTEGER}, L"msginfo"});
}

bool AppendVectorRows(int comId, NDataModelDataSet& ds)
{
    Statement s(Project(),
                "SELECT parmname, parmvalue, datatype, msginfo FROM component_vector "
                "WHERE com_id = ?1 ORDER BY seq, rowid");
    s.Bind(1, comId);
    return steelsql::AppendRows(s, ds);
}

} // namespace steelcom
