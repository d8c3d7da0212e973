/*
 * Derives the program's names and folders from the executable's name, the environment and the
 * process's own record in /proc.
 */
#include "shell/ProgramNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString withSeparator(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}
} // namespace

QString appBaseName(const QString& exeFileName)
{
    if (exeFileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return exeFileName.chopped(4);
    return exeFileName;
}

QString mainSettingsFileName(const QString& appBaseName)
{
    const qsizetype dot = appBaseName.lastIndexOf('.');
    return (dot < 0 ? appBaseName : appBaseName.left(dot)) + QStringLiteral(".ini");
}

QString profileSettingsFileName(const QString& appBaseName)
{
    return QStringLiteral("pro ") + mainSettingsFileName(appBaseName);
}

QString settingsFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset.
    if (!xdg.isEmpty())
        return withSeparator(xdg);
    return withSeparator(QDir::homePath() + QStringLiteral("/.config"));
}

ProgramLocation programLocation(const QString& startedAs, const QString& executable)
{
    const QFileInfo real(executable);
    const QString name = QFileInfo(startedAs).fileName();
    // argv[0] may be a bare name or a path: only its last part counts, and an empty one falls back
    // to the real file's name.
    return {withSeparator(real.absolutePath()), name.isEmpty() ? real.fileName() : name};
}

ProgramLocation runningProgram()
{
    QFile commandLine(QStringLiteral("/proc/self/cmdline"));
    QByteArray startedAs;
    if (commandLine.open(QIODevice::ReadOnly))
        startedAs = commandLine.readAll().split('\0').value(0);
    return programLocation(QFile::decodeName(startedAs),
                           QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}
