#pragma once
// Corner bars ("jj"): a leading "#" stays on the first item only.
#include "column/CPF_ZHU_BZJRegularExp.h"

class CPF_ZHU_JJRegularExp : public CPF_ZHU_BZJRegularExp
{
public:
    using CPF_ZHU_BZJRegularExp::CPF_ZHU_BZJRegularExp;
    ~CPF_ZHU_JJRegularExp() override;
    const wchar_t* GetField() const override;
    void Split(int row, CStringArray& out) override;
};
