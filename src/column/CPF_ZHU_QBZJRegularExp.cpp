#include "column/CPF_ZHU_QBZJRegularExp.h"

CPF_ZHU_QBZJRegularExp::~CPF_ZHU_QBZJRegularExp() {}

CString CPF_ZHU_QBZJRegularExp::GetText(int row) { return ReadRowText(Context(), row, L"qbzj"); }

void CPF_ZHU_QBZJRegularExp::Split(int row, CStringArray& out) { SplitKeepingPrefixes(row, out); }
