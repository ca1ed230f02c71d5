#include "frame/ContextHelpers.h"
#include "tavrin/CCalcReport.h"
#include "platform/mfc/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "common/CheckedInt.h"
#include "common/NestedText.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/Blanks.h"
#include "frame/CBizDataAccess.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/FloorNames.h"
#include "tavrin/CGetTZSheet.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"

namespace tavrin {

int ReadFloorCount(CBizDataAccess* access, int& floorId, int& floorCount)
{
    floorId = access ? access->GetFloorId() : 0;
    NDataModelDataSet* floors = CBizDataAccess::GetFloorDataSet();
    int found = 0;
    for (int r = 1, n = floors ? floors->GetRowCount() : 0; r <= n && !found; ++r) {
        if (floors->GetAsInteger(L"id", r) != floorId) continue;
        if (const int storeys = floornames::Storeys(floors->GetAsString(L"lcmc", r))) floorCount = storeys;
        found = n;
    }
    // A row's multiplier counts storeys: never none or fewer.
    if (floorCount < 1) floorCount = 1;
    return found;
}

bool ReadLapRange(const CString& range, int& lo, int& hi)
{
    const std::wstring& s = range.str();
    size_t from = 0, to = s.size();
    while (from < to && blanks::IsBlank(s[from])) ++from;
    while (to > from && blanks::IsBlank(s[to - 1])) --to;
    // The dash after the low bound's first character: a sign may open the bound.
    const size_t dash = from < to ? s.find(L'-', from + 1) : std::wstring::npos;
    if (dash == std::wstring::npos || dash >= to) return false;
    // Blanks at the range's ends only: "16 -40" is no range.
    auto bound = [](const std::wstring& part, double& v) {
        return !part.empty() && !blanks::IsBlank(part.front()) && !blanks::IsBlank(part.back()) &&
               numbertext::ReadWhole(part.c_str(), v, numbertext::Form::Whole) && v >= INT_MIN && v <= INT_MAX;
    };
    double low = 0, high = 0;
    if (!bound(s.substr(from, dash - from), low) || !bound(s.substr(dash + 1, to - dash - 1), high) || low > high)
        return false;
    lo = static_cast<int>(low);
    hi = static_cast<int>(high);
    return true;
}

bool ReadLapForm(const CString& text, CString& form, CString& problem)
{
    form.Empty();
    // Blanks alone are no form: the entry gives none, as an empty one.
    if (blanks::IsBlankText(text.GetString())) return true;
    // A lap form is a number, read in its one text ("+1" and "1e0" are form 1).
    std::wstring number;
    double value = 0;
    if (!numbertext::Canonical(text.GetString(), number) || !numbertext::ReadWhole(text.GetString(), value)) {
        problem = L"not a number";
        return false;
    }
    if (value != std::trunc(value) || value < INT_MIN || value > INT_MAX) {
        problem = L"a lap form is a whole number";
        return false;
    }
    form = CString(std::move(number));
    return true;
}

CString LookupLapForm(const CString& table, const CString& diameter, LapFormCache& cache)
{
    return LookupLapForm(table, static_cast<double>(numbertext::Integer(diameter, L"d")), cache);
}

CString LookupLapForm(const CString& table, double d, LapFormCache& cache)
{
    if (!cache.parsed || table != cache.source) {
        cache.entries.clear();
        cache.unread.clear();
        cache.source = table;
        cache.parsed = true;
        CStringArray items;
        QVCommon::Split(table, L";", items);
        for (int i = 0, n = static_cast<int>(items.GetSize()); i < n; ++i) {
            const CString item = items.GetAt(i);
            const int dollar = item.Find(L'$');
            if (dollar < 0) continue;
            const CString form = item.Mid(dollar + 1);
            const CString range = item.Left(dollar);
            int lo = 0, hi = 0;
            // An item without a form cannot be used; one whose range does not
            // read stops the calculation that looks it up (LapFormTable names
            // such entries where it reads them).
            if (form.IsEmpty()) continue;
            if (!ReadLapRange(range, lo, hi)) {
                cache.unread.push_back(range);
                continue;
            }
            cache.entries.push_back({lo, hi, form});
        }
    }
    for (const CString& range : cache.unread) numbertext::Note(range, L"lap form range");
    for (const LapFormCache::Entry& e : cache.entries)
        if (e.lo <= d && d <= e.hi) return e.form;
    return L"1";
}

namespace {
// project: the table is the project's lap_form, each row with its rowid in
// "Row"; else the component's own DJXS.
CString LapFormTableFromXml(const CString& xml, bool project)
{
    CString table;
    if (xml.IsEmpty()) return table;
    NDataModelDataSet lapForms;
    lapForms.AddField(L"ZJFW", 15, 0);
    lapForms.AddField(L"Value", 15, 0);
    lapForms.AddField(L"Row", 15, 0);
    if (!lapForms.LoadDataSetXMLBuf(xml, 0)) return table;
    const int rows = lapForms.GetRowCount();
    for (int r = 1; r <= rows; ++r) {
        const CString range = lapForms.GetAsString(L"ZJFW", r), value = lapForms.GetAsString(L"Value", r);
        // Named where it lies: the project's row, or the row of the component's table.
        auto name = [&](const wchar_t* field, const CString& text, const CString& problem) {
            if (project)
                CFieldCheck::Report(CFieldCheck::kParameter, 0, field, text, problem,
                                    L"lap_form row " + lapForms.GetAsString(L"Row", r));
            else
                CFieldCheck::Report(CFieldCheck::kParameter, 0, NestedField(L"DJXS", r, field), text, problem);
            // An entry that does not read would leave its bars at form 1: the
            // component stops whole, as for a project's row.
            CCalcReport::Instance()->MarkRefused();
        };
        // A row of blanks alone says nothing.
        if (blanks::IsBlankText(range.GetString()) && blanks::IsBlankText(value.GetString())) continue;
        CString form, problem;
        int lo = 0, hi = 0;
        bool read = true;
        if (!ReadLapRange(range, lo, hi)) {
            name(L"ZJFW", range, L"not a diameter range (two whole numbers joined by \"-\", low ≤ high)");
            read = false;
        }
        if (!ReadLapForm(value, form, problem)) {
            name(project ? L"DJXS" : L"Value", value, problem);
            read = false;
        }
        if (!read) continue;
        if (!table.IsEmpty()) table += L';';
        table += CString(std::to_wstring(lo).c_str()) + L'-' + CString(std::to_wstring(hi).c_str()) + L'$' + form;
    }
    return table;
}
} // namespace

CString LapFormTable(const CString& own, int floorId, int comType)
{
    // Blanks alone are no table of the component's own.
    if (!blanks::IsBlankText(own.GetString())) return LapFormTableFromXml(own, false);
    return LapFormTableFromXml(CBizDataAccess::GetDJXSValue(floorId, comType), true);
}

namespace {

// An element's text as XML reads it: the five named references and the
// numeric ones decoded; anything else that starts with "&" is left as written.
std::wstring XmlTextValue(const std::wstring& raw)
{
    if (raw.find(L'&') == std::wstring::npos) return raw;
    static const struct {
        const wchar_t* name;
        wchar_t c;
    } kNamed[] = {{L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''}};
    auto digit = [](wchar_t c, int base) {
        if (c >= L'0' && c <= L'9') return c - L'0';
        if (base == 16 && c >= L'a' && c <= L'f') return c - L'a' + 10;
        if (base == 16 && c >= L'A' && c <= L'F') return c - L'A' + 10;
        return -1;
    };
    std::wstring out;
    for (size_t i = 0; i < raw.size(); ++i) {
        const size_t semi = raw[i] == L'&' ? raw.find(L';', i) : std::wstring::npos;
        if (semi == std::wstring::npos) {
            out += raw[i];
            continue;
        }
        const std::wstring ref = raw.substr(i + 1, semi - i - 1);
        long code = -1;
        for (const auto& k : kNamed)
            if (ref == k.name) code = k.c;
        if (ref.size() > 1 && ref[0] == L'#') {
            const int base = ref[1] == L'x' ? 16 : 10;
            const size_t first = base == 16 ? 2 : 1;
            code = first < ref.size() ? 0 : -1;
            for (size_t k = first; k < ref.size() && code >= 0; ++k)
                code = digit(ref[k], base) < 0 || code > 0x10FFFF ? -1 : code * base + digit(ref[k], base);
            if (code == 0 || code > 0x10FFFF) code = -1;
        }
        if (code < 0) {
            out += raw[i];
            continue;
        }
        out += static_cast<wchar_t>(code);
        i = semi;
    }
    return out;
}

} // namespace

CString FigureParmsInOneText(const CString& xml)
{
    // Each value is put in its place in the text, so that the table keeps the
    // form it was written in; it is read as XML reads it, its references
    // ("&#9;" for a tab about a number) decoded.
    static const std::wstring kOpen = L"<Col name=\"ParmValue\">";
    std::wstring text = xml.str();
    for (size_t at = text.find(kOpen); at != std::wstring::npos; at = text.find(kOpen, at + 1)) {
        const size_t from = at + kOpen.size();
        const size_t to = text.find(L'<', from);
        if (to == std::wstring::npos) break;
        CString read;
        if (!qvcommon::ReadArithmeticFormula(CString(XmlTextValue(text.substr(from, to - from)).c_str()), read) ||
            read.IsEmpty())
            continue;
        text.replace(from, to - from, read.str());
    }
    return CString(std::move(text));
}

void EvalFigureParms(const CString& figure, CStringArray& names, std::vector<int>& values, int& bad)
{
    names.RemoveAll();
    QVCommon::Split(CBizDataAccess::GetSteeldiagramParmsDataSet(numbertext::Integer(figure, L"gjth")), L"|", names);
    bad = 0;
    CMacroImpManager* engine = CMacroImpManager::Instance();
    const int n = static_cast<int>(names.GetSize());
    values.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        CString text;
        if (!engine->EvalParam(names.GetAt(i), text)) text.Empty();
        const int value = numbertext::Integer(text, names.GetAt(i));
        values[static_cast<size_t>(i)] = value;
        if (value < 1) bad = 1;
    }
}

