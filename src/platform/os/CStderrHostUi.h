#pragma once
// The host UI of a program without a screen: a message box becomes one line on
// standard error, "caption: text" (just the text when the caption is empty), in the
// ANSI code page; the answer is IDOK, or IDYES for a yes/no box. Cursors do nothing.
#include "platform/os/CHostUi.h"

class TAVRIN_API CStderrHostUi : public CHostUi
{
public:
    void WaitCursor() override {}
    void ArrowCursor() override {}
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    // The answer such a box gives: IDYES for a yes/no box, else IDOK.
    static int Answer(UINT type);
};
