/*
 * On a worker thread, waits for the child's exit and then for its reader, and only then passes the
 * exit code to the step through synchronize.
 */
#include "platform/ExitWaitThread.h"

#include "platform/ChildProcess.h"

ExitWaitThread::ExitWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void(int)> step)
    : m_child(child), m_reader(reader), m_step(std::move(step))
{
}

ExitWaitThread::~ExitWaitThread() { release(); }

void ExitWaitThread::Execute()
{
    const int exitCode = m_child.waitForExit();
    m_reader.waitUntilFinished();
    synchronize([this, exitCode] { m_step(exitCode); });
}
