#pragma once
// Continuous bars of a whole beam, written once in a beam parameter ("stcj"
// top, "xbtcj" bottom of foundation beams): the notation check and the matrix
// of plain runs, one per item and span.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_TCJAnalyse : public CPF_LIANG_Analyse
{
public:
    class CLIANG_TCJMatrix : public CLIANG_Matrix
    {
    public:
        explicit CLIANG_TCJMatrix(CBizContext_PF_LIANG* context);
        ~CLIANG_TCJMatrix() override;
        CellArray* GetCells() override { return &m_Cells; }
        // Adds the run of one item read in span (nothing for an empty item or
        // one the item pattern does not match).
        void AddCells(int row, int span, const CString& item);

        CellArray m_Cells; // owned plain runs
    };

    // parmName: the beam parameter that holds the notation.
    explicit CPF_LIANG_TCJAnalyse(const CString& parmName);
    ~CPF_LIANG_TCJAnalyse() override;

    // A new matrix handed to the caller, who owns it; null when the check fails.
    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    // 1 valid; 0 with the message stored.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    CString m_strParmName;
};
