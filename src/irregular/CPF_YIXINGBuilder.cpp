#include "irregular/CPF_YIXINGBuilder.h"

CBizCommon* CPF_YIXINGBuilder::CreateBiz()
{
    // Not yet: the demo project has no rule scripts for irregular slabs and
    // rafts, so the entry still reports these types as having no calculation.
    return nullptr;
}
