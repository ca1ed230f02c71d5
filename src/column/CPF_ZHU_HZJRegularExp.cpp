#include "column/CPF_ZHU_HZJRegularExp.h"

CPF_ZHU_HZJRegularExp::~CPF_ZHU_HZJRegularExp() {}

CString CPF_ZHU_HZJRegularExp::GetText(int row) { return ReadRowText(Context(), row, L"hbzbj"); }
