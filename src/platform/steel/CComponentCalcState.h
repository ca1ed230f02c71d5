#pragma once
// How a component's last calculation went, kept in the project (table
// component_calc) next to its rows.
//
// The state is written by the save of the component's rows, in the same
// transaction, so that a kill, a refused batch or a failed save never leaves a
// state that says more than the rows hold. The calculation says what its next
// saves record with SetPending before it saves, and ClearPending after; a save
// made while nothing is pending forgets the component's state (its rows count
// as not calculated), as nobody said how they were made. A save a batch keeps
// for its end records what was pending when it was made.
//
// Triggers of the schema mark a state "changed" when the component's own data
// (its row, input rows, parameters, attributes, vectors, drawing) changes.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CComponentCalcState
{
public:
    enum State {
        kNone = 0,    // not calculated since it was made
        kWhole,       // calculated whole
        kShort,       // calculated with failures: its rows may be short
        kRefused,     // not calculated at all; it keeps no rows of a calculation
        kSkipped,     // no calculation for its type
    };

    // The state the saves that follow record for every component they save,
    // with the reason (what went wrong, or why it was refused).
    static void SetPending(State state, const CString& reason);
    static void ClearPending();
    static State GetPendingState();
    static const CString& GetPendingReason();

    // Records a state on its own, in one transaction (in a batch, kept for its end):
    // for a calculation that stopped before its save. The component's rows stay.
    // 1/0, the reason in the project's last error.
    static int Record(int comId, State state, const CString& reason);

    // The stored name of a state ("whole", ...), "" for kNone; and back.
    static const char* StoredName(State state);
    static State FromStoredName(const CString& name);
};
