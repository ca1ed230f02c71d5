// libFuzzer driver of the beam-aux-notation harness (make fuzz).
#include "fuzz/BeamAuxNotationHarness.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::OpenFixtureProject("beam")) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::BeamAuxNotationOneInput(data, size);
}
