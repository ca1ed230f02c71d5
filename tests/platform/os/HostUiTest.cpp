#include <gtest/gtest.h>
#include "platform/os/CRecordingHostUi.h"
#include "platform/os/CStderrHostUi.h"

TEST(HostUi, DefaultWritesToStandardErrorAndRecordingReplacesIt)
{
    ASSERT_NE(dynamic_cast<CStderrHostUi*>(CHostUi::Current()), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CHostUi::Current()->MessageBox(L"属于短柱，钢筋归并到了下层柱！", L"", MB_OK), IDOK);
    EXPECT_EQ(CHostUi::Current()->MessageBox(L"text", L"Tavrin17", MB_OK | MB_ICONERROR), IDOK);
    CHostUi::Current()->WaitCursor();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\xE5\xB1\x9E\xE4\xBA\x8E\xE7\x9F\xAD\xE6\x9F\xB1\xEF\xBC\x8C\xE9\x92\xA2\xE7\xAD\x8B\xE5\xBD\x92"
              "\xE5\xB9\xB6\xE5\x88\xB0\xE4\xBA\x86\xE4\xB8\x8B\xE5\xB1\x82\xE6\x9F\xB1\xEF\xBC\x81\n"
              "Tavrin17: text\n");

    {
        CRecordingHostUiScope scope;
        CHostUi* ui = CHostUi::Current();
        ASSERT_EQ(ui, &scope.ui());
        ui->WaitCursor();
        ui->MessageBox(L"msg", L"cap", MB_ICONERROR);
        ui->ArrowCursor();
        const auto& calls = scope.ui().Calls();
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0].kind, CRecordingHostUi::Wait);
        EXPECT_EQ(calls[1].kind, CRecordingHostUi::Message);
        EXPECT_EQ(calls[1].text, L"msg");
        EXPECT_EQ(calls[1].caption, L"cap");
        EXPECT_EQ(calls[1].type & MB_ICONMASK, MB_ICONERROR);
        EXPECT_EQ(calls[2].kind, CRecordingHostUi::Arrow);
        EXPECT_EQ(scope.ui().Messages().size(), 1u);
    }
    EXPECT_NE(dynamic_cast<CStderrHostUi*>(CHostUi::Current()), nullptr) << "the scope restores the default";
    EXPECT_EQ(CHostUi::Install(nullptr), nullptr);
}
