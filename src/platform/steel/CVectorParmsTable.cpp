#include "platform/steel/CVectorParmsTable.h"

#include "platform/steel/CVectorParms.h"

CVectorParmsTable::CVectorParmsTable() = default;

CVectorParmsTable::~CVectorParmsTable() = default;

void CVectorParmsTable::InitFieldStr()
{
    AddField(L"VectorID", FT_INTEGER, 0);
    AddField(CVectorParms::parmName, FT_WSTRING, 200);
    AddField(CVectorParms::ParmValue, FT_WSTRING, 200);
    AddField(L"datatype", FT_INTEGER, 0);
    AddField(L"msginfo", FT_WSTRING, 0);
}
