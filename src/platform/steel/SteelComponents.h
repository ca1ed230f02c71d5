#pragma once
// Shared readers of component rows for the container and the component tables.
// Private to src/platform/steel.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"

class CProjectDatabase;
class NDataModelDataSet;

namespace steelcom {

// What an accessor keeps per component (input rows, parameters, result rows):
// only for the components asked for last. A calculation works on one component
// at a time, and a project has thousands: keeping every component's sets until
// the project changes would hold the whole building in memory.
template <class T>
class RecentById
{
public:
    // How many components are kept.
    static constexpr size_t kKeep = 8;

    // The slot of the component (empty the first time), which becomes the most
    // recent; the least recent one beyond kKeep is deleted with its set.
    std::unique_ptr<T>& Slot(int id)
    {
        auto it = std::find_if(m_slots.begin(), m_slots.end(),
                               [id](const std::pair<int, std::unique_ptr<T>>& s) { return s.first == id; });
        if (it == m_slots.end()) {
            m_slots.emplace(m_slots.begin(), id, nullptr);
            if (m_slots.size() > kKeep)
                m_slots.pop_back();
        } else {
            std::rotate(m_slots.begin(), it, it + 1);
        }
        return m_slots.front().second;
    }
    // What the component's slot holds, without making it the most recent;
    // null without one.
    const T* Find(int id) const
    {
        for (const auto& s : m_slots)
            if (s.first == id) return s.second.get();
        return nullptr;
    }

private:
    std::vector<std::pair<int, std::unique_ptr<T>>> m_slots;   // most recent first
};

// One attribute row as the parameter builder sees it.
struct AttrRow
{
    CString name;
    CString value;
    CString caption;
    int dataType = 1;
    int parmType = 0;
    CString exp;
    CString invalidMsg;
    int hide = 0;
    int subComType = 0;
    // The project-wide row it comes from ("rebar_setting row 19" for a rebar
    // setting no parameter of the component overlays), empty for the
    // component's own row: a setting is named by its row, so that the one to
    // mend (a family's own or every family's) is told.
    CString place;
    // What of the row's own columns does not read (its data or parameter
    // type): noted for every component the row is handed to (EffectiveRows).
    numbertext::Kept unread;
};

// The table of the rebar settings.
inline constexpr char kSettingsTable[] = "rebar_setting";

// The component's type code and floor id; false for an unknown component (or
// no project).
bool FindComponent(int comId, int* comType, int* floorId);

// Input row numbers are positions: a component's rows must be numbered 1 to n
// without gaps (the data set is filled by position, so a stray large number
// would stand for millions of rows). true when they are (or there are none);
// else false, problem "input row R of N: row numbers must run from 1 without
// gaps" with the first number out of place, and row that number as text. A
// failed read answers false with the project's error as the problem.
bool CheckInputRows(CProjectDatabase& db, long long comId, CString& problem, CString* row = nullptr);

// A text the calculation reads is read whole, and a NUL in it would cut it
// short further on (the texts become wide C strings): true when one of the
// component's texts holds a NUL: its input rows, its parameters and the rebar
// settings it starts from (those its parameters read, one per name), its
// attributes, vector parameters and CAD handles, and the other project-wide
// inputs (lap forms, unit weights, steel diagrams...; not the rule scripts,
// whose runs fail on one, nor the floors, whose names are read whole).
// The problem names the first ("the value of component_parm.parmvalue
// (parameter szj) holds a NUL character"). A failed read answers true, with
// the project's error as the problem.
// projectWide, when given, says whether the problem is of the project-wide
// inputs, not the component's own.
bool FindNulText(CProjectDatabase& db, long long comId, CString& problem, bool* projectWide = nullptr);

// The component's effective attribute rows: the rebar settings of every family,
// then of its family, then its own parameters; a name keeps its first place and
// takes the last row's attributes. Rows of sub-components (hide 1 with a
// sub-type) do not overlay anything: they follow at the end, in their order,
// when withSubComponents is true, and are left out otherwise.
// false for an unknown component or a failed read.
bool EffectiveRows(int comId, bool withSubComponents, std::vector<AttrRow>& rows);
// The project-wide row the component takes its parameter of that name from
// ("rebar_setting row 19"), as EffectiveRows overlays them; empty where the
// component gives it itself, no setting has the name, or the rows do not
// read. Notes nothing: the component's load noted what of them does not read.
CString SettingPlace(int comId, const CString& name);

// The attribute of that name: true and its value.
bool FindAttribute(int comId, const CString& name, CString& value);

// The layout of vector-parameter rows: "parmname", "parmvalue" (texts),
// "datatype" (integer), "msginfo" (text).
void AddVectorFields(NDataModelDataSet& ds);
// Appends the component's vector-parameter rows, in their order, to a set of
// that layout; false when the read failed.
bool AppendVectorRows(int comId, NDataModelDataSet& ds);

} // namespace steelcom
