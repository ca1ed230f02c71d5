// libFuzzer driver of the foundation-beam harness.
#include "fuzz/FoundationBeamHarness.h"
#include "platform/base/BlockPool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int result = fuzz::FoundationBeamOneInput(data, size);
    // libFuzzer checks for leaks while this thread lives, and the leak checker
    // cannot see the blocks a pool keeps: they go back to the heap first.
    tavrin::ReleasePooledBlocks();
    return result;
}
