#pragma once
// Column B-side longitudinal bars: stand-in until issue 17 builds them.
#include "column/CPF_KJZHU_PendingBarAnalyse.h"

class CPF_KJZHU_BZJAnalyse : public CPF_KJZHU_PendingBarAnalyse
{
public:
    using CPF_KJZHU_PendingBarAnalyse::CPF_KJZHU_PendingBarAnalyse;
};
