#pragma once

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <sys/types.h>

// One child program run the way the program runs its encoder: from one
// command-line text (split by splitCommandLine; the first argument names the
// program, found on PATH when it holds no "/"; no shell), in a given working
// directory, with its standard input on a pipe nothing is written to and its
// standard output and error together on one pipe the parent reads.
//
// The child leads a process group of its own, and ending, stopping and
// continuing go to the whole group, so that whatever the child itself runs
// follows it. Only this object's pipe ends are open in the child: the
// parent's descriptors are never inherited.
//
// Threads: read() is for one reader thread and waitForExit() for one waiting
// thread; terminate(), suspend() and resume() may come from any thread. The
// owner destroys the object, which closes the pipes, only once the threads
// using it are done with it.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    Q_DISABLE_COPY_MOVE(ChildProcess)

    // False when the program could not be started (missing, not executable,
    // bad working directory); startError() then says why.
    bool start(const QString& commandLine, const QString& workingDirectory);
    const QString& startError() const { return m_startError; }

    // Blocks until output is there. Gives the number of bytes read, 0 once
    // every writer has closed the pipe, -1 on failure.
    qint64 read(char* buffer, qint64 maxSize);

    // Blocks until the child has ended and gives its exit code (128 + the
    // signal number when a signal ended it; -1 when nothing was started).
    // Whatever the child left running in its group is ended with it, so that
    // the output pipe reaches its end.
    int waitForExit();

    void terminate();
    void suspend();
    void resume();

private:
    void signalGroup(int signal);

    pid_t m_pid = -1;
    int m_output = -1;
    int m_input = -1;
    QString m_startError;
    std::mutex m_mutex; // guards m_reaped against signals to a reused pid
    bool m_reaped = false;
};
