#include "column/CPF_ANZHU_GJAnalyse.h"
#include "column/PendingAnalysis.h"

int CPF_ANZHU_GJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_ANZHU_GJAnalyse::Analyse");
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCore(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCore");
}
