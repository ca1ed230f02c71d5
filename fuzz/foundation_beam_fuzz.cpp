// libFuzzer driver of the foundation-beam harness.
#include "fuzz/FoundationBeamHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::FoundationBeamOneInput(data, size);
}
