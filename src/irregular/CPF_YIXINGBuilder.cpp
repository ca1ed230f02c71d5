#include "irregular/CPF_YIXINGBuilder.h"

CBizCommon* CPF_YIXINGBuilder::CreateBiz()
{
    // No business class yet: the entry reports the type code as having no calculation.
    return nullptr;
}
