#pragma once

#include <QDateTime>
#include <QString>

struct BatchOutcome;

// The log of a batch: every file it took, how each went and, for a file that
// failed, why, with the encoder's own lines. It outlives the summary shown at
// the end, so a failure is never lost.

// Plain text, one block per file.
QString batchLogText(const BatchOutcome& outcome, const QString& outputFolder, const QDateTime& ended);

// "batch logs/" in the user's data folder of the program, with its separator:
// the same folder for the window and the command line, whatever the program
// was started as.
QString batchLogFolder();

// Writes the text to a file of its own in the folder (made when missing),
// named after the moment the batch ended; returns the file's path. Throws
// AppError when it cannot be written.
QString writeBatchLog(const QString& folder, const QString& text, const QDateTime& ended);

// Adds the text to the end of the file given (made when missing), so that
// the runs of a script can share one log. Throws AppError when it cannot be
// written.
void appendBatchLog(const QString& path, const QString& text);
