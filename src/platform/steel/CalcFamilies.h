#pragma once
// The one list of type codes that plane notation calculates, with the family
// that does it in each method. Every other code goes to the wizard builder in
// the component method and to the graphic builder in the graphic method. The
// frame chooses its builders from this list and the input layout chooses the
// wizard's drawing-parameter rows from it, so the two cannot drift apart.
namespace calcfamilies {

enum Family { kBeam, kColumn, kWall, kIrregular, kOutside };

struct PlaneNotationRow
{
    int codes[12];    // 0 ends the list
    Family component; // kOutside: the wizard calculates it in the component method
    Family graphic;
};

inline const PlaneNotationRow (&PlaneNotationRows())[5]
{
    static const PlaneNotationRow kRows[5] = {
        {{111, 112, 113, 115, 116, 121, 122, 123, 125, 131, 132, 134}, kBeam, kBeam},
        {{144}, kOutside, kBeam},
        {{211, 212, 213, 214, 215, 221, 222, 223, 231, 321}, kColumn, kColumn},
        {{313}, kWall, kWall},
        {{413, 563}, kIrregular, kIrregular},
    };
    return kRows;
}

// The family that calculates the code in the method (graphic non-zero for the
// graphic method); kOutside for a code the list does not hold.
inline Family FamilyOf(int comType, int graphic)
{
    for (const PlaneNotationRow& row : PlaneNotationRows())
        for (int code : row.codes) {
            if (code == 0) break;
            if (code == comType) return graphic ? row.graphic : row.component;
        }
    return kOutside;
}

// 1 when the component method calculates the code by the wizard.
inline int IsWizardCode(int comType)
{
    return FamilyOf(comType, 0) == kOutside ? 1 : 0;
}

} // namespace calcfamilies
