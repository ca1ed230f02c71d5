#pragma once
// Builder of the plane-notation column calculation.
#include "frame/CBizBuilder.h"

class CPF_ZHUBuilder : public CBizBuilder
{
public:
    ~CPF_ZHUBuilder() override = default;
    // A new column business object, owned by the caller.
    CBizCommon* CreateBiz() override;
};
