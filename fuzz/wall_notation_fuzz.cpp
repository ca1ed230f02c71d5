// libFuzzer driver of the wall-notation harness.
#include "fuzz/WallNotationHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::WallNotationOneInput(data, size);
}
