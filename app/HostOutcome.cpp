#include "HostOutcome.h"

#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include "HostPrint.h"
#include "platform/steel/CComponentCalcState.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/CComponentExcute.h"

namespace host {

namespace {

// Whether a type has a calculation, asked once per type and method.
bool TypeHasCalculation(int comType, bool drawn)
{
    static std::map<std::pair<int, bool>, bool> known;
    const auto key = std::make_pair(comType, drawn);
    auto it = known.find(key);
    if (it == known.end())
        it = known.emplace(key, CComponentExcute::HasCalculation(comType, drawn ? 1 : 0) != 0).first;
    return it->second;
}

bool IsGroup(int group, const char* key)
{
    return std::strcmp(CInputFingerprint::Groups()[static_cast<size_t>(group)].key, key) == 0;
}

// The groups' words joined: "its parameters and its input rows".
CString GroupWords(const std::vector<int>& groups)
{
    CString words;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i) words += i + 1 == groups.size() ? L" and " : L", ";
        words += CInputFingerprint::Groups()[static_cast<size_t>(groups[i])].words;
    }
    return words;
}

// The outcome, and its line of the component (ComponentLine) with the words,
// which are never empty: a line names its reason, and one that has none to
// give is left to the lines that name the component elsewhere.
Held Said(Outcome how, int id, const CString& words)
{
    return {how, ComponentLine(id, words), {}};
}

// A component whose type has no calculation, for the way it is drawn or not:
// counted apart only when nothing of it is billed. A skipped component may
// still have rows billed: those of result type "2", which its skip kept.
Held WithoutCalculation(const CProjectReport::CalcState& c, const std::string& today)
{
    if (c.grams <= 0) return Said(CComponentOutcome::kSkipped, c.id, L"no calculation for its type");
    std::vector<int> own, wide;
    if (!c.noInputs) CInputFingerprint::Differences(c.inputs, today, own, wide);
    const bool undrawn = !c.drawn && std::any_of(own.begin(), own.end(), [](int g) { return IsGroup(g, "drawing"); });
    CString why;
    if (c.drawn)
        why.Format(L"it is drawn, and its type %d has no calculation for a drawn component", c.comType);
    else if (undrawn)
        why.Format(L"it is no longer drawn, and its type %d has no calculation unless drawn", c.comType);
    else
        why.Format(L"its type is now %d, which has no calculation", c.comType);
    const wchar_t* rows = c.rowsChanged ? L"; its rows were changed since it was calculated, and are in the bill"
                          : c.state == L"skipped" ? L"; the rows kept over its calculations are still in the bill"
                                                  : L"; the rows of its last calculation are still in the bill";
    return Said(CComponentOutcome::kLeftOver, c.id, why + rows);
}

// A component whose inputs differ from those its calculation read: changed,
// or stale when all that changed of its own is the floor it moved to (its
// stale rows' line names the move). Nothing when they are the same.
std::optional<Held> ChangedSince(const CProjectReport::CalcState& c, const std::string& today, bool wideApart,
                                 bool stale)
{
    std::vector<int> own, wide;
    CInputFingerprint::Differences(c.inputs, today, own, wide);
    const bool moved = stale && own.size() == 1 && IsGroup(own[0], "component");
    if (moved) own.clear();
    Held held;
    if (wideApart)
        held.wide = wide;
    else
        own.insert(own.end(), wide.begin(), wide.end());
    if (moved && own.empty()) {
        held.how = CComponentOutcome::kStale;
        return held;
    }
    if (own.empty() && wide.empty()) return std::nullopt;
    held.how = CComponentOutcome::kChanged;
    if (!own.empty()) held.line = ComponentLine(c.id, GroupWords(own) + L" changed since it was calculated");
    return held;
}

} // namespace

const wchar_t* const kNoReason = L"its calculation recorded no reason";

CString WithReason(const CString& words, const CString& reason)
{
    return words + L": " + (reason.IsEmpty() ? CString(kNoReason) : reason);
}

