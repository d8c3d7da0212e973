#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <sys/types.h>

// How a run ended: the program's exit status (128 + the signal number when a
// signal ended it), or, for a program that could not be started at all, the
// reason, with the status -1.
struct ProcessEnd {
    int exitCode = -1;
    QString startFailure;

    bool started() const { return startFailure.isEmpty(); }
};

// One run of a child program on the GUI thread's event loop, the way the
// program runs its encoder: from one command-line text (split by
// splitCommandLine; the first argument names the program, found on PATH when
// it holds no "/"; no shell), in a given working directory, with its standard
// output and error together on one pipe and its standard input on the null
// device.
//
// The child leads a process group of its own, and suspending, continuing and
// ending go to the whole group, so that whatever the child itself runs
// follows it. The child dies with the program, and it inherits no descriptor
// of the program's but its standard three. When the child ends, whatever it
// left running in its group is ended with it.
//
// Output is handed on in pieces as it arrives. The end is reported exactly
// once, always from the event loop after start() has returned, and after all
// of the output. A suspended run delivers nothing, neither output nor its
// end, until it is resumed. Handlers must not delete the run from inside its
// signals (deleteLater() is fine).
class ProcessRun final : public QObject {
    Q_OBJECT
public:
    // How long an ended group is given to go after SIGTERM before SIGKILL.
    static constexpr int TerminateGraceMs = 3000;

    // pieceSize is the most bytes one output() carries.
    explicit ProcessRun(qint64 pieceSize, QObject* parent = nullptr);
    // Kills a group still running at once (SIGKILL) and reaps the child; no
    // end is reported.
    ~ProcessRun() override;
    Q_DISABLE_COPY_MOVE(ProcessRun)

    // Call once. Returns at once, whether or not the program can be started.
    void start(const QString& commandLine, const QString& workingDirectory);

    // SIGSTOP and SIGCONT to the group; the run holds its deliveries meanwhile.
    void suspend();
    void resume();
    bool isSuspended() const { return m_suspended; }

    // Asks the group to end (SIGTERM, and SIGCONT so that a stopped group
    // hears it); what is still there after the grace period is killed. Never
    // blocks. A suspended run is resumed, so that its end is reported.
    void terminate();

signals:
    void output(const QByteArray& piece);
    void ended(const ProcessEnd& end);

private:
    bool running() const;
    void signalGroup(int signal) const;
    void releaseHeld();
    void deliverOutput();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void startFailed(const QString& reason);
    void reportEndSoon();
    void reportEnd();

    QProcess m_process;
    const qint64 m_pieceSize;
    pid_t m_pid = 0;
    bool m_suspended = false;
    bool m_over = false;        // the child has ended or never started
    bool m_endReported = false;
    ProcessEnd m_end;
    QTimer m_killTimer;
};
