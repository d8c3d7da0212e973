#include "encoder/ToolProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t toolPid = 0;
// The ending signal received, if any: it ends the tool running now and keeps
// any later one from starting.
volatile sig_atomic_t endingSignal = 0;

void passOn(int signal)
{
    endingSignal = signal;
    if (toolPid > 0)
        ::kill(toolPid, signal);
}

sigset_t endingSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndingSignals)
        sigaddset(&set, signal);
    return set;
}

[[noreturn]] void becomeTool(const std::vector<std::string>& argv, int outFd, int errFd, pid_t parent)
{
    // A parent that is gone already would never send the death signal.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(127);

    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal : kEndingSignals)
        ::sigaction(signal, &standard, nullptr);
    ::sigaction(SIGPIPE, &standard, nullptr);
    const sigset_t set = endingSignalSet();
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);

    if (outFd >= 0)
        ::dup2(outFd, STDOUT_FILENO);
    if (errFd >= 0)
        ::dup2(errFd, STDERR_FILENO);

    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    std::fprintf(stderr, "register.dat: cannot run %s: %s\n", args[0], std::strerror(errno));
    ::_exit(127);
}

} // namespace

void forwardEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = passOn;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
    // A reader that went away must not end register.dat before its tool.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

bool endWithParent()
{
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return ::getppid() == parent;
}

int endingSignalReceived() { return endingSignal; }

int startTool(const std::vector<std::string>& argv, int outFd, int errFd)
{
    // Held back until the pid is known, so that no ending signal is lost in
    // between.
    const sigset_t set = endingSignalSet();
    sigset_t previous;
    ::sigprocmask(SIG_BLOCK, &set, &previous);
    if (endingSignal != 0) {
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        return -1;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        becomeTool(argv, outFd, errFd, parent);
    if (pid > 0)
        toolPid = pid;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return pid;
}

ToolEnd waitTool(int pid)
{
    if (pid <= 0)
        return {endingSignal != 0 ? 128 + endingSignal : 127, 0};
    // The tool's end is awaited without reaping it first: until it is reaped
    // its pid cannot go to another process, so a signal passed on meanwhile
    // cannot reach a stranger.
    siginfo_t info{};
    while (::waitid(P_PID, pid, &info, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR)
            return {};
    }
    const sigset_t set = endingSignalSet();
    sigset_t previous;
    ::sigprocmask(SIG_BLOCK, &set, &previous);
    int status = 0;
    ::waitpid(pid, &status, 0);
    toolPid = 0;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (WIFSIGNALED(status))
        return {128 + WTERMSIG(status), WTERMSIG(status)};
    return {WEXITSTATUS(status), 0};
}

std::string signalNote(const std::string& tool, int signal)
{
    return tool + " was ended by signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")\n";
}
