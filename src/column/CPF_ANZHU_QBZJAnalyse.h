#pragma once
// Concealed-column longitudinal bars (all bars, and the base of the corner,
// H-side and B-side kinds): stand-in until issue 19 builds them.
#include "column/CPF_KJZHU_QBZJAnalyse.h"

class CPF_ANZHU_QBZJAnalyse : public CPF_KJZHU_QBZJAnalyse
{
public:
    using CPF_KJZHU_QBZJAnalyse::CPF_KJZHU_QBZJAnalyse;
};
