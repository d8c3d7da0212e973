#pragma once

#include "conversion/ConversionRunner.h"
#include "conversion/ConversionTexts.h"
#include "conversion/TimeLeft.h"
#include "joblist/FileListModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// How one file of a batch went.
struct FileOutcome {
    QString sourcePath;
    QString outputFile; // empty when no job could be made for it
    QString status;     // "Finish", "Failed" or "Stop"
    QString reason;     // why it failed
    QString details;    // the encoder's own last lines, for a failed job
};

// How a batch went, for the window to tell the user and to keep in its log.
struct BatchOutcome {
    QList<FileOutcome> files; // in the order the batch took them
    bool stopped = false;

    int converted() const;
    // "name: reason" of each file that failed, in the batch's order.
    QStringList failures() const;
};

// The batch: the checked files of the list converted one after the other,
// each with the profile and settings current when its job starts. It owns
// its run and the file being converted; it tells the list each file's status
// and asks the list which file comes next, so a file added, removed or
// unchecked meanwhile is taken into account when the batch gets there.
class Batch final : public QObject {
    Q_OBJECT
public:
    // The run record of a file's job as the profile and settings stand now.
    // Throws AppError when the file's facts cannot make one.
    using Prepare = std::function<JobRecord(const ListedFile& file)>;

    static inline const QString Finished = QStringLiteral("Finish");
    static inline const QString Stopped = QStringLiteral("Stop");
    static inline const QString Failed = QStringLiteral("Failed");

    Batch(FileListModel& files, Prepare prepare, QObject* parent = nullptr);

    // Starts with the first checked file. False, changing nothing, when no
    // file is checked or a batch runs already.
    // Files checked at the start lose what an earlier batch showed for them.
    bool start();
    // Ends the running job (its file shows "Stop") and the batch; nothing
    // more is converted and nothing is reported as finished.
    void stop();
    // Holds the encoder; resume() lets it go on.
    void pause();
    void resume();

    bool isRunning() const { return m_current != NoRow; }
    bool isPaused() const { return m_runner.isPaused(); }
    RowId currentFile() const { return m_current; }
    // The encoder's latest status line while a job is past its first seconds.
    const QString& statusText() const { return m_runner.statusText(); }
    // The encoder of a job ended by stop() is still going.
    bool hasStoppedEncoders() const { return m_runner.hasStoppedRuns(); }
    // Which file of how many runs (the files checked after it count as they
    // stand now), the time left and whether the batch is paused.
    BatchPosition position() const;
    // The running batch's outcome so far, or the last batch's.
    const BatchOutcome& outcome() const { return m_outcome; }

signals:
    // Started, paused, resumed, stopped or over.
    void stateChanged();
    // The running job's progress in hundredths of a percent, 0 when none.
    void progressChanged(int value);
    // The last job has ended; not sent after stop().
    void finished(const BatchOutcome& outcome);
    // A file's encoder has been launched.
    void fileStarted(RowId file);
    // A file's job is over: converted for an empty reason, else failed for
    // that reason. Not sent for the file stop() ends.
    void fileEnded(RowId file, const QString& failure);
    // Every encoder that stop() ended has gone.
    void stoppedEncodersEnded();

private:
    // Launches the first checked file from `file` on whose job can be
    // prepared; files that cannot are marked failed (for the first job of a
    // batch the reason is also shown in an error box). Ends the batch when
    // none is left.
    void launchFrom(RowId file, bool startOfBatch);
    void jobEnded(const JobEnd& end);
    void fail(RowId file, const QString& outputFile, const QString& detail, const QString& reason);
    void progress(int value);
    void record(RowId file, const QString& status, const QString& outputFile, const QString& reason = {},
                const QString& details = {});
    // The length of the checked files still to come after the running one.
    int laterSecs() const;

    FileListModel& m_files;
    Prepare m_prepare;
    ConversionRunner m_runner;
    RowId m_current = NoRow;
    int m_fileNumber = 0;
    int m_progress = 0; // of the running file
    TimeLeft m_timeLeft;
    BatchOutcome m_outcome;
};
