#include "column/CPF_KJZHU_QTGJAnalyse.h"
#include "column/PendingAnalysis.h"

CPF_KJZHU_QTGJAnalyse::CPF_KJZHU_QTGJAnalyse(CBizContext_PF_ZHU* context) : m_pContext(context) {}

CPF_KJZHU_QTGJAnalyse::~CPF_KJZHU_QTGJAnalyse() = default;

int CPF_KJZHU_QTGJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    return tavrin::LogNotCalculatedYet(context, L"CPF_KJZHU_QTGJAnalyse::Analyse");
}
