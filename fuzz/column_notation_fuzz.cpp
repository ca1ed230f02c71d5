// libFuzzer driver of the column-notation harness (make fuzz).
#include "fuzz/ColumnNotationHarness.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::OpenFixtureProject("column/project")) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::ColumnNotationOneInput(data, size);
}
