#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The profile a run converts with.
struct RunProfile {
    int slot = 0;
    QString name;
};

// What is known of a file's source and its planned output; a figure not known
// (a file that could not be read) is left out.
struct FileFacts {
    std::optional<qint64> durationMs;  // the source's whole length
    std::optional<qint64> bytes;       // the source's size
    std::optional<qint64> plannedSize; // the output's, from the planned bitrate over the length converted
};

// How one file of a command-line run ended.
struct FileResult {
    QString source;
    QString output;             // empty when nothing was written
    QString status;             // the list's status: "Finish", "Failed" or "Stop"; or "skipped"
    double seconds = 0;         // how long its conversion ran
    std::optional<qint64> size; // bytes written, or of the output found for a skipped file
    QString reason;             // why it failed, stopped or was skipped
    FileFacts facts;
};

// Where a run stands, for tools that show progress: the files running, as
// the user named them, and `value` hundredths of a percent of their length
// (of the whole batch's when several run) after `elapsedMs`.
struct ProgressFacts {
    QStringList sources;
    bool wholeBatch = false;
    int value = 0;
    double durationSecs = 0;
    qint64 elapsedMs = 0;
};

// The speed (media seconds per second) and the seconds left, once the job has
// run for a second and moved.
struct Pace {
    double speed = 0;
    double secondsLeft = 0;
};
std::optional<Pace> paceOf(int value, double durationSecs, qint64 elapsedMs);

// A running job's progress, `value` hundredths of a percent of `durationSecs`
// after `elapsedMs`: "42.17%  2.5x  00:00:12 left". Speed and time left show
// once the job has run for a second and moved.
QString progressText(int value, double durationSecs, qint64 elapsedMs);

// The plain line of a finished file: "Finish  SOURCE -> OUTPUT  (3.2 s,
// 1.23 MB)", "Failed  SOURCE: REASON", "Stop  SOURCE: REASON" or
// "skipped  SOURCE: REASON".
QString resultLine(const FileResult& result);

// The file's result as one compact JSON object of type "result": source,
// source_seconds, source_size, profile (slot and name), output, status,
// seconds, planned_size, size and reason, null where there is none.
QByteArray resultJson(const FileResult& result, const RunProfile& profile);

// One compact JSON object of type "progress": sources, scope ("file" or
// "batch"), percent, speed and seconds_left (null until known).
QByteArray progressJson(const ProgressFacts& progress);

// The line cut to the terminal's width, the start giving way so that the
// figures at its end stay in sight.
QString fitToWidth(const QString& line, int columns);