Held HeldAs(const CProjectReport::CalcState& c, const std::string& today, bool wideApart, bool stale)
{
    if (!TypeHasCalculation(c.comType, c.drawn)) return WithoutCalculation(c, today);
    // Only today's engine vouches for a calculation, whatever it recorded.
    if (c.otherEngine)
        return Said(CComponentOutcome::kOtherEngine, c.id,
                    L"calculated by another version of the engine: calculate it again");
    // Rows another program changed, added or deleted since are no calculation's.
    if (c.rowsChanged)
        return Said(CComponentOutcome::kChanged, c.id,
                    L"its rows were changed since it was calculated: calculate it again");
    const Outcome stored = CComponentOutcome::ReadAs(CComponentCalcState::FromStoredName(c.state));
    if (stored == CComponentOutcome::kChanged)
        return Said(stored, c.id,
                    c.noInputs ? L"changed since it was calculated" : L"its inputs changed while it was calculated");
    if (stored == CComponentOutcome::kNotCalculated) return Said(stored, c.id, L"not calculated");
    if (c.noInputs && stored == CComponentOutcome::kWhole)
        return Said(CComponentOutcome::kChanged, c.id, L"changed since it was calculated");
    if (!c.noInputs)
        if (std::optional<Held> changed = ChangedSince(c, today, wideApart, stale)) return *changed;
    switch (stored) {
    case CComponentOutcome::kWhole:
        // Stale: the stale rows' line names it.
        return {stale ? CComponentOutcome::kStale : CComponentOutcome::kWhole, CString(), {}};
    case CComponentOutcome::kRefused:
        return Said(stored, c.id, WithReason(L"refused", c.reason));
    case CComponentOutcome::kShort:
        return Said(stored, c.id, WithReason(L"its rows may be short", c.reason));
    default:
        // Skipped then, its type has a calculation now.
        return Said(CComponentOutcome::kNotCalculated, c.id, L"not calculated");
    }
}

const std::string& Judging::TodayOf(int id) const
{
    static const std::string kNone;
    const auto it = std::lower_bound(today.begin(), today.end(), id,
                                     [](const auto& p, int wanted) { return p.first < wanted; });
    return it != today.end() && it->first == id ? it->second : kNone;
}

bool Judging::IsStale(int id) const
{
    // ListStaleRows names the components in id order.
    return std::binary_search(staleIds.begin(), staleIds.end(), id);
}

namespace {

// The stale rows' reasons as lines of their components.
bool ReadStale(CProjectDatabase& db, int comId, Judging& j)
{
    if (!CProjectReport::ListStaleRows(db, j.stale, comId, &j.staleIds)) return false;
    for (size_t i = 0; i < j.stale.size(); ++i) j.stale[i] = ComponentLine(j.staleIds[i], j.stale[i]);
    return true;
}

} // namespace

bool ReadJudging(CProjectDatabase& db, int comId, Judging& j, bool asSaved)
{
    j.today.clear();
    j.asSaved = asSaved;
    if (asSaved) return CProjectReport::ListCalcStates(db, j.states, comId, true) && ReadStale(db, comId, j);
    if (comId) j.today.emplace_back(comId, std::string());
    return db.ForeignSchema(j.foreign) && CProjectReport::ListCalcStates(db, j.states, comId) &&
           ReadStale(db, comId, j) &&
           (comId ? CInputFingerprint::Compute(db, comId, j.today.back().second)
                  : CInputFingerprint::ComputeAll(db, j.today));
}

Held BillHolds(const CProjectReport::CalcState& c, const Judging& j, bool wideApart)
{
    // Its id or floor id is out of range: named with the rows left out, none of its rows billed.
    if (c.outOfRange) return {CComponentOutcome::kOutOfRange, CString(), {}};
    const bool stale = j.IsStale(c.id);
    // As saved, the inputs are today's: both unread, both empty.
    Held held = HeldAs(c, j.asSaved ? c.inputs : j.TodayOf(c.id), wideApart, stale);
    // Stale rows say more of what changed than a changed floor table does.
    if (held.how == CComponentOutcome::kChanged && stale && held.line.IsEmpty()) held.how = CComponentOutcome::kStale;
    if (held.how == CComponentOutcome::kWhole && c.badRows > 0) {
        held = Said(CComponentOutcome::kOutOfRange, c.id,
                    CString(Count(c.badRows, "row", "rows")) + L" left out of the bill (values out of range)");
    }
    return held;
}

} // namespace host
