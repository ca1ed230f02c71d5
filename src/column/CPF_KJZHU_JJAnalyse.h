#pragma once
// Column corner longitudinal bars: stand-in until issue 18 builds them.
#include "column/CPF_KJZHU_PendingBarAnalyse.h"

class CPF_KJZHU_JJAnalyse : public CPF_KJZHU_PendingBarAnalyse
{
public:
    using CPF_KJZHU_PendingBarAnalyse::CPF_KJZHU_PendingBarAnalyse;
};