int SubstituteParmMarkers(CString& script, CParms& in)
{
    static const std::wstring kOpen = L"//$";
    const std::wstring& src = script.str();
    // Most rule scripts hold no marker.
    size_t at = src.find(kOpen);
    if (at == std::wstring::npos) return 1;
    std::wstring out;
    out.reserve(src.size());
    size_t from = 0;
    auto isNameChar = [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
    };
    while (at != std::wstring::npos) {
        size_t end = at + kOpen.size();
        while (end < src.size() && isNameChar(src[end])) ++end;
        if (end > at + kOpen.size() && end < src.size() && src[end] == L'$') {
            const CString name(src.substr(at + kOpen.size(), end - at - kOpen.size()).c_str());
            out.append(src, from, at - from);
            if (CParm* parm = in.GetParm(name))
                out += parm->combine().str();
            else
                out.append(src, at, end + 1 - at);
            from = end + 1;
            at = src.find(kOpen, from);
        } else {
            at = src.find(kOpen, at + kOpen.size());
        }
    }
    out.append(src, from, std::wstring::npos);
    script = CString(std::move(out));
    return 1;
}

CString ErrorTypeOf(int badDiagram, const CParms& out)
{
    return ErrorTypeOf(badDiagram, out.ValueOf(L"GJSL"), out.ValueOf(L"d"), out.ValueOf(L"cd"),
                       out.ValueOf(L"GJ_weight"), out.ValueOf(L"gjth"));
}

