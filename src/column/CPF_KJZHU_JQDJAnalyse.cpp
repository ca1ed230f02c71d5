#include "column/CPF_KJZHU_JQDJAnalyse.h"
#include "column/PendingAnalysis.h"

void CPF_KJZHU_JQDJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_JQDJAnalyse::Analyse");
}
