#include "column/CPF_ZHU_HZJRegularExp.h"

CPF_ZHU_HZJRegularExp::~CPF_ZHU_HZJRegularExp() {}

const wchar_t* CPF_ZHU_HZJRegularExp::GetField() const { return L"hbzbj"; }