CString ErrorTypeOf(int badDiagram, const CString& count, const CString& diameter, const CString& length,
                    const CString& weight, const CString& figure)
{
    // A value that is no finite number above 0 (NaN, Infinity) is as wrong as 0.
    auto above0 = [](const CString& text, const wchar_t* what) {
        const double value = numbertext::Number(text, what);
        return value > 0 && std::isfinite(value);
    };
    const bool bad = badDiagram == 1 || numbertext::Integer(count, L"GJSL") < 1 || !above0(diameter, L"d") ||
                     !above0(length, L"cd") || !above0(weight, L"GJ_weight") || numbertext::Integer(figure, L"gjth") < 1;
    return bad ? L"1" : L"0";
}

const CString& StoredCount(const CString& count, CString& room)
{
    double value = 0;
    if (!qvcommon::ReadDecimal(count, value) || !std::isfinite(value) || value == std::trunc(value)) return count;
    room = NDataModelBaseDataSet::FormatReal(std::trunc(value));
    return room;
}

ParmNameGroup::ParmNameGroup(std::initializer_list<const wchar_t*> names)
    : ParmNameGroup(std::vector<const wchar_t*>(names))
{
}

ParmNameGroup::ParmNameGroup(const std::vector<const wchar_t*>& names)
{
    for (const wchar_t* text : names) {
        Name n{text, 0, 0};
        n.hash = CParm::HashName(text, &n.length);
        m_names.push_back(n);
    }
    // At most a quarter full, so a name of the list outside the group meets an
    // empty slot at once.
    size_t size = 16;
    while (size < m_names.size() * 4) size *= 2;
    m_slots.assign(size, 0);
    for (size_t i = 0; i < m_names.size(); ++i) {
        size_t s = m_names[i].hash & (size - 1);
        while (m_slots[s] != 0) s = (s + 1) & (size - 1);
        m_slots[s] = static_cast<uint8_t>(i + 1);
    }
}

void ParmNameGroup::Find(const CParms& list, const CParm** found) const
{
    const size_t count = m_names.size();
    for (size_t i = 0; i < count; ++i) found[i] = nullptr;
    size_t left = count;
    const size_t mask = m_slots.size() - 1;
    const std::vector<CParm*>& parms = list.GetParmsArray();
    for (size_t p = parms.size(); p-- > 0 && left > 0;) {
        const CParm* parm = parms[p];
        const size_t hash = parm->GetNameHash();
        // Every name of the group spelt so takes it, a name given twice included.
        for (size_t s = hash & mask; m_slots[s] != 0; s = (s + 1) & mask) {
            const size_t at = m_slots[s] - 1u;
            const Name& name = m_names[at];
            if (name.hash != hash || found[at]) continue;
            const std::wstring& held = parm->GetParmName().str();
            if (held.size() != name.length || !std::equal(name.text, name.text + name.length, held.data())) continue;
            found[at] = parm;
            --left;
        }
    }
}

