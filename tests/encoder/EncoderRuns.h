#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Running the built register.dat the way the program does, and looking at
// the processes and files it leaves.

QString encoder();

struct EncoderRun {
    QByteArray output;
    int exitCode = -1; // -1 too when it could not be started
};

// Runs the encoder the way the program does: one command-line text, both
// streams on one pipe, the program folder as working directory.
EncoderRun runEncoder(const QString& arguments);

// ffprobe's values of the entries, one stream or section a line.
QString probeField(const QString& file, const QString& entries, const QStringList& options = {});

// The state letter of a process ("R", "S", "T", "Z"), empty when it is gone.
QByteArray processState(const QString& pid);
bool gone(const QString& pid);

// The ffmpeg working for a job whose output is `out`: named on its command
// line, or the child of the register.dat that is. Waits for it to appear;
// empty when it does not.
QString ffmpegOf(const QString& out);
