#pragma once
// How much of a walk over the demo's values or scripts a test run takes: the
// whole walk is thousands of calculations, so under the sanitizers (the CI
// build) a walk takes a sample, unless TAVRIN_WHOLE_FIELD_WALK=1 asks for all
// of it; other builds walk it whole.
#include <cstdlib>
#include <string>

namespace hosttest {

inline bool WholeWalk()
{
#if defined(__SANITIZE_ADDRESS__)
    const char* all = std::getenv("TAVRIN_WHOLE_FIELD_WALK");
    return all && std::string(all) == "1";
#else
    return true;
#endif
}

} // namespace hosttest
