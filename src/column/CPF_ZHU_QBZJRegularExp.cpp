#include "column/CPF_ZHU_QBZJRegularExp.h"

CPF_ZHU_QBZJRegularExp::~CPF_ZHU_QBZJRegularExp() {}

CString CPF_ZHU_QBZJRegularExp::GetText(int row) { return ReadRowText(Context(), row, L"qbzj"); }

void CPF_ZHU_QBZJRegularExp::Split(int row, CStringArray& out)
{
    const CString text = GetText(row);
    const int k = Match(text);
    if (k == 2)
        SplitWithCore(text, out);
    else if (k >= 0)
        SplitPlus(text, out);
}
