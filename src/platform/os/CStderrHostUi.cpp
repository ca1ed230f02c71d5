#include "platform/os/CStderrHostUi.h"
#include <cstdio>
#include "platform/os/CodePage.h"

int CStderrHostUi::MessageBox(const CString& text, const CString& caption, UINT type)
{
    std::wstring line;
    if (!caption.IsEmpty()) {
        line = caption.str();
        line += L": ";
    }
    line += text.str();
    line += L'\n';
    const std::string bytes = CodePage::WideToAnsi(line);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
    return Answer(type);
}

int CStderrHostUi::Answer(UINT type)
{
    return (type & 0x0Fu) == MB_YESNO ? IDYES : IDOK;
}
