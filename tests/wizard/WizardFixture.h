#pragma once
// Wizard tests run the real steel service on the in-memory project of
// tests/fixtures/wizard and the real macro engine, with a component held in
// memory (MemoryWizardAccess).
#include <gtest/gtest.h>
#include <string>

#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "tavrin/CLogFileContent.h"
#include "support/MemoryWizardAccess.h"
#include "support/ProjectFixture.h"

namespace wizardtest {

inline std::string U(const CString& s)
{
    return s.ToUtf8();
}

// "name=value,..." of a list, in list order.
inline std::string Flat(const CParms& parms)
{
    std::string out;
    for (const CParm* p : parms) {
        if (!out.empty()) out += ",";
        out += U(p->GetParmName()) + "=" + U(p->GetParmValue());
    }
    return out;
}

// How many parameters of the list carry the name.
inline int CountOf(const CParms& parms, const wchar_t* name)
{
    int n = 0;
    for (const CParm* p : parms)
        if (p->GetParmName() == name) ++n;
    return n;
}

class WizardFixture : public tavrintest::ProjectFixture
{
protected:
    WizardFixture() : ProjectFixture("wizard", "tavrin-wizard") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The shared engine reads this project's shared scripts afresh.
        CMacroImpManager::Release();
    }

    void LogsOn()
    {
        m_sysData->WriteSwitch("1");
        CLogFileContent::Release();
    }
    std::string MacroLog() const { return LogExists("macrolist.log") ? ReadLog("macrolist.log") : ""; }
};

} // namespace wizardtest
