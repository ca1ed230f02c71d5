#pragma once
// Field names of a post-cast strip's crossing rows.
#include "tavrin/TavrinApi.h"

class TAVRIN_API CGraphHJD
{
public:
    static constexpr const wchar_t* Hc = L"Hc";       // section height / drawn length
    static constexpr const wchar_t* hjdk = L"hjdk";   // strip width
    static constexpr const wchar_t* bzjc = L"bzjc";   // crossing length
    static constexpr const wchar_t* Bc = L"Bc";       // section width
};
