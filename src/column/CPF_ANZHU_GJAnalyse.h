#pragma once
// Concealed-column stirrups: stand-in until the column stirrup analyses are built.
#include "column/CPF_KJZHU_GJAnalyse.h"

class CPF_ANZHU_GJAnalyse : public CPF_KJZHU_GJAnalyse
{
public:
    using CPF_KJZHU_GJAnalyse::CPF_KJZHU_GJAnalyse;

    int Analyse(CBizContext_PF_ZHU* context) override;
    int AnalyseGraphicJointCore(CBizContext_PF_ZHU* context);
};
