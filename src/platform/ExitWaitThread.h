#pragma once

#include "platform/WorkerThread.h"

#include <functional>

class ChildProcess;

// A worker that waits for a child to end and for its reader to have delivered
// all of the output, then has a last step run on the GUI thread with the
// child's exit code.
class ExitWaitThread : public WorkerThread {
public:
    ExitWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void(int exitCode)> step);
    ~ExitWaitThread() override;

protected:
    void Execute() override;

private:
    ChildProcess& m_child;
    WorkerThread& m_reader;
    std::function<void(int)> m_step;
};
