#include "column/CPF_KJZHU_GJAnalyse.h"
#include "column/PendingAnalysis.h"

CPF_KJZHU_GJAnalyse::CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context) : m_pContext(context) {}

CPF_KJZHU_GJAnalyse::CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context, CPF_KJZHU_JJAnalyse* corner,
                                         CPF_KJZHU_HZJAnalyse* hSide, CPF_KJZHU_BZJAnalyse* bSide,
                                         CPF_KJZHU_QBZJAnalyse* allBars)
    : m_pContext(context), m_pCorner(corner), m_pHSide(hSide), m_pBSide(bSide), m_pAllBars(allBars)
{
}

CPF_KJZHU_GJAnalyse::~CPF_KJZHU_GJAnalyse() = default;

int CPF_KJZHU_GJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_GJAnalyse::Analyse");
}

int CPF_KJZHU_GJAnalyse::AnalyseOnWall(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_GJAnalyse::AnalyseOnWall");
}

int CPF_KJZHU_GJAnalyse::AnalyseCoreColumn(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_GJAnalyse::AnalyseCoreColumn");
}

int CPF_KJZHU_GJAnalyse::AnalyseConstructional(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_GJAnalyse::AnalyseConstructional");
}

int CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups");
}
