#pragma once
// Haunch bars.
// Stand-in until the haunch-bar analysis of the stirrup subsystem lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_JYJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_JYJAnalyse();
    ~CPF_LIANG_JYJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
};
