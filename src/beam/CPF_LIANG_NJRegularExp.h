#pragma once
// Torsion items ("N" prefix) of a span's side-bar text "CMYJ".
#include "beam/CPF_LIANG_GZJRegularExp.h"

class CPF_LIANG_NJRegularExp : public CPF_LIANG_GZJRegularExp
{
public:
    explicit CPF_LIANG_NJRegularExp(CBizContext_PF_LIANG* context) : CPF_LIANG_GZJRegularExp(context, 2, 4) {}
};
