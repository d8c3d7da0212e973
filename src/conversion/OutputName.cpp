#include "conversion/OutputName.h"

#include "encoder/PartialOutputName.h"

#include <QDir>
#include <QFileInfo>

QString PrepareOutputFolder(const QString& folderText)
{
    QString folder = folderText;
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

QString OutputFilePath(const QString& folder, const QString& caption, const QString& extension)
{
    const qsizetype dot = caption.lastIndexOf('.');
    QString path = folder + (dot >= 0 ? caption.left(dot) : caption) + extension;
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = folder + caption + '_' + QString::number(n) + extension;
    return path;
}

QString partialOutputPath(const QString& finalPath)
{
    return QString::fromStdString(::partialOutputPath(finalPath.toStdString()));
}
