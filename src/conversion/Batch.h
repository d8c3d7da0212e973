#pragma once

#include "conversion/ConversionRunner.h"
#include "joblist/FileListModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// How a batch went, for the window to tell the user.
struct BatchOutcome {
    int converted = 0;
    // "name: reason" of each file that failed, in list order.
    QStringList failures;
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
    void fail(RowId file, const QString& detail, const QString& reason);
    void progress(int value);

    FileListModel& m_files;
    Prepare m_prepare;
    ConversionRunner m_runner;
    RowId m_current = NoRow;
    BatchOutcome m_outcome;
};
