#pragma once
// Builder of the plane-notation beam calculation.
#include "frame/CBizBuilder.h"

class CPF_LIANGBuilder : public CBizBuilder
{
public:
    ~CPF_LIANGBuilder() override = default;
    // The business object of the stored type code, owned by the caller; null
    // while no business class covers it.
    CBizCommon* CreateBiz() override;
};
