#pragma once
// Business object of one shear-wall calculation: the wall context, the wall
// analysis, then the numbering, regrouping and folding of the result rows.
#include "frame/CBizCommon.h"
#include "platform/mfc/CString.h"

class CBizContext_JLQ;
class NDataModelDataSet;

class CJLQBiz : public CBizCommon
{
public:
    CJLQBiz() = default;
    CJLQBiz(const CJLQBiz&) = delete;
    CJLQBiz& operator=(const CJLQBiz&) = delete;
    ~CJLQBiz() override;

    // The whole calculation; the analysis's result (1 passed and calculated).
    int ExeCalculate() override;
    // Creates, attaches and initialises the wall context.
    CBizContext* CreateContext() override;

    // Index0 := row number, for every row.
    void NumberRows(CBizContext_JLQ* context);
    // Equal bars into one row with the average length, unless "pjzsz" is "" or "2".
    void RegroupRows();
    // Folds the later rows of row's group into it; the name takes no part in the test.
    void MergeRows(NDataModelDataSet* ds, const CString& name, const CString& category, const CString& grade,
                   double diameter, int row);
    void RewriteMergedRow(NDataModelDataSet* ds, double totalLength, int count, double totalWeight, int row);
    // Folds identical rows into the first of them; 1.
    int MergeSameRows(CBizContext_JLQ* context);

    CBizContext_JLQ* GetContext() const { return m_pContext; }

private:
    CBizContext_JLQ* m_pContext = nullptr;
};
