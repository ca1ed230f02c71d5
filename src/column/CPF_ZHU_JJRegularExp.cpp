#include "column/CPF_ZHU_JJRegularExp.h"

CPF_ZHU_JJRegularExp::~CPF_ZHU_JJRegularExp() {}

const wchar_t* CPF_ZHU_JJRegularExp::GetField() const { return L"jj"; }

void CPF_ZHU_JJRegularExp::Split(int row, CStringArray& out) { SplitKeepingPrefixes(row, out); }
