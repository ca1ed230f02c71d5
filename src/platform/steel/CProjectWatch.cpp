#include "platform/steel/CProjectWatch.h"

namespace {
CProjectWatch* g_installed = nullptr;
} // namespace

CProjectWatch& CProjectWatch::Current()
{
    static CProjectWatch nobody;
    return g_installed ? *g_installed : nobody;
}

CProjectWatch* CProjectWatch::Install(CProjectWatch* watch)
{
    CProjectWatch* previous = g_installed;
    g_installed = watch;
    return previous;
}
