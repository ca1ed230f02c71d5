#pragma once
// Additional stirrups; the beam run returns the result of CalculateGraphic.
// Stand-in until the additional-stirrup analysis with its notation check lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_FJGJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_FJGJAnalyse();
    ~CPF_LIANG_FJGJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateGraphic(CBizContext_PF_LIANG* context);
};
