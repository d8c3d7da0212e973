#pragma once

#include "conversion/TimeLeft.h"

#include <QString>

// The plain words the window shows about a running batch, in place of the
// encoder's own lines (those stay with a failed file, where they explain it).

// Where the batch stands: which file of how many, the time left, paused or not.
struct BatchPosition {
    int fileNumber = 0; // 1 for the first file of the batch
    int fileCount = 0;
    TimeLeft::Estimate left;
    bool paused = false;
    int progress = 0; // of the running file, hundredths of a percent
    // A batch that converts several files at once is followed as a whole:
    // the progress and the time left are then the whole batch's, and the
    // files running are those numbered fileNumber to lastFileNumber.
    bool wholeBatch = false;
    int lastFileNumber = 0;
    int runningFiles = 0;
};

// "File 2 of 7 · 00:05:30 left in all", "Paused · file 2 of 7"; "Files 2–3 of
// 7 · ..." while several run; empty when no batch runs. The running file's own
// time left is the hint line's.
QString batchStatusText(const BatchPosition& position);

// The hint line for the running file, from a progress value (hundredths of a
// percent, -1 for a file of no known length) and the encoder's latest status
// line: "Converting clip.avi: 42 %, 1.8x, 00:01:10 left". The speed and the
// time left are left out while they are not known.
QString conversionHint(const QString& fileName, int progress, const QString& statusLine, int fileSecsLeft);

// The hint line while the batch is paused: "clip.avi paused at 42 %. Convert or
// Enter goes on."
QString pausedHint(const QString& fileName, int progress);

// The hint line for a batch that converts several files at once:
// "Converting 2 file(s): 42 %, 00:01:10 left" for the whole batch, or
// "2 file(s) paused at 42 %. Convert or Enter goes on."
QString wholeBatchHint(const BatchPosition& position);

// The encoder's speed in its status line ("speed=1.8x" gives "1.8x"); empty
// when the line holds none that is a number.
QString encoderSpeed(const QString& statusLine);
