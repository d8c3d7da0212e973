#include "conversion/ProgressUpdate.h"

#include "conversion/ProgressReading.h"

ProgressUpdateOutcome ProgressUpdate(QByteArray& buffer, int durationSecs)
{
    ProgressUpdateOutcome outcome;
    qsizetype consumed = -1; // the last character consumed
    for (qsizetype i = 0; i < buffer.size(); ++i) {
        if (i <= consumed)
            continue;
        const char c = buffer[i];
        if (c != '\r' && c != '\n')
            continue;
        if (const int reading = TimeReading(buffer)) {
            outcome.steps.append({ProgressValue(reading, durationSecs), reading > 10 ? buffer : QByteArray()});
        }
        const QByteArray line = buffer.mid(consumed + 1, i - consumed - 1).trimmed();
        if (!line.isEmpty() && !line.contains("time="))
            outcome.messageLines.append(line);
        consumed = (i + 1 < buffer.size() && buffer[i + 1] == '\n') ? i + 1 : i;
    }
    buffer.remove(0, consumed + 1);
    return outcome;
}
