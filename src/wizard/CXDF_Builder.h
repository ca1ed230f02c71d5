#pragma once
// Builder of the wizard-method calculation.
#include "frame/CBizBuilder.h"

class CXDF_Builder : public CBizBuilder
{
public:
    ~CXDF_Builder() override = default;
    // The business object of the stored type code, owned by the caller; null
    // while no business class covers it.
    CBizCommon* CreateBiz() override;
};
