#pragma once
// The strengthening hanger bars of a column: stand-in until the column stirrup analyses are built.
#include "column/CPF_KJZHU_Analyse.h"

class CPF_KJZHU_JQDJAnalyse : public CPF_KJZHU_Analyse
{
public:
    using CPF_KJZHU_Analyse::CPF_KJZHU_Analyse;

    void Analyse(CBizContext_PF_ZHU* context) override;
};
