#include "platform/os/CHostUi.h"
#include "platform/os/CStderrHostUi.h"

namespace {
CHostUi* g_installed = nullptr;

CHostUi& DefaultUi()
{
    static CStderrHostUi ui;
    return ui;
}
} // namespace

CHostUi* CHostUi::Current()
{
    return g_installed ? g_installed : &DefaultUi();
}

CHostUi* CHostUi::Install(CHostUi* ui)
{
    CHostUi* previous = g_installed;
    g_installed = ui;
    return previous;
}
