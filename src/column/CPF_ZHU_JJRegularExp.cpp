#include "column/CPF_ZHU_JJRegularExp.h"

CPF_ZHU_JJRegularExp::~CPF_ZHU_JJRegularExp() {}

CString CPF_ZHU_JJRegularExp::GetText(int row) { return ReadRowText(Context(), row, L"jj"); }

void CPF_ZHU_JJRegularExp::Split(int row, CStringArray& out)
{
    const CString text = GetText(row);
    const int k = Match(text);
    if (k == 2)
        SplitWithCore(text, out);
    else if (k >= 0)
        SplitPlus(text, out);
}
