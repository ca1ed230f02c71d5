#pragma once
// Test-only controls of the graphic method; the engine itself never calls them.

namespace tavrin {

// Puts both stirrup sequence counters back to 1, as at process start.
void ResetGraphicSequences();

} // namespace tavrin
