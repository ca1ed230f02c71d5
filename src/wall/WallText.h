#pragma once
// Small readers the wall code shares: vector-parameter tables carried as XML
// and whole numbers that stay inside the int range.
#include "platform/mfc/CString.h"

class NDataModelDataSet;

namespace walltext {

// Loads the XML of a vector-parameter table ("parmname", "parmvalue") into t;
// the row count, 0 when the text does not load.
int LoadVectorTable(const CString& xml, NDataModelDataSet& t);

// The value cut toward zero, held to the int range (NaN gives 0).
int ClampToInt(double value);

} // namespace walltext
