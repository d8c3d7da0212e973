#pragma once

#include "conversion/JobRecord.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ProcessRun;
struct ProcessEnd;

// How one encoder run ended.
struct JobEnd {
    JobRecord record;
    bool succeeded = false;
    int exitCode = -1;
    // The encoder's last messages, where its errors are; the reason when it
    // could not be started at all.
    QStringList messages;
};

// Runs one encoder at a time for a filled run record: reads what the encoder
// prints, turns its time readings into progress for the job, and reports the
// job's end from the event loop.
//
// Every run has a process of its own. A stopped run is ended and never
// reports, so a late end can never reach a newer batch; a run that fails or
// is stopped leaves no partial output behind, and no run ever removes a file
// under the final name.
class ConversionRunner final : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        // A progress value of the running job (hundredths of a percent, -1 for
        // a job of no length).
        std::function<void(int value)> progress;
        // The progress bar and status line should show this value and the
        // current statusText().
        std::function<void(int value)> display;
        // The job has ended; runs after the runner has let it go, so it may
        // launch the next job.
        std::function<void(const JobEnd&)> jobEnded;
    };

    explicit ConversionRunner(Callbacks callbacks, QObject* parent = nullptr);
    ~ConversionRunner() override;

    // Starts the encoder and returns at once. An encoder that cannot be
    // started ends the job after this call has returned.
    void launch(JobRecord record);
    bool isRunning() const { return bool(m_job); }

    // Ends the running job's encoder group without reporting it, paused or
    // not; its partial file goes once the group has.
    void stop();
    // Stops the whole encoder group and holds its output; resume() lets it
    // go on.
    void pause();
    void resume();
    bool isPaused() const;
    // An encoder group that stop() ended is still going.
    bool hasStoppedRuns() const { return !m_stopped.empty(); }

    // The encoder's latest output while a job is past its first ten seconds.
    const QString& statusText() const { return m_statusText; }

signals:
    // The last of the encoder groups that stop() ended has gone.
    void stoppedRunsEnded();

private:
    struct Job;
    struct StoppedRun {
        ProcessRun* process;
        JobRecord record;
    };

    void progressUpdate(const QByteArray& piece);
    void endOfJob(const ProcessEnd& end);
    void stoppedRunEnded(ProcessRun* process);
    void reportEnd(const Job& job, bool succeeded, int exitCode);

    Callbacks m_callbacks;
    std::unique_ptr<Job> m_job;
    std::vector<StoppedRun> m_stopped;
    QString m_statusText;
};
