#pragma once
// The host's commands, one file each: argc and argv as main has them (the
// command's name in argv[1]); each answers the exit status. Those with
// hooks take the caller's (TavrinHost.h).
struct HostHooks;

namespace host {

int CmdCreate(int argc, char** argv);
int CmdCalc(int argc, char** argv, const HostHooks& hooks);
int CmdResults(int argc, char** argv);
int CmdBill(int argc, char** argv, const HostHooks& hooks);
int CmdUpgrade(int argc, char** argv);

} // namespace host
