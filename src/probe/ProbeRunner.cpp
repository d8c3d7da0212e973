#include "probe/ProbeRunner.h"

#include "platform/CommandLine.h"
#include "platform/ProcessRun.h"

#include <utility>

namespace {
// The encoder's description of a file is read in pieces of this size.
constexpr qint64 PieceSize = 2048;
// The status with which the encoder says that a program it needs is missing,
// in its last line (the status a shell gives for a command it cannot find).
constexpr int ToolMissing = 127;
} // namespace

ProbeRunner::ProbeRunner(QString encoderPath, QString programDir, QObject* parent)
    : QObject(parent), m_encoderPath(std::move(encoderPath)), m_programDir(std::move(programDir))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(true); });
}

// The runs still going are this object's children: they end with it.
ProbeRunner::~ProbeRunner() { cancel(); }

void ProbeRunner::probe(const QString& sourcePath, Done done)
{
    m_queue.enqueue({sourcePath, std::move(done)});
    startNext();
}

void ProbeRunner::cancel()
{
    m_queue.clear();
    m_deadline.stop();
    m_current = {};
    letGo();
}

void ProbeRunner::startNext()
{
    if (m_running || m_queue.isEmpty())
        return;
    m_current = m_queue.dequeue();
    m_output.clear();
    m_results = ProbeResults();

    m_running = new ProcessRun(PieceSize, this);
    connect(m_running, &ProcessRun::output, this, [this](const QByteArray& piece) {
        // A piece's text ends at its first zero byte.
        m_output.append(piece.constData());
        parseProbeOutput(m_output, m_results);
    });
    connect(m_running, &ProcessRun::ended, this,
            [this](const ProcessEnd& end) { finish(false, encoderProblemOf(end)); });
    m_deadline.start(m_deadlineMs);
    m_running->start(QuotePath(m_encoderPath) + QStringLiteral(" -i ") + QuotePath(m_current.sourcePath), m_programDir);
}

QString ProbeRunner::encoderProblemOf(const ProcessEnd& end) const
{
    if (!end.started())
        return QStringLiteral("The encoder %1 cannot be run (%2). Install the program again.")
            .arg(m_encoderPath, end.startFailure);
    if (end.exitCode != ToolMissing)
        return {};
    const QByteArray lastLine = m_output.trimmed().split('\n').last().trimmed();
    return lastLine.isEmpty() ? QStringLiteral("The encoder cannot find a program it needs.")
                              : QString::fromLocal8Bit(lastLine);
}

void ProbeRunner::finish(bool timedOut, const QString& encoderProblem)
{
    m_deadline.stop();
    const ProbeOutcome outcome{m_results, timedOut, encoderProblem};
    const Done done = std::move(m_current.done);
    m_current = {};
    if (timedOut)
        letGo();
    else
        std::exchange(m_running, nullptr)->deleteLater();
    done(outcome);
    startNext();
}

// A run still going is ended and goes once its group has; nothing of it is
// heard any more.
void ProbeRunner::letGo()
{
    ProcessRun* run = std::exchange(m_running, nullptr);
    if (!run)
        return;
    disconnect(run, nullptr, this, nullptr);
    connect(run, &ProcessRun::ended, run, &QObject::deleteLater);
    run->terminate();
}
