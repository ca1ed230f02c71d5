#pragma once
// Builder of the wizard-method calculation: the business class by the family
// digit of the type code.
#include "frame/CBizBuilder.h"

class CXDF_Builder : public CBizBuilder
{
public:
    ~CXDF_Builder() override = default;
    // A new business object of the family, owned by the caller; null for codes
    // below 100 or from 800 on, and for a code its family does not calculate.
    CBizCommon* CreateBiz() override;
};
