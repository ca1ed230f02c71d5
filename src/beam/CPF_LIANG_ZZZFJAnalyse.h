#pragma once
// Left support bars of a plane-notation beam (column "SBZZZGJ").
#include "beam/CPF_LIANG_SupportBarAnalyse.h"

class CPF_LIANG_ZZZFJAnalyse : public CPF_LIANG_SupportBarAnalyse
{
public:
    class CLIANG_ZZZFJMatrixCell : public CSupportCell
    {
    public:
        CLIANG_ZZZFJMatrixCell() : CSupportCell(LeftSide) {}
    };

    class CLIANG_ZZZFJMatrix : public CSupportMatrix
    {
    public:
        explicit CLIANG_ZZZFJMatrix(CBizContext_PF_LIANG* context) : CSupportMatrix(context, LeftSide) {}
        CLIANG_ZZZFJMatrix(const CLIANG_ZZZFJMatrix& other) : CSupportMatrix(other.m_pContext, LeftSide)
        {
            CopyFrom(other);
        }
    };

    CPF_LIANG_ZZZFJAnalyse() : CPF_LIANG_SupportBarAnalyse(LeftSide) {}
};
