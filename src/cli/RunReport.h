#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// How one file of a command-line run ended.
struct FileResult {
    QString source;
    QString output;             // empty when nothing was written
    QString status;             // the list's status: "Finish", "Failed" or "Stop"
    double seconds = 0;         // how long its conversion ran
    std::optional<qint64> size; // bytes written
    QString failure;            // why it failed or stopped
};

// A running job's progress, `value` hundredths of a percent of `durationSecs`
// after `elapsedMs`: "42.17%  2.5x  00:00:12 left". Speed and time left show
// once the job has run for a second and moved.
QString progressText(int value, double durationSecs, qint64 elapsedMs);

// The plain line of a finished file: "Finish  SOURCE -> OUTPUT  (3.2 s,
// 1.23 MB)", "Failed  SOURCE: REASON" or "Stop  SOURCE: REASON".
QString resultLine(const FileResult& result);

// The file's result as one compact JSON object: source, output, status,
// seconds, size and failure, null where there is none.
QByteArray resultJson(const FileResult& result);

// The line cut to the terminal's width, the start giving way so that the
// figures at its end stay in sight.
QString fitToWidth(const QString& line, int columns);
