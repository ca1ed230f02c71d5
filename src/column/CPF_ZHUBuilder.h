#pragma once
// Builder of the plane-notation column calculation.
#include "frame/CBizBuilder.h"

class CPF_ZHUBuilder : public CBizBuilder
{
public:
    ~CPF_ZHUBuilder() override = default;
    // The business object of the stored type code, owned by the caller; null
    // while no business class covers it.
    CBizCommon* CreateBiz() override;
};
