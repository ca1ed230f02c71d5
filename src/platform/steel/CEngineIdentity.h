#pragma once
// Which engine made a calculation: a SHA-256 of the sources compiled into this
// library, made by the build (cmake/EngineIdentity.cmake), so that no one has
// to remember to raise a number. A calculation stores it with its state
// (component_calc.engine); bill and results hold only the calculations of
// today's engine whole, as another engine may read a text otherwise or miss a
// change its own checks did not see.
#include "tavrin/TavrinApi.h"

class TAVRIN_API CEngineIdentity
{
public:
    // 64 hexadecimal digits.
    static const char* Get();
};
