#pragma once
// A handler's rebar items are data: rows of (bar parameter, rebar name, rule
// script, notation form, run form, condition) run in order through the item
// step. Several rows of one bar are its candidate scripts; each rule decides
// whether it applies.
#include <cstddef>

#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_RegularExp.h"

namespace tavrin {

// Form 1 of bars laid at a spacing (slab and footing meshes, stair flights'
// bars): a count alone gives them none.
constexpr ItemForm kSpaced = CXDF_RegularExp::kSpacedForm;

// How a row reaches the item step.
enum class RunForm
{
    Plain,       // the bar text as it stands
    PerPlusPart, // once per "+" part of the bar, the text restored afterwards
    PerRow,      // once per bar item of every row of the component's text
    HandlerOwn,  // a form only its handler knows; the handler runs such rows itself
};

struct ItemRow
{
    const wchar_t* code;   // the working parameter holding the bar text
    const wchar_t* name;   // the rebar name
    const wchar_t* script; // rule script(s), "|"-joined, relative to the method folder
    ItemForm form;         // notation form 1 to 8, and what the item needs beside it (kSpaced)
    RunForm run = RunForm::Plain;
    int condition = 0;     // 0: always; else a value the handler's test reads
};

inline int RunItem(CXDF_Biz& biz, const ItemRow& row)
{
    const ItemForm form = CXDF_RegularExp::ItemRowForm(row.form, row.name);
    switch (row.run) {
    case RunForm::PerPlusPart: return biz.ImpMacroByPlus(row.code, row.name, row.script, form);
    case RunForm::PerRow: return biz.ImpMacroByRow(-1, row.code, row.name, row.script, form);
    case RunForm::Plain:
    case RunForm::HandlerOwn: break;
    }
    return biz.ImpMacroOfForm(row.code, row.name, row.script, form);
}

// Runs every row whose condition holds through the item step in order; 1
// whatever the items answered. holds(condition) is asked only for rows with a
// condition other than 0.
template <class Holds>
int RunItems(CXDF_Biz& biz, const ItemRow* rows, size_t count, Holds&& holds)
{
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].condition != 0 && !holds(rows[i].condition)) continue;
        RunItem(biz, rows[i]);
    }
    return 1;
}

inline int RunItems(CXDF_Biz& biz, const ItemRow* rows, size_t count)
{
    return RunItems(biz, rows, count, [](int) { return true; });
}

template <size_t N>
int RunItems(CXDF_Biz& biz, const ItemRow (&rows)[N])
{
    return RunItems(biz, rows, N);
}

template <size_t N, class Holds>
int RunItems(CXDF_Biz& biz, const ItemRow (&rows)[N], Holds&& holds)
{
    return RunItems(biz, rows, N, holds);
}

} // namespace tavrin
