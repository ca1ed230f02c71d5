#pragma once
// The command-line host of the rebar engine; main passes its arguments on.
#include <chrono>
#include <cstddef>
#include <functional>

// What a caller that runs the host in its own process (a test, a benchmark)
// watches or steers in a command's run; the command line passes the
// defaults, which change nothing.
struct HostHooks {
    // How long calc gathers saves into one batch (a quarter of a second):
    // a test that needs components in one batch sets it longer, so that a
    // loaded machine cannot split the batch.
    std::chrono::milliseconds saveBatchTime{250};
    // bill: between its reads of the grade and the family tables, where a
    // test writes to the project as another program would.
    std::function<void()> betweenBillReads;
    // calc: after each component is calculated and its lines told, before
    // its batch of saves may be written, with how many it has calculated: a
    // test edits the project there as a surveyor would while calc runs, or
    // stops the run there as a kill would.
    std::function<void(size_t calculated)> afterComponent;
};

int RunTavrin(int argc, char** argv, const HostHooks& hooks = HostHooks());
