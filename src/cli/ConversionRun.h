#pragma once

#include "cli/CommandLineOptions.h"
#include "cli/RunReport.h"
#include "conversion/Batch.h"
#include "joblist/FileAdder.h"
#include "joblist/FileListModel.h"
#include "platform/IniFile.h"
#include "probe/ProbeRunner.h"
#include "profiles/ProfileSelection.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Console;

// One command-line conversion, on the window's owners: the files are taken in
// as Add files and Add folder take them (probed on the queue), then the batch
// converts them with the selected profile and its lists, each job prepared as
// the window prepares it. The per-profile settings are read, never written.
class ConversionRun final : public QObject {
    Q_OBJECT
public:
    ConversionRun(const QString& programDir, const QString& profileStorePath, Console& console,
                  QObject* parent = nullptr);

    // Select the profile and set its lists before start().
    ProfileSelection& profiles() { return m_profiles; }

    // Takes the files and folders in and converts them; over() follows.
    void start(const QStringList& inputs, const QString& outputFolder, const std::optional<CutOption>& cut);
    // How many files the batch converts at once; before start().
    void setJobs(int jobs) { m_batch.setJobs(jobs); }
    // What becomes of an output whose name a file has already; before start().
    void setExistingOutput(ExistingOutput existing) { m_existing = existing; }
    // The file the run's log is added to; without one the log gets a file of
    // its own in the batch logs' folder. Before start().
    void setLogFile(const QString& path) { m_logFile = path; }
    // Ends the run early: the add, or the running jobs, whose outputs are
    // removed once their encoders have gone. over() then reports 128 + the
    // signal.
    void interrupt(int signal);

signals:
    // 0 when every file converted, 1 when any failed, 128 + the signal when
    // interrupted.
    void over(int exitStatus);

private:
    struct Job {
        QString output;
        double durationSecs = 0;
        std::optional<qint64> plannedSize;
        QElapsedTimer clock; // since its encoder was launched
    };

    void takeIn(const QStringList& inputs);
    void added();
    void cutFiles();
    void cutFile(const ListedFile& file);
    void skipExistingOutputs();
    FileFacts factsOf(RowId file) const;
    JobRecord prepare(const ListedFile& file);
    void fileStarted(RowId file);
    void showProgress(int value);
    void showJobLine(RowId file, const QString& state);
    void showBatchLine(const BatchPosition& position);
    void fileEnded(RowId file, const QString& failure);
    void stopped();
    // The file as the user named it: a name that is not valid UTF-8 is
    // converted through a link of the list, but shown where it is.
    QString sourceOf(RowId file) const;
    void fail(const QString& source, const QString& reason, const FileFacts& facts = {});
    // Reports a file's end; one the batch did not take is also kept for the log.
    void report(const FileResult& result, bool takenByBatch);
    void writeLog();
    void finish(int exitStatus);
    // A step of the run on the event loop; an error it raises ends the run.
    void step(const std::function<void()>& work);

    const QString m_programDir;
    Console& m_console;
    IniFile m_profileStore;
    ProfileSelection m_profiles;
    FileListModel m_files;
    ProbeRunner m_probe;
    FileAdder m_adder;
    Batch m_batch;
    QString m_outputFolder;
    std::optional<CutOption> m_cut;
    ExistingOutput m_existing = ExistingOutput::NewName;
    QString m_logFile;
    QList<FileOutcome> m_notTaken; // the files the batch did not take, for the log
    QSet<QString> m_outputsMade;   // the outputs this run reserved
    QHash<RowId, Job> m_jobs;
    QHash<RowId, QString> m_sources; // as shown
    QElapsedTimer m_batchClock;
    double m_batchSecs = 0; // the length of the files to convert
    int m_filesStarted = 0;
    int m_filesToConvert = 0;
    int m_converted = 0;
    int m_failed = 0;
    int m_skipped = 0;
    int m_lastProgress = -1;
    QList<RowId> m_stoppedFiles;
    std::optional<int> m_interruptedBy;
    bool m_over = false;
};
