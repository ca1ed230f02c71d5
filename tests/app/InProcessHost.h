#pragma once
// The host run in this process, as its command line would run it: what it
// answers and what it writes to standard error.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../../app/TavrinHost.h"

namespace hosttest {

struct HostRun {
    int status;
    std::string err;
};

inline HostRun Tavrin(std::vector<std::string> args)
{
    args.insert(args.begin(), "tavrin");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    const int status = RunTavrin(static_cast<int>(args.size()), argv.data());
    return {status, testing::internal::GetCapturedStderr()};
}

} // namespace hosttest