namespace {

// The bars of "name|count|row", read from the right so that a name holding
// "|" still reads; false for an entry of another form.
bool CounterBars(const CString& entry, int& countBar, int& rowBar)
{
    rowBar = entry.ReverseFind(L'|');
    if (rowBar <= 0) return false;
    countBar = entry.Left(rowBar).ReverseFind(L'|');
    return countBar >= 0;
}

// Index of the counter of name, with its count and row; -1 without one.
int FindCounter(const RowNameCounters& counters, const CString& name, int& count, int& row)
{
    const int i = counters.Find(name);
    if (i < 0) return -1;
    const CString& entry = counters.GetAt(i);
    int countBar = 0, rowBar = 0;
    CounterBars(entry, countBar, rowBar);
    count = numbertext::Integer(entry.Mid(countBar + 1, rowBar - countBar - 1));
    row = numbertext::Integer(entry.Mid(rowBar + 1));
    return i;
}

} // namespace

int RowNameCounters::Find(const CString& name) const
{
    const int n = static_cast<int>(GetSize());
    // Entries are added at the end and changed in their counts only; the
    // index is made again when the array was emptied or changed otherwise.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 || m_indexed > n) {
            m_index.clear();
            m_indexed = 0;
        }
        for (; m_indexed < n; ++m_indexed) {
            const CString& entry = GetAt(m_indexed);
            int countBar = 0, rowBar = 0;
            if (CounterBars(entry, countBar, rowBar)) m_index.emplace(entry.Left(countBar).str(), m_indexed);
        }
        const auto found = m_index.find(name.str());
        if (found == m_index.end()) return -1;
        const CString& entry = GetAt(found->second);
        int countBar = 0, rowBar = 0;
        if (CounterBars(entry, countBar, rowBar) && entry.Left(countBar) == name) return found->second;
    }
    return -1;
}

int MakeRowName(RowNameCounters& counters, NDataModelDataSet* result, const CString& name, int row, bool renameCopies)
{
    int count = 0, firstRow = 0;
    const int at = FindCounter(counters, name, count, firstRow);
    CString entry;
    if (at < 0) {
        entry.Format(L"%s|%d|%d", name, 1, row);
        counters.Add(entry);
        return 1;
    }
    if (count == 1 && result && firstRow >= 1 && firstRow <= result->GetRowCount()) {
        const CString numbered = name + L"1";
        result->SetAsString(L"GJLB", firstRow, numbered);
        if (renameCopies)
            for (int r = firstRow + 1; r < row && result->GetAsString(L"GJLB", r) == name; ++r)
                result->SetAsString(L"GJLB", r, numbered);
    }
    entry.Format(L"%s|%d|%d", name, count + 1, row);
    counters.SetAt(at, entry);
    return count + 1;
}

int RowNameCount(const RowNameCounters& counters, const CString& name)
{
    int count = 0, row = 0;
    return FindCounter(counters, name, count, row) < 0 ? 0 : count;
}

void AddCommonSettings(CParms& parms)
{
    static const wchar_t* const kCommon[] = {L"bhc",     L"DJXS", L"TQD",      L"KZDJ",    L"wgjd",
                                             L"GJLX",    L"BHD",  L"kwgjd",    L"d_length", L"GJ_rule",
                                             L"bfl",     L"GJJSGZ", L"GJWG",   L"ZJWG"};
    for (const wchar_t* name : kCommon) parms.Add(name, L"0", CString(), 2);
}

int AnchorageValue(const CParms& component, const float* diameter, const CString& grade)
{
    static const wchar_t* const kInputs[] = {L"ZDCMG", L"MG1",  L"MG2",  L"MG3", L"MG4", L"MG5", L"MG6",
                                             L"MGB1",  L"MGB2", L"MGB3", L"GJLX", L"TQD", L"KZDJ"};
    CParms list;
    for (const wchar_t* name : kInputs)
        if (const CParm* p = component.GetParm(name)) list.Add(*p);
    CString d;
    d.Format(L"%f", diameter ? static_cast<double>(*diameter) : 0.0);
    list.Add(L"d", d, L"直径", 2);
    list.Add(L"JB", grade, L"级别", 1);
    return CheckedInt(CGetTZSheet::GetMGZ(list));
}

} // namespace tavrin
