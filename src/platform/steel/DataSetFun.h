#pragma once
// Parameter rows of a data set into a parameter list.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;
class CParms;

class TAVRIN_API DataSetFun
{
public:
    // Vector-parameter rows ("parmname", "parmvalue", optional "datatype" and
    // "msginfo"): one parameter added per row, in order; type from "datatype"
    // (2 and 5 number, 3 as it is, others text: the attribute rule), or, without that field,
    // number for a plain number and text otherwise; "msginfo" becomes the
    // invalid message. 1, or 0 for a null set.
    static int GetParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms);
    // Drawing-parameter rows ("parmName", "ParmValue", optional "DataType"): one
    // parameter added per row, typed as above. 1, or 0 for a null set.
    static int GetGrighParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms);
    // The same rows of a section's sizes (and its bar texts): a number, or a
    // formula of numbers alone ("3000+250"), is a number whatever its
    // declared type.
    static int GetSectionParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms);
};
