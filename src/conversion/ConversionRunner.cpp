#include "conversion/ConversionRunner.h"

#include "conversion/EncoderCommandLine.h"
#include "conversion/ProgressUpdate.h"
#include "conversion/TClientWaitThread.h"
#include "conversion/TProcessor.h"
#include "platform/ChildProcess.h"

#include <QFile>
#include <QMetaObject>

namespace {
// Enough of the encoder's own messages to show why it failed.
constexpr qsizetype KeptMessages = 8;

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
    explicit Job(intputrec r) : record(std::move(r)) {}

    intputrec record;
    ChildProcess child;
    std::unique_ptr<TProcessor> reader;
    std::unique_ptr<TClientWaitThread> waiter;
    QStringList messages;

    void keep(const QByteArray& line)
    {
        messages.append(QString::fromLocal8Bit(line));
        if (messages.size() > KeptMessages)
            messages.removeFirst();
    }

    // Ends the threads and releases the pipes; the process must be over.
    void release()
    {
        if (reader)
            reader->abandon();
        if (waiter)
            waiter->abandon();
        if (waiter)
            waiter->join();
        if (reader)
            reader->join();
    }

    void removeOutput() const
    {
        if (!record.output_file.isEmpty())
            QFile::remove(record.output_file);
    }
};

ConversionRunner::ConversionRunner(Callbacks callbacks, QObject* parent)
    : QObject(parent), m_callbacks(std::move(callbacks))
{
}

ConversionRunner::~ConversionRunner()
{
    stop();
    m_ended.clear();
}

void ConversionRunner::Launch(intputrec record)
{
    stop();
    auto job = std::make_unique<Job>(std::move(record));
    Job* raw = job.get();
    job->reader = std::make_unique<TProcessor>(job->child, [this, raw](QByteArray& buffer) { progressUpdate(*raw, buffer); });
    job->waiter = std::make_unique<TClientWaitThread>(job->child, *job->reader,
                                                      [this, raw](int exitCode) { endOfJob(raw, exitCode); });
    m_job = std::move(job);

    if (!raw->child.start(EncoderCommandLine(raw->record), raw->record.work_dir)) {
        // The end of a run that never started still reaches the batch once,
        // after this call has returned, so that the batch moves on.
        raw->messages = {raw->child.startError()};
        QMetaObject::invokeMethod(
            this,
            [this, raw] {
                if (m_job.get() != raw)
                    return;
                const std::unique_ptr<Job> failed = std::move(m_job);
                reportEnd(*failed, false, -1);
            },
            Qt::QueuedConnection);
        return;
    }
    raw->waiter->resume();
    raw->reader->resume();
}

void ConversionRunner::progressUpdate(Job& job, QByteArray& buffer)
{
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, job.record.duration_secs);
    for (const QByteArray& line : outcome.messageLines)
        job.keep(line);
    for (const ProgressStep& step : outcome.steps) {
        m_callbacks.progress(step.value);
        m_StatusText = statusLine(step.statusText);
    }
}

void ConversionRunner::endOfJob(Job* job, int exitCode)
{
    if (m_job.get() != job)
        return;
    // What the reader could not finish as a line is the encoder's last word.
    if (const QByteArray rest = job->reader->output().trimmed(); !rest.isEmpty())
        job->keep(rest);
    // This step runs inside the wait thread's hand-over, so the job's threads
    // are joined, and the job released, once it has returned.
    m_ended.push_back(std::move(m_job));
    QMetaObject::invokeMethod(this, [this] { m_ended.clear(); }, Qt::QueuedConnection);
    reportEnd(*m_ended.back(), exitCode == 0, exitCode);
}

void ConversionRunner::reportEnd(const Job& job, bool succeeded, int exitCode)
{
    if (!succeeded)
        job.removeOutput();
    const JobEnd end{job.record, succeeded, exitCode, job.messages};
    m_StatusText.clear();
    m_callbacks.display(0);
    m_callbacks.jobEnded(end);
}

void ConversionRunner::stop()
{
    if (!m_job)
        return;
    std::unique_ptr<Job> job = std::move(m_job);
    job->child.terminate();
    job->release();
    job->removeOutput();
    m_StatusText.clear();
}

void ConversionRunner::pause()
{
    if (!m_job)
        return;
    m_job->child.suspend();
    m_job->waiter->suspend();
    m_job->reader->suspend();
}

void ConversionRunner::resume()
{
    if (!m_job)
        return;
    m_job->child.resume();
    m_job->waiter->resume();
    m_job->reader->resume();
}

bool ConversionRunner::isPaused() const
{
    return m_job && m_job->waiter->isSuspended();
}
