#include "profiles/ProfileFile.h"

#include "platform/AppError.h"

#include <QFile>

ProfileBlock readProfileBlock(const QString& path, int slot)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the profile file %1: %2").arg(path, file.errorString()));

    const qint64 first = 4LL * slot - 3; // lines counted from 0; 4N-4 is the free text
    ProfileBlock block;
    for (qint64 number = 0; number <= first + 2 && !file.atEnd(); ++number) {
        QByteArray bytes = file.readLine();
        if (number < first)
            continue;
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = QString::fromUtf8(bytes);
        if (number == first)
            block.sizes = line;
        else if (number == first + 1)
            block.bitrates = line;
        else
            block.options = line;
    }
    return block;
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
