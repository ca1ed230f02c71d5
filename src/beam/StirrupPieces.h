#pragma once
// The leg pieces of a multi-leg stirrup (outer hoop, single leg, inner hoops)
// as the stirrup chains hold them, for the analyses that run the same pieces
// after a count script of their own.
#include "platform/mfc/CString.h"

namespace beam {

// The length-script folders of the pieces.
enum StirrupPieceFolder { FramePieceFolder = 0, VariableHeightPieceFolder, HaunchPieceFolder };

// The length scripts (each with "|" before it) of the pieces whose condition
// holds for n legs of legs type k, in table order; returns how many (at most 4).
int ApplyingLegPieces(int n, int k, StirrupPieceFolder folder, const CString* scripts[4]);

} // namespace beam
