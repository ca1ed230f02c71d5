#include "frame/CStoredValues.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "tavrin/CCalcReport.h"
#include "frame/CFieldCheck.h"
#include "frame/ContextHelpers.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/StoredNumbers.h"

namespace {

CString LapRangeProblem(const CString& text)
{
    int lo = 0, hi = 0;
    return tavrin::ReadLapRange(text, lo, hi)
               ? CString()
               : CString(L"not a diameter range (two whole numbers joined by \"-\", low ≤ high)");
}

CString LapFormProblem(const CString& text)
{
    CString form, problem;
    return tavrin::ReadLapForm(text, form, problem) ? CString() : problem;
}

// Looked up by its one text (CAccessGJSetupTable): a number, and legs are whole.
CString LegCountProblem(const CString& text)
{
    double legs = 0;
    if (!numbertext::ReadWhole(text.GetString(), legs) || !std::isfinite(legs)) return L"not a number";
    return legs == std::trunc(legs) ? CString() : CString(L"a leg count is a whole number");
}

// A value of the number type, as numbertext::Number reads it: blanks alone
// are none, and read as 0.
CString NumberValueProblem(const CString& text)
{
    double value = 0;
    if (blanks::IsBlankText(text.GetString())) return CString();
    return numbertext::ReadWhole(text.GetString(), value) && std::isfinite(value) ? CString()
                                                                                  : CString(L"not a number");
}

// Where the engine reads a TEXT column as a number.
const std::vector<storednumbers::TextColumn>& TextNumbers()
{
    static const std::vector<storednumbers::TextColumn> texts = {
        {"lap_form", "zjfw", L"ZJFW", nullptr, nullptr, LapRangeProblem},
        {"lap_form", "value", L"DJXS", nullptr, nullptr, LapFormProblem},
        {"gj_setup", "combinedzs", nullptr, nullptr, nullptr, LegCountProblem},
        {"rebar_setting", "parmvalue", nullptr, "parmname", "datatype", NumberValueProblem},
        // A precast pile's mesh values reach its scripts as a parameter's do.
        {"wp_mesh", "ParmValue", nullptr, "parmName", "DataType", NumberValueProblem},
    };
    return texts;
}

struct Kept {
    unsigned generation = 0;
    long long state = -1;   // the file's (storednumbers::State)
    bool read = false;
    std::vector<storednumbers::Fault> faults;
    std::vector<std::pair<long long, storednumbers::Component>> components;   // by id
};

// The faults of the open project, read once per generation and state of the
// file: another program's commit during a run (a component's own row among
// what it wrote) is checked before any component reads it, in the state the
// component reads. Null when it cannot be read.
const Kept* Refresh()
{
    static Kept kept;
    const unsigned now = CProjectDatabase::Instance()->GetGeneration();
    const long long state = storednumbers::State();
    if (kept.read && kept.generation == now && kept.state == state && state >= 0) return &kept;
    kept = Kept();
    kept.generation = now;
    kept.state = state;
    if (!storednumbers::Check(TextNumbers(), kept.faults)) return nullptr;
    // Only a fault narrowed by family, floor or type asks for them.
    const bool narrowed = std::any_of(kept.faults.begin(), kept.faults.end(), [](const storednumbers::Fault& f) {
        return f.reach == storednumbers::Fault::kFamily || f.reach == storednumbers::Fault::kFloorType;
    });
    if (narrowed) {
        if (!storednumbers::ReadComponents(kept.components)) return nullptr;
        std::sort(kept.components.begin(), kept.components.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    kept.read = true;
    return &kept;
}

} // namespace

int CStoredValues::Stop(long long comId)
{
    const Kept* kept = Refresh();
    if (!kept) {
        // Unread, the project vouches for none of its numbers.
        CCalcReport::Instance()->SetRefusal(CProjectDatabase::Instance()->GetLastError(), true);
        return 1;
    }
    if (kept->faults.empty()) return 0;
    const auto found = std::lower_bound(kept->components.begin(), kept->components.end(), comId,
                                        [](const auto& c, long long id) { return c.first < id; });
    const storednumbers::Component* c =
        found != kept->components.end() && found->first == comId ? &found->second : nullptr;
    int stopped = 0;
    for (const storednumbers::Fault& f : kept->faults) {
        if (!storednumbers::Reaches(f, comId, c)) continue;
        CFieldCheck::Report(CFieldCheck::kParameter, 0, f.column, f.text, f.problem, f.where);
        ++stopped;
    }
    return stopped;
}
