#pragma once

#include "platform/WorkerThread.h"

#include <functional>

class ChildProcess;

// The probe's wait thread: waits for the encoder to end and for the reader to
// have delivered all of its output, then has the close step run on the GUI
// thread. The exit code is not examined; the probe relies on the text alone.
class TtimeClientWaitThread final : public WorkerThread {
public:
    TtimeClientWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void()> closeStep);
    ~TtimeClientWaitThread() override;

protected:
    void Execute() override;

private:
    ChildProcess& m_child;
    WorkerThread& m_reader;
    std::function<void()> m_closeStep;
};
