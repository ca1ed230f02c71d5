#include "column/CPF_ZHU_QBZJRegularExp.h"

CPF_ZHU_QBZJRegularExp::~CPF_ZHU_QBZJRegularExp() {}

const wchar_t* CPF_ZHU_QBZJRegularExp::GetField() const { return L"qbzj"; }

void CPF_ZHU_QBZJRegularExp::Split(int row, CStringArray& out) { SplitKeepingPrefixes(row, out); }
