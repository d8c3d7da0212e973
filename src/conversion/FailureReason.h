#pragma once

#include <QString>
#include <QStringList>

// Why an encoder run failed, in words for the file's row, the batch's summary
// and the command line, from the encoder's last messages and its exit status
// (128 + the signal's number when a signal ended it):
// - a run ended by a signal says which, whether register.dat names its killed
//   tool ("ffmpeg was ended by signal 9 (Killed)") or was killed itself;
// - otherwise register.dat's own last word, the text of its last
//   "register.dat: " line ("No space left on device");
// - otherwise the encoder's last line that is neither a statistic that ffmpeg
//   prints on closing (the summary "video:..kB audio:..kB", the encoders'
//   figures such as "[aac @ 0x...] Qavg: ...", progress lines) nor its closing
//   "Conversion failed!";
// - and when no line is left, the exit status.
QString failureReason(const QStringList& messages, int exitCode);

// Whether a line of the encoder's output tells nothing of why a run failed:
// ffmpeg's progress, its summary, the figures its encoders and muxers print
// on closing, its note of repeated messages and its "Conversion failed!".
bool tellsNoReason(const QString& line);
