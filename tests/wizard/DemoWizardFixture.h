#pragma once
// Wizard components of the demo project through the entry, on an in-memory
// copy of the demo folder, with the calculation log on; and a result row as
// one line to hold against rows worked out by hand.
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
