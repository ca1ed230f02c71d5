#include "platform/steel/StoredNumbers.h"

#include <cmath>
#include <string>
#include "platform/mfc/Blanks.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"

namespace storednumbers {
namespace {

using steelsql::Statement;

// A stored cell as a line quotes it.
CString Written(const Statement& s, int c)
{
    if (s.ColumnType(c) == SQLITE_NULL) return L"NULL";
    if (s.ColumnType(c) != SQLITE_BLOB) return s.Text(c);
    static const char kHex[] = "0123456789ABCDEF";
    const unsigned char* b = static_cast<const unsigned char*>(sqlite3_column_blob(s.Get(), c));
    const int n = sqlite3_column_bytes(s.Get(), c);
    std::wstring hex = L"X'";
    for (int i = 0; i < n; ++i) {
        hex += static_cast<wchar_t>(kHex[b[i] >> 4]);
        hex += static_cast<wchar_t>(kHex[b[i] & 15]);
    }
    return CString(hex + L"'");
}

// Why a stored cell of a column declared INTEGER or REAL is no number the
// engine reads; empty when it is one.
CString NumberProblem(const Statement& s, int c, const CProjectDatabase::NumberColumn& column)
{
    switch (s.ColumnType(c)) {
    case SQLITE_INTEGER: return CString();
    case SQLITE_FLOAT:
        if (!std::isfinite(sqlite3_column_double(s.Get(), c))) return L"not a number";
        // A fraction where the engine compares whole numbers.
        return column.real ? CString() : CString(L"not a whole number");
    case SQLITE_NULL: return column.notNull ? CString(L"no number where one is required") : CString();
    case SQLITE_BLOB: return L"not a number (a blob)";
    default: return L"not a number";
    }
}

// The number of a key column, where it reads as one.
bool KeyOf(const Statement& s, int c, long long& value)
{
    if (s.ColumnType(c) != SQLITE_INTEGER) return false;
    value = s.Int64(c);
    return true;
}

// How a table's rows reach components: by the column naming the component,
// by a setting's family, by a lap form's floor and type; else every one.
bool Table(const std::string& table, const char* componentKey, const std::vector<TextColumn>& allTexts,
           std::vector<Fault>& faults)
{
    std::vector<const CProjectDatabase::NumberColumn*> numbers;
    for (const CProjectDatabase::NumberColumn& c : CProjectDatabase::NumberColumns())
        if (c.table == table) numbers.push_back(&c);
    std::vector<const TextColumn*> texts;
    for (const TextColumn& t : allTexts)
        if (table == t.table) texts.push_back(&t);
    if (numbers.empty() && texts.empty()) return true;
    const bool settings = table == steelcom::kSettingsTable, laps = table == "lap_form";

    // Columns: rowid, the keys that narrow the reach, the numbers, the texts.
    std::string select = "SELECT rowid", where;
    int next = 1;
    const int component = componentKey ? next++ : -1;
    if (componentKey) select += ", " + steelsql::QuotedName(componentKey);
    const int family = settings ? next++ : -1;
    if (settings) select += ", family";
    const int floor = laps ? next : -1;
    if (laps) {
        select += ", floor_id, com_type";
        next += 2;
    }
    const int firstNumber = next;
    for (const CProjectDatabase::NumberColumn* c : numbers) {
        const std::string q = steelsql::QuotedName(c->column);
        select += ", " + q;
        // What SQLite's affinity left other than a number, and the infinities.
        std::string bad =
            "typeof(" + q + ") IN ('text', 'blob'" + (c->real ? ")" : ", 'real')") + " OR abs(" + q + ") = 9e999";
        if (c->notNull) bad += " OR " + q + " IS NULL";
        where += (where.empty() ? "" : " OR ") + bad;
    }
    // Each text with the column naming it and the one saying its type, where it has them.
    struct At {
        int value, name, type;
    };
    std::vector<At> at;
    std::string typed;
    bool everyRow = false;
    next = firstNumber + static_cast<int>(numbers.size());
    for (const TextColumn* t : texts) {
        At a{next++, -1, -1};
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
        at.push_back(a);
    }
    // The texts are read by the engine's own readers, row by row: every row,
    // or those whose type says number.
    if (everyRow)
        where.clear();
    else if (!typed.empty())
        where = (where.empty() ? "" : where + " OR ") + typed;
    const std::string sql = select + " FROM " + steelsql::QuotedName(table) + (where.empty() ? "" : " WHERE " + where);
    Statement s(steelsql::Project(), sql.c_str(), Statement::kOnce);
    const CString tableName(Utf8ToWide(table));
    while (s.Next()) {
        Fault reach;
        long long key = 0;
        if (componentKey) {
            if (KeyOf(s, component, key)) {
                reach.reach = Fault::kComponent;
                reach.comId = key;
            }
        } else if (settings) {
            if (KeyOf(s, family, key)) {
                reach.reach = Fault::kFamily;
                reach.family = key;
            }
        } else if (laps) {
            // NULL serves every floor or type; one that does not read, any of them.
            reach.reach = Fault::kFloorType;
            reach.anyFloor = !KeyOf(s, floor, reach.floor);
            reach.anyType = !KeyOf(s, floor + 1, reach.type);
        }
        reach.where = tableName + L" row " + s.Text(0);
        auto add = [&](const CString& column, const CString& text, const CString& problem) {
            Fault f = reach;
            f.column = column;
            f.text = text;
            f.problem = problem;
            faults.push_back(std::move(f));
        };
        for (size_t i = 0; i < numbers.size(); ++i) {
            const int c = firstNumber + static_cast<int>(i);
            const CString problem = NumberProblem(s, c, *numbers[i]);
            if (!problem.IsEmpty()) add(CString(Utf8ToWide(numbers[i]->column)), Written(s, c), problem);
        }
        // A lap-form row of blanks alone says nothing.
        if (laps && texts.size() == 2 && blanks::IsBlankText(s.Text(at[0].value).GetString()) &&
            blanks::IsBlankText(s.Text(at[1].value).GetString()))
            continue;
        for (size_t i = 0; i < texts.size(); ++i) {
            const int c = at[i].value;
            long long type = 0;
            if (at[i].type > 0 && (!KeyOf(s, at[i].type, type) || (type != 2 && type != 5))) continue;
            const int stored = s.ColumnType(c);
            // Stored as a finite number it reads as that number; a blob or NULL does not.
            if (stored == SQLITE_INTEGER || (stored == SQLITE_FLOAT && std::isfinite(sqlite3_column_double(s.Get(), c))))
                continue;
            const CString text = Written(s, c);
            const CString problem = stored == SQLITE_TEXT ? texts[i]->problem(text) : CString(L"not a number");
            if (problem.IsEmpty()) continue;
            add(at[i].name > 0      ? s.Text(at[i].name)
                : texts[i]->named ? CString(texts[i]->named)
                                  : CString(Utf8ToWide(texts[i]->column)),
                text, problem);
        }
    }
    return !s.Failed();
}

} // namespace

bool Check(const std::vector<TextColumn>& texts, std::vector<Fault>& faults)
{
    faults.clear();
    if (!steelsql::Db()) return false;
    for (const CInputFingerprint::Group& g : CInputFingerprint::Groups())
        for (const auto& t : g.tables) {
            if (std::string(t.first) == "specific_gravity") continue;
            if (!Table(t.first, g.componentKey, texts, faults)) return false;
        }
    return true;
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
    case Fault::kFamily: return f.family == 0 || !c || !c->typeRead || c->type / 100 == f.family;
    case Fault::kFloorType:
        return !c || ((f.anyFloor || !c->floorRead || c->floor == f.floor) && (f.anyType || !c->typeRead || c->type == f.type));
    }
    return true;
}

} // namespace storednumbers
