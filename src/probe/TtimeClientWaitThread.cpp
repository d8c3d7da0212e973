/*
 * Waits off the GUI thread for the child to exit and for the reader to finish, then runs the close
 * step on the GUI thread.
 */
#include "probe/TtimeClientWaitThread.h"

#include "platform/ChildProcess.h"

TtimeClientWaitThread::TtimeClientWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void()> closeStep)
    : m_child(child), m_reader(reader), m_closeStep(std::move(closeStep))
{
}

TtimeClientWaitThread::~TtimeClientWaitThread() { release(); }

void TtimeClientWaitThread::Execute()
{
    m_child.waitForExit();
    m_reader.waitUntilFinished();
    synchronize(m_closeStep);
}
