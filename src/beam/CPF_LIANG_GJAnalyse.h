#pragma once
// Stirrups of every beam type and the other stirrups.
// Stand-in until the stirrup analysis of the stirrup subsystem lands: its own
// operations write no row and answer 1; the per-type operations that the
// stirrup rules share forward as the real ones do.
#include <memory>

#include "beam/CPF_LIANG_Analyse.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_XBGJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJAnalyse.h"
#include "beam/CPF_LIANG_ZZZFJAnalyse.h"

class CPF_LIANG_GJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_GJAnalyse();
    // Type 144: the stirrup rules read the beam's final longitudinal runs;
    // each matrix is copied once and kept for the life of the analysis.
    CPF_LIANG_GJAnalyse(const CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix& top,
                        const CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix& left,
                        const CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix& right,
                        const CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix& bottom);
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

    // The copies of the second constructor; null after the first.
    std::unique_ptr<CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix> m_pTopRuns;
    std::unique_ptr<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix> m_pLeftItems;
    std::unique_ptr<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix> m_pRightItems;
    std::unique_ptr<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix> m_pBottomRuns;
};
