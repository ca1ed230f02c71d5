#pragma once
// One input of the beam-notation fuzz target: the texts of a beam of one to four
// spans, read by the notation checks and the builds of the five longitudinal
// kinds and reconciled by the coordinator as a type that runs no script.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Input: byte 0 picks the span count (1 + b % 4); the rest are lines ("\n"):
// "stcj", then per span "JM", "A1" to "A4", "SBKZGJ", "SBZZZGJ", "SBYZZGJ",
// "XBGJ", "zdInfo", "leftwidth". Missing lines are empty; every byte is one
// character. Always 0.
int BeamNotationOneInput(const uint8_t* data, size_t size);

} // namespace fuzz
