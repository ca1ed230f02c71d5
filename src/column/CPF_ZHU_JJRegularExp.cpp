#include "column/CPF_ZHU_JJRegularExp.h"

CPF_ZHU_JJRegularExp::~CPF_ZHU_JJRegularExp() {}

CString CPF_ZHU_JJRegularExp::GetText(int row) { return ReadRowText(Context(), row, L"jj"); }

void CPF_ZHU_JJRegularExp::Split(int row, CStringArray& out) { SplitKeepingPrefixes(row, out); }
