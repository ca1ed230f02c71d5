#include "TempSysData.h"

#include "frame/ModuleLifecycle.h"
#include "tavrin/CComponentExcute.h"

namespace {

using ModuleLifecycle = TempSysData;

TEST_F(ModuleLifecycle, UnloadReleasesTheProcessWideObjects)
{
    WriteSwitch("1");
    TavrinModuleAttach();
    CLogFileContent::Instance()->SetCalsripValue(L"0");
    CComponentExcute::Instance();
    ASSERT_NE(nullptr, CComponentExcute::m_pInstance);

    TavrinModuleDetach();
    EXPECT_EQ(nullptr, CLogFileContent::m_pInstance);
    EXPECT_EQ(nullptr, CComponentExcute::m_pInstance);
    TavrinModuleDetach();   // nothing left to release: harmless

    // A later first use starts afresh from the settings file.
    EXPECT_EQ(CString(L"1"), CLogFileContent::Instance()->GetCalsripValue());
}

} // namespace
