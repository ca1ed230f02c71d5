#pragma once
// What each rule-script run of a calculation is handed and gives back, as the
// engine itself tells it (SetScriptRan), and the integers it read of the values
// it decided with (numbertext::SetIntegerRead): a walk judges what the engine derives
// from a text by the parameters it hands on, not by the rows that the demo's
// rule scripts happen to make of them.
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

namespace hosttest {

using NamedValues = std::vector<std::pair<std::string, std::string>>;

struct ScriptRun {
    std::string key;    // the rule's scripts, as the store names them
    NamedValues in;     // the parameter list handed to the run, in order
    NamedValues out;    // what the run gave back
    int result = 0;
};

// Records the runs of the calculations made while it lives (one at a time).
class RecordedRuns
{
public:
    RecordedRuns() : m_was(SetScriptRan(Ran)) { Runs() = {}; }
    ~RecordedRuns() { SetScriptRan(m_was); }
    RecordedRuns(const RecordedRuns&) = delete;
    RecordedRuns& operator=(const RecordedRuns&) = delete;

    // The runs recorded since the last call.
    std::vector<ScriptRun> Take() { return std::move(Runs()); }

private:
    static std::vector<ScriptRun>& Runs()
    {
        static std::vector<ScriptRun> runs;
        return runs;
    }
    static NamedValues Values(const CParms& list)
    {
        NamedValues values;
        values.reserve(static_cast<size_t>(list.GetCount()));
        for (const CParm* p : list) values.emplace_back(p->GetParmName().ToUtf8(), p->GetParmValue().ToUtf8());
        return values;
    }
    static void Ran(const CString& key, const CParms& in, const CParms& out, int result)
    {
        Runs().push_back({key.ToUtf8(), Values(in), Values(out), result});
    }

    ScriptRan m_was;
};

// The integers the engine read of the values it names while it lives
// (numbertext::SetIntegerRead): what it decided with.
struct IntegerReading {
    std::string what, text;
    int value = 0;
    int row = 0;   // the input row the reader said it read (0: none said)
};
class RecordedIntegers
{
public:
    RecordedIntegers() : m_was(numbertext::SetIntegerRead(Read)) { Readings().clear(); }
    ~RecordedIntegers() { numbertext::SetIntegerRead(m_was); }
    RecordedIntegers(const RecordedIntegers&) = delete;
    RecordedIntegers& operator=(const RecordedIntegers&) = delete;

    // The readings recorded since the last call.
    std::vector<IntegerReading> Take() { return std::move(Readings()); }

private:
    static std::vector<IntegerReading>& Readings()
    {
        static std::vector<IntegerReading> readings;
        return readings;
    }
    static void Read(const wchar_t* what, const wchar_t* text, int value, int row)
    {
        Readings().push_back({CString(what).ToUtf8(), CString(text).ToUtf8(), value, row});
    }

    numbertext::IntegerRead m_was;
};

// How two calculations' runs differ: not at all; first in what a run was
// handed (or in which runs there are); or first in what a run gave back,
// while every run up to there was handed the same (a rule script read a text
// handed to it whole: the engine derived nothing of it).
enum class RunsDiffer { kNot, kHanded, kGivenBack };

// Whether a parameter is one of the sequence numbers (INDEX0, INDEX1, INDEX2)
// that number a component's runs and rows anew: a text that makes one cell
// more renumbers the runs after it, but hands none of them anything of it.
inline bool IsSequence(const std::string& name)
{
    return name.size() == 6 && name.compare(0, 5, "INDEX") == 0;
}

// Compares the runs of a calculation before and after a text changed. A
// parameter whose value is the text itself (own: the text, or a value that
// holds it whole, before and after) is the same parameter in both: the text
// handed on as written is not something the engine derived from it; nor are
// the sequence numbers, unless sequences says they count too. what
// gets the first difference.
inline RunsDiffer CompareRuns(const std::vector<ScriptRun>& before, const std::set<std::string>& ownBefore,
                              const std::vector<ScriptRun>& after, const std::set<std::string>& ownAfter,
                              std::string& what, bool sequences = false)
{
    auto differ = [sequences](const NamedValues& a, const std::set<std::string>& ownA, const NamedValues& b,
                     const std::set<std::string>& ownB, std::string& said) {
        for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
            if (i >= a.size() || i >= b.size()) {
                said = "one more parameter " + (i < a.size() ? a[i].first : b[i].first);
                return true;
            }
            if (a[i].first != b[i].first) {
                said = "parameter " + a[i].first + " in place of " + b[i].first;
                return true;
            }
            if (a[i].second == b[i].second || (ownA.count(a[i].second) && ownB.count(b[i].second)) ||
                (!sequences && IsSequence(a[i].first)))
                continue;
            {
                said = a[i].first + " = \"" + a[i].second + "\", then \"" + b[i].second + "\"";
                return true;
            }
        }
        return false;
    };
    for (size_t r = 0; r < before.size() || r < after.size(); ++r) {
        const std::string run = "run " + std::to_string(r + 1);
        if (r >= before.size() || r >= after.size()) {
            what = run + ": " + (r < after.size() ? "added, " + after[r].key : "gone, " + before[r].key);
            return RunsDiffer::kHanded;
        }
        const ScriptRun &b = before[r], &a = after[r];
        if (b.key != a.key) {
            what = run + ": " + b.key + ", then " + a.key;
            return RunsDiffer::kHanded;
        }
        std::string said;
        if (differ(b.in, ownBefore, a.in, ownAfter, said)) {
            what = run + " (" + a.key + ") handed " + said;
            return RunsDiffer::kHanded;
        }
        if (b.result != a.result || differ(b.out, ownBefore, a.out, ownAfter, said)) {
            what = run + " (" + a.key + ") gave back " + (b.result != a.result ? "another result" : said);
            return RunsDiffer::kGivenBack;
        }
    }
    return RunsDiffer::kNot;
}

} // namespace hosttest
