#pragma once
// The demo project for the wizard components' end-to-end tests: the entry runs
// on it with the logs on, and a result row reads as one line to compare with
// rows worked out by hand.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "macro/CMacroImpManager.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CComponentExcute.h"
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

    // The component's rows through the entry, one RowLine each.
    std::vector<std::string> CalculatedLines(int comId, int comType);
    // The candidates under the folder of the wizard scripts that ran without applying, and no failed run.
    void ExpectNotApplicable(const std::string& folder, std::initializer_list<const char*> scripts)
    {
        const std::string log = ReadLog("macrolist.log");
        EXPECT_EQ(std::string::npos, log.find(":(")) << log;
        for (const char* script : scripts)
            EXPECT_NE(std::string::npos, log.find("向导法宏\\" + folder + "\\" + script + ".js(NotExecute)\r\n"))
                << script << "\n" << log;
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

inline std::vector<std::string> DemoWizardFixture::CalculatedLines(int comId, int comType)
{
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"TH", L"errortype"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    EXPECT_EQ(1, CComponentExcute::HasCalculation(comType, 0));
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(comId, comType));
    std::vector<std::string> lines;
    for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
    return lines;
}

} // namespace wizardtest
