#pragma once
// What the engine asks of the host's user interface: a wait cursor while a calculation
// runs, the arrow cursor after it, and message boxes. The host installs its own
// implementation; until it does, CStderrHostUi answers (messages on standard error,
// cursors nowhere). Tests install a CRecordingHostUi.
#include "platform/mfc/CString.h"

// Message-box styles and answers, with the original platform's values.
constexpr UINT MB_OK = 0x00000000u;
constexpr UINT MB_OKCANCEL = 0x00000001u;
constexpr UINT MB_YESNO = 0x00000004u;
constexpr UINT MB_ICONERROR = 0x00000010u;
constexpr UINT MB_ICONQUESTION = 0x00000020u;
constexpr UINT MB_ICONWARNING = 0x00000030u;
constexpr UINT MB_ICONINFORMATION = 0x00000040u;
constexpr UINT MB_ICONMASK = 0x000000F0u;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class TAVRIN_API CHostUi
{
public:
    virtual ~CHostUi() = default;
    virtual void WaitCursor() = 0;
    virtual void ArrowCursor() = 0;
    // Shows text with caption; type is MB_* buttons | MB_ICON*. Returns the button
    // chosen (IDOK for a box with only an OK button). Texts, not pointers: a
    // message may quote a text of the project, which may hold a NUL.
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;

    // The installed implementation, or the standard-error one when none is installed.
    static CHostUi* Current();
    // Installs ui (not owned; it must outlive its installation) and returns the one
    // installed before (null when that was the default). Installing null restores
    // the default.
    static CHostUi* Install(CHostUi* ui);
};
