#include "graphic/CGraphXGJ_Biz.h"

#include "graphic/GraphicLineMember.h"

int CGraphXGJ_Biz::CalcByType()
{
    return tavrin::CalcLineMember(*this, L"线构件\\线构件纵筋.js");
}
