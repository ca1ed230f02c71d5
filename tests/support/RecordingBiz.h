#pragma once
// A wizard business object whose script runs are recorded, not run: each
// ImpMacro call keeps the script list, the rebar name and a copy of the list
// the script would have seen. For tests of which items a handler or an
// analysis runs, in which order and with which inputs.
#include <string>
#include <vector>

#include "platform/base/CParms.h"
#include "wizard/CXDF_Biz.h"

namespace tavrintest {

template <class Base = CXDF_Biz>
class RecordingBizOf : public Base
{
public:
    struct Run
    {
        CString script;
        CString name;
        CParms parms;
        // The value the script would read for a name ("" when missing).
        std::string Get(const wchar_t* n) const { return parms.GetValue(n).ToUtf8(); }
    };

    int ImpMacro(CParms& parms, const CString& script, const CString& name) override
    {
        runs.push_back(Run{script, name, parms});
        return answer;
    }

    // "script:name" of every run, in order.
    std::vector<std::string> Sequence() const
    {
        std::vector<std::string> out;
        for (const Run& r : runs) out.push_back((r.script + L":" + r.name).ToUtf8());
        return out;
    }

    std::vector<Run> runs;
    int answer = 1; // what every recorded run answers
};

typedef RecordingBizOf<> RecordingBiz;

} // namespace tavrintest
