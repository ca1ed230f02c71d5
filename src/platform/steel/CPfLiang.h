#pragma once
// Names of plane-notation beam span columns and parameters.
#include "tavrin/TavrinApi.h"

class TAVRIN_API CPfLiang
{
public:
    // Span columns.
    static constexpr const wchar_t* zdInfo = L"zdInfo";     // break points: "left;right;bottom;top"
    static constexpr const wchar_t* zzzType = L"zzzType";   // left support type ("4" pile cap)
    static constexpr const wchar_t* yzzType = L"yzzType";   // right support type
    static constexpr const wchar_t* qtgj = L"qtgj";         // other stirrups
    static constexpr const wchar_t* qtgjcontent = L"qtgjcontent"; // other-stirrup rows (XML)
    static constexpr const wchar_t* cljj2 = L"cljj2";       // drawn additional stirrups
};
