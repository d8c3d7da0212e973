#include "probe/ProbeRunner.h"

#include "platform/ChildProcess.h"
#include "platform/CommandLine.h"
#include "probe/TtimeClientWaitThread.h"
#include "probe/TtimeProcessor.h"

#include <QCoreApplication>

ProbeRunner::ProbeRunner(QString encoderPath, QString programDir)
    : m_encoderPath(std::move(encoderPath)), m_programDir(std::move(programDir))
{
}

ProbeRunner::~ProbeRunner() { releaseProbe(); }

bool ProbeRunner::startProbe(const QString& sourcePath)
{
    if (m_ProbeBusy)
        return false;
    releaseProbe();
    m_results = ProbeResults();

    m_child = std::make_unique<ChildProcess>();
    const QString commandLine = QuotePath(m_encoderPath) + QStringLiteral(" -i ") + QuotePath(sourcePath);
    if (!m_child->start(commandLine, m_programDir)) {
        // Nothing will ever be printed: the probe is over, without results.
        m_child.reset();
        return true;
    }
    m_ProbeBusy = true;
    m_reader = std::make_unique<TtimeProcessor>(
        *m_child, [this](const QByteArray& output) { parseProbeOutput(output, m_results); });
    m_waiter = std::make_unique<TtimeClientWaitThread>(*m_child, *m_reader, [this] { closeStep(); });
    m_waiter->resume();
    m_reader->resume();
    return true;
}

bool ProbeRunner::probeFile(const QString& sourcePath)
{
    if (!startProbe(sourcePath))
        return false;
    while (m_ProbeBusy)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    releaseProbe();
    return true;
}

void ProbeRunner::closeStep()
{
    // Both threads are past every use of the child: the waiter has seen it
    // end, and the reader has delivered all of its output.
    m_child.reset();
    m_reader->requestTerminate();
    m_waiter->requestTerminate();
    m_ProbeBusy = false;
}

void ProbeRunner::releaseProbe()
{
    // Steps still on their way are dropped first, so that neither thread
    // waits for this one while it is being joined.
    if (m_waiter)
        m_waiter->abandon();
    if (m_reader)
        m_reader->abandon();
    if (m_child)
        m_child->terminate();
    m_waiter.reset();
    m_reader.reset();
    m_child.reset();
    m_ProbeBusy = false;
}
