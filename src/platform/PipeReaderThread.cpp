/*
 * Gathers the child's output piece by piece into one buffer, running the step over all of it on
 * the GUI thread after each piece.
 */
#include "platform/PipeReaderThread.h"

#include "platform/ChildProcess.h"

#include <cstring>
#include <vector>

PipeReaderThread::PipeReaderThread(ChildProcess& child, qint64 pieceSize, Step step)
    : m_child(child), m_pieceSize(pieceSize), m_step(std::move(step))
{
}

PipeReaderThread::~PipeReaderThread() { release(); }

void PipeReaderThread::Execute()
{
    m_output.clear();
    // One byte beyond the piece size leaves room for the terminating zero written after a full
    // read.
    std::vector<char> piece(size_t(m_pieceSize) + 1);
    for (;;) {
        waitWhileSuspended();
        const qint64 count = m_child.read(piece.data(), m_pieceSize);
        if (count <= 0)
            return;
        // A piece's text ends at its first zero byte.
        piece[size_t(count)] = '\0';
        m_output.append(piece.data(), qsizetype(std::strlen(piece.data())));
        if (!synchronize([this] { m_step(m_output); }))
            return;
    }
}
