#pragma once
// Builder of the plane-notation beam calculation.
#include "frame/CBizBuilder.h"

class CPF_LIANGBuilder : public CBizBuilder
{
public:
    ~CPF_LIANGBuilder() override = default;
    // A new beam business object owned by the caller.
    CBizCommon* CreateBiz() override;
};
