#pragma once
// The wall bar categories (a span's "GJLB"): name, notation pattern, handler,
// U-bar handler, the category stored as "INDEX1" and the parts of "GJXX"
// its bars read.
#include "common/BarTextParts.h"

namespace wall {

enum Handler { NoHandler, HorizontalInner, HorizontalOuter, Vertical, Ties, SupportBars };
enum UHandler { NoUBars, UBarsHorizontal, UBarsVertical };

struct Category
{
    int code;
    const wchar_t* name;
    int pattern; // index of the cell pattern, -1 for no cell
    Handler handler;
    UHandler uBars;
    int index1;
    // What the category's cell reads of the text: the others take their count
    // from "GJGS" (ties: their rows), and only ties read a second spacing
    // ("*": their rows' spacing).
    tavrin::BarReading reading;
};

// The row of a code; null for codes outside the table.
const Category* FindCategory(int code);

} // namespace wall
