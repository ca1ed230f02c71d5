#pragma once
// Parameter kinds of attribute rows (field CComParmsSet::parmtype) and the names
// of parameters the calculation treats specially.
#include "tavrin/TavrinApi.h"

class TAVRIN_API CComParmsSet_ParmName
{
public:
    // parmtype values. 0 is a plain attribute.
    // SL: a value taken from the quantity model; GJ: a rebar value; both are
    // references the component container resolves (CComsContainer::TransParmValue).
    static constexpr int SL_ParmType = 1;
    static constexpr int GJ_ParmType = 2;
    // A rebar calculation setting (anchorage, lap, hook, stirrup rules...).
    static constexpr int GJ_JSSZ_ParmType = 3;

    // Concrete strength grade of the component.
    static constexpr const wchar_t* TQD = L"TQD";
    // The component's own lap-form settings: a data set in XML with the fields
    // "ZJFW" and "Value"; empty when the project's table of the floor applies.
    // Every family reads the component's settings under this one name (the
    // wizard calculations spell it out), so a project holds them once. The
    // contexts overwrite the same name in a bar's list with the lap form of that
    // bar, and a list without it reads as form 1.
    static constexpr const wchar_t* DJXS = L"DJXS";
};
