#pragma once
// Hanger bars.
// Stand-in until the hanger-bar analysis of the stirrup subsystem lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_DJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_DJAnalyse();
    ~CPF_LIANG_DJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateGraphic(CBizContext_PF_LIANG* context);
};
