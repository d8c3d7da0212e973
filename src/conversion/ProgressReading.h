#pragma once

#include <QByteArray>

// The encoder's position in a text: the whole seconds of the first "time="
// field that stands before a "bitrate=" field ("time=83.40 ... bitrate="
// gives 83). 0 means no reading: no such fields, no number, or more than
// 100000 seconds. A field without a "." before "bitrate=" is read whole.
int TimeReading(const QByteArray& text);

// A reading as hundredths of a percent of the job's length, rounded; -1 when
// the job has no length.
int ProgressValue(int readingSeconds, int durationSecs);
