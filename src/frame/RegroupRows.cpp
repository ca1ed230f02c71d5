#include "frame/RegroupRows.h"

#include "common/CheckedInt.h"
#include "graphic/GraphicNumbers.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/table/NDataModelDataSet.h"

namespace tavrin {

RegroupFields::RegroupFields(const NDataModelDataSet& ds)
    : gjlb(ds.GetColNum(CGraphicsResult::GJLB)), index1(ds.GetColNum(CGraphicsResult::Index1)),
      gjlx(ds.GetColNum(CGraphicsResult::GJLX)), gjjb(ds.GetColNum(CGraphicsResult::GJJB)),
      zj(ds.GetColNum(CGraphicsResult::ZJ)), gs(ds.GetColNum(CGraphicsResult::GS)),
      cd(ds.GetColNum(CGraphicsResult::CD)), zz(ds.GetColNum(CGraphicsResult::ZZ)),
      jsgs(ds.GetColNum(CGraphicsResult::JSGS)), gsms(ds.GetColNum(CGraphicsResult::GSMS)),
      th(ds.GetColNum(CGraphicsResult::TH)), jt(ds.GetColNum(CGraphicsResult::JT)),
      jtgs(ds.GetColNum(CGraphicsResult::JTGS)), jtFormula(ds.GetColNum(CGraphicsResult::JTFormula)),
      jtParms(ds.GetColNum(CGraphicsResult::JTParms))
{
}

bool SameCategoryGradeDiameter(const RegroupRow& first, const RegroupRow& member)
{
    return member.index1 == first.index1 && member.grade == first.grade &&
           qvcommon::CompareDbl(first.zj, member.zj) == 0;
}

bool SameNameTypeGradeDiameter(const RegroupRow& first, const RegroupRow& member)
{
    return member.name == first.name && member.gjlx == first.gjlx && member.grade == first.grade &&
           qvcommon::CompareDbl(first.zj, member.zj) == 0;
}

namespace {

std::vector<RegroupRow> ReadRows(const NDataModelDataSet& ds, const RegroupFields& f)
{
    std::vector<RegroupRow> rows;
    rows.reserve(static_cast<size_t>(ds.GetRowCount()));
    for (int r = 1, n = ds.GetRowCount(); r <= n; ++r)
        rows.push_back({ds.GetAsString(f.gjlb, r), ds.GetAsString(f.index1, r), ds.GetAsString(f.gjlx, r),
                        ds.GetAsString(f.gjjb, r), ds.GetAsFloat(f.zj, r), ds.GetAsInteger(f.gs, r),
                        ds.GetAsFloat(f.cd, r), ds.GetAsFloat(f.zz, r)});
    return rows;
}

// Gathers into rows[head] the later rows the test admits that are not yet
// taken (taken[j] set for each); writes the head's totals and name. The
// number gathered.
int Gather(NDataModelDataSet& ds, const RegroupFields& f, std::vector<RegroupRow>& rows, std::vector<char>& taken,
           RegroupTest same, bool takeMemberName, size_t head)
{
    RegroupRow& first = rows[head];
    int count = first.gs;
    double length = count * first.cd;
    double weight = first.zz;
    int merged = 0;
    CString name = first.name;
    // From the last row down, so the lowest member's name is the one that stays.
    for (size_t j = rows.size(); j-- > head + 1;) {
        if (taken[j] || !same(first, rows[j])) continue;
        taken[j] = 1;
        ++merged;
        length += rows[j].gs * rows[j].cd;
        count = tavrin::CheckedSum(count, rows[j].gs);
        weight += rows[j].zz;
        if (takeMemberName) name = MergedRowName(name, rows[j].name);
    }
    if (merged == 0) return 0;
    const int row = static_cast<int>(head) + 1;
    if (takeMemberName) ds.SetAsString(f.gjlb, row, name);
    RewriteMergedRow(ds, f, length, count, weight, row);
    return merged;
}

void DeleteTaken(NDataModelDataSet& ds, const std::vector<char>& taken)
{
    for (size_t j = taken.size(); j-- > 0;)
        if (taken[j]) ds.DeleteRow(static_cast<int>(j) + 1);
}

} // namespace

void RegroupRows(NDataModelDataSet* ds, RegroupTest same, bool takeMemberName)
{
    if (!ds || ds->GetRowCount() <= 1) return;
    const RegroupFields f(*ds);
    std::vector<RegroupRow> rows = ReadRows(*ds, f);
    std::vector<char> taken(rows.size(), 0);
    // Rows keep their places until the end, so every head is written where it stands.
    for (size_t head = 0; head < rows.size(); ++head)
        if (!taken[head]) Gather(*ds, f, rows, taken, same, takeMemberName, head);
    DeleteTaken(*ds, taken);
}

int MergeRowsInto(NDataModelDataSet& ds, RegroupTest same, bool takeMemberName, int row)
{
    if (row < 1 || row > ds.GetRowCount()) return 0;
    const RegroupFields f(ds);
    std::vector<RegroupRow> rows = ReadRows(ds, f);
    std::vector<char> taken(rows.size(), 0);
    const int merged = Gather(ds, f, rows, taken, same, takeMemberName, static_cast<size_t>(row) - 1);
    DeleteTaken(ds, taken);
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
