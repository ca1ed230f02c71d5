#pragma once
// Stirrups of every beam type and the other stirrups.
// Stand-in until the stirrup analysis of the stirrup subsystem lands: its own
// operations write no row and answer 1; the per-type operations that the
// stirrup rules share forward as the real ones do.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_GJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_GJAnalyse();
    ~CPF_LIANG_GJAnalyse() override;

    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection(CBizContext_PF_LIANG* context);
    virtual int Calculate113(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection113(CBizContext_PF_LIANG* context);
    virtual int Calculate131(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection131(CBizContext_PF_LIANG* context);
    virtual int Calculate144(CBizContext_PF_LIANG* context);
    virtual int CalculateOtherStirrups(CBizContext_PF_LIANG* context);

    // Types 112, 121 to 125 and 132 use the frame-beam stirrup rules.
    int Calculate112(CBizContext_PF_LIANG* context) { return Calculate(context); }
    int CalculateSpecialSection112(CBizContext_PF_LIANG* context) { return CalculateSpecialSection(context); }
    int Calculate121(CBizContext_PF_LIANG* context) { return Calculate(context); }
    int CalculateSpecialSection121(CBizContext_PF_LIANG* context) { return CalculateSpecialSection(context); }
    int Calculate132(CBizContext_PF_LIANG* context) { return Calculate(context); }
    int CalculateSpecialSection132(CBizContext_PF_LIANG* context) { return CalculateSpecialSection(context); }
};
