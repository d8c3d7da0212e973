#include "conversion/Batch.h"

#include "joblist/ProgressText.h"
#include "platform/AppError.h"
#include "platform/Desktop.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace {

// Why a job failed. An encoder ended by a signal (by the system, or by a
// user's kill) says so: the line in which register.dat names its killed
// ffmpeg, else the signal that ended register.dat itself. Otherwise the last
// line that is more than the encoder's closing "Conversion failed!".
QString reasonOf(const JobEnd& end)
{
    const QStringList& messages = end.messages;
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (it->contains(QLatin1String(" was ended by signal ")))
            return it->trimmed();
    }
    if (const int signal = end.exitCode - 128; signal > 0 && signal < NSIG)
        return QStringLiteral("register.dat was ended by signal %1 (%2)")
            .arg(signal)
            .arg(QString::fromLocal8Bit(::strsignal(signal)));
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->trimmed().isEmpty() && !it->contains(QLatin1String("Conversion failed!")))
            return it->trimmed();
    }
    return messages.isEmpty() ? QStringLiteral("the encoder failed") : messages.last().trimmed();
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The batch's clock: it starts with the program and only ever goes on.
qint64 steadyMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

int BatchOutcome::converted() const
{
    return int(std::count_if(files.cbegin(), files.cend(),
                             [](const FileOutcome& file) { return file.status == Batch::Finished; }));
}

QStringList BatchOutcome::failures() const
{
    QStringList failed;
    for (const FileOutcome& file : files) {
        if (file.status == Batch::Failed)
            failed.append(fileNameOf(file.sourcePath) + ": " + file.reason);
    }
    return failed;
}

Batch::Batch(FileListModel& files, Prepare prepare, QObject* parent)
    : QObject(parent),
      m_files(files),
      m_prepare(std::move(prepare)),
      m_runner({[this](int value) { progress(value); }, [this](int value) { emit progressChanged(value); },
                [this](const JobEnd& end) { jobEnded(end); }},
               this),
      m_timeLeft(&steadyMs)
{
    connect(&m_runner, &ConversionRunner::stoppedRunsEnded, this, &Batch::stoppedEncodersEnded);
}

bool Batch::start()
{
    const RowId first = m_files.nextChecked(NoRow);
    if (isRunning() || first == NoRow)
        return false;
    m_outcome = {};
    m_fileNumber = 0;
    m_timeLeft.startBatch();
    for (RowId file = first; file != NoRow; file = m_files.nextChecked(file))
        m_files.setStatus(file, FileListModel::InitialStatus);
    launchFrom(first, true);
    return true;
}

void Batch::launchFrom(RowId file, bool startOfBatch)
{
    for (; file != NoRow; file = m_files.nextChecked(file)) {
        m_current = file;
        ++m_fileNumber;
        m_progress = 0;
        try {
            JobRecord job = m_prepare(*m_files.file(file));
            m_timeLeft.startFile(job.duration_secs);
            m_runner.launch(std::move(job));
            if (startOfBatch)
                emit stateChanged();
            emit fileStarted(file);
            return;
        } catch (const AppError& error) {
            // Someone who just pressed Start hears why at once; a batch that
            // runs unattended says it in the file's row and at its end.
            if (startOfBatch)
                desktop().message(Desktop::Box::Error, error.text(), Desktop::Buttons::Ok);
            fail(file, {}, error.text(), error.text());
        }
        startOfBatch = false;
    }
    m_current = NoRow;
    emit progressChanged(0);
    emit stateChanged();
    emit finished(m_outcome);
}

// The running file's status and the window's bar follow each reading.
void Batch::progress(int value)
{
    m_progress = value;
    m_timeLeft.reading(value, laterSecs());
    m_files.setStatus(m_current, ProgressStatusText(value));
    emit progressChanged(value);
}

int Batch::laterSecs() const
{
    int secs = 0;
    for (RowId file = m_files.nextChecked(m_current); file != NoRow; file = m_files.nextChecked(file)) {
        const FileTimes& times = m_files.file(file)->times;
        secs += times.CutEnd - times.CutBegin;
    }
    return secs;
}

BatchPosition Batch::position() const
{
    if (!isRunning())
        return {};
    int fileCount = m_fileNumber;
    for (RowId file = m_files.nextChecked(m_current); file != NoRow; file = m_files.nextChecked(file))
        ++fileCount;
    return {m_fileNumber, fileCount, m_timeLeft.estimate(), isPaused(), m_progress};
}

void Batch::record(RowId file, const QString& status, const QString& outputFile, const QString& reason,
                   const QString& details)
{
    const ListedFile* listed = m_files.file(file);
    m_outcome.files.append({listed ? listed->facts.SourcePath : QString(), outputFile, status, reason, details});
}

void Batch::fail(RowId file, const QString& outputFile, const QString& detail, const QString& reason)
{
    record(file, Failed, outputFile, reason, detail);
    m_files.setStatus(file, Failed, detail);
    emit fileEnded(file, reason);
}

void Batch::jobEnded(const JobEnd& end)
{
    const RowId file = m_current;
    // A job whose encoder failed is marked so, checked or not: the user must
    // not take its row for a finished one.
    if (!end.succeeded) {
        const QString reason = reasonOf(end);
        QStringList detail = end.messages;
        if (!detail.join('\n').contains(reason))
            detail.append(reason);
        fail(file, end.record.output_file, detail.join('\n'), reason);
    } else {
        record(file, Finished, end.record.output_file);
        if (const ListedFile* listed = m_files.file(file); listed && listed->checked)
            m_files.setStatus(file, Finished);
        emit fileEnded(file, {});
    }
    launchFrom(m_files.nextChecked(file), false);
}

void Batch::stop()
{
    if (!isRunning())
        return;
    m_runner.stop();
    record(m_current, Stopped, {});
    m_outcome.stopped = true;
    m_files.setStatus(m_current, Stopped);
    m_current = NoRow;
    emit progressChanged(0);
    emit stateChanged();
}

void Batch::pause()
{
    if (!isRunning() || isPaused())
        return;
    m_runner.pause();
    m_timeLeft.pause();
    emit stateChanged();
}

void Batch::resume()
{
    if (!isPaused())
        return;
    m_runner.resume();
    m_timeLeft.resume();
    emit stateChanged();
}
