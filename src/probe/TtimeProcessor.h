#pragma once

#include "platform/WorkerThread.h"

#include <QByteArray>

#include <functional>

class ChildProcess;

// The probe's reader: collects the encoder's output in pieces of at most 2048
// bytes and, after each piece, has the parse step run on the GUI thread over
// everything received so far. It ends when the output ends.
class TtimeProcessor final : public WorkerThread {
public:
    using ParseStep = std::function<void(const QByteArray& output)>;

    TtimeProcessor(ChildProcess& child, ParseStep parseStep);
    ~TtimeProcessor() override;

protected:
    void Execute() override;

private:
    ChildProcess& m_child;
    ParseStep m_parseStep;
    QByteArray ProbeOutput;
};
