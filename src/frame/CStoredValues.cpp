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
    long long state = -1;   // of the file when checked (storednumbers::State)
    bool read = false;
    std::vector<storednumbers::Fault> faults;
    std::vector<std::pair<long long, storednumbers::Component>> components;   // by id
};

// Every component by its id, where a fault narrowed by family, floor or type
// asks for them.
bool ReadComponents(const std::vector<storednumbers::Fault>& faults,
                    std::vector<std::pair<long long, storednumbers::Component>>& components)
{
    components.clear();
    const bool narrowed = std::any_of(faults.begin(), faults.end(), [](const storednumbers::Fault& f) {
        return f.reach == storednumbers::Fault::kFamily || f.reach == storednumbers::Fault::kFloorType;
    });
    if (!narrowed) return true;
    if (!storednumbers::ReadComponents(components)) return false;
    std::sort(components.begin(), components.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

// The faults of the open project, read once per generation; null when it
// cannot be read.
const Kept* Refresh()
{
    static Kept kept;
    const unsigned now = CProjectDatabase::Instance()->GetGeneration();
    if (kept.read && kept.generation == now) return &kept;
    kept = Kept();
    kept.generation = now;
    kept.state = storednumbers::State();
    if (!storednumbers::Check(TextNumbers(), kept.faults) || !ReadComponents(kept.faults, kept.components))
        return nullptr;
    kept.read = true;
    return &kept;
}

} // namespace

int CStoredValues::Stop(long long comId)
{
    const Kept* kept = Refresh();
    // Another program changed the file since the check, and none of the
    // project-wide inputs, or the generation would be new: the component's
    // own rows, and what it is, are checked again in the state it reads.
    std::vector<storednumbers::Fault> own;
    std::vector<std::pair<long long, storednumbers::Component>> now;
    const bool moved = kept && storednumbers::State() != kept->state;
    if (!kept ||
        (moved && (!storednumbers::CheckOwn(comId, TextNumbers(), own) || !ReadComponents(kept->faults, now)))) {
        // Unread, the project vouches for none of its numbers.
        CCalcReport::Instance()->SetRefusal(CProjectDatabase::Instance()->GetLastError(), true);
        return 1;
    }
    const auto& components = moved ? now : kept->components;
    const auto found = std::lower_bound(components.begin(), components.end(), comId,
                                        [](const auto& c, long long id) { return c.first < id; });
    const storednumbers::Component* c = found != components.end() && found->first == comId ? &found->second : nullptr;
    int stopped = 0;
    const std::vector<storednumbers::Fault>* lists[] = {&kept->faults, &own};
    for (const std::vector<storednumbers::Fault>* faults : lists)
        for (const storednumbers::Fault& f : *faults) {
            if ((faults == &kept->faults && moved && f.own) || !storednumbers::Reaches(f, comId, c)) continue;
            CFieldCheck::Report(CFieldCheck::kParameter, 0, f.column, f.text, f.problem, f.where);
            ++stopped;
        }
    return stopped;
}
