#pragma once
// Builder of the graphic-method calculation.
#include "frame/CBizBuilder.h"

class CGraphBuilder : public CBizBuilder
{
public:
    ~CGraphBuilder() override = default;
    // The business object of the stored type code, owned by the caller; null
    // for a code no business class covers (the host counts it as skipped).
    CBizCommon* CreateBiz() override;
};
