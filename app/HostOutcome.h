#pragma once
// What calc and the bill say of each component: its outcome
// (CComponentOutcome, whose table gives its words and whether it fails), the
// counts of their summaries, and how the bill and results hold a component
// from the state its last calculation stored.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/steel/CComponentOutcome.h"
#include "platform/steel/CProjectReport.h"

class CProjectDatabase;

namespace host {

using Outcome = CComponentOutcome::Kind;

// A count of a summary: the words its outcomes go by, and whether it is shown
// when no component falls in it.
struct CountWords {
    const char* words;
    bool always;
};

// Whether every outcome that has words of the kind falls under one of the
// counts: an outcome given new words must be given its place in the summary.
template <size_t N>
constexpr bool CountsEvery(const CountWords (&counts)[N], const char* CComponentOutcome::Row::*which)
{
    for (const CComponentOutcome::Row& row : CComponentOutcome::kRows) {
        if (!(row.*which)) continue;
        bool counted = false;
        for (const CountWords& count : counts) counted = counted || std::string_view(row.*which) == count.words;
        if (!counted) return false;
    }
    return true;
}

// "20 calculated, 1 failed, ...": how many of the outcomes fall under each of
// the counts, by the words which gives an outcome.
template <size_t N>
std::string CountsOf(const std::vector<Outcome>& outcomes, const CountWords (&counts)[N],
                     const char* CComponentOutcome::Row::*which)
{
    std::string text;
    for (const CountWords& count : counts) {
        const auto n = std::count_if(outcomes.begin(), outcomes.end(), [&](Outcome o) {
            const char* word = CComponentOutcome::Of(o).*which;
            return word && std::strcmp(word, count.words) == 0;
        });
        if (count.always || n) text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + count.words;
    }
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

// today: the prints of its inputs now. Project-wide inputs that changed go
// to Held::wide with wideApart, else into line; a component changed in them
// alone then gets no line. stale: the component's rows are named as
// calculated for a floor that has changed since, which says more of a
// component moved to another floor than that its floor changed.
Held HeldAs(const CProjectReport::CalcState& c, const std::string& today, bool wideApart, bool stale);

// What bill and results say of the components another engine calculated, in one line.
CString OtherEngine(int n);

// What the bill judges components from, read at one moment (inside the
// caller's read): their last calculations, their rows calculated for a floor
// that has changed since (a line and the id of each) and today's prints of
// their inputs, in id order. Of every component, or of one (comId).
struct Judging {
    std::vector<CProjectReport::CalcState> states;
    std::vector<CString> stale;
    std::vector<int> staleIds;
    std::vector<std::pair<long long, std::string>> today;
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
