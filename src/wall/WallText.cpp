#include "wall/WallText.h"

#include <cmath>
#include "platform/table/NDataModelDataSet.h"

namespace walltext {

int LoadVectorTable(const CString& xml, NDataModelDataSet& t)
{
    if (xml.IsEmpty() || !t.LoadDataSetXMLBuf(xml, 0)) return 0;
    return t.GetRowCount();
}

int ClampToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

} // namespace walltext
