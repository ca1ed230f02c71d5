#include "frame/RegroupRows.h"

#include "graphic/GraphicNumbers.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/table/NDataModelDataSet.h"

namespace tavrin {

RegroupFields::RegroupFields(const NDataModelDataSet& ds)
    : gjlb(ds.GetColNum(CGraphicsResult::GJLB)), index1(ds.GetColNum(CGraphicsResult::Index1)),
      gjjb(ds.GetColNum(CGraphicsResult::GJJB)), zj(ds.GetColNum(CGraphicsResult::ZJ)),
      gs(ds.GetColNum(CGraphicsResult::GS)), cd(ds.GetColNum(CGraphicsResult::CD)),
      zz(ds.GetColNum(CGraphicsResult::ZZ)), jsgs(ds.GetColNum(CGraphicsResult::JSGS)),
      gsms(ds.GetColNum(CGraphicsResult::GSMS)), th(ds.GetColNum(CGraphicsResult::TH)),
      jt(ds.GetColNum(CGraphicsResult::JT)), jtgs(ds.GetColNum(CGraphicsResult::JTGS)),
      jtFormula(ds.GetColNum(CGraphicsResult::JTFormula)), jtParms(ds.GetColNum(CGraphicsResult::JTParms))
{
}

bool SameCategoryGradeDiameter(const NDataModelDataSet& ds, const RegroupFields& f, int first, int member)
{
    return ds.GetAsString(f.index1, member) == ds.GetAsString(f.index1, first) &&
           ds.GetAsString(f.gjjb, member) == ds.GetAsString(f.gjjb, first) &&
           qvcommon::CompareDbl(ds.GetAsFloat(f.zj, first), ds.GetAsFloat(f.zj, member)) == 0;
}

void RegroupRows(NDataModelDataSet* ds, RegroupTest same, bool takeMemberName)
{
    if (!ds || ds->GetRowCount() <= 1) return;
    const RegroupFields f(*ds);
    for (int r = 1; r <= ds->GetRowCount(); ++r) MergeRowsInto(*ds, f, same, takeMemberName, r);
}

int MergeRowsInto(NDataModelDataSet& ds, const RegroupFields& f, RegroupTest same, bool takeMemberName, int row)
{
    if (row < 1 || row > ds.GetRowCount()) return 0;
    int count = ds.GetAsInteger(f.gs, row);
    double length = count * ds.GetAsFloat(f.cd, row);
    double weight = ds.GetAsFloat(f.zz, row);
    int merged = 0;
    for (int j = ds.GetRowCount(); j > row; --j) {
        if (!same(ds, f, row, j)) continue;
        ++merged;
        const int n = ds.GetAsInteger(f.gs, j);
        length += n * ds.GetAsFloat(f.cd, j);
        // Counts beyond the int range stay at its end rather than wrap.
        const long long sum = static_cast<long long>(count) + n;
        count = sum > 2147483647LL ? 2147483647 : sum < -2147483647LL - 1 ? -2147483647 - 1 : static_cast<int>(sum);
        weight += ds.GetAsFloat(f.zz, j);
        const CString name = ds.GetAsString(f.gjlb, j);
        ds.DeleteRow(j);
        if (takeMemberName) ds.SetAsString(f.gjlb, row, MergedRowName(ds.GetAsString(f.gjlb, row), name));
    }
    if (merged > 0) RewriteMergedRow(ds, f, length, count, weight, row);
    return merged;
}

void RewriteMergedRow(NDataModelDataSet& ds, const RegroupFields& f, double totalLength, int count,
                      double totalWeight, int row)
{
    if (count == 0) return;
    const double average = totalLength / count;
    CString text;
    text.Format(L"%0.3f", average);
    ds.SetAsInteger(f.th, row, 1001);
    ds.SetAsInteger(f.jt, row, 1001);
    ds.SetAsString(f.jsgs, row, text);
    ds.SetAsString(f.gsms, row, L"净长");
    ds.SetAsInteger(f.gs, row, count);
    ds.SetAsFloat(f.cd, row, average);
    ds.SetAsFloat(f.zz, row, totalWeight);
    ds.SetAsInteger(f.jtgs, row, 0);
    ds.SetAsString(f.jtFormula, row, L"L");

    NDataModelDataSet parms;
    parms.AddField(L"parmName", 15, 200);
    parms.AddField(L"ParmValue", 15, 200);
    const int r = parms.InsertRow(0);
    parms.SetAsString(L"parmName", r, L"L");
    CString rounded;
    rounded.Format(L"%d", NearestInt(average));
    parms.SetAsString(L"ParmValue", r, rounded);
    CString xml;
    parms.SaveDataSetXMLBuf(xml);
    ds.SetAsString(f.jtParms, row, xml);
}

CString MergedRowName(const CString& current, const CString& member)
{
    const int p = member.Find(L"筋");
    if (p < 0) return current;
    return member.Left(p + 2 > member.GetLength() ? member.GetLength() : p + 2);
}

} // namespace tavrin
