#pragma once

#include <QByteArray>

// The encoder's position in a text, in milliseconds: the first "time=" field
// that stands before a "bitrate=" field, as seconds with their fraction
// ("time=83.40 ... bitrate=" gives 83400; digits past the milliseconds are
// dropped). 0 means no reading: no such fields, no number, or more than
// 100000 seconds.
qint64 TimeReading(const QByteArray& text);

// A reading as hundredths of a percent of the job's length, rounded; -1 when
// the job has no length.
int ProgressValue(qint64 readingMs, qint64 durationMs);
