#pragma once
// Left support bars of foundation main and secondary beams ("SBZZZGJ").
#include "beam/CPF_JCZLIANG_SupportBarAnalyse.h"

class CPF_JCZLIANG_ZZZFJAnalyse : public CPF_JCZLIANG_SupportBarAnalyse
{
public:
    // One extension: into its own span.
    class CLIANG_ZZZFJMatrixCell : public CSupportCell
    {
    public:
        CLIANG_ZZZFJMatrixCell() : CSupportCell(LeftSide) {}
        CLIANG_MatrixCell* Clone() override { return (new CLIANG_ZZZFJMatrixCell)->CopySupport(*this); }
    };

    class CLIANG_ZZZFJMatrix : public CSupportMatrix
    {
    public:
        explicit CLIANG_ZZZFJMatrix(CBizContext_PF_LIANG* context) : CSupportMatrix(context, LeftSide) {}

    protected:
        CSupportCell* NewCell() override { return new CLIANG_ZZZFJMatrixCell; }
    };

    CPF_JCZLIANG_ZZZFJAnalyse() : CPF_JCZLIANG_SupportBarAnalyse(LeftSide) {}

protected:
    CSupportMatrix* NewMatrix(CBizContext_PF_LIANG* context) override { return new CLIANG_ZZZFJMatrix(context); }
};
