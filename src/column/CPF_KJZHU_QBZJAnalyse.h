#pragma once
// Column all-bar longitudinal bars: stand-in until issue 19 builds them.
#include "column/CPF_KJZHU_PendingBarAnalyse.h"

class CPF_KJZHU_QBZJAnalyse : public CPF_KJZHU_PendingBarAnalyse
{
public:
    using CPF_KJZHU_PendingBarAnalyse::CPF_KJZHU_PendingBarAnalyse;
};
