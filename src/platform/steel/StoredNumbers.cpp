#include "platform/steel/StoredNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include "platform/mfc/Blanks.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/RowRanges.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"

namespace storednumbers {
namespace {

using steelsql::Statement;

// The bounds a column declared INTEGER or REAL holds its numbers in, as its
// readers take them: a whole number of the engine's int, or any finite
// number; NULL only where the schema allows it.
rowranges::Bounds BoundsOf(const CProjectDatabase::NumberColumn& column)
{
    rowranges::Bounds b = column.real ? rowranges::kFinite : rowranges::kInt;
    b.needed = column.notNull;
    return b;
}

// The number of a key column, where it reads as one.
bool KeyOf(const Statement& s, int c, long long& value)
{
    if (s.ColumnType(c) != SQLITE_INTEGER) return false;
    value = s.Int64(c);
    return true;
}

// The statement that reads a table's cells the check holds, and where each
// stands in its rows: rowid, the keys that narrow the reach, the numbers,
// the texts.
struct Plan {
    std::vector<const CProjectDatabase::NumberColumn*> numbers;
    std::vector<const TextColumn*> texts;
    bool settings = false, laps = false;
    int component = -1, family = -1, floor = -1, firstNumber = 0;
    // Each text with the column naming it and the one saying its type, where it has them.
    struct At {
        int value, name, type;
    };
    std::vector<At> at;
    std::string sql, where;   // the statement but its condition; the condition
};

// What of the table the check reads; sql is empty when it holds nothing checked.
Plan PlanOf(const std::string& table, const char* componentKey, const std::vector<TextColumn>& allTexts)
{
    Plan p;
    for (const CProjectDatabase::NumberColumn& c : CProjectDatabase::NumberColumns())
        if (c.table == table) p.numbers.push_back(&c);
    for (const TextColumn& t : allTexts)
        if (table == t.table) p.texts.push_back(&t);
    if (p.numbers.empty() && p.texts.empty()) return p;
    p.settings = table == steelcom::kSettingsTable;
    p.laps = table == "lap_form";

    std::string select = "SELECT rowid", where;
    int next = 1;
    p.component = componentKey ? next++ : -1;
    if (componentKey) select += ", " + steelsql::QuotedName(componentKey);
    p.family = p.settings ? next++ : -1;
    if (p.settings) select += ", family";
    p.floor = p.laps ? next : -1;
    if (p.laps) {
        select += ", floor_id, com_type";
        next += 2;
    }
    p.firstNumber = next;
    for (const CProjectDatabase::NumberColumn* c : p.numbers) {
        const std::string q = steelsql::QuotedName(c->column);
        select += ", " + q;
        // The rows whose value its readers may not take, in plain SQL, which
        // passes a table's rows fast: the reader says which (RowFaults).
        const rowranges::Bounds b = BoundsOf(*c);
        char between[80];
        std::snprintf(between, sizeof between, " NOT BETWEEN %.17g AND %.17g", b.lo, b.hi);
        std::string bad = "typeof(" + q + ") IN ('text', 'blob'" + (b.whole ? ", 'real')" : ")") + " OR " + q + between;
        if (b.needed) bad += " OR " + q + " IS NULL";
        where += (where.empty() ? "" : " OR ") + bad;
    }
    std::string typed;
    bool everyRow = false;
    next = p.firstNumber + static_cast<int>(p.numbers.size());
    for (const TextColumn* t : p.texts) {
        Plan::At a{next++, -1, -1};
        select += ", " + steelsql::QuotedName(t->column);
        if (t->nameColumn) {
            a.name = next++;
            select += ", " + steelsql::QuotedName(t->nameColumn);
        }
        if (t->typeColumn) {
            a.type = next++;
            select += ", " + steelsql::QuotedName(t->typeColumn);
            typed += (typed.empty() ? "" : " OR ") + steelsql::QuotedName(t->typeColumn) + " IN (2, 5)";
        } else {
            everyRow = true;
        }
        p.at.push_back(a);
    }
    // The texts are read by the engine's own readers, row by row: every row,
    // or those whose type says number.
    if (everyRow)
        where.clear();
    else if (!typed.empty())
        where = (where.empty() ? "" : where + " OR ") + typed;
    p.sql = select + " FROM " + steelsql::QuotedName(table);
    p.where = where;
    return p;
}

// How a row reaches components: by the column naming the component, by a
// setting's family, by a lap form's floor and type; else every one.
Fault ReachOf(const Statement& s, const Plan& p, const CString& tableName)
{
    Fault reach;
    long long key = 0;
    if (p.component >= 0) {
        if (KeyOf(s, p.component, key)) {
            reach.reach = Fault::kComponent;
            reach.comId = key;
        }
    } else if (p.settings) {
        if (KeyOf(s, p.family, key)) {
            reach.reach = Fault::kFamily;
            reach.family = key;
        }
    } else if (p.laps) {
        // NULL serves every floor or type; one that does not read, any of them.
        reach.reach = Fault::kFloorType;
        reach.anyFloor = !KeyOf(s, p.floor, reach.floor);
        reach.anyType = !KeyOf(s, p.floor + 1, reach.type);
    }
    reach.where = tableName + L" row " + s.Text(0);
    return reach;
}

// The faults of one row of the plan's statement.
void RowFaults(const Statement& s, const Plan& p, const Fault& reach, std::vector<Fault>& faults)
{
    auto add = [&](const CString& column, const CString& text, const CString& problem, bool settingValue = false) {
        Fault f = reach;
        f.column = column;
        f.text = text;
        f.problem = problem;
        f.settingValue = settingValue;
        faults.push_back(std::move(f));
    };
    for (size_t i = 0; i < p.numbers.size(); ++i) {
        const int c = p.firstNumber + static_cast<int>(i);
        double value = 0;
        if (const char* problem = s.Stored(c, BoundsOf(*p.numbers[i]), value))
            add(CString(Utf8ToWide(p.numbers[i]->column)), s.Written(c), CString(Utf8ToWide(problem)));
    }
    // A lap-form row of blanks alone says nothing.
    if (p.laps && p.texts.size() == 2 && blanks::IsBlankText(s.Text(p.at[0].value).GetString()) &&
        blanks::IsBlankText(s.Text(p.at[1].value).GetString()))
        return;
    for (size_t i = 0; i < p.texts.size(); ++i) {
        const int c = p.at[i].value;
        long long type = 0;
        if (p.at[i].type > 0 && (!KeyOf(s, p.at[i].type, type) || (type != 2 && type != 5))) continue;
        const int stored = s.ColumnType(c);
        // Stored as a finite number it reads as that number; a blob or NULL does not.
        if (stored == SQLITE_INTEGER || (stored == SQLITE_FLOAT && std::isfinite(sqlite3_column_double(s.Get(), c))))
            continue;
        const CString text = s.Written(c);
        const CString problem = stored == SQLITE_TEXT ? p.texts[i]->problem(text) : CString(L"not a number");
        if (problem.IsEmpty()) continue;
        add(p.at[i].name > 0      ? s.Text(p.at[i].name)
            : p.texts[i]->named ? CString(p.texts[i]->named)
                                : CString(Utf8ToWide(p.texts[i]->column)),
            text, problem, p.settings && p.at[i].name > 0);
    }
}

// The faults of the rows of the statement made of the plan and condition.
bool Rows(const Plan& p, const std::string& where, const long long* one, const CString& tableName,
          std::vector<Fault>& faults)
{
    const std::string sql = p.sql + (where.empty() ? "" : " WHERE " + where);
    // A component's own walk runs for every component: its statements are kept.
    Statement s(steelsql::Project(), sql.c_str(), one ? Statement::kKept : Statement::kOnce);
    if (one) s.Bind(1, *one);
    while (s.Next()) RowFaults(s, p, ReachOf(s, p, tableName), faults);
    return !s.Failed();
}

// The faults of a table's rows; with one, those of the component's rows and
// of the rows whose component does not read (a text, a blob, which sort
// after every number; NULL where the schema allows it), each read the key's
// index serves: a lookup by the component's id would skip them.
bool Table(const std::string& table, const char* componentKey, const std::vector<TextColumn>& allTexts,
           std::vector<Fault>& faults, const long long* one = nullptr)
{
    const Plan p = PlanOf(table, componentKey, allTexts);
    if (p.sql.empty()) return true;
    const CString tableName(Utf8ToWide(table));
    if (!one || !componentKey) return Rows(p, p.where, nullptr, tableName, faults);
    const std::string key = steelsql::QuotedName(componentKey), rest = p.where.empty() ? "" : " AND (" + p.where + ")";
    const bool nullable = std::any_of(p.numbers.begin(), p.numbers.end(), [&](const CProjectDatabase::NumberColumn* c) {
        return c->column == componentKey && !c->notNull;
    });
    for (const char* which : {" = ?1", " >= ''", " IS NULL"})
        if ((nullable || std::strcmp(which, " IS NULL") != 0) && !Rows(p, key + which + rest, one, tableName, faults))
            return false;
    return true;
}

} // namespace

namespace {
// Check's walk, of every row, or of the component's own (CheckOwn).
bool Walk(const std::vector<TextColumn>& texts, std::vector<Fault>& faults, const long long* one)
{
    faults.clear();
    if (!steelsql::Db()) return false;
    for (const CInputFingerprint::Group& g : CInputFingerprint::Groups()) {
        if (one && !g.componentKey) continue;
        for (const auto& t : g.tables) {
            if (std::string(t.first) == "specific_gravity") continue;
            const size_t before = faults.size();
            if (!Table(t.first, g.componentKey, texts, faults, one)) return false;
            for (size_t f = before; f < faults.size(); ++f) faults[f].own = g.componentKey != nullptr;
        }
    }
    return true;
}
} // namespace

bool Check(const std::vector<TextColumn>& texts, std::vector<Fault>& faults)
{
    return Walk(texts, faults, nullptr);
}

bool CheckOwn(long long comId, const std::vector<TextColumn>& texts, std::vector<Fault>& faults)
{
    return Walk(texts, faults, &comId);
}

long long State()
{
    return steelsql::Db() ? CInputFingerprint::DataVersion(steelsql::Project()) : -1;
}

bool ReadComponents(std::vector<std::pair<long long, Component>>& components)
{
    components.clear();
    if (!steelsql::Db()) return false;
    Statement s(steelsql::Project(), "SELECT id, com_type, floor_id FROM component", Statement::kOnce);
    while (s.Next()) {
        Component c;
        c.typeRead = KeyOf(s, 1, c.type);
        c.floorRead = s.IsNull(2) || KeyOf(s, 2, c.floor);
        components.emplace_back(s.Int64(0), c);
    }
    return !s.Failed();
}

bool Reaches(const Fault& f, long long comId, const Component* c)
{
    switch (f.reach) {
    case Fault::kEvery: return true;
    case Fault::kComponent: return f.comId == comId;
    case Fault::kFamily:
        if (!c || !c->typeRead) return true;
        if (f.family != 0 && c->type / 100 != f.family) return false;
        // Read only where a setting's value is at fault: a sound project pays nothing.
        return !f.settingValue ||
               steelcom::SettingPlace(static_cast<int>(comId), CString(blanks::Trimmed(f.column.str()))) == f.where;
    case Fault::kFloorType:
        return !c || ((f.anyFloor || !c->floorRead || c->floor == f.floor) && (f.anyType || !c->typeRead || c->type == f.type));
    }
    return true;
}

} // namespace storednumbers
