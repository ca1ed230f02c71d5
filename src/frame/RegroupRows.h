#pragma once
// Regrouping of result rows: the later rows of one group are folded into the
// group's first row, which then stands for them all with the average length
// and the summed count and weight. The wall and the irregular components
// share it with their own group tests.
#include <vector>
#include "platform/mfc/CString.h"

class NDataModelDataSet;

namespace tavrin {

// Column positions of the fields the regrouping reads and writes, resolved
// once per pass (-1 for a field the table lacks).
struct RegroupFields
{
    explicit RegroupFields(const NDataModelDataSet& ds);
    int gjlb, index1, gjlx, gjjb, zj, gs, cd, zz, jsgs, gsms, th, jt, jtgs, jtFormula, jtParms;
};

// The fields of one row a group test may compare, read once per pass.
struct RegroupRow
{
    CString name;   // GJLB
    CString index1; // Index1 as text
    CString gjlx;   // GJLX
    CString grade;  // GJJB
    double zj;
    int gs;
    double cd;
    double zz;
};

// Whether member belongs to the group whose first row is first.
typedef bool (*RegroupTest)(const RegroupRow& first, const RegroupRow& member);

// Same category (Index1 as text), same grade text, same diameter (CompareDbl).
bool SameCategoryGradeDiameter(const RegroupRow& first, const RegroupRow& member);
// Same name, bar type and grade texts, same diameter (CompareDbl).
bool SameNameTypeGradeDiameter(const RegroupRow& first, const RegroupRow& member);

// Every row from the first in turn gathers the later rows of its group (those
// the test admits that no earlier row gathered): their counts, lengths and
// weights go to it and they are deleted. With takeMemberName the row takes the
// name of its lowest member whose name holds "筋" (MergedRowName). A row that
// gathered something is rewritten unless its total count is 0. Nothing for a
// null table or one of at most one row.
void RegroupRows(NDataModelDataSet* ds, RegroupTest same, bool takeMemberName);

// The same for the one group of row (1-based) alone. The number folded.
int MergeRowsInto(NDataModelDataSet& ds, RegroupTest same, bool takeMemberName, int row);

// The row now standing for a group: average length, "净长", figure 1001,
// summed count and weight, formula "L" with L the average rounded half up.
// Nothing when count is 0.
void RewriteMergedRow(NDataModelDataSet& ds, const RegroupFields& f, double totalLength, int count,
                      double totalWeight, int row);

// The member's name up to and including the character after its first "筋"
// (all of it when "筋" ends it); the current name when the member has none.
CString MergedRowName(const CString& current, const CString& member);

} // namespace tavrin
