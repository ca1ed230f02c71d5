#pragma once
// One input of the column-notation fuzz target: a column of one to four floors
// of one of the column types, calculated whole (notation checks, cell builds,
// chains, links and merges) with its rule-script runs stubbed out. Needs the
// column fixture project open (OpenFixtureProject("column/project")).
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Input: byte 0 picks the floor count (1 + b % 4), byte 1 the column type,
// byte 2 the method (bit 0: graphic); the rest are lines ("\n"), per floor
// "KJ" (stirrups), "jdygj" (joint stirrups), "bbzbj" (B side), "hbzbj" (H side),
// "jj" (corners), "qbzj" (all bars) and "kjzh" (legs). Always 0.
int ColumnNotationOneInput(const uint8_t* data, size_t size);

} // namespace fuzz
