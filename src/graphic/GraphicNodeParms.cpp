#include "graphic/GraphicNodeParms.h"

#include <memory>

#include "platform/base/CParms.h"
#include "platform/steel/CVectorParmsTable.h"

void tavrin::AddNodeParms(CParms& parms, const CParm& node, CString (*rewrite)(CString))
{
    AddXmlParms(parms, node.GetInvalidMsg(), rewrite);
}

void tavrin::AddXmlParms(CParms& parms, const CString& xml, CString (*rewrite)(CString), bool (*takeRows)(int))
{
    auto table = std::make_unique<CVectorParmsTable>();
    table->InitFieldStr();
    if (!table->LoadDataSetXMLBuf(xml, 0)) return;
    if (table->GetColNum(L"parmname") < 0 || table->GetColNum(L"parmvalue") < 0) return;
    const int n = table->GetRowCount();
    if (takeRows && !takeRows(n)) return;
    for (int r = 1; r <= n; ++r) {
        const CString value = table->GetAsString(L"parmvalue", r);
        parms.Add(table->GetAsString(L"parmname", r), rewrite ? rewrite(value) : value, L"", 2);
    }
}
