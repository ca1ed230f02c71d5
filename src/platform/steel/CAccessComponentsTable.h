#pragma once
// The project's components: type code, attributes, vector (shape) parameters.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessComponentsTable
{
public:
    static CAccessComponentsTable* Instance();
    static void Release();

    // The component's type code; 0 for an unknown component.
    int GetComType(int comId);
    // The component's vector-parameter rows: "parmname", "parmvalue", "msginfo"
    // (texts), "datatype" (integer). Owned by the service and kept for the last
    // eight components asked for (as CAccessComponentsGjTable keeps its sets);
    // null when the component has none (or is unknown).
    NDataModelDataSet* GetVectorParms(int comId);
    // The component's attribute rows: "parmName", "ParmValue" (texts). Owned by
    // the service, kept as the vector rows are; null for an unknown component.
    NDataModelDataSet* GetComAttributes(int comId);

private:
    CAccessComponentsTable() = default;
    ~CAccessComponentsTable();

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
