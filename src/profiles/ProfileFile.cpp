#include "profiles/ProfileFile.h"

#include "platform/AppError.h"

#include <QFile>

ProfileBlock readProfileBlock(const QString& path, int slot)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the profile file %1: %2").arg(path, file.errorString()));

    const qint64 first = 4LL * slot - 3; // lines counted from 0; 4N-4 is the free text
    QStringList lines;
    for (qint64 number = 0; number <= first + 2 && !file.atEnd(); ++number) {
        QByteArray bytes = file.readLine();
        if (number < first)
            continue;
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        lines.append(QString::fromUtf8(bytes));
    }
    static const char* const LineNames[] = {"frame sizes", "video bitrates", "encoder options"};
    if (lines.size() < 3)
        throw AppError(QStringLiteral("The profile file %1 ends before the %2 line of profile %3.")
                           .arg(path, QLatin1String(LineNames[lines.size()]))
                           .arg(slot));
    return {lines[0], lines[1], lines[2]};
}

QStringList splitProfileItems(const QString& line)
{
    QStringList items;
    QString rest = line;
    for (;;) {
        const qsizetype space = rest.indexOf(' ');
        const QString item = space >= 0 ? rest.left(space) : (rest.size() >= 2 ? rest : QString());
        if (item.isEmpty())
            break;
        items.append(item);
        if (space < 0)
            break;
        rest = rest.mid(space + 1);
    }
    return items;
}
