#pragma once
// Standard shapes: pile-cap drawing numbers and standard pile-cap parameters.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CManageVectorGraph
{
public:
    static CManageVectorGraph* Instance();
    static void Release();

    // The component's standard pile-cap parameters as vector-parameter rows
    // ("parmname", "parmvalue", "datatype", "msginfo"), a new data set the
    // caller deletes; null when the component has none.
    NDataModelDataSet* GetBzctPamrs(int comId);
    // The drawing number of a vector (shape) id; 0 when unknown.
    int GetCtVectorID(int vectorId);

private:
    CManageVectorGraph() = default;
};
