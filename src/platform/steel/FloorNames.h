#pragma once
// What a floor's name says: the storeys the floor stands for, which every row
// calculated on it counts (its multiplier). A name is one floor number ("3";
// "-1" is a basement) or a range of two joined by "~", the lower first ("2~5"
// stands for 4 storeys, "-2~-1" for 2); blanks around a number do not count.
// Anything else says no storey: an empty name, a text ("屋面", "B2"), a typing
// slip ("2-3", "2,3", the full-width "2～3"), a range written backwards
// ("3~2"), a third part ("2~3~4"). A multiplier guessed from such a name (1
// for "2-3", 0 or less for "3~2") would scale a component's steel unseen: a
// component on such a floor is refused.
//
// Two floors whose storeys overlap ("2~4" and "4", or two floors named "1")
// would count a storey twice: a component on either is refused too.
//
// The one rule of both methods and every family, and of the bill's check of
// stored rows against today's floors.
#include "platform/mfc/CString.h"

namespace floornames {

// A range of more storeys than this is a typing error ("1~5000").
const int kMostStoreys = 1000;

enum Reading {
    kStoreys,      // lo and hi are set
    kNoStoreys,    // neither a floor number nor a range a~b with a <= b
    kTooMany,      // a range of more than kMostStoreys storeys
};

// Reads a floor name: kStoreys with its lowest and highest storey (equal for
// one floor number); lo and hi are left alone otherwise.
Reading Read(const CString& name, int& lo, int& hi);

// The storeys the name stands for (hi - lo + 1, at least 1), or 0 when it
// does not read.
int Storeys(const CString& name);

// Why nothing can be calculated on the floor of the open project ("floor id
// 2 is not in the project", "floor 2 is named \"2-3\", which is ...", "floors
// 2 (2~4) and 3 (4) both hold storey 4", naming the overlapping floor of
// lowest id): a floor is told by its id with its name, or by "floor id N"
// where it has none; empty when the floor stands for storeys of its own. The floor
// table is read once per project generation.
CString Problem(int floorId);

} // namespace floornames
