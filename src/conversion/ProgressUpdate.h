#pragma once

#include <QByteArray>
#include <QList>

// One progress reading found at a line end, in order: the value to show, and
// what the encoder status text becomes afterwards (the output being read,
// once the job is past its first ten seconds; empty before).
struct ProgressStep {
    int value;
    QByteArray statusText;
};

struct ProgressUpdateOutcome {
    QList<ProgressStep> steps;
    // The complete lines consumed that are not progress lines: the encoder's
    // own messages, where its errors are.
    QList<QByteArray> messageLines;
};

// The progress update over the reader's buffer: every line end takes the
// reading of the whole buffer as it stands, so the first reading still in the
// buffer counts; its value is measured against the job's length in
// milliseconds. The complete lines are removed from the front of the buffer;
// a last line without its end stays for the next update.
ProgressUpdateOutcome ProgressUpdate(QByteArray& buffer, qint64 durationMs);
