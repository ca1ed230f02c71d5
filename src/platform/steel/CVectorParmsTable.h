#pragma once
// A data set of vector-parameter rows, as components carry them in the invalid
// message of a parameter (XML, NDataModelDataSet's format).
#include "platform/table/NDataModelDataSet.h"

class TAVRIN_API CVectorParmsTable : public NDataModelDataSet
{
public:
    CVectorParmsTable();
    ~CVectorParmsTable() override;

    // Gives the set its fields: "VectorID" (integer), CVectorParms::parmName,
    // CVectorParms::ParmValue (texts), "datatype" (integer), "msginfo" (text).
    // Fields already present stay.
    void InitFieldStr();
};
