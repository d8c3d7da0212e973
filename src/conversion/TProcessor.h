#pragma once

#include "platform/WorkerThread.h"

#include <QByteArray>

#include <functional>

class ChildProcess;

// The conversion's reader: takes the encoder's output in pieces of at most 256
// bytes and has the progress update run on the GUI thread over the output not
// yet consumed after each piece. It ends when the output ends.
class TProcessor final : public WorkerThread {
public:
    // The update consumes what it has used from the front of the buffer.
    using Update = std::function<void(QByteArray& buffer)>;

    TProcessor(ChildProcess& child, Update update);
    ~TProcessor() override;

    // What is left unconsumed once the reader has finished.
    const QByteArray& rest() const { return m_buffer; }

protected:
    void Execute() override;

private:
    ChildProcess& m_child;
    Update m_update;
    QByteArray m_buffer;
};
