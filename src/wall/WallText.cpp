#include "wall/WallText.h"

#include "platform/table/NDataModelDataSet.h"

namespace walltext {

int LoadVectorTable(const CString& xml, NDataModelDataSet& t)
{
    if (xml.IsEmpty() || !t.LoadDataSetXMLBuf(xml, 0)) return 0;
    return t.GetRowCount();
}

} // namespace walltext
