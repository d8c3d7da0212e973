#pragma once

#include "platform/ExitWaitThread.h"

// The conversion's wait thread: once the encoder has ended and the reader has
// delivered all of its output, the end-of-job step runs on the GUI thread with
// the encoder's exit code.
class TClientWaitThread final : public ExitWaitThread {
public:
    using ExitWaitThread::ExitWaitThread;
};
