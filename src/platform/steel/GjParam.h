#pragma once
// Names of rebar calculation settings that the parameter builder remaps.
#include "tavrin/TavrinApi.h"

class TAVRIN_API GjParam
{
public:
    class TAVRIN_API LiangParam
    {
    public:
        // Beam end-shape setting (codes 101xx, 102xx, 113xx).
        static constexpr const wchar_t* strxtl = L"xtl";
    };
    class TAVRIN_API ZhuParam
    {
    public:
        // Column hanger-bar setting ("code|XML" in its invalid message).
        static constexpr const wchar_t* strzdjqj = L"zdjqj";
    };
};
