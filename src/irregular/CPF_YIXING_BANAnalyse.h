#pragma once
// Analysis of an irregular slab (type 413): every row's bar text is checked,
// each accepted text becomes a cell, and each cell runs the rule script its
// category and support types choose, with the slab's parameter list.
#include "irregular/CPF_YIXING_Analyse.h"

class CPF_YIXING_BANAnalyse : public CPF_YIXING_Analyse
{
public:
    CPF_YIXING_BANAnalyse() = default;
    ~CPF_YIXING_BANAnalyse() override = default;

    // 1 after the cells were calculated; 0 when the check failed or no row gave a cell.
    virtual int Analyse(CBizContext_PF_YIXING* context);
    // 1 when every row's bar text is acceptable; else 0 with the message set.
    virtual int Check(CBizContext_PF_YIXING* context);
    // One cell on one input row; always 1.
    int CalcCell(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, int row);

    // Script selectors: each writes the chosen key into script or leaves it as
    // it was when no rule applies; 1 when the cell is to be run. They read the
    // fields of row m_nRow. A code they find no rule for is reported, and the
    // cell is not run (an empty code and 0 are left to the field check).
    int GetBottomBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetTopBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetCantileverSupportScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetDistributionBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetChairScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetCrossSupportScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetCrossOneSideScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    // Column-strip and mid-span-strip bars; band names the strip's scripts.
    int GetStripBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script,
                          const CString& band);
    int GetTemperatureBarScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetCrossOneSidePairScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetCrossBrokenScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);

    int m_nRow = 0;
    int m_bParamsBuilt = 0;
    // One list for the whole slab: it only grows, the values added last count.
    CParms m_parms;

private:
    // The support types of row m_nRow.
    void SupportTypes(CBizContext_PF_YIXING* context, int& z, int& y);
    // 1 when the net length exceeds twice the cover.
    int LongerThanCovers(CBizContext_PF_YIXING* context);
};
