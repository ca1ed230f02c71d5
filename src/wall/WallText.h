#pragma once
// Small readers the wall code shares: vector-parameter tables carried as XML.
#include "platform/mfc/CString.h"

class NDataModelDataSet;

namespace walltext {

// Loads the XML of a vector-parameter table ("parmname", "parmvalue") into t;
// the row count, 0 when the text does not load.
int LoadVectorTable(const CString& xml, NDataModelDataSet& t);

} // namespace walltext
