#pragma once
// H-side middle bars ("hbzbj"): the B-side notation and split on another field.
#include "column/CPF_ZHU_BZJRegularExp.h"

class CPF_ZHU_HZJRegularExp : public CPF_ZHU_BZJRegularExp
{
public:
    using CPF_ZHU_BZJRegularExp::CPF_ZHU_BZJRegularExp;
    ~CPF_ZHU_HZJRegularExp() override;
    const wchar_t* GetField() const override;
};
