#pragma once
// Column H-side longitudinal bars: stand-in until issue 18 builds them.
#include "column/CPF_KJZHU_PendingBarAnalyse.h"

class CPF_KJZHU_HZJAnalyse : public CPF_KJZHU_PendingBarAnalyse
{
public:
    using CPF_KJZHU_PendingBarAnalyse::CPF_KJZHU_PendingBarAnalyse;
};
