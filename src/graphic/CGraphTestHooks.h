#pragma once
// Test-only controls of the graphic method; the engine itself never calls them.

namespace tavrin {

// Makes the builder hand out the classes whose rows are still off (the
// stand-ins), so tests can reach them; off again with false.
void SetGraphicStandInsOn(bool on);

// Puts both stirrup sequence counters back to 1, as at process start.
void ResetGraphicSequences();

} // namespace tavrin
