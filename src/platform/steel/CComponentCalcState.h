#pragma once
// How a component's last calculation went, kept in the project (table
// component_calc) next to its rows.
//
// The state is written by the save of the component's rows, in the same
// transaction, so that a kill, a refused batch or a failed save never leaves a
// state that says more than the rows hold. The calculation hands its verdict
// to the save; a save with no verdict forgets the component's state (its rows
// count as not calculated), as nobody said how they were made. A save a batch keeps for its end records
// the verdict it was given, with a copy of its prints.
//
// With the state go the prints of the inputs the calculation read
// (CInputFingerprint), taken before it read them, and the engine that made it
// (CEngineIdentity): bill and results compare both with today's. A component
// whose inputs changed while it was calculated is stored as changed, whatever
// its calculation's verdict was.
#include "platform/mfc/CString.h"
#include "platform/steel/CInputFingerprint.h"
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
        kChanged,     // its inputs changed while it was calculated (version 6: since)
    };

    // What a save records for each component it saves: the state, the reason
    // (what went wrong, or why it was refused), and the prints taken before
    // the calculation read its inputs (null: today's, taken at the save).
    // unread: the parts of bar texts the calculation left unread, one line
    // each, joined by line breaks (table component_calc, column unread).
    struct Verdict {
        State state = kNone;
        CString reason;
        const CInputFingerprint::Taken* taken = nullptr;
        CString unread;
    };

    // Records a state on its own, in one transaction (in a batch, kept for its end):
    // for a calculation that stopped before its save. The component's rows stay.
    // 1/0, the reason in the project's last error.
    static int Record(int comId, State state, const CString& reason);

    // The state stored for the component now (kNone without one): what its
    // save recorded, for a host to say what the bill will. 1/0.
    static int Read(int comId, State& state);

    // The stored name of a state ("whole", ...), "" for kNone; and back.
    static const char* StoredName(State state);
    static State FromStoredName(const CString& name);
};
