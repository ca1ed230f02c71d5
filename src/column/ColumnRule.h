#pragma once
// Script rules of the column longitudinal-bar chains, as data. A rule is a few
// rows of (conditions on the cell and its column -> outcome); a chain is a list
// of rules; the first row that holds, in chain order, decides the script.
// A row whose outcome has no script still ends the walk: the cell gets no row.
#include "platform/mfc/CString.h"

// What the rules ask about one cell, gathered once per cell.
struct ColumnCellFacts
{
    int position = 0;    // floor position 0..5
    int plain = 0;       // BJM, MG and extra-bar mark all empty
    int star = 0;
    int bjm = 0;         // BJM is "1"
    CString extra;       // extra-bar mark
    CString mg;
    int cb = 0;
    int core = 0;
    int cls = 0;         // position class of the row
    CString letter;      // position letter of the column
    int wallTop = 0;
    int secondLap = 0;
    int single = 0;      // single storey on a foundation
    int joined = 0;      // the row's dowels continue from the foundation
    int emptyFirst = 0;  // row 1 over a row 0 without bar texts
    int emptyLast = 0;   // second-last row under a last row without bar texts
    int sameAbove = 0;   // second-last row, same section as the last row
    int jtszAbove2 = 0;  // "jtsz" of the row above is "2"
    int method = 0;      // 1 component, 2 graphic
    int type = 0;        // column type code
    int row = 0;
    int rowCount = 0;
    int code = 0;        // diameter-change code
    int skipsLinks = 0;  // single storey whose floors are not linked
    int hcLessBc = 0;    // the row's Hc below its Bc: the H-side script of a pair
    int existJc = 0;     // component parameter "IsExistJc_G" is "1"
};

// Conditions of a row; every field left as built means "any".
struct ColumnRuleWhen
{
    int posMask = 0; // bit p for position p; 0 any
    signed char plain = -1, star = -1, bjm = -1, cb = -1, core = -1, cls = -1, wallTop = -1, secondLap = -1,
                single = -1, joined = -1, emptyFirst = -1, emptyLast = -1, sameAbove = -1, jtszAbove2 = -1,
                rowZero = -1, oneRow = -1;
    const wchar_t* extra = nullptr; // exact mark
    const wchar_t* mg = nullptr;    // exact group
    const wchar_t* letters = nullptr; // one of these letters
    int method = 0;
    int type = 0;
    int code = -1;
    signed char skipsLinks = -1, hcLessBc = -1, existJc = -1;

    constexpr ColumnRuleWhen Pos(int p) const { ColumnRuleWhen w = *this; w.posMask |= 1 << p; return w; }
    constexpr ColumnRuleWhen Plain() const { ColumnRuleWhen w = *this; w.plain = 1; return w; }
    constexpr ColumnRuleWhen Star(int v = 1) const { ColumnRuleWhen w = *this; w.star = v; return w; }
    constexpr ColumnRuleWhen Bjm() const { ColumnRuleWhen w = *this; w.bjm = 1; return w; }
    constexpr ColumnRuleWhen Extra(const wchar_t* m) const { ColumnRuleWhen w = *this; w.extra = m; return w; }
    constexpr ColumnRuleWhen MG(const wchar_t* m) const { ColumnRuleWhen w = *this; w.mg = m; return w; }
    constexpr ColumnRuleWhen CB(int v = 1) const { ColumnRuleWhen w = *this; w.cb = v; return w; }
    constexpr ColumnRuleWhen Core(int v) const { ColumnRuleWhen w = *this; w.core = v; return w; }
    // cls 0: class 0; cls 1: any other class
    constexpr ColumnRuleWhen Class(int v) const { ColumnRuleWhen w = *this; w.cls = v; return w; }
    constexpr ColumnRuleWhen Letters(const wchar_t* l) const { ColumnRuleWhen w = *this; w.letters = l; return w; }
    constexpr ColumnRuleWhen WallTop() const { ColumnRuleWhen w = *this; w.wallTop = 1; return w; }
    constexpr ColumnRuleWhen SecondLap() const { ColumnRuleWhen w = *this; w.secondLap = 1; return w; }
    constexpr ColumnRuleWhen Single(int v = 1) const { ColumnRuleWhen w = *this; w.single = v; return w; }
    constexpr ColumnRuleWhen Joined() const { ColumnRuleWhen w = *this; w.joined = 1; return w; }
    constexpr ColumnRuleWhen EmptyFirst() const { ColumnRuleWhen w = *this; w.emptyFirst = 1; return w; }
    constexpr ColumnRuleWhen EmptyLast() const { ColumnRuleWhen w = *this; w.emptyLast = 1; return w; }
    constexpr ColumnRuleWhen SameAbove() const { ColumnRuleWhen w = *this; w.sameAbove = 1; return w; }
    constexpr ColumnRuleWhen JtszAbove2(int v) const { ColumnRuleWhen w = *this; w.jtszAbove2 = v; return w; }
    constexpr ColumnRuleWhen RowZero(int v) const { ColumnRuleWhen w = *this; w.rowZero = v; return w; }
    constexpr ColumnRuleWhen OneRow() const { ColumnRuleWhen w = *this; w.oneRow = 1; return w; }
    constexpr ColumnRuleWhen Method(int m) const { ColumnRuleWhen w = *this; w.method = m; return w; }
    constexpr ColumnRuleWhen Type(int t) const { ColumnRuleWhen w = *this; w.type = t; return w; }
    constexpr ColumnRuleWhen Code(int c) const { ColumnRuleWhen w = *this; w.code = c; return w; }
    constexpr ColumnRuleWhen SkipsLinks() const { ColumnRuleWhen w = *this; w.skipsLinks = 1; return w; }
    constexpr ColumnRuleWhen HcLessBc(int v) const { ColumnRuleWhen w = *this; w.hcLessBc = v; return w; }
    constexpr ColumnRuleWhen ExistJc() const { ColumnRuleWhen w = *this; w.existJc = 1; return w; }

    bool Holds(const ColumnCellFacts& f) const;
};

// The single-storey script of a top-floor family, by column type: 211 with one
// row, 211, 213, 212; other types have none.
struct ColumnSingleFamily
{
    const wchar_t* oneRow211;
    const wchar_t* type211;
    const wchar_t* type213;
    const wchar_t* type212;

    const wchar_t* For(int type, int rowCount) const;
};

// The storey scripts by diameter-change code 0 to 5; other codes have none.
struct ColumnCodeScripts
{
    const wchar_t* byCode[6];

    const wchar_t* For(int code) const { return (code >= 0 && code < 6) ? byCode[code] : nullptr; }
};

struct ColumnRuleRow
{
    ColumnRuleWhen when;
    const wchar_t* script = nullptr;            // the script, or none
    const ColumnSingleFamily* family = nullptr; // or: the family's script by type
    const ColumnCodeScripts* codes = nullptr;   // or: the script by diameter-change code
    const wchar_t* graphicScript = nullptr;     // in the graphic method, in place of script

    const wchar_t* ScriptFor(const ColumnCellFacts& f) const;
};

class CBizContext_PF_ZHU;
class CPF_ZHU_Cell;

// One rule of a chain: its rows, or a rule written as code.
struct ColumnRule
{
    const wchar_t* name;
    const ColumnRuleRow* rows = nullptr;
    int rowCount = 0;
    int (*code)(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script) = nullptr;
};

template <int N>
constexpr ColumnRule MakeColumnRule(const wchar_t* name, const ColumnRuleRow (&rows)[N])
{
    return ColumnRule{name, rows, N, nullptr};
}
