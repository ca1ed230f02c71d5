#pragma once
// Longitudinal bars of the foundation beams (types 131 and 132).
// Stand-in until the foundation-beam subsystem lands: it checks and builds
// the bottom continuous bars of "xbtcj" as the real analysis does first, and
// answers 0 when that fails; it writes no row.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_JCZLIANG_XBPJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_JCZLIANG_XBPJAnalyse();
    ~CPF_JCZLIANG_XBPJAnalyse() override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
};
