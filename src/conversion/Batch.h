#pragma once

#include "conversion/ConversionRunner.h"
#include "conversion/ConversionTexts.h"
#include "conversion/TimeLeft.h"
#include "joblist/FileListModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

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
    QList<FileOutcome> files; // in the order the batch took them; a running file has no status yet
    bool stopped = false;

    int converted() const;
    // "name: reason" of each file that failed, in the batch's order.
    QStringList failures() const;
};

// The batch: the checked files of the list converted in turn, a few side by
// side when it runs several jobs, each with the profile and settings current
// when its job starts. It owns its runs and the files being converted; it
// tells the list each file's status and asks the list which file comes next
// whenever a job ends, so a file added, removed or unchecked meanwhile is
// taken into account when the batch gets there. A job that fails leaves the
// others running.
class Batch final : public QObject {
    Q_OBJECT
public:
    // The run record of a file's job as the profile and settings stand now.
    // Throws AppError when the file's facts cannot make one.
    using Prepare = std::function<JobRecord(const ListedFile& file)>;

    static inline const QString Finished = QStringLiteral("Finish");
    static inline const QString Stopped = QStringLiteral("Stop");
    static inline const QString Failed = QStringLiteral("Failed");
    // What a running file shows while its batch is paused.
    static inline const QString Paused = QStringLiteral("Paused");

    Batch(FileListModel& files, Prepare prepare, QObject* parent = nullptr);
    ~Batch() override;

    // How many files the batches started from now on convert at once (at
    // least one), as far as they have files checked at their start. With
    // one, the bar and the time left follow the running file; with more, the
    // whole batch.
    void setJobs(int jobs);

    // What a batch does with the checked files an earlier one converted.
    enum class Converted { Again, Skip };

    // Starts with the first checked files, as many as it runs jobs. False,
    // changing nothing, when no file is left to convert or a batch runs
    // already. Files it takes lose what an earlier batch showed for them.
    bool start(Converted converted = Converted::Again);
    // How many files are checked, and how many of them show that an earlier
    // batch converted them.
    struct CheckedFiles {
        int checked = 0;
        int converted = 0;
    };
    CheckedFiles checkedFiles() const;
    // Ends every running job (their files show "Stop") and the batch;
    // nothing more is converted and nothing is reported as finished.
    void stop();
    // Holds every encoder, and starts no new job, until resume(); the
    // running files show "Paused" meanwhile.
    void pause();
    void resume();

    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    // The files being converted, in the order their jobs started.
    QList<RowId> runningFiles() const;
    // The first of them; NoRow when none runs.
    RowId currentFile() const;
    // The latest status line of the first running file's encoder while its
    // job is past its first seconds.
    QString statusText() const;
    // An encoder of a job ended by stop() is still going.
    bool hasStoppedEncoders() const;
    // Which files of how many run (the files checked after them count as
    // they stand now), the time left and whether the batch is paused.
    BatchPosition position() const;
    // The running batch's outcome so far, or the last batch's.
    const BatchOutcome& outcome() const { return m_outcome; }

signals:
    // Started, paused, resumed, stopped or over.
    void stateChanged();
    // The bar's value in hundredths of a percent: the running job's, or the
    // whole batch's when it runs several jobs; 0 when none runs.
    void progressChanged(int value);
    // The last job has ended, once per batch; not sent after stop().
    void finished(const BatchOutcome& outcome);
    // A file's encoder has been launched.
    void fileStarted(RowId file);
    // A file's job is over: converted for an empty reason, else failed for
    // that reason. Not sent for the files stop() ends.
    void fileEnded(RowId file, const QString& failure);
    // Every encoder that stop() ended has gone.
    void stoppedEncodersEnded();

private:
    // One job's place: its runner and the file it converts.
    struct Slot {
        ConversionRunner* runner = nullptr; // a child of the batch
        RowId file = NoRow;
        int number = 0;       // the file's number in the batch
        int outcomeIndex = 0; // its entry in the outcome
        double lengthSecs = 0; // what the job converts
        int progress = 0;     // hundredths of a percent, -1 for no length
        QString heldStatus;   // what the file shows again when a paused batch goes on
    };

    Slot& addSlot();
    // The next checked file after the given one that the batch converts.
    RowId nextToConvert(RowId after) const;
    // Launches the next checked files into the free slots; ends the batch
    // when none is left and no job runs.
    void fillSlots(bool startOfBatch);
    // Launches the first checked file after the last one taken whose job can
    // be prepared; files that cannot are marked failed (for the first job of
    // a batch the reason is also shown in an error box). False when no file
    // is left. `startOfBatch` is cleared once a file was tried.
    bool launchNext(Slot& slot, bool& startOfBatch);
    void endBatch();
    void jobEnded(Slot& slot, const JobEnd& end);
    void progress(Slot& slot, int value);
    void followProgress();
    int take(RowId file);
    void settle(int outcomeIndex, const QString& status, const QString& outputFile, const QString& reason = {},
                const QString& details = {});
    void fail(RowId file, int outcomeIndex, const QString& outputFile, const QString& detail, const QString& reason);
    // The length of the checked files still to come after the last one taken.
    double laterSecs() const;
    // The media seconds the batch's jobs have converted, and those of all
    // its files, the ones still to come included.
    struct MediaSecs {
        double converted = 0;
        double total = 0;
    };
    MediaSecs batchSecs() const;
    // Hundredths of a percent of the whole batch, weighed by length.
    int batchProgress() const;
    bool wholeBatch() const { return m_batchJobs > 1; }
    // The slots whose jobs run, in the order the jobs started.
    QList<Slot*> busySlots() const;

    FileListModel& m_files;
    Prepare m_prepare;
    std::vector<std::unique_ptr<Slot>> m_slots;
    int m_jobs = 1;
    int m_batchJobs = 1; // the jobs the running batch runs at once
    bool m_running = false;
    bool m_paused = false;
    bool m_skipConverted = false;
    RowId m_lastTaken = NoRow;
    int m_fileNumber = 0;
    double m_endedSecs = 0; // the length of the files whose jobs have ended
    TimeLeft m_timeLeft;
    BatchOutcome m_outcome;
};
