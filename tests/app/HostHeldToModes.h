#pragma once
// The host run as a user without root's rights runs it: held to the modes of
// files and folders as their owner (root ignores them, and CI runs as root),
// its standard output and error apart.
#include <linux/capability.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "support/HostCommand.h"

namespace hostmodes {

using tavrintest::HostRun;

// The status a host run answers when it could not give up the rights that
// let root write a folder whatever its mode.
inline constexpr int kCouldNotDrop = 125;

// Gives up, for this process and what it runs, the rights that let root read
// and write any file or folder whatever its mode: it is held to the modes
// as their owner. False when the rights cannot be given up.
inline bool DropOverrides()
{
    const int caps[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    for (const int cap : caps)
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (const int cap : caps) {
        const unsigned bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Runs the host with the arguments (each one word), held to the modes of files
// and folders when asked; standard output and error apart.
inline HostRun Host(const std::vector<std::string>& args, bool byModeOnly = false)
{
    int out[2], err[2];
    HostRun r{-1, {}, {}};
    if (pipe(out) != 0) return r;
    if (pipe(err) != 0) return r;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        if (byModeOnly && !DropOverrides()) _exit(kCouldNotDrop);
        std::vector<char*> argv{const_cast<char*>(TAVRIN_HOST_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TAVRIN_HOST_EXE, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* text[] = {&r.out, &r.err};
    for (int open = 2; open > 0 && poll(fds, 2, -1) > 0;) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents) continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                text[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

} // namespace hostmodes
