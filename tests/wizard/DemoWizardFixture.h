#pragma once
// The demo project for the wizard components' end-to-end tests: the entry runs
// on it with the logs on, and a result row reads as one line to compare with
// rows worked out by hand.
#include <cstdio>
#include <string>

#include "macro/CMacroImpManager.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CLogFileContent.h"
#include "wizard/WizardFixture.h"

namespace wizardtest {

class DemoWizardFixture : public tavrintest::ProjectFixture
{
protected:
    explicit DemoWizardFixture(const char* sysDataTag) : ProjectFixture("../../demo", sysDataTag) {}
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The engine keeps the shared scripts of the first project it ran.
        CMacroImpManager::Release();
        CLogFileContent::Instance()->SetCalsripValue(L"1");
    }
};

// "name | grade | diameter | count | length | weight | figure | error".
inline std::string RowLine(NDataModelDataSet& rows, int r)
{
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%g | %d | %.1f | %.3f | %d", rows.GetAsFloat(L"ZJ", r),
                  rows.GetAsInteger(L"GS", r), rows.GetAsFloat(L"CD", r), rows.GetAsFloat(L"ZZ", r),
                  rows.GetAsInteger(L"TH", r));
    return U(rows.GetAsString(L"GJLB", r)) + " | " + U(rows.GetAsString(L"GJJB", r)) + " | " + numbers + " | " +
           U(rows.GetAsString(L"errortype", r));
}

} // namespace wizardtest
