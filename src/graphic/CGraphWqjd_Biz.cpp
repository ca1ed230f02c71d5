#include "graphic/CGraphWqjd_Biz.h"

#include "graphic/GraphicLineMember.h"

int CGraphWqjd_Biz::CalcByType()
{
    return tavrin::CalcLineMember(*this, L"外墙节点\\纵筋.js");
}
