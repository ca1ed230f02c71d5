#include "wizard/CXDF_Builder.h"

CBizCommon* CXDF_Builder::CreateBiz()
{
    // No business class yet: the entry reports the type code as having no calculation.
    return nullptr;
}
