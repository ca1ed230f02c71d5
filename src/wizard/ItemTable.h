#pragma once
// A handler's rebar items are data: rows of (bar parameter, rebar name, rule
// script, notation form) run in order through the item step. Several rows of
// one bar are its candidate scripts; each rule decides whether it applies.
#include <cstddef>

#include "wizard/CXDF_Biz.h"

namespace tavrin {

struct ItemRow
{
    const wchar_t* code;   // the working parameter holding the bar text
    const wchar_t* name;   // the rebar name
    const wchar_t* script; // rule script(s), "|"-joined, relative to the method folder
    int form;              // notation form 1 to 8
};

// Runs every row through the item step in order; 1 whatever the items answered.
inline int RunItems(CXDF_Biz& biz, const ItemRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) biz.ImpMacro_XDF(rows[i].code, rows[i].name, rows[i].script, rows[i].form);
    return 1;
}

template <size_t N>
int RunItems(CXDF_Biz& biz, const ItemRow (&rows)[N])
{
    return RunItems(biz, rows, N);
}

} // namespace tavrin
