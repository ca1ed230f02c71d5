#include "graphic/GraphicSequence.h"

#include <climits>

#include "graphic/CGraphTestHooks.h"

namespace {

int g_stirrup = 1;
int g_postCast = 1;

int Take(int& counter)
{
    const int value = counter;
    if (counter < INT_MAX) ++counter;
    return value;
}

} // namespace

int tavrin::TakeStirrupSequence()
{
    return Take(g_stirrup);
}

int tavrin::TakePostCastSequence()
{
    return Take(g_postCast);
}

void tavrin::ResetGraphicSequences()
{
    g_stirrup = 1;
    g_postCast = 1;
}
