#include "frame/CBuilderMaker.h"

namespace {
CBuilderMaker* g_installed = nullptr;
} // namespace

CBuilderMaker* CBuilderMaker::Current()
{
    return g_installed;
}

CBuilderMaker* CBuilderMaker::Install(CBuilderMaker* maker)
{
    CBuilderMaker* previous = g_installed;
    g_installed = maker;
    return previous;
}
