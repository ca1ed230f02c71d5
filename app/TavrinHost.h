#pragma once
// The command-line host of the rebar engine; main passes its arguments on.
int RunTavrin(int argc, char** argv);

#include <chrono>
// How long a calculation gathers saves into one batch (a quarter of a second);
// returns the time it replaces. Tests that need components in one batch set it
// longer, so that a loaded machine cannot split the batch.
std::chrono::milliseconds SetSaveBatchTime(std::chrono::milliseconds time);

// Called by bill between its reads of the grade and the family tables (null:
// nothing): tests write to the project there as another program would.
void SetBetweenBillReads(void (*hook)());
