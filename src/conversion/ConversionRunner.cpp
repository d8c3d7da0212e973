#include "conversion/ConversionRunner.h"

#include "conversion/EncoderCommandLine.h"
#include "conversion/FailureReason.h"
#include "conversion/OutputName.h"
#include "conversion/ProgressUpdate.h"
#include "platform/ProcessRun.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace {
// Enough of the encoder's own messages to show why it failed.
constexpr qsizetype KeptMessages = 8;
// The encoder's output is read in pieces of this size, and each piece moves
// the progress on.
constexpr qint64 PieceSize = 256;

// What an encoder that did not succeed may have left: its partial file, which
// the job reserved. The final name is never touched: a file there is either
// the job's finished output or somebody else's.
void removePartialOutput(const JobRecord& record)
{
    if (!record.output_file.isEmpty())
        QFile::remove(partialOutputPath(record.output_file));
}

QString statusLine(const QByteArray& output)
{
    // The buffer may hold the tail of an earlier line and control characters;
    // the status line shows the latest line only.
    const QList<QByteArray> lines = output.split('\r');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->trimmed();
        if (!line.isEmpty())
            return QString::fromLocal8Bit(line).simplified();
    }
    return {};
}
} // namespace

struct ConversionRunner::Job {
    Job(JobRecord r, ProcessRun* p) : record(std::move(r)), process(p) {}

    JobRecord record;
    ProcessRun* process; // a child of the runner
    QByteArray buffer;   // output not yet consumed
    QStringList messages;

    void keep(const QByteArray& line)
    {
        messages.append(QString::fromLocal8Bit(line));
        if (messages.size() <= KeptMessages)
            return;
        // ffmpeg's closing figures follow its error, x264's a dozen of them:
        // they give way first, so that the error stays among the lines kept.
        const auto figure = std::find_if(messages.begin(), messages.end() - 1, tellsNoReason);
        messages.erase(figure != messages.end() - 1 ? figure : messages.begin());
    }
};

ConversionRunner::ConversionRunner(Callbacks callbacks, QObject* parent)
    : QObject(parent), m_callbacks(std::move(callbacks))
{
}

ConversionRunner::~ConversionRunner()
{
    stop();
    // Stopped groups still going are killed at once, too late to clean up
    // after themselves.
    for (const StoppedRun& run : std::exchange(m_stopped, {})) {
        delete run.process;
        removePartialOutput(run.record);
    }
}

void ConversionRunner::launch(JobRecord record)
{
    stop();
    auto* process = new ProcessRun(PieceSize, this);
    m_job = std::make_unique<Job>(std::move(record), process);
    connect(process, &ProcessRun::output, this, &ConversionRunner::progressUpdate);
    connect(process, &ProcessRun::ended, this, &ConversionRunner::endOfJob);
    process->start(EncoderCommandLine(m_job->record), m_job->record.work_dir);
}

void ConversionRunner::progressUpdate(const QByteArray& piece)
{
    Job& job = *m_job;
    // A piece's text ends at its first zero byte.
    job.buffer.append(piece.constData());
    const ProgressUpdateOutcome outcome = ProgressUpdate(job.buffer, job.record.duration_ms);
    for (const QByteArray& line : outcome.messageLines)
        job.keep(line);
    for (const ProgressStep& step : outcome.steps) {
        m_callbacks.progress(step.value);
        m_statusText = statusLine(step.statusText);
    }
}

void ConversionRunner::endOfJob(const ProcessEnd& end)
{
    const std::unique_ptr<Job> job = std::move(m_job);
    job->process->deleteLater();
    if (!end.started())
        job->messages = {end.startFailure};
    // What the reader could not finish as a line is the encoder's last word.
    else if (const QByteArray rest = job->buffer.trimmed(); !rest.isEmpty())
        job->keep(rest);
    reportEnd(*job, end.started() && end.exitCode == 0, end.exitCode);
}

void ConversionRunner::reportEnd(const Job& job, bool succeeded, int exitCode)
{
    if (!succeeded)
        removePartialOutput(job.record);
    const JobEnd end{job.record, succeeded, exitCode, job.messages};
    m_statusText.clear();
    m_callbacks.display(0);
    m_callbacks.jobEnded(end);
}

void ConversionRunner::stop()
{
    if (!m_job)
        return;
    const std::unique_ptr<Job> job = std::move(m_job);
    ProcessRun* process = job->process;
    disconnect(process, nullptr, this, nullptr);
    m_stopped.push_back({process, job->record});
    connect(process, &ProcessRun::ended, this, [this, process] { stoppedRunEnded(process); });
    process->terminate();
    m_statusText.clear();
}

void ConversionRunner::stoppedRunEnded(ProcessRun* process)
{
    const auto run = std::find_if(m_stopped.begin(), m_stopped.end(),
                                  [process](const StoppedRun& stopped) { return stopped.process == process; });
    const StoppedRun stopped = *run;
    m_stopped.erase(run);
    process->deleteLater();
    // The partial name stays reserved until the group has gone, so no newer
    // job can have taken it: what is there is the stopped encoder's.
    removePartialOutput(stopped.record);
    if (m_stopped.empty())
        emit stoppedRunsEnded();
}

void ConversionRunner::pause()
{
    if (m_job)
        m_job->process->suspend();
}

void ConversionRunner::resume()
{
    if (m_job)
        m_job->process->resume();
}

bool ConversionRunner::isPaused() const
{
    return m_job && m_job->process->isSuspended();
}
