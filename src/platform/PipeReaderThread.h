#pragma once

#include "platform/WorkerThread.h"

#include <QByteArray>

#include <functional>

class ChildProcess;

// A worker that reads a child's output in pieces of a fixed size and, after
// each piece, has a step run on the GUI thread over the output gathered so far.
// The step may consume from the front of what it is given. The reader ends
// when the output ends.
class PipeReaderThread : public WorkerThread {
public:
    using Step = std::function<void(QByteArray& output)>;

    PipeReaderThread(ChildProcess& child, qint64 pieceSize, Step step);
    ~PipeReaderThread() override;

    // What is left once the reader has finished.
    const QByteArray& output() const { return m_output; }

protected:
    void Execute() override;

private:
    ChildProcess& m_child;
    const qint64 m_pieceSize;
    Step m_step;
    QByteArray m_output;
};
