#include "platform/table/NDbDataSet.h"

NDbDataSet::NDbDataSet() = default;
NDbDataSet::NDbDataSet(const NDbDataSet& other) = default;
NDbDataSet& NDbDataSet::operator=(const NDbDataSet& other) = default;
NDbDataSet::~NDbDataSet() = default;

NDbDataSet* NDbDataSet::Clone() const
{
    return new NDbDataSet(*this);
}
