#include "wall/CJLQBiz.h"

#include <cmath>
#include "frame/CBizDataAccess.h"
#include "frame/RegroupRows.h"
#include "graphic/GraphicNumbers.h"
#include "platform/base/CParms.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/table/NDataModelDataSet.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQ_1Analyse.h"

CJLQBiz::~CJLQBiz()
{
    delete m_pContext;
    m_pContext = nullptr;
}

CBizContext* CJLQBiz::CreateContext()
{
    delete m_pContext;
    m_pContext = new CBizContext_JLQ;
    m_pContext->Attach(m_pDataAccess);
    m_pContext->Init();
    return m_pContext;
}

int CJLQBiz::ExeCalculate()
{
    CreateContext();
    int result = 0;
    {
        CJLQ_1Analyse analyse;
        result = analyse.Analyse(m_pContext);
        NumberRows(m_pContext);
        RegroupRows();
        MergeSameRows(m_pContext);
    }
    return result;
}

void CJLQBiz::NumberRows(CBizContext_JLQ* context)
{
    NDataModelDataSet* ds = context ? context->GetResultDataSet() : nullptr;
    if (!ds) return;
    const int col = ds->GetColNum(L"Index0");
    for (int r = 1, n = ds->GetRowCount(); r <= n; ++r) ds->SetAsInteger(col, r, r);
}

void CJLQBiz::RegroupRows()
{
    CParms* parms = m_pDataAccess ? m_pDataAccess->GetParms() : nullptr;
    const CString mode = parms ? parms->GetValue(L"pjzsz") : CString();
    if (mode.IsEmpty() || mode == L"2") return;
    tavrin::RegroupRows(m_pDataAccess->GetResultDataSet(), &tavrin::SameCategoryGradeDiameter, true);
}

void CJLQBiz::MergeRows(NDataModelDataSet* ds, const CString&, const CString&, const CString&, double, int row)
{
    if (!ds) return;
    tavrin::MergeRowsInto(*ds, tavrin::RegroupFields(*ds), &tavrin::SameCategoryGradeDiameter, true, row);
}

void CJLQBiz::RewriteMergedRow(NDataModelDataSet* ds, double totalLength, int count, double totalWeight, int row)
{
    if (ds) tavrin::RewriteMergedRow(*ds, tavrin::RegroupFields(*ds), totalLength, count, totalWeight, row);
}

int CJLQBiz::MergeSameRows(CBizContext_JLQ* context)
{
    NDataModelDataSet* ds = context ? context->GetResultDataSet() : nullptr;
    if (!ds) return 1;
    ds->ResetSortFields();
    ds->AddSortField(L"Index0", 1);
    ds->Sort();

    // Field positions once per pass: the test runs for every pair of rows.
    const int i1 = ds->GetColNum(L"Index1");
    const int gjjb = ds->GetColNum(CGraphicsResult::GJJB), jsgs = ds->GetColNum(CGraphicsResult::JSGS);
    const int wg = ds->GetColNum(CGraphicsResult::WG), dj = ds->GetColNum(CGraphicsResult::DJ);
    const int cd = ds->GetColNum(CGraphicsResult::CD), djxs = ds->GetColNum(CGraphicsResult::DJXS);
    const int jtgs = ds->GetColNum(CGraphicsResult::JTGS), jt = ds->GetColNum(CGraphicsResult::JT);
    const int zj = ds->GetColNum(CGraphicsResult::ZJ), gs = ds->GetColNum(CGraphicsResult::GS);
    const int zz = ds->GetColNum(CGraphicsResult::ZZ);
    // The graphic method's per-entity copies are rows of different entities.
    const int handle = ds->GetColNum(CGraphicsResult::cadhandle);

    auto same = [&](int l, int i) {
        return ds->GetAsInteger(i1, i) == ds->GetAsInteger(i1, l) &&
               ds->GetAsString(gjjb, i) == ds->GetAsString(gjjb, l) &&
               ds->GetAsString(jsgs, i) == ds->GetAsString(jsgs, l) &&
               ds->GetAsString(wg, i) == ds->GetAsString(wg, l) && ds->GetAsString(dj, i) == ds->GetAsString(dj, l) &&
               ds->GetAsString(cd, i) == ds->GetAsString(cd, l) &&
               ds->GetAsInteger(djxs, i) == ds->GetAsInteger(djxs, l) &&
               ds->GetAsInteger(jtgs, i) == ds->GetAsInteger(jtgs, l) &&
               ds->GetAsInteger(jt, i) == ds->GetAsInteger(jt, l) &&
               std::fabs(ds->GetAsFloat(zj, i) - ds->GetAsFloat(zj, l)) < 0.0001 &&
               (handle < 0 || ds->GetAsString(handle, i) == ds->GetAsString(handle, l));
    };
    for (int l = 1; l <= ds->GetRowCount(); ++l) {
        for (int i = l + 1; i <= ds->GetRowCount();) {
            if (!same(l, i)) {
                ++i;
                continue;
            }
            const long long count = static_cast<long long>(ds->GetAsInteger(gs, l)) + ds->GetAsInteger(gs, i);
            ds->SetAsInteger(gs, l, count > 2147483647LL ? 2147483647 : count < -2147483648LL ? -2147483647 - 1
                                                                                              : static_cast<int>(count));
            const long long hundredths = static_cast<long long>(NearestInt(ds->GetAsFloat(zz, l) * 100)) +
                                         NearestInt(ds->GetAsFloat(zz, i) * 100);
            ds->SetAsFloat(zz, l, hundredths / 100.0);
            ds->DeleteRow(i);
        }
    }
    return 1;
}
