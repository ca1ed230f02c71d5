#pragma once
// Other stirrups of a column: stand-in until the column stirrup analyses are built.
#include "frame/CAnalyse.h"

class CBizContext_PF_ZHU;

class CPF_KJZHU_QTGJAnalyse : public CAnalyse
{
public:
    explicit CPF_KJZHU_QTGJAnalyse(CBizContext_PF_ZHU* context);
    ~CPF_KJZHU_QTGJAnalyse() override;

    int Analyse(CBizContext_PF_ZHU* context);

protected:
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
};
