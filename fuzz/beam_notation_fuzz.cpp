// libFuzzer driver of the beam-notation harness (make fuzz).
#include "fuzz/BeamNotationHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::BeamNotationOneInput(data, size);
}
