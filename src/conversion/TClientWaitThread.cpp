/*
 * On its own thread, waits for the encoder to exit and then for the reader to finish, and only
 * then hands the exit code to the end-of-job step on the GUI thread.
 */
#include "conversion/TClientWaitThread.h"

#include "platform/ChildProcess.h"

TClientWaitThread::TClientWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void(int)> endOfJob)
    : m_child(child), m_reader(reader), m_endOfJob(std::move(endOfJob))
{
}

TClientWaitThread::~TClientWaitThread() { release(); }

void TClientWaitThread::Execute()
{
    const int exitCode = m_child.waitForExit();
    m_reader.waitUntilFinished();
    synchronize([this, exitCode] { m_endOfJob(exitCode); });
}
