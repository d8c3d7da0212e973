#pragma once

#include <QMap>
#include <QString>

// The processes of this machine whose command line mentions the text, with
// their state letter from /proc ('T' for a stopped one). This process itself
// is left out.
QMap<int, char> processesMentioning(const QString& text);

// The encoder processes of a job writing the given output: register.dat names
// the final path, ffmpeg the partial one it writes until the job has ended.
QMap<int, char> encodersWriting(const QString& finalOutput);

// A process's command line, its words joined by blanks; empty once it has gone.
QString commandLineOf(int pid);
