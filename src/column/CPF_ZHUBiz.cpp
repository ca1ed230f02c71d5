#include "column/CPF_ZHUBiz.h"
#include "column/CBizContext_PF_ZHU.h"

CPF_ZHUBiz::CPF_ZHUBiz() = default;
CPF_ZHUBiz::~CPF_ZHUBiz() { delete m_pContext; }
int CPF_ZHUBiz::ExeCalculate() { return 1; }
CBizContext* CPF_ZHUBiz::CreateContext() { return m_pContext; }
int CPF_ZHUBiz::OrderFloors() { return 1; }
void CPF_ZHUBiz::MergeShortTopFloor() {}
void CPF_ZHUBiz::LinkMaxDia(CPF_KJZHU_Analyse*, CPF_KJZHU_Analyse*, CPF_KJZHU_Analyse*, CPF_KJZHU_Analyse*) {}
void CPF_ZHUBiz::LinkMinDia(CPF_KJZHU_Analyse*, CPF_KJZHU_Analyse*, CPF_KJZHU_Analyse*, CPF_KJZHU_Analyse*) {}
double CPF_ZHUBiz::GetBarSpecLap(CParms*, const CString&) { return 0; }
int CPF_ZHUBiz::MergeFloorRows() { return 0; }
CString CPF_ZHUBiz::GetRebarKindName(int) { return CString(); }
void CPF_ZHUBiz::ParseFloorRange(const CString&, int&, int&) {}
void CPF_ZHUBiz::RunChain(int) {}
