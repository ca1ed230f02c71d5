#include "column/CPF_ZHUBuilder.h"

CBizCommon* CPF_ZHUBuilder::CreateBiz()
{
    // No business class yet: the entry reports the type code as having no calculation.
    return nullptr;
}
