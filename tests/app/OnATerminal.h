#pragma once
// The host run on a terminal of its own (a pseudo-terminal), as a user at
// one runs it: where it writes its progress line.
#include <pty.h>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace hostterminal {

// Runs the host on a terminal of its own: what the terminal got. columns:
// the terminal's width (0: one that says none); term, where given, the
// terminal's kind as TERM names it.
inline std::string OnATerminal(const std::vector<std::string>& args, unsigned short columns = 0,
                               const char* term = nullptr)
{
    int master = -1;
    struct winsize size = {};
    size.ws_row = 24;
    size.ws_col = columns;
    const pid_t pid = forkpty(&master, nullptr, nullptr, columns ? &size : nullptr);
    if (pid == 0) {
        if (term) setenv("TERM", term, 1);
        std::vector<char*> argv;
        std::string exe = TAVRIN_HOST_EXE;
        argv.push_back(&exe[0]);
        std::vector<std::string> own = args;
        for (std::string& a : own) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    std::string got;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;   // EIO once the host has ended
        got.append(buf, static_cast<size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    return got;
}

} // namespace hostterminal
