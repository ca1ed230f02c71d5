#pragma once
// Sequence numbers of the graphic stirrup runs. They live for the process:
// each run takes the current number and steps it on, across components and
// calculations, so the stirrup rows of a drawing never share an index.

namespace tavrin {

// The next number of the ordinary stirrup runs (from 1; stays at the int maximum).
int TakeStirrupSequence();
// The next number of the post-cast strip's stirrup runs, counted apart.
int TakePostCastSequence();

} // namespace tavrin
