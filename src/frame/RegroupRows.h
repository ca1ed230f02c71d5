#pragma once
// Regrouping of result rows: the later rows of one group are folded into the
// group's first row, which then stands for them all with the average length
// and the summed count and weight. The wall and the irregular components
// share it with their own group tests.
#include "platform/mfc/CString.h"

class NDataModelDataSet;

namespace tavrin {

// Column positions of the fields the regrouping reads and writes, resolved
// once per pass.
struct RegroupFields
{
    explicit RegroupFields(const NDataModelDataSet& ds);
    int gjlb, index1, gjjb, zj, gs, cd, zz, jsgs, gsms, th, jt, jtgs, jtFormula, jtParms;
};

// Whether row member belongs to the group of row first.
typedef bool (*RegroupTest)(const NDataModelDataSet& ds, const RegroupFields& f, int first, int member);

// Same category (Index1 as text), same grade text, same diameter (CompareDbl).
bool SameCategoryGradeDiameter(const NDataModelDataSet& ds, const RegroupFields& f, int first, int member);

// Every row r from the first, while r is within the (shrinking) table:
// MergeRowsInto(r). Nothing for a null table or one of at most one row.
void RegroupRows(NDataModelDataSet* ds, RegroupTest same, bool takeMemberName);

// Folds the rows after row that pass the test into it (from the last row
// down), deleting them; with takeMemberName the row takes the name of the
// lowest member whose name holds "筋" (see MergedRowName). Rewrites the row
// when something was folded and the total count is not 0. The number folded.
int MergeRowsInto(NDataModelDataSet& ds, const RegroupFields& f, RegroupTest same, bool takeMemberName, int row);

// The row now standing for a group: average length, "净长", figure 1001,
// summed count and weight, formula "L" with L the average rounded half up.
// Nothing when count is 0.
void RewriteMergedRow(NDataModelDataSet& ds, const RegroupFields& f, double totalLength, int count,
                      double totalWeight, int row);

// The member's name up to and including the character after its first "筋"
// (all of it when "筋" ends it); the current name when the member has none.
CString MergedRowName(const CString& current, const CString& member);

} // namespace tavrin
