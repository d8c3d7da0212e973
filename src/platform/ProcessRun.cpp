#include "platform/ProcessRun.h"

#include "platform/CommandLine.h"
#include "platform/Guarded.h"

#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// From here on the functions run in the child between fork and exec, where
// only async-signal-safe calls are allowed.

bool parseDescriptor(const char* name, int& fd)
{
    fd = 0;
    if (*name == '\0')
        return false;
    for (; *name; ++name) {
        if (*name < '0' || *name > '9')
            return false;
        fd = fd * 10 + (*name - '0');
    }
    return true;
}

// For kernels without close_range's close-on-exec mode.
void markListedDescriptorsCloseOnExec()
{
    const int folder = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t size = ::getdents64(folder, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            int fd = 0;
            if (parseDescriptor(entry->d_name, fd) && fd > STDERR_FILENO)
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            at += entry->d_reclen;
        }
    }
    ::close(folder);
}

void prepareChild(pid_t parent)
{
    ::setpgid(0, 0);

    // Nothing the program blocks or ignores passes on to the encoder.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            ::sigaction(signal, &standard, nullptr);
    }

    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The program may have gone before the death signal was asked for.
    if (::getppid() != parent)
        ::raise(SIGTERM);

    // Descriptors are only marked: QProcess learns of a failed exec through
    // a close-on-exec pipe of its own that must stay open until then.
    if (::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        markListedDescriptorsCloseOnExec();
}

} // namespace

ProcessRun::ProcessRun(qint64 pieceSize, QObject* parent) : QObject(parent), m_pieceSize(pieceSize)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::readyRead, this, [this] { deliverOutput(); });
    connect(&m_process, &QProcess::finished, this, &ProcessRun::processFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            startFailed(m_process.errorString());
    });
    m_killTimer.setSingleShot(true);
    connect(&m_killTimer, &QTimer::timeout, this, [this] {
        if (running())
            signalGroup(SIGKILL);
    });
}

ProcessRun::~ProcessRun()
{
    if (!running())
        return;
    disconnect(&m_process, nullptr, this, nullptr);
    signalGroup(SIGKILL);
    // A killed child goes at once; this only reaps it.
    m_process.waitForFinished(TerminateGraceMs);
}

void ProcessRun::start(const QString& commandLine, const QString& workingDirectory)
{
    const QStringList args = splitCommandLine(commandLine);
    if (args.isEmpty()) {
        startFailed(QStringLiteral("No program named"));
        return;
    }
    QString program = args.first();
    if (!program.contains(QLatin1Char('/'))) {
        program = QStandardPaths::findExecutable(program);
        if (program.isEmpty()) {
            startFailed(args.first() + QStringLiteral(": not found"));
            return;
        }
    }
    m_process.setProgram(program);
    m_process.setArguments(args.mid(1));
    m_process.setWorkingDirectory(workingDirectory);
    const pid_t parent = ::getpid();
    m_process.setChildProcessModifier([parent] { prepareChild(parent); });
    m_process.start(QIODevice::ReadOnly);
    m_pid = pid_t(m_process.processId());
}

bool ProcessRun::running() const
{
    return m_pid > 0 && !m_over;
}

void ProcessRun::signalGroup(int signal) const
{
    // A pid of 0 would name the program's own group.
    if (m_pid <= 0)
        return;
    if (::kill(-m_pid, signal) != 0 && errno == ESRCH) {
        // Not yet the leader of its own group: the child is still on its way
        // to exec.
        ::kill(m_pid, signal);
    }
}

void ProcessRun::suspend()
{
    m_suspended = true;
    if (running())
        signalGroup(SIGSTOP);
}

void ProcessRun::resume()
{
    if (m_suspended && running())
        signalGroup(SIGCONT);
    releaseHeld();
}

void ProcessRun::terminate()
{
    if (running()) {
        signalGroup(SIGTERM);
        // A stopped group would not hear it.
        signalGroup(SIGCONT);
        if (!m_killTimer.isActive())
            m_killTimer.start(TerminateGraceMs);
    }
    releaseHeld();
}

void ProcessRun::releaseHeld()
{
    if (!m_suspended)
        return;
    m_suspended = false;
    reportEndSoon();
    QMetaObject::invokeMethod(this, [this] { deliverOutput(); }, Qt::QueuedConnection);
}

void ProcessRun::deliverOutput()
{
    while (!m_suspended && m_process.bytesAvailable() > 0) {
        const QByteArray piece = m_process.read(m_pieceSize);
        runGuarded([&] { emit output(piece); }, ErrorReport::Later);
    }
}

void ProcessRun::processFinished(int exitCode, QProcess::ExitStatus status)
{
    m_over = true;
    m_killTimer.stop();
    // What the child left running in its group goes with it. Until the last
    // of them has gone, no new process can take the group's number.
    if (m_pid > 0)
        ::kill(-m_pid, SIGKILL);
    m_end.exitCode = status == QProcess::CrashExit ? 128 + exitCode : exitCode;
    reportEndSoon();
}

void ProcessRun::startFailed(const QString& reason)
{
    if (m_over)
        return;
    m_over = true;
    m_end = {-1, reason};
    reportEndSoon();
}

void ProcessRun::reportEndSoon()
{
    if (m_over && !m_suspended)
        QMetaObject::invokeMethod(this, &ProcessRun::reportEnd, Qt::QueuedConnection);
}

void ProcessRun::reportEnd()
{
    if (m_endReported || m_suspended)
        return;
    // Output still held back comes first.
    deliverOutput();
    if (m_suspended)
        return;
    m_endReported = true;
    runGuarded([this] { emit ended(m_end); }, ErrorReport::Later);
}
