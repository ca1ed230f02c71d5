#pragma once
// One input of the foundation-beam fuzz target: a foundation main, secondary or
// tie beam of one to four spans, its texts, sizes, levels, support types and
// switches, run through its coordinator with the script runs recorded, not run.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Input: byte 0 picks the type (131, 132, 144 by b % 3) and the span count
// (1 + b / 3 % 4); byte 1 the switches: "sbpjfs" (b % 5: missing, "2", "3",
// "1", ""), "fjpjfs" (b / 5 % 3: missing, "0", "1"), "ldgz" (b / 15 % 2:
// missing, "10703"). The rest are lines ("\n"): "xbtcj" (also "stcj"), then per
// span "JM", "A1" to "A4", "SBKZGJ", "SBZZZGJ", "SBYZZGJ", "XBGJ", "leftwidth",
// "BG", "zzzType", "yzzType", "zzctjl", "zzzk", "yzctjl", "yzzk". Missing lines
// are empty; every byte is one character. Always 0.
int FoundationBeamOneInput(const uint8_t* data, size_t size);

} // namespace fuzz
