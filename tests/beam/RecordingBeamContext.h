#pragma once
// Beam tests that are about which rule script a bar group gets and with which
// parameters: a beam given span by span in memory (MemoryBeamAccess, in
// support/), a beam context whose two script entries record each call and
// answer as the test says (RecordingBeamContext), and a fixture with the steel
// service running on the beam fixture project.
#include <map>
#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/MemoryBeamAccess.h"
#include "support/ProjectFixture.h"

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

// The steel service on the beam fixture project, and a beam built from rows.
class RecordingBeamFixture : public tavrintest::ProjectFixture
{
protected:
    RecordingBeamFixture() : ProjectFixture("beam", "tavrin-beam") {}

    // A context of the type over the spans, attached and initialised; parms
    // are the component's parameters (name, value).
    RecordingBeamContext& MakeBeam(int type, const std::vector<SpanRow>& spans,
                                   const std::vector<std::pair<const wchar_t*, const wchar_t*>>& parms = {})
    {
        m_access = std::make_unique<MemoryBeamAccess>(type, spans);
        for (const auto& p : parms) m_access->m_parms.Add(p.first, p.second);
        m_context = std::make_unique<RecordingBeamContext>();
        m_context->Attach(m_access.get());
        m_context->Init();
        return *m_context;
    }

    std::unique_ptr<MemoryBeamAccess> m_access;
    std::unique_ptr<RecordingBeamContext> m_context;
};

} // namespace beamtest
