#include "wall/CJLQBiz.h"

#include <cmath>
#include <vector>
#include "common/CheckedInt.h"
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
    tavrin::MergeRowsInto(*ds, &tavrin::SameCategoryGradeDiameter, true, row);
}

void CJLQBiz::RewriteMergedRow(NDataModelDataSet* ds, double totalLength, int count, double totalWeight, int row)
{
    if (ds) tavrin::RewriteMergedRow(*ds, tavrin::RegroupFields(*ds), totalLength, count, totalWeight, row);
}

namespace {

// What the folding compares of a row, read once per pass.
struct FoldKey
{
    int index1;
    CString grade, formula, hook, lap, length, handle;
    int lapForm, joints, figure;
    double diameter;

    bool operator==(const FoldKey& o) const
    {
        return index1 == o.index1 && grade == o.grade && formula == o.formula && hook == o.hook && lap == o.lap &&
               length == o.length && lapForm == o.lapForm && joints == o.joints && figure == o.figure &&
               std::fabs(diameter - o.diameter) < 0.0001 && handle == o.handle;
    }
};

} // namespace

int CJLQBiz::MergeSameRows(CBizContext_JLQ* context)
{
    NDataModelDataSet* ds = context ? context->GetResultDataSet() : nullptr;
    if (!ds) return 1;
    ds->ResetSortFields();
    ds->AddSortField(L"Index0", 1);
    ds->Sort();

    // Field positions and the compared values once per pass: every pair of rows is compared.
    const int i1 = ds->GetColNum(L"Index1");
    const int gjjb = ds->GetColNum(CGraphicsResult::GJJB), jsgs = ds->GetColNum(CGraphicsResult::JSGS);
    const int wg = ds->GetColNum(CGraphicsResult::WG), dj = ds->GetColNum(CGraphicsResult::DJ);
    const int cd = ds->GetColNum(CGraphicsResult::CD), djxs = ds->GetColNum(CGraphicsResult::DJXS);
    const int jtgs = ds->GetColNum(CGraphicsResult::JTGS), jt = ds->GetColNum(CGraphicsResult::JT);
    const int zj = ds->GetColNum(CGraphicsResult::ZJ), gs = ds->GetColNum(CGraphicsResult::GS);
    const int zz = ds->GetColNum(CGraphicsResult::ZZ);
    // The graphic method's per-entity copies are rows of different entities.
    const int handle = ds->GetColNum(CGraphicsResult::cadhandle);

    const int n = ds->GetRowCount();
    std::vector<FoldKey> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r)
        keys.push_back({ds->GetAsInteger(i1, r), ds->GetAsString(gjjb, r), ds->GetAsString(jsgs, r),
                        ds->GetAsString(wg, r), ds->GetAsString(dj, r), ds->GetAsString(cd, r),
                        handle < 0 ? CString() : ds->GetAsString(handle, r), ds->GetAsInteger(djxs, r),
                        ds->GetAsInteger(jtgs, r), ds->GetAsInteger(jt, r), ds->GetAsFloat(zj, r)});
    std::vector<char> folded(keys.size(), 0);
    for (size_t l = 0; l < keys.size(); ++l) {
        if (folded[l]) continue;
        const int row = static_cast<int>(l) + 1;
        int count = ds->GetAsInteger(gs, row);
        double weight = ds->GetAsFloat(zz, row);
        bool any = false;
        for (size_t i = l + 1; i < keys.size(); ++i) {
            if (folded[i] || !(keys[i] == keys[l])) continue;
            folded[i] = 1;
            any = true;
            const int member = static_cast<int>(i) + 1;
            count = tavrin::CheckedSum(count, ds->GetAsInteger(gs, member));
            // The weight sum is held to 0.01, a half going up.
            weight = (NearestWhole(weight * 100) + NearestWhole(ds->GetAsFloat(zz, member) * 100)) / 100.0;
        }
        if (!any) continue;
        ds->SetAsInteger(gs, row, count);
        ds->SetAsFloat(zz, row, weight);
    }
    for (size_t i = keys.size(); i-- > 0;)
        if (folded[i]) ds->DeleteRow(static_cast<int>(i) + 1);
    return 1;
}
