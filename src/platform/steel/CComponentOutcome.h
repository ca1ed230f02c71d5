#pragma once
// What became of a component: one value for everything said of it, the
// verdict of its calculation (CCalcReport::GetOutcome), what calc met when
// it saved it, and how the bill holds it. Each outcome's row says what calc
// and the bill call it, whether it makes the exit status 1, and the state a
// save keeps of it (CComponentCalcState, the stored form): an outcome cannot
// be added without saying how it is kept. A stored state reads back as the
// first outcome kept as it, so rows marked as errors, kept as short, are
// read back as short.
#include <cstddef>
#include <optional>
#include "platform/steel/CComponentCalcState.h"

class CComponentOutcome
{
public:
    enum Kind {
        kWhole,          // calculated whole; held whole by the bill
        kShort,          // calculated with failures: its rows may be short
        kErrorRows,      // calculated, with rows its calculation marked as errors
        kRefused,        // not calculated at all
        kFailed,         // calc: its results not saved, or it could not be read
        kChanged,        // its inputs changed while it was calculated (the bill: or since)
        kDeleted,        // calc: another program deleted it while calc ran
        kSkipped,        // no calculation for its type, nothing of it billed
        kLeftOver,       // the bill: no calculation for its type now, the rows of its last billed
        kNotCalculated,  // the bill: not calculated since it was made
        kStale,          // the bill: calculated for a floor that has changed since
        kOutOfRange,     // the bill: rows or its id out of range, left out of the bill
        kOtherEngine,    // the bill: calculated by another version of the engine
        kCount
    };

    // The counts of calc's summary and the kinds of the bill's account, in
    // the order the host says them: an outcome names its count by position,
    // and the host gives each position its words.
    enum class CalcCount { kCalculated, kWithErrorRows, kFailed, kChanged, kDeleted, kSkipped, kCount };
    enum class BillKind {
        kRefused, kWithFailures, kChanged, kOtherEngine, kNoCalculationNow, kNotCalculated, kStale, kOutOfRange,
        kCount,
        kNone = kCount  // held whole, or counted apart
    };

    struct Row {
        Kind kind;
        CalcCount calc;     // the count of calc's summary it falls in: calc's own, or, for what
                            // the bill judges, the one calc counts it in when it judges so
                            // the components it calculated
        BillKind bill;      // the kind the bill's account counts it in
        bool fails;         // not held whole though its type has a calculation: exit status 1
        // The state a save keeps of it; none: no save makes it (the project
        // keeps what it had, or the bill reads it from more than the state).
        std::optional<CComponentCalcState::State> kept;
    };

    using C = CalcCount;
    using B = BillKind;
    static constexpr Row kRows[] = {
        {kWhole, C::kCalculated, B::kNone, false, CComponentCalcState::kWhole},
        {kShort, C::kFailed, B::kWithFailures, true, CComponentCalcState::kShort},
        // Rows marked as errors are results the bill cannot vouch for either.
        {kErrorRows, C::kWithErrorRows, B::kWithFailures, true, CComponentCalcState::kShort},
        {kRefused, C::kFailed, B::kRefused, true, CComponentCalcState::kRefused},
        {kFailed, C::kFailed, B::kNone, true, std::nullopt},
        {kChanged, C::kChanged, B::kChanged, true, CComponentCalcState::kChanged},
        {kDeleted, C::kDeleted, B::kNone, false, std::nullopt},
        {kSkipped, C::kSkipped, B::kNone, false, CComponentCalcState::kSkipped},
        // Skipped, and rows its skip kept are billed.
        {kLeftOver, C::kSkipped, B::kNoCalculationNow, true, std::nullopt},
        // A save with no verdict forgets the state: not calculated. Found by
        // calc after its save, another program wrote the project meanwhile.
        {kNotCalculated, C::kChanged, B::kNotCalculated, true, CComponentCalcState::kNone},
        {kStale, C::kChanged, B::kStale, true, std::nullopt},
        {kOutOfRange, C::kFailed, B::kOutOfRange, true, std::nullopt},
        {kOtherEngine, C::kChanged, B::kOtherEngine, true, std::nullopt},
    };

    static constexpr const Row& Of(Kind kind) { return kRows[kind]; }

    // The state a save keeps of the outcome; only for one a save makes.
    static CComponentCalcState::State KeptAs(Kind kind) { return Of(kind).kept.value(); }

    // The outcome a stored state reads back as.
    static constexpr Kind ReadAs(CComponentCalcState::State state)
    {
        for (const Row& row : kRows)
            if (row.kept == state) return row.kind;
        return kNotCalculated;
    }

    // Every row where its outcome says, and every stored state read back as
    // an outcome kept as it.
    static constexpr bool Complete()
    {
        if (sizeof kRows / sizeof kRows[0] != static_cast<size_t>(kCount)) return false;
        for (size_t k = 0; k < static_cast<size_t>(kCount); ++k)
            if (kRows[k].kind != static_cast<Kind>(k)) return false;
        for (int s = CComponentCalcState::kNone; s <= CComponentCalcState::kChanged; ++s) {
            const auto state = static_cast<CComponentCalcState::State>(s);
            if (Of(ReadAs(state)).kept != state) return false;
        }
        return true;
    }
};
static_assert(CComponentOutcome::Complete(), "every outcome has its row, and every stored state its outcome");
