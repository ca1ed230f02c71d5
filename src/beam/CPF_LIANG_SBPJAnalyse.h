#pragma once
// Longitudinal bars of a plane-notation beam (top, support and bottom bars).
// Stand-in until the longitudinal-bar coordinator lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_SBPJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_SBPJAnalyse();
    ~CPF_LIANG_SBPJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
};
