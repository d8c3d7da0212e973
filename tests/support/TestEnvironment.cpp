/*
 * Gives each test its own surroundings: TestSession points HOME and the XDG config and data
 * variables into its temporary folder until it is destroyed, programFolderWith links the built
 * program folder there with chosen files swapped, and waitUntil polls a condition while serving
 * events.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <utility>

TestSession::TestSession()
    : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldData(qgetenv("XDG_DATA_HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
    qputenv("XDG_DATA_HOME", dataFolder().toUtf8());
}

TestSession::~TestSession()
{
    qputenv("HOME", m_oldHome);
    // A variable that was unset or empty before is unset again, while HOME is always put back as
    // it was read.
    for (const auto& [name, old] : {std::pair{"XDG_CONFIG_HOME", m_oldConfig}, std::pair{"XDG_DATA_HOME", m_oldData}}) {
        if (old.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, old);
    }
}

QString TestSession::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // A file that cannot be opened gives an empty string.
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(content);
    return file;
}

ProgramLocation testProgram(const QString& exeFileName)
{
    return {QStringLiteral(VC_PROGRAM_DIR), exeFileName};
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Checked before any events are served, so a condition that already holds returns at once.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

QString programFolderWith(const TestSession& session, const QHash<QString, QByteArray>& replacedFiles)
{
    const QString folder = session.path(QStringLiteral("program/"));
    QDir().mkpath(folder);
    const QDir built(QStringLiteral(VC_PROGRAM_DIR));
    for (const QString& entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!replacedFiles.contains(entry))
            QFile::link(built.filePath(entry), folder + entry);
    }
    for (auto it = replacedFiles.cbegin(); it != replacedFiles.cend(); ++it) {
        // A null content leaves the entry absent: it was skipped in the linking loop and is not
        // written here.
        if (!it.value().isNull())
            session.writeFile(QStringLiteral("program/") + it.key(), it.value());
    }
    return folder;
}
