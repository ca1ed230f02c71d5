#pragma once
// Field names of vector-parameter rows (CVectorParmsTable).
#include "tavrin/TavrinApi.h"

class TAVRIN_API CVectorParms
{
public:
    static constexpr const wchar_t* parmName = L"parmname";
    static constexpr const wchar_t* ParmValue = L"parmvalue";
};
