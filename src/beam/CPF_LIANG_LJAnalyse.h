#pragma once
// Ties.
// Stand-in until the tie analysis of the stirrup subsystem lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_LJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_LJAnalyse();
    ~CPF_LIANG_LJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
};
