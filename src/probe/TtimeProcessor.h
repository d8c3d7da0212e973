#pragma once

#include "platform/PipeReaderThread.h"

// The probe's reader: collects the encoder's output in pieces of at most 2048
// bytes and, after each piece, has the parse step run on the GUI thread over
// everything received so far.
class TtimeProcessor final : public PipeReaderThread {
public:
    using ParseStep = std::function<void(const QByteArray& output)>;

    TtimeProcessor(ChildProcess& child, ParseStep parseStep)
        : PipeReaderThread(child, 2048, [parse = std::move(parseStep)](QByteArray& output) { parse(output); })
    {
    }
};
