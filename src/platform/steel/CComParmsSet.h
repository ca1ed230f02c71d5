#pragma once
// Field names of a component's attribute rows (CComsContainer::GetComponentFullGJSX).
// The rows also carry the literal fields "DataType" (attribute data type code),
// "exp" (insert expression) and "caption".
#include "tavrin/TavrinApi.h"

class TAVRIN_API CComParmsSet
{
public:
    static constexpr const wchar_t* parmname = L"parmname";
    static constexpr const wchar_t* parmvalue = L"parmvalue";
    static constexpr const wchar_t* parmtype = L"parmtype";
    static constexpr const wchar_t* InvalidMsg = L"InvalidMsg";
    static constexpr const wchar_t* Hide = L"Hide";
    static constexpr const wchar_t* SubComType = L"SubComType";
};
