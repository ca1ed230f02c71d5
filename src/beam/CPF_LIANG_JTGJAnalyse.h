#pragma once
// Corner-bracket bars of the beam types 112 and 121 to 125.
// Stand-in until the corner-bracket analysis of the stirrup subsystem lands:
// it writes no row and answers 1.
#include "beam/CPF_LIANG_Analyse.h"
#include "platform/base/CParms.h"

class CPF_LIANG_JTGJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_JTGJAnalyse();
    ~CPF_LIANG_JTGJAnalyse() override;
    int Calculate(CBizContext_PF_LIANG* context);

    CParms m_Parms;
};
