#include "preview/SnapshotName.h"

#include <QFileInfo>

QString SnapshotPath(const QString& folder, const QString& caption)
{
    QString name = caption;
    while (name.startsWith(' '))
        name.remove(0, 1);
    name = name.mid(name.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    QString path = folder + (dot >= 0 ? name.left(dot) : name) + QStringLiteral(".bmp");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = folder + caption + '_' + QString::number(n) + QStringLiteral(".bmp");
    return path;
}
