#pragma once
// What the notation fuzz harnesses share: the input cut into lines, and the
// fixture project whose steel data the calculations read. Their rule-script
// runs are stubbed out (NoScriptRuns.cpp): the notations and the cell builds
// are what is fuzzed, and a script run costs a thousand times more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The bytes from first on as lines ("\n"), each at most maxLine characters,
// every byte one character.
std::vector<std::wstring> Lines(const uint8_t* data, size_t size, size_t first, size_t maxLine);
// Opens the fixture project of tests/fixtures/<folder> in memory; false when it cannot.
bool OpenFixtureProject(const char* folder);
// The notation log "error_analyse.log" of the current folder grows with every
// bad text: removed now and then.
void TrimNotationLog();

} // namespace fuzz
