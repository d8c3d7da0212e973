#pragma once

#include "platform/PipeReaderThread.h"

// The conversion's reader: takes the encoder's output in pieces of at most 256
// bytes and has the progress update run on the GUI thread over the output not
// yet consumed after each piece.
class TProcessor final : public PipeReaderThread {
public:
    TProcessor(ChildProcess& child, Step update) : PipeReaderThread(child, 256, std::move(update)) {}
};
