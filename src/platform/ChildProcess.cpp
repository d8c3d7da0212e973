/*
 * Runs one child program through posix_spawnp in a process group of its own, with its standard
 * input on one pipe and its combined output and error on another. start splits the command line,
 * opens both pipes close-on-exec and spawns the child. read pulls output from the pipe, and
 * waitForExit waits for the child, kills what is left of its group and only then reaps it. The
 * mutex and m_reaped tie the signal methods to reaping, so a reaped pid is never signalled. The
 * destructor kills and reaps a child that was never waited for.
 */
#include "platform/ChildProcess.h"

#include "platform/CommandLine.h"

#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

void closeFd(int& fd)
{
    // Resetting to -1 makes a second close of the same member a no-op.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int exitCodeOf(int status)
{
    // A child ended by a signal reports 128 plus the signal number, so SIGKILL (9) gives 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace

ChildProcess::~ChildProcess()
{
    // A child that is never reaped would stay a zombie, so its group is killed and the child
    // reaped before the pipes close.
    if (m_pid > 0 && !m_reaped) {
        signalGroup(SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    closeFd(m_output);
    closeFd(m_input);
}

bool ChildProcess::start(const QString& commandLine, const QString& workingDirectory)
{
    const QStringList args = splitCommandLine(commandLine);
    if (args.isEmpty()) {
        m_startError = QStringLiteral("No program named");
        return false;
    }
    // The encoded byte arrays must outlive argv, whose pointers point into them.
    std::vector<QByteArray> encoded;
    for (const QString& arg : args)
        encoded.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& arg : encoded)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int output[2];
    int input[2];
    // O_CLOEXEC keeps these pipes out of any other child spawned meanwhile. dup2 in the child
    // gives fresh descriptors without the flag, so standard input, output and error survive the
    // exec.
    if (::pipe2(output, O_CLOEXEC) != 0) {
        m_startError = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (::pipe2(input, O_CLOEXEC) != 0) {
        m_startError = QString::fromLocal8Bit(std::strerror(errno));
        ::close(output[0]);
        ::close(output[1]);
        return false;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    // Every descriptor above standard error is closed in the child, including the original pipe
    // ends after they have been duplicated.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const QByteArray directory = QFile::encodeName(workingDirectory);
    if (!directory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.constData());

    // A fresh group, every signal at its default and none blocked: the child
    // must not inherit what a worker thread of ours has set up.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Group id 0 makes the child's pid the group id, which signalGroup and waitForExit address as
    // -m_pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    sigdelset(&signalSet, SIGKILL);
    sigdelset(&signalSet, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);

    pid_t pid = -1;
    const int error = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);

    ::close(output[1]);
    ::close(input[0]);
    if (error != 0) {
        m_startError = QString::fromLocal8Bit(std::strerror(error));
        ::close(output[0]);
        ::close(input[1]);
        return false;
    }
    m_pid = pid;
    m_output = output[0];
    m_input = input[1];
    return true;
}

qint64 ChildProcess::read(char* buffer, qint64 maxSize)
{
    for (;;) {
        const ssize_t n = ::read(m_output, buffer, size_t(maxSize));
        // A read interrupted by a signal is retried; end of file and any other failure go back to
        // the caller.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

int ChildProcess::waitForExit()
{
    if (m_pid <= 0)
        return -1;
    // The child is not reaped until its group has been ended: until then its
    // pid, which is also the group's id, cannot pass to another process.
    siginfo_t info{};
    // WNOWAIT waits for the exit without reaping, so the pid stays reserved while the group is
    // killed below.
    while (::waitid(P_PID, m_pid, &info, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR)
            break;
    }
    // The lock is held from the group kill through the reap until m_reaped is set, so signalGroup
    // never treats a reaped pid as live.
    std::lock_guard lock(m_mutex);
    ::kill(-m_pid, SIGKILL);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0) {
        if (errno != EINTR)
            break;
    }
    m_reaped = true;
    return exitCodeOf(status);
}

void ChildProcess::terminate() { signalGroup(SIGKILL); }

void ChildProcess::suspend() { signalGroup(SIGSTOP); }

void ChildProcess::resume() { signalGroup(SIGCONT); }

void ChildProcess::signalGroup(int signal)
{
    std::lock_guard lock(m_mutex);
    // A negative pid sends the signal to the whole group the child leads.
    if (m_pid > 0 && !m_reaped)
        ::kill(-m_pid, signal);
}
