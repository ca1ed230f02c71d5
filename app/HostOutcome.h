#pragma once
// What calc and the bill say of each component: its outcome
// (CComponentOutcome, whose table gives its words and whether it fails), the
// counts of their summaries, and how the bill and results hold a component
// from the state its last calculation stored.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/steel/CComponentOutcome.h"
#include "platform/steel/CProjectReport.h"

class CProjectDatabase;

namespace host {

using Outcome = CComponentOutcome::Kind;

// A count of a summary: its words, and whether it is shown when no component
// falls in it. A summary's counts are in the order of the positions its
// outcomes name (CComponentOutcome::CalcCount, BillKind).
struct CountWords {
    const char* words;
    bool always;
};

// "20 calculated, 1 failed, ...": how many of the outcomes fall under each of
// the counts, by the position which gives an outcome (one past the counts:
// none).
template <class Position, size_t N>
std::string CountsOf(const std::vector<Outcome>& outcomes, const CountWords (&counts)[N],
                     Position CComponentOutcome::Row::*which)
{
    static_assert(N == static_cast<size_t>(Position::kCount), "every position of the summary has its words");
    size_t n[N] = {};
    for (Outcome o : outcomes) {
        const auto at = static_cast<size_t>(CComponentOutcome::Of(o).*which);
        if (at < N) ++n[at];
    }
    std::string text;
    for (size_t i = 0; i < N; ++i)
        if (counts[i].always || n[i])
            text += (text.empty() ? "" : ", ") + std::to_string(n[i]) + " " + counts[i].words;
    return text;
}

// How a component's last calculation leaves it in the bill, and what the
// bill and the component's results say of it when it is not held whole
// (line, "component 1001: refused: floor 2 is named ..."; empty: nothing of
// its own). kSkipped: its type has no calculation and it has nothing in the
// bill; kLeftOver: its type has none now, but the rows of its last
// calculation are still billed.
struct Held {
    Outcome how = CComponentOutcome::kNotCalculated;
    CString line;
    // With wideApart, the project-wide inputs that changed since it was
    // calculated (the bill counts them once for all), left out of line.
    std::vector<int> wide;
};

// A failure's words with its reason ("refused: floor 2 is named ..."). Every
// failure line names its reason: where none was recorded the line says so
// (kNoReason), so that a failure whose reason got lost on its way shows.
CString WithReason(const CString& words, const CString& reason);
extern const wchar_t* const kNoReason;

// today: the prints of its inputs now. Project-wide inputs that changed go
// to Held::wide with wideApart, else into line; a component changed in them
// alone then gets no line. stale: the component's rows are named as
// calculated for a floor that has changed since, which says more of a
// component moved to another floor than that its floor changed.
Held HeldAs(const CProjectReport::CalcState& c, const std::string& today, bool wideApart, bool stale);

// What the bill judges components from, read at one moment (inside the
// caller's read): their last calculations, their rows calculated for a floor
// that has changed since (a line and the id of each) and today's prints of
// their inputs, in id order. Of every component, or of one (comId).
struct Judging {
    std::vector<CProjectReport::CalcState> states;
    std::vector<CString> stale;
    std::vector<int> staleIds;
    std::vector<std::pair<long long, std::string>> today;
    // What of the engine's tables another program made or changed, a line
    // for each kind (CProjectDatabase::ForeignSchema; none: nothing): no
    // later save is vouched for while it stands.
    std::vector<CString> foreign;
    // Read as saved: the states' inputs stand for today's (ReadJudging).
    bool asSaved = false;

    // Today's prints of the component's inputs ("" when it has none).
    const std::string& TodayOf(int id) const;
    bool IsStale(int id) const;
};
// asSaved: calc, right after it saved the components it judges: their
// saved prints of inputs and rows stand for today's, unread, and today is
// left empty.
bool ReadJudging(CProjectDatabase& db, int comId, Judging& j, bool asSaved = false);

// How the bill holds a component, all told, for bill, results and calc
// alike: its last calculation as HeldAs takes it, with its rows stale or
// left out of the bill. An outcome not held whole has its line, unless it is
// named elsewhere: with the rows left out (its id out of range), with the
// stale rows, or, with wideApart, in the project-wide lines.
Held BillHolds(const CProjectReport::CalcState& c, const Judging& j, bool wideApart);

} // namespace host
