#pragma once
// Builder of the irregular slab and raft calculation.
#include "frame/CBizBuilder.h"

class CPF_YIXINGBuilder : public CBizBuilder
{
public:
    ~CPF_YIXINGBuilder() override = default;
    // The business object of the stored type code, owned by the caller; null
    // while no business class covers it.
    CBizCommon* CreateBiz() override;
};
