#pragma once
// The concealed-column ties: stand-in until the column stirrup analyses are built.
#include "column/CPF_KJZHU_Analyse.h"

class CPF_ANZHU_LJAnalyse : public CPF_KJZHU_Analyse
{
public:
    using CPF_KJZHU_Analyse::CPF_KJZHU_Analyse;

    void Analyse(CBizContext_PF_ZHU* context) override;
};
