#include "HostOutcome.h"

#include <map>
#include <optional>
#include <utility>
#include "HostPrint.h"
#include "platform/steel/CComponentCalcState.h"
#include "platform/steel/CInputFingerprint.h"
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

// The outcome, and its line: "component ID: " and the words.
Held Said(Outcome how, const CString& line, const CString& words)
{
    return {how, line + words, {}};
}

// A component whose type has no calculation, for the way it is drawn or not.
// A skipped component kept only rows no calculation makes.
Held WithoutCalculation(const CProjectReport::CalcState& c, const std::string& today, const CString& line)
{
    if (c.grams <= 0 || c.state == L"skipped")
        return Said(CComponentOutcome::kSkipped, line, L"no calculation for its type");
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
    return Said(CComponentOutcome::kLeftOver, line, why + L"; the rows of its last calculation are still in the bill");
}

// A component whose inputs differ from those its calculation read: changed,
// or stale when all that changed of its own is the floor it moved to (its
// stale rows' line names the move). Nothing when they are the same.
std::optional<Held> ChangedSince(const CProjectReport::CalcState& c, const std::string& today, const CString& line,
                                 bool wideApart, bool stale)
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
    if (!own.empty()) held.line = line + GroupWords(own) + L" changed since it was calculated";
    return held;
}

} // namespace

Held HeldAs(const CProjectReport::CalcState& c, const std::string& today, bool wideApart, bool stale)
{
    CString line;
    line.Format(L"component %d: ", c.id);
    if (!TypeHasCalculation(c.comType, c.drawn)) return WithoutCalculation(c, today, line);
    // Only today's engine vouches for a calculation, whatever it recorded.
    if (c.otherEngine) return {CComponentOutcome::kOtherEngine, wideApart ? CString() : OtherEngine(1), {}};
    const Outcome stored = CComponentOutcome::ReadAs(CComponentCalcState::FromStoredName(c.state));
    if (stored == CComponentOutcome::kChanged)
        return Said(stored, line,
                    c.noInputs ? L"changed since it was calculated" : L"its inputs changed while it was calculated");
    if (stored == CComponentOutcome::kNotCalculated) return Said(stored, line, L"not calculated");
    if (c.noInputs && stored == CComponentOutcome::kWhole)
        return Said(CComponentOutcome::kChanged, line, L"changed since it was calculated");
    if (!c.noInputs)
        if (std::optional<Held> changed = ChangedSince(c, today, line, wideApart, stale)) return *changed;
    switch (stored) {
    case CComponentOutcome::kWhole:
        return {stale ? CComponentOutcome::kStale : CComponentOutcome::kWhole, line, {}};
    case CComponentOutcome::kRefused:
        return Said(stored, line, L"refused: " + c.reason);
    case CComponentOutcome::kShort:
        return Said(stored, line, c.reason.IsEmpty() ? CString(L"its rows may be short") : L"its rows may be short: " + c.reason);
    default:
        // Skipped then, its type has a calculation now.
        return Said(CComponentOutcome::kNotCalculated, line, L"not calculated");
    }
}

CString OtherEngine(int n)
{
    return CString(Count(n, "component was", "components were") +
                   " calculated by another version of the engine: calculate " + (n == 1 ? "it" : "them") + " again");
}

} // namespace host
