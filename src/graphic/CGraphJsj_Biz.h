#pragma once
// Sump pit (type 581) of the graphic method: one bar per input row, its kind
// naming the bar and, for the bottom, solid-pit and slope bars, the pit's two
// sides and node choosing the script.
#include "wizard/CXDF_Biz.h"

class NDataModelDataSet;

class CGraphJsj_Biz : public CXDF_Biz
{
public:
    // The node parameters and rewritten lengths, one item per row by its kind,
    // then the other bars; the answer of the last item run (0 when none).
    int CalcByType() override;
    // The row's parameters (kind 6 names its heights and width differently);
    // a kind outside 1 to 6 adds no kind parameter.
    void AddRowParms(NDataModelDataSet* rows, CParms& parms, int row, int kind);
    // The script of the row's side shapes (and pit position) from its table;
    // a combination without a script leaves script as it is. Each answers 1.
    int PickPitBottomBarScript(NDataModelDataSet* rows, CString* script, int row, int node);
    int PickSolidBottomBarScript(NDataModelDataSet* rows, CString* script, int row, int node);
    int PickSlopeBarScript(NDataModelDataSet* rows, CString* script, int row, int node);

private:
    void RewriteLength(const wchar_t* name);
};
