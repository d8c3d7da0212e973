/*
 * Splits the output buffered by the reader at each CR or LF into progress steps and message lines,
 * then drops the consumed lines from the buffer.
 */
#include "conversion/ProgressUpdate.h"

#include "conversion/ProgressReading.h"

namespace {
// The encoder's first lines say little; its progress shows from then on.
constexpr qint64 StatusAfterMs = 10000;
} // namespace

ProgressUpdateOutcome ProgressUpdate(QByteArray& buffer, qint64 durationMs)
{
    ProgressUpdateOutcome outcome;
    qsizetype consumed = -1; // the last character consumed
    for (qsizetype i = 0; i < buffer.size(); ++i) {
        if (i <= consumed)
            continue;
        const char c = buffer[i];
        if (c != '\r' && c != '\n')
            continue;
        // TimeReading scans the whole buffer, not this line, so every line end within one call
        // repeats the same first reading.
        if (const qint64 reading = TimeReading(buffer)) {
            outcome.steps.append(
                {ProgressValue(reading, durationMs), reading > StatusAfterMs ? buffer : QByteArray()});
        }
        const QByteArray line = buffer.mid(consumed + 1, i - consumed - 1).trimmed();
        if (!line.isEmpty() && !line.contains("time="))
            outcome.messageLines.append(line);
        // Skipping the LF of a CR LF pair makes it count as a single line end.
        consumed = (i + 1 < buffer.size() && buffer[i + 1] == '\n') ? i + 1 : i;
    }
    // When no line end was found, consumed is still -1 and nothing is removed.
    buffer.remove(0, consumed + 1);
    return outcome;
}
