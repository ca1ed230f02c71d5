#pragma once
// Attribute names of a drawn component's outline.
#include "tavrin/TavrinApi.h"

class TAVRIN_API VectorInfo
{
public:
    static constexpr const wchar_t* m_strWidth = L"width";
    static constexpr const wchar_t* m_strLength = L"length";
};
