#pragma once
// Any graphic business class with its script runs recorded: each run keeps the
// script list, the rebar name and the values of the names the test asks for,
// then stops there (answering 1) or, with passThrough, runs the real script.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/CParms.h"

namespace graphictest {

template <class Base>
class RecordingGraph : public Base
{
public:
    struct Run
    {
        std::string script;
        std::string name;
        std::vector<std::string> values; // of `asked`, in its order ("" when missing)
    };

    int ImpMacro(CParms& parms, const CString& script, const CString& name) override
    {
        Run run{script.ToUtf8(), name.ToUtf8(), {}};
        run.values.reserve(asked.size());
        for (const wchar_t* n : asked) run.values.push_back(parms.GetValue(n).ToUtf8());
        runs.push_back(std::move(run));
        if (during) during();
        return passThrough ? Base::ImpMacro(parms, script, name) : 1;
    }

    // "script:name" of every run, in order.
    std::vector<std::string> Sequence() const
    {
        std::vector<std::string> out;
        for (const Run& r : runs) out.push_back(r.script + ":" + r.name);
        return out;
    }

    // "script:name" of every run with the asked values joined by ",".
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const Run& r : runs) {
            std::string line = r.script + ":" + r.name;
            for (const std::string& v : r.values) line += "," + v;
            out.push_back(line);
        }
        return out;
    }

    std::vector<const wchar_t*> asked;
    std::vector<Run> runs;
    bool passThrough = false;
    std::function<void()> during; // called inside every run, after it is recorded
};

} // namespace graphictest
