/*
 * Finds processes by their command lines under /proc. processesMentioning reads each numeric
 * entry's cmdline, then its state letter from stat; encodersWriting merges the matches for the
 * final path and for its partial path; commandLineOf returns one process's arguments joined by
 * blanks.
 */
#include "support/Processes.h"

#include "conversion/OutputName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QMap<int, char> processesMentioning(const QString& text)
{
    QMap<int, char> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        // Non-numeric entries are not processes; this process is left out, since its own command
        // line may hold the text.
        if (!isPid || pid == QCoreApplication::applicationPid())
            continue;
        QFile cmdline("/proc/" + entry + "/cmdline");
        // Processes that vanish between listing and reading fail to open and are skipped.
        if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains(text.toUtf8()))
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // stat reads "pid (name) S …" and the name may hold blanks or ")", so the last ")" is
        // used: in "12 (a) b) T 1" the state T stands two places after it.
        const qsizetype close = line.lastIndexOf(')');
        if (close > 0 && close + 2 < line.size())
            found.insert(pid, line[close + 2]);
    }
    return found;
}

QString commandLineOf(int pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    // The arguments end in a NUL, which becomes a trailing blank that trimmed removes.
    return QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' ')).trimmed();
}

QMap<int, char> encodersWriting(const QString& finalOutput)
{
    QMap<int, char> found = processesMentioning(finalOutput);
    // Merged by pid; where both lists hold a process, the partial-path entry wins, with the same
    // state letter.
    found.insert(processesMentioning(partialOutputPath(finalOutput)));
    return found;
}
