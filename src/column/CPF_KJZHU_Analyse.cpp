#include "column/CPF_KJZHU_Analyse.h"

CPF_KJZHU_Analyse::CPF_KJZHU_Analyse(CBizContext_PF_ZHU* context) : m_pContext(context) {}

CPF_KJZHU_Analyse::~CPF_KJZHU_Analyse() = default;

void CPF_KJZHU_Analyse::Analyse(CBizContext_PF_ZHU* /*context*/) {}

void CPF_KJZHU_Analyse::SetFloorMaxDia(CBizContext_PF_ZHU* /*context*/) {}

void CPF_KJZHU_Analyse::SetFloorMinDia(CBizContext_PF_ZHU* /*context*/) {}
