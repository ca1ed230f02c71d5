#pragma once
// Functions that a parameter's declaration may call without any effect beyond
// the value it returns: each reads and changes no variable, cannot fail and
// ends, as long as no declaration gives a variable a name it relies on.
#include <string>
#include <unordered_set>

struct CQuietCalls
{
    std::unordered_set<std::wstring> quiet;    // "xs3", "Math.max"
    std::unordered_set<std::wstring> reliedOn; // the quiet functions' names and what they call: "Number", "Math"
};
