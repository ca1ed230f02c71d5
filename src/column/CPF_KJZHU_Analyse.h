#pragma once
// Base of the column longitudinal-bar analyses (and of the tie and hanger-bar
// analyses). Stand-in until the column bar cells land (issue 17): it keeps the
// context and has no cells, so the diameter steps write nothing.
#include "frame/CAnalyse.h"

class CBizContext_PF_ZHU;

class CPF_KJZHU_Analyse : public CAnalyse
{
public:
    explicit CPF_KJZHU_Analyse(CBizContext_PF_ZHU* context);
    ~CPF_KJZHU_Analyse() override;

    // Pass of the frame column (type 211); the base has none.
    virtual void Analyse(CBizContext_PF_ZHU* context);
    // Largest and smallest diameter of every floor into the per-floor table.
    void SetFloorMaxDia(CBizContext_PF_ZHU* context);
    void SetFloorMinDia(CBizContext_PF_ZHU* context);

protected:
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
};
