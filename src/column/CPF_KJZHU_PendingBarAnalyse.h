#pragma once
// The entries every frame-column longitudinal analysis offers the driver, none
// of which calculates anything yet. The all-bar analysis derives
// from it until it is built; it then derives from CPF_KJZHU_Analyse with its
// own entries, as the B side, H side and corner do.
#include "column/CPF_KJZHU_Analyse.h"

class CPF_KJZHU_PendingBarAnalyse : public CPF_KJZHU_Analyse
{
public:
    using CPF_KJZHU_Analyse::CPF_KJZHU_Analyse;

    void AnalyseOnBeam(CBizContext_PF_ZHU* /*context*/) {}
    void AnalyseOnWall(CBizContext_PF_ZHU* /*context*/) {}
    void AnalyseFrameSupporting(CBizContext_PF_ZHU* /*context*/) {}
    void AnalyseCoreColumn(CBizContext_PF_ZHU* /*context*/) {}
    void AnalyseConstructional(CBizContext_PF_ZHU* /*context*/) {}
    void AnalyseConstructionalOnWall(CBizContext_PF_ZHU* /*context*/) {}
    void AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* /*context*/) {}
    // Count pass of the per-floor table: writes nothing yet, so the counts read 0.
    void CountBars(CBizContext_PF_ZHU* /*context*/) {}
};
