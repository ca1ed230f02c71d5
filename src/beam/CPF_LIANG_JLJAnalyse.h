#pragma once
// Erection bars.
// Stand-in until the erection-bar analysis of the stirrup subsystem lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_JLJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_JLJAnalyse();
    ~CPF_LIANG_JLJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
};
