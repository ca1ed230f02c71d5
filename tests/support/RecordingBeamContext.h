#pragma once
// A beam context whose two script entries record each call and answer as the
// caller says (or also run the scripts): for tests and harnesses that are about
// which script a bar group gets and with which parameters.
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "platform/base/CParms.h"

namespace beamtest {

// A script run as the context was asked for it.
struct ScriptCall
{
    CString script;
    CParms parms;
    bool lnz;
};

class RecordingBeamContext : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString& script, CParms& in) override { return Record(script, in, false); }
    int ImpMacroLnz(const CString& script, CParms& in) override { return Record(script, in, true); }

    std::vector<ScriptCall> calls;
    int answer = 1;          // what each recorded run answers
    bool runScripts = false; // also run them through the real context

private:
    int Record(const CString& script, CParms& in, bool lnz)
    {
        calls.push_back({script, in, lnz});
        if (!runScripts) return answer;
        return lnz ? CBizContext_PF_LIANG::ImpMacroLnz(script, in) : CBizContext_PF_LIANG::ImpMacro(script, in);
    }
};

} // namespace beamtest
