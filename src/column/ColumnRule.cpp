#include "column/ColumnRule.h"

namespace {

bool Is(signed char want, int have) { return want < 0 || (want != 0) == (have != 0); }

} // namespace

bool ColumnRuleWhen::Holds(const ColumnCellFacts& f) const
{
    if (posMask && !(f.position >= 0 && f.position < 31 && (posMask & (1 << f.position)))) return false;
    if (!Is(plain, f.plain) || !Is(star, f.star) || !Is(bjm, f.bjm) || !Is(cb, f.cb) || !Is(core, f.core)) return false;
    if (!Is(cls, f.cls) || !Is(wallTop, f.wallTop) || !Is(secondLap, f.secondLap) || !Is(single, f.single)) return false;
    if (!Is(joined, f.joined) || !Is(emptyFirst, f.emptyFirst) || !Is(emptyLast, f.emptyLast)) return false;
    if (!Is(sameAbove, f.sameAbove) || !Is(jtszAbove2, f.jtszAbove2)) return false;
    if (!Is(rowZero, f.row == 0) || !Is(oneRow, f.rowCount == 1)) return false;
    if (extra && f.extra != extra) return false;
    if (mg && f.mg != mg) return false;
    if (letters && (f.letter.GetLength() != 1 || CString(letters).Find(f.letter[0]) < 0)) return false;
    if (method && f.method != method) return false;
    if (type && f.type != type) return false;
    if (code >= 0 && f.code != code) return false;
    if (!Is(skipsLinks, f.skipsLinks) || !Is(hcLessBc, f.hcLessBc) || !Is(existJc, f.existJc)) return false;
    return true;
}

const wchar_t* ColumnSingleFamily::For(int type, int rowCount) const
{
    switch (type)
    {
    case 211: return rowCount == 1 ? oneRow211 : type211;
    case 213: return type213;
    case 212: return type212;
    default: return nullptr;
    }
}

const wchar_t* ColumnRuleRow::ScriptFor(const ColumnCellFacts& f) const
{
    if (family) return family->For(f.type, f.rowCount);
    if (codes) return codes->For(f.code);
    if (graphicScript && f.method == 2) return graphicScript;
    return script;
}
