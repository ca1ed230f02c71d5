#include "wall/CJLQBuilder.h"

CBizCommon* CJLQBuilder::CreateBiz()
{
    // No business class yet: the entry reports the type code as having no calculation.
    return nullptr;
}
