#pragma once

#include "platform/WorkerThread.h"

#include <functional>

class ChildProcess;

// The conversion's wait thread: waits for the encoder to end and for the
// reader to have delivered all of its output, then has the end-of-job step run
// on the GUI thread with the encoder's exit code.
class TClientWaitThread final : public WorkerThread {
public:
    TClientWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void(int exitCode)> endOfJob);
    ~TClientWaitThread() override;

protected:
    void Execute() override;

private:
    ChildProcess& m_child;
    WorkerThread& m_reader;
    std::function<void(int)> m_endOfJob;
};
