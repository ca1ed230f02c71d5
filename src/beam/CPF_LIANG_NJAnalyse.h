#pragma once
// Torsion bars.
// Stand-in until the torsion-bar analysis of the stirrup subsystem lands: it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_NJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_NJAnalyse();
    ~CPF_LIANG_NJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection(CBizContext_PF_LIANG* context);
};
