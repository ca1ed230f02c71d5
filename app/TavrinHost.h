#pragma once
// The command-line host of the rebar engine; main passes its arguments on.
int RunTavrin(int argc, char** argv);
