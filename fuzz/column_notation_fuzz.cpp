// libFuzzer driver of the column-notation harness (make fuzz).
#include "fuzz/ColumnNotationHarness.h"
#include "platform/base/BlockPool.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::OpenFixtureProject("column/project")) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int result = fuzz::ColumnNotationOneInput(data, size);
    // libFuzzer checks for leaks while this thread lives, and the leak checker
    // cannot see the blocks a pool keeps: they go back to the heap first.
    tavrin::ReleasePooledBlocks();
    return result;
}
