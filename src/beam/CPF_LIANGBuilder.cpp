#include "beam/CPF_LIANGBuilder.h"

CBizCommon* CPF_LIANGBuilder::CreateBiz()
{
    // No business class yet: the entry reports the type code as having no calculation.
    return nullptr;
}
