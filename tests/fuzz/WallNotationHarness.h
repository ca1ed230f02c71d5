#pragma once
// One input of the wall-notation fuzz target: span texts and categories read
// by the wall's notation check and turned into cells by its matrix.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Input: lines ("\n") in pairs, a category then a bar text, for up to eight
// spans; every byte is one character. Always 0.
int WallNotationOneInput(const uint8_t* data, size_t size);

} // namespace fuzz
