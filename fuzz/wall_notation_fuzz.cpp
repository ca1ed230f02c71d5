// libFuzzer driver of the wall-notation harness (make fuzz).
#include "fuzz/WallNotationHarness.h"
#include "platform/base/BlockPool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int result = fuzz::WallNotationOneInput(data, size);
    // libFuzzer checks for leaks while this thread lives, and the leak checker
    // cannot see the blocks a pool keeps: they go back to the heap first.
    tavrin::ReleasePooledBlocks();
    return result;
}
