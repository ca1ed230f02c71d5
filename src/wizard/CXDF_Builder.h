#pragma once
// Builder of the wizard-method calculation: the business class by the family
// digit of the type code.
#include "frame/CBizBuilder.h"

class CXDF_Builder : public CBizBuilder
{
public:
    ~CXDF_Builder() override = default;
    // A new business object of the family, owned by the caller; null for codes
    // below 100 or from 800 on, and for a family whose handler is not built yet.
    CBizCommon* CreateBiz() override;

    // Tests only: offer the handlers that are not built yet as well.
    static void SetStandInsOffered(bool offered);
};
