#pragma once
// Beam tests that are about which rule script a bar group gets and with which
// parameters: a beam given span by span in memory and a recording beam context
// (both in support/), and a fixture with the steel service running on the beam
// fixture project.
#include <map>
#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/MemoryBeamAccess.h"
#include "support/RecordingBeamContext.h"
#include "support/ProjectFixture.h"

namespace beamtest {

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
