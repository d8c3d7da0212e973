/*
 * Strips leading blanks and any folder part from the caption, then reserves a ".bmp" name through
 * ReserveOutputName.
 */
#include "preview/SnapshotName.h"

#include "conversion/OutputName.h"

QString SnapshotPath(const QString& folder, const QString& caption)
{
    QString name = caption;
    while (name.startsWith(' '))
        name.remove(0, 1);
    name = name.mid(name.lastIndexOf('/') + 1);
    return ReserveOutputName(folder, name, caption, QStringLiteral(".bmp"));
}
