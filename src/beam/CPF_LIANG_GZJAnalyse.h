#pragma once
// Side structural bars.
// Stand-in until the side-bar analysis of the stirrup subsystem lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_GZJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_GZJAnalyse();
    ~CPF_LIANG_GZJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection(CBizContext_PF_LIANG* context);
};
