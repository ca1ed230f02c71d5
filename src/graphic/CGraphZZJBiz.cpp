#include "graphic/CGraphZZJBiz.h"

#include "graphic/GraphItemTable.h"

int CGraphZZJBiz::CalcByType()
{
    tavrin::graph::RunCornerBars(*this);
    return 0;
}
