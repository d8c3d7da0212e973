#pragma once

#include "conversion/RunRecord.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// How one encoder run ended.
struct JobEnd {
    intputrec record;
    bool succeeded = false;
    int exitCode = -1;
    // The encoder's last messages, where its errors are; the reason when it
    // could not be started at all.
    QStringList messages;
};

// Runs one encoder at a time for a filled run record: reads what the encoder
// prints, turns its time readings into progress for the job, and reports the
// job's end on the GUI thread.
//
// Every run keeps its own process, pipes and threads. A stopped run is ended
// and released at once and never reports, so a late end can never reach a
// newer batch; a run that fails or is stopped leaves no partial output behind.
class ConversionRunner final : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        // A progress value of the running job (hundredths of a percent, -1 for
        // a job of no length).
        std::function<void(int value)> progress;
        // The progress bar and status line should show this value and the
        // current StatusText().
        std::function<void(int value)> display;
        // The job has ended; runs on the GUI thread after the runner has
        // released it, so it may launch the next job.
        std::function<void(const JobEnd&)> jobEnded;
    };

    explicit ConversionRunner(Callbacks callbacks, QObject* parent = nullptr);
    ~ConversionRunner() override;

    void Launch(intputrec record);
    bool isRunning() const { return bool(m_job); }

    // Ends the running job without reporting it, paused or not, and removes
    // what it had written.
    void stop();
    // Holds the encoder and both threads; resume() lets them go on.
    void pause();
    void resume();
    bool isPaused() const;

    // The encoder's latest output while a job is past its first ten seconds.
    const QString& StatusText() const { return m_StatusText; }

private:
    struct Job;

    void progressUpdate(Job& job, QByteArray& buffer);
    void endOfJob(Job* job, int exitCode);
    void reportEnd(const Job& job, bool succeeded, int exitCode);

    Callbacks m_callbacks;
    std::unique_ptr<Job> m_job;
    // Ended jobs whose threads are joined once their last hand-over is over.
    std::vector<std::unique_ptr<Job>> m_ended;
    QString m_StatusText;
};
