#pragma once
// The component container: a component's attribute rows, its attributes by
// name and the translation of attribute values.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;
class CParms;

class TAVRIN_API CComsContainer
{
public:
    static CComsContainer* Instance();
    static void Release();

    // The component's full attribute rows, a new data set the caller deletes,
    // never null (no rows for an unknown component). Fields: CComParmsSet::parmname,
    // ::parmvalue (texts), ::parmtype (integer, CComParmsSet_ParmName::*_ParmType),
    // ::InvalidMsg (text), ::Hide, ::SubComType (integers), "DataType" (integer),
    // "exp", "caption" (texts). The rows are the rebar settings of every family,
    // then of the component's family, overlaid by the component's own parameters
    // (a name keeps its first place and takes the last value); rows of
    // sub-components (Hide 1 with a SubComType) follow at the end as they are.
    NDataModelDataSet* GetComponentFullGJSX(int comId);
    // Resolves a value that refers to an attribute of the component: when the
    // component has an attribute of that name, its value; otherwise the value
    // unchanged.
    CString TransParmValue(int comId, const CString& value);
    // The component's type code; 0 for an unknown component.
    int Get_GJComType(int comId);
    // One attribute of the component (e.g. VectorInfo::m_strWidth): 1 and its
    // value, or 0 and an empty value.
    int GetComAttribute(int comId, const CString& name, CString& value);
    // Adds the component's attributes to parms (in order, caption kept, type
    // number when the value is a plain number, text otherwise). 1, or 0 for an
    // unknown component (nothing added).
    int GetGJDisAllAttParm(int comId, CParms& parms);

private:
    CComsContainer() = default;
};
