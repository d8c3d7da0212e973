/*
 * Reads the encoder's pipe in pieces, appends each piece to the buffer, and runs the update over
 * that buffer on the GUI thread after every piece.
 */
#include "conversion/TProcessor.h"

#include "platform/ChildProcess.h"

#include <cstring>

namespace {
constexpr qint64 ReadSize = 256;
} // namespace

TProcessor::TProcessor(ChildProcess& child, Update update) : m_child(child), m_update(std::move(update)) {}

TProcessor::~TProcessor() { release(); }

void TProcessor::Execute()
{
    m_buffer.clear();
    // The extra byte holds the terminator written after a full read of ReadSize bytes.
    char piece[ReadSize + 1];
    for (;;) {
        waitWhileSuspended();
        const qint64 count = m_child.read(piece, ReadSize);
        if (count <= 0)
            return;
        // A piece's text ends at its first zero byte.
        piece[count] = '\0';
        m_buffer.append(piece, qsizetype(std::strlen(piece)));
        // Reading ends when the pipe gives nothing more, or when synchronize returns false.
        if (!synchronize([this] { m_update(m_buffer); }))
            return;
    }
}
