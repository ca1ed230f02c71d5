#pragma once
// Right support bars of foundation main and secondary beams ("SBYZZGJ").
#include "beam/CPF_JCZLIANG_SupportBarAnalyse.h"

class CPF_JCZLIANG_YZZFJAnalyse : public CPF_JCZLIANG_SupportBarAnalyse
{
public:
    // Reaches into its span and, continued across the support, into the next.
    class CLIANG_YZZFJMatrixCell : public CSupportCell
    {
    public:
        CLIANG_YZZFJMatrixCell() : CSupportCell(RightSide) {}
        CLIANG_MatrixCell* Clone() override { return (new CLIANG_YZZFJMatrixCell)->CopySupport(*this); }
    };

    class CLIANG_YZZFJMatrix : public CSupportMatrix
    {
    public:
        explicit CLIANG_YZZFJMatrix(CBizContext_PF_LIANG* context) : CSupportMatrix(context, RightSide) {}

    protected:
        CSupportCell* NewCell() override { return new CLIANG_YZZFJMatrixCell; }
    };

    CPF_JCZLIANG_YZZFJAnalyse() : CPF_JCZLIANG_SupportBarAnalyse(RightSide) {}

protected:
    CSupportMatrix* NewMatrix(CBizContext_PF_LIANG* context) override { return new CLIANG_YZZFJMatrix(context); }
};
