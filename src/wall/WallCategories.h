#pragma once
// The wall bar categories (a span's "GJLB"): name, notation pattern, handler,
// U-bar handler and the category stored as "INDEX1".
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
};

// The row of a code; null for codes outside the table.
const Category* FindCategory(int code);

} // namespace wall
