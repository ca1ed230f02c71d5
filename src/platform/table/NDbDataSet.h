#pragma once
// The in-memory data set the system creates for rows of its own (diagram
// parameter rows and the like). It is an NDataModelDataSet in every respect, so
// it can go wherever one is expected; the type only names what the caller made.
#include "platform/table/NDataModelDataSet.h"

class TAVRIN_API NDbDataSet : public NDataModelDataSet
{
public:
    NDbDataSet();
    NDbDataSet(const NDbDataSet& other);
    NDbDataSet& operator=(const NDbDataSet& other);
    ~NDbDataSet() override;

    NDbDataSet* Clone() const override;
};
