#pragma once

#include "platform/ExitWaitThread.h"

// The probe's wait thread: once the encoder has ended and the reader has
// delivered all of its output, the close step runs on the GUI thread. The exit
// code is not examined; the probe relies on the text alone.
class TtimeClientWaitThread final : public ExitWaitThread {
public:
    TtimeClientWaitThread(ChildProcess& child, WorkerThread& reader, std::function<void()> closeStep)
        : ExitWaitThread(child, reader, [close = std::move(closeStep)](int) { close(); })
    {
    }
};
