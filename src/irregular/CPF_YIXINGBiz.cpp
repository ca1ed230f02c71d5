#include "irregular/CPF_YIXINGBiz.h"

#include "frame/CBizDataAccess.h"
#include "frame/RegroupRows.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/CPF_YIXING_BANAnalyse.h"
#include "irregular/CPF_YIXING_FJAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/base/CTiming.h"
#include "platform/table/NDataModelDataSet.h"

CPF_YIXINGBiz::~CPF_YIXINGBiz()
{
    delete m_pContext;
    m_pContext = nullptr;
}

CBizContext* CPF_YIXINGBiz::CreateContext()
{
    delete m_pContext;
    m_pContext = new CBizContext_PF_YIXING;
    m_pContext->Attach(m_pDataAccess);
    m_pContext->Init();
    return m_pContext;
}

int CPF_YIXINGBiz::ExeCalculate()
{
    CTiming whole(L"CPF_YIXINGBiz::ExeCalculate", true, L"YIXINGBiz_ExeCalculate1", false);
    CreateContext();
    int result = 0;
    const int type = m_pDataAccess ? m_pDataAccess->GetComType() : 0;
    if (type == 413) {
        CTiming slab(L"CPF_YIXINGBiz::ExeCalculate", true, L"YIXINGBiz_ExeCalculate2", false);
        CPF_YIXING_BANAnalyse analyse;
        result = analyse.Analyse(m_pContext);
    } else if (type == 563) {
        CPF_YIXING_FJAnalyse analyse;
        result = analyse.Analyse(m_pContext);
    }
    CTiming rows(L"CPF_YIXINGBiz::ExeCalculate", true, L"YIXINGBiz_ExeCalculate3", false);
    NumberRows(m_pContext);
    if (m_pDataAccess && m_pDataAccess->GetCalMode() == 2) {
        CTiming regroup(L"CPF_YIXINGBiz::ExeCalculate", true, L"YIXINGBiz_ExeCalculate4", false);
        RegroupRows();
    }
    return result;
}

void CPF_YIXINGBiz::NumberRows(CBizContext_PF_YIXING* context)
{
    NDataModelDataSet* ds = context ? context->GetResultDataSet() : nullptr;
    if (!ds) return;
    const int col = ds->GetColNum(L"Index0");
    for (int r = 1, n = ds->GetRowCount(); r <= n; ++r) ds->SetAsInteger(col, r, r);
}

void CPF_YIXINGBiz::RegroupRows()
{
    CParms* parms = m_pDataAccess ? m_pDataAccess->GetParms() : nullptr;
    const CString mode = parms ? parms->GetValue(L"pjzsz") : CString();
    if (mode.IsEmpty() || mode == L"2") return;
    tavrin::RegroupRows(m_pDataAccess->GetResultDataSet(), &tavrin::SameNameTypeGradeDiameter, false);
}

void CPF_YIXINGBiz::MergeRows(NDataModelDataSet* ds, const CString&, const CString&, const CString&, double, int row)
{
    if (ds) tavrin::MergeRowsInto(*ds, &tavrin::SameNameTypeGradeDiameter, false, row);
}

void CPF_YIXINGBiz::RewriteMergedRow(NDataModelDataSet* ds, double totalLength, int count, double totalWeight,
                                     int row)
{
    if (ds) tavrin::RewriteMergedRow(*ds, tavrin::RegroupFields(*ds), totalLength, count, totalWeight, row);
}
