// Values of beams the calculation gives a meaning to (see GoodValueWalk.h).
#include "GoodValueWalk.h"

namespace {

using namespace goodvalues;

TEST_F(Walk, Beams)
{
    Run({
        // Spans may be numbered from 0 or from 1 (a row name shows the span's own number).
        {1001, "UPDATE component_input SET value = CAST(row_no - 1 AS TEXT) WHERE com_id = 1001 AND field = 'kh'", "kh",
         kCalculates},
    });
}

} // namespace
