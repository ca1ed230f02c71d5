#pragma once
// Concealed-column longitudinal bars of one kind: stand-in until issue 19 builds them.
#include "column/CPF_ANZHU_QBZJAnalyse.h"

class CPF_ANZHU_JJAnalyse : public CPF_ANZHU_QBZJAnalyse
{
public:
    using CPF_ANZHU_QBZJAnalyse::CPF_ANZHU_QBZJAnalyse;
};
