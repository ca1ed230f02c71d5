#pragma once
// Right support bars of a plane-notation beam (column "SBYZZGJ").
#include "beam/CPF_LIANG_SupportBarAnalyse.h"

class CPF_LIANG_YZZFJAnalyse : public CPF_LIANG_SupportBarAnalyse
{
public:
    class CLIANG_YZZFJMatrixCell : public CSupportCell
    {
    public:
        CLIANG_YZZFJMatrixCell() : CSupportCell(RightSide) {}
    };

    class CLIANG_YZZFJMatrix : public CSupportMatrix
    {
    public:
        explicit CLIANG_YZZFJMatrix(CBizContext_PF_LIANG* context) : CSupportMatrix(context, RightSide) {}
        CLIANG_YZZFJMatrix(const CLIANG_YZZFJMatrix& other) : CSupportMatrix(other.m_pContext, RightSide)
        {
            CopyFrom(other);
        }
    };

    CPF_LIANG_YZZFJAnalyse() : CPF_LIANG_SupportBarAnalyse(RightSide) {}
};
