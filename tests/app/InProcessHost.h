#pragma once
// The host run in this process, as its command line would run it: what it
// answers and what it writes to standard output and error; hooks, where a
// test watches or steers the run.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../../app/TavrinHost.h"
#include "support/HostCommand.h"

namespace hosttest {

using tavrintest::HostRun;

inline HostRun Tavrin(std::vector<std::string> args, const HostHooks& hooks = HostHooks())
{
    args.insert(args.begin(), "tavrin");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunTavrin(static_cast<int>(args.size()), argv.data(), hooks);
    std::string err = testing::internal::GetCapturedStderr();
    return {status, std::move(err), testing::internal::GetCapturedStdout()};
}

} // namespace hosttest
