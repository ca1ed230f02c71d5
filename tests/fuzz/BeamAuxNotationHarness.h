#pragma once
// One input of the beam auxiliary-bar fuzz target: a beam of one to four spans
// whose stirrups, hanger bars, additional stirrups, side and torsion bars, ties,
// erection bars and haunch bars are calculated with the rule-script runs
// stubbed out. Needs the beam fixture project open (OpenFixtureProject("beam")).
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Input: byte 0 picks the span count (1 + b % 4), byte 1 the beam type; the
// rest are lines ("\n"), per span "KJ", "DJ", "cljj", "CMYJ", "CMLJ", "SBKZGJ"
// and "jygj". Always 0.
int BeamAuxNotationOneInput(const uint8_t* data, size_t size);

} // namespace fuzz
