#pragma once
// Business object of one irregular slab (413) or raft (563) calculation: the
// irregular context, the slab or raft analysis, then the numbering of the
// result rows and, in the graphic method, the regrouping of equal bars.
#include "frame/CBizCommon.h"
#include "platform/mfc/CString.h"

class CBizContext_PF_YIXING;
class NDataModelDataSet;

class CPF_YIXINGBiz : public CBizCommon
{
public:
    CPF_YIXINGBiz() = default;
    CPF_YIXINGBiz(const CPF_YIXINGBiz&) = delete;
    CPF_YIXINGBiz& operator=(const CPF_YIXINGBiz&) = delete;
    ~CPF_YIXINGBiz() override;

    // The whole calculation; the analysis's result.
    int ExeCalculate() override;
    // Creates, attaches and initialises the irregular context.
    CBizContext* CreateContext() override;

    // Index0 := row number, for every row.
    void NumberRows(CBizContext_PF_YIXING* context);
    // Rows of one name, bar type, grade and diameter into one with the average
    // length, unless "pjzsz" is "" or "2"; the kept row keeps its name.
    void RegroupRows();
    void MergeRows(NDataModelDataSet* ds, const CString& name, const CString& barType, const CString& grade,
                   double diameter, int row);
    void RewriteMergedRow(NDataModelDataSet* ds, double totalLength, int count, double totalWeight, int row);

    CBizContext_PF_YIXING* GetContext() const { return m_pContext; }

private:
    CBizContext_PF_YIXING* m_pContext = nullptr;
};
