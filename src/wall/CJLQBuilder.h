#pragma once
// Builder of the shear-wall calculation.
#include "frame/CBizBuilder.h"

class CJLQBuilder : public CBizBuilder
{
public:
    ~CJLQBuilder() override = default;
    // A new CJLQBiz for type 313, owned by the caller; null for other codes.
    CBizCommon* CreateBiz() override;
};
