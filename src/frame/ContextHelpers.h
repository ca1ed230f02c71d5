#pragma once
// Small steps that several calculation contexts share: the floor a component
// stands on and how many floors that is, the lap form of a diameter from the
// lap-form table, and the "name|count|row" counters that number repeated rows.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/base/CParm.h"

class CBizDataAccess;
class CParms;
class NDataModelDataSet;

namespace tavrin {

// floorId := the data access's floor; floorCount := the storeys its name
// stands for ("3~5" is 3, floornames::Storeys). A floor the table lacks, or one
// whose name does not read, leaves floorCount as it was (callers start it at
// 1; the calculation entry refuses such a component before it gets here); it
// never ends below 1. The floor table's row count when the floor was found,
// else 0.
int ReadFloorCount(CBizDataAccess* access, int& floorId, int& floorCount);

// The parsed entries of a lap-form table ("lo-hi$form;..."), kept per text so
// that every script run does not parse it again.
struct LapFormCache
{
    struct Entry { int lo; int hi; CString form; };
    std::vector<Entry> entries;
    // Ranges whose bounds are no whole numbers ("16abc-40", "25.5-40"): left
    // out, and noted (numbertext::Number) at every lookup, so that each
    // calculation that reads the table is stopped by them, cached or not.
    std::vector<CString> unread;
    CString source;
    bool parsed = false;
};

// The diameter range of a lap-form entry, the one reading of it: two whole
// numbers lo ≤ hi joined by "-", blanks of the set at its ends aside ("16-40",
// " 6-14 "); false for anything else ("16~40", "16－40", "40-16", "16abc-40",
// "25.5-40", "16 -40").
bool ReadLapRange(const CString& range, int& lo, int& hi);
// A lap form as written: blanks alone are none (form empty, true); a whole
// number gives its one text ("+4" and "4e0" are "4"); anything else is no
// form (false, problem says why: "4.5", "0x10", "Infinity").
bool ReadLapForm(const CString& text, CString& form, CString& problem);

// The form of the first entry whose range holds the integer of diameter; "1"
// when none does. Entries whose range does not read (ReadLapRange) or without
// a form are skipped.
CString LookupLapForm(const CString& table, const CString& diameter, LapFormCache& cache);
// The same for a diameter taken as it is (12.5 lies in neither 0-12 nor 13-50).
CString LookupLapForm(const CString& table, double diameter, LapFormCache& cache);

// The lap-form table "lo-hi$form;..." of a component: of its own DJXS
// parameter (a lap-form data-set XML, fields ZJFW and Value), or where that
// holds blanks alone, of the project's table for the floor and type
// (CBizDataAccess::GetDJXSValue). Empty when the text is empty, does not load
// or has no rows. Each entry is read by ReadLapRange and ReadLapForm, written
// "lo-hi$form" in their one texts; one that does not read ("16~40", a form
// "4.5" or "0x10", which would reach the rule scripts as code) is named, as
// a row of the project's table ("setting DJXS (lap_form row 3) = ...") or of
// the component's DJXS, and left out.
CString LapFormTable(const CString& own, int floorId, int comType);

// A figure's parameter table ("parmName"/"ParmValue" rows) with every value
// that is a number in its number's one text ("560.0" as "560"), and every one
// that is a formula in the engine's reading (qvcommon::ReadArithmeticFormula),
// put in its place so that the rest of the text stays as written: its length
// formula and the row's table read what the plain value gives.
CString FigureParmsInOneText(const CString& xml);

// Evaluates each name of the figure on the shared engine, against the variables
// of the run just finished: names in the figure's order, each value the integer
// of its text (0 when empty or not evaluable). bad becomes 1 when a value is
// below 1, else 0.
void EvalFigureParms(const CString& figure, CStringArray& names, std::vector<int>& values, int& bad);

// Puts in place of every marker "//$name$" of the script the expression of
// the parameter name, in one pass (an expression is never scanned again);
// markers of names the list lacks stay as they are. 1.
int SubstituteParmMarkers(CString& script, CParms& in);

// "1" when a result row is in error: its figure's values were bad (badDiagram),
// or its count, diameter, length, weight or figure is 0, empty or below, or
// no finite number; "0".
CString ErrorTypeOf(int badDiagram, const CParms& out);
// The same on the values of "GJSL", "d", "cd", "GJ_weight" and "gjth".
CString ErrorTypeOf(int badDiagram, const CString& count, const CString& diameter, const CString& length,
                    const CString& weight, const CString& figure);

// The count a result row stores of a run's count: a count is its whole part
// ("56.5" stores 56, "1e-9" 0), the count its row is marked by and its weight
// is held to (tavrin::RowWeightFault). The text itself when it is whole or no
// number at all (the answer's check names that); else room, which holds it.
const CString& StoredCount(const CString& count, CString& room);

// Names read together from one list (a result row reads some twenty of a run's
// outputs), hashed once: Find answers for each the parameter a lookup by that
// name (CParms::GetParm) answers, the last of the name in list order, in one
// walk from the list's end instead of a search per name.
class ParmNameGroup
{
public:
    ParmNameGroup(std::initializer_list<const wchar_t*> names);
    explicit ParmNameGroup(const std::vector<const wchar_t*>& names);
    // found[i] := the last parameter named as the i-th name, null when none.
    void Find(const CParms& list, const CParm** found) const;
    // The i-th name's value as found (an empty text when missing).
    static const CString& ValueAt(const CParm* const* found, size_t i)
    {
        return found[i] ? found[i]->GetParmValue() : CParm::NoText();
    }

private:
    struct Name
    {
        const wchar_t* text;
        size_t length;
        size_t hash;
    };
    std::vector<Name> m_names;
    // Open addressing over the names' hashes: 1 + the name's index, 0 empty
    // (a group holds at most 255 names).
    std::vector<uint8_t> m_slots;
};

// The row-name counters of a context: "name|count|row" entries in the order
// the names came, with an index of the names. A component of many spans or
// floors has names of its own for each, and every row looked through them all.
class RowNameCounters : public CStringArray
{
public:
    // The position of the first entry of name, -1 without one.
    int Find(const CString& name) const;

private:
    // Each entry's name by position, for the entries [0, m_indexed).
    mutable std::unordered_map<std::wstring, int> m_index;
    mutable int m_indexed = 0;
};

// Records one more row of name in the counters ("name|count|row"). When the
// name had one row so far, that row becomes name + "1" in result, and with
// renameCopies also the rows right after it that still carry the plain name
// (the per-entity copies of the graphic method). The count the name has now.
int MakeRowName(RowNameCounters& counters, NDataModelDataSet* result, const CString& name, int row,
                bool renameCopies = false);

// The count recorded for name; 0 when it has none.
int RowNameCount(const RowNameCounters& counters, const CString& name);

// The fourteen common settings ("bhc", "DJXS", "TQD", ...) as "0" placeholders
// that the component's own values then replace.
void AddCommonSettings(CParms& parms);

// Anchorage length of a bar of that diameter and grade under the component's
// anchorage settings, cut toward zero and held to the int range.
int AnchorageValue(const CParms& component, const float* diameter, const CString& grade);

} // namespace tavrin
