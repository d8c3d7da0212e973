/*
 * Reads the child's output in blocks on a worker thread and collects it in ProbeOutput. After each
 * block, the whole text so far goes to the parse step on the GUI thread.
 */
#include "probe/TtimeProcessor.h"

#include "platform/ChildProcess.h"

#include <cstring>

namespace {

constexpr qint64 kReadSize = 2048;

} // namespace

TtimeProcessor::TtimeProcessor(ChildProcess& child, ParseStep parseStep)
    : m_child(child), m_parseStep(std::move(parseStep))
{
}

TtimeProcessor::~TtimeProcessor() { release(); }

void TtimeProcessor::Execute()
{
    ProbeOutput.clear();
    // The extra byte leaves room for the terminator written after a full read.
    char buffer[kReadSize + 1];
    for (;;) {
        waitWhileSuspended();
        const qint64 count = m_child.read(buffer, kReadSize);
        if (count <= 0)
            return;
        // The text of a piece ends at its first zero byte.
        buffer[count] = '\0';
        ProbeOutput.append(buffer, qsizetype(std::strlen(buffer)));
        if (!synchronize([this] { m_parseStep(ProbeOutput); }))
            return;
    }
}
