#pragma once
// All longitudinal bars ("qbzj"): a leading "#" stays on the first item only.
#include "column/CPF_ZHU_BZJRegularExp.h"

class CPF_ZHU_QBZJRegularExp : public CPF_ZHU_BZJRegularExp
{
public:
    using CPF_ZHU_BZJRegularExp::CPF_ZHU_BZJRegularExp;
    ~CPF_ZHU_QBZJRegularExp() override;
    const wchar_t* GetField() const override;
    void Split(int row, CStringArray& out) override;
};
