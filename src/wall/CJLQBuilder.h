#pragma once
// Builder of the shear-wall calculation.
#include "frame/CBizBuilder.h"

class CJLQBuilder : public CBizBuilder
{
public:
    ~CJLQBuilder() override = default;
    // The business object of the stored type code, owned by the caller; null
    // while no business class covers it.
    CBizCommon* CreateBiz() override;
};
