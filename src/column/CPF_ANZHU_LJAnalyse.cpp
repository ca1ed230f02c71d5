#include "column/CPF_ANZHU_LJAnalyse.h"
#include "column/PendingAnalysis.h"

void CPF_ANZHU_LJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    tavrin::LogNotCalculatedYet(context, L"CPF_ANZHU_LJAnalyse::Analyse");
}
