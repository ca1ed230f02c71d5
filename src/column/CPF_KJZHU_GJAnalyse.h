#pragma once
// Column stirrups: stand-in until the column stirrup analyses are built; every
// entry only records that nothing was calculated.
#include "frame/CAnalyse.h"

class CBizContext_PF_ZHU;
class CPF_KJZHU_JJAnalyse;
class CPF_KJZHU_HZJAnalyse;
class CPF_KJZHU_BZJAnalyse;
class CPF_KJZHU_QBZJAnalyse;

class CPF_KJZHU_GJAnalyse : public CAnalyse
{
public:
    explicit CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context);
    // Constructional columns: the four bar analyses are read, not owned, and
    // must outlive this one.
    CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context, CPF_KJZHU_JJAnalyse* corner, CPF_KJZHU_HZJAnalyse* hSide,
                        CPF_KJZHU_BZJAnalyse* bSide, CPF_KJZHU_QBZJAnalyse* allBars);
    ~CPF_KJZHU_GJAnalyse() override;

    virtual int Analyse(CBizContext_PF_ZHU* context);
    int AnalyseOnWall(CBizContext_PF_ZHU* context);
    int AnalyseCoreColumn(CBizContext_PF_ZHU* context);
    int AnalyseConstructional(CBizContext_PF_ZHU* context);
    int AnalyseJointCoreStirrups(CBizContext_PF_ZHU* context);

protected:
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
    CPF_KJZHU_JJAnalyse* m_pCorner = nullptr;
    CPF_KJZHU_HZJAnalyse* m_pHSide = nullptr;
    CPF_KJZHU_BZJAnalyse* m_pBSide = nullptr;
    CPF_KJZHU_QBZJAnalyse* m_pAllBars = nullptr;
};
