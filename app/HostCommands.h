#pragma once
// The host's commands, one file each: argc and argv as main has them (the
// command's name in argv[1]); each answers the exit status.
namespace host {

int CmdCreate(int argc, char** argv);
int CmdCalc(int argc, char** argv);
int CmdResults(int argc, char** argv);
int CmdBill(int argc, char** argv);
int CmdUpgrade(int argc, char** argv);

} // namespace host
