#include "cli/OutputFolder.h"

#include "cli/CommandLineOptions.h"
#include "conversion/OutputName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QString commandLineOutputFolder(const QString& text)
{
    // The encoder runs in the program's folder: it must be given whole paths.
    const QString folder = PrepareOutputFolder(QDir::cleanPath(QDir::current().absoluteFilePath(text)));
    if (!QFileInfo(folder).isDir())
        throw UsageError(QStringLiteral("the output folder %1 does not exist and cannot be made").arg(folder));
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        throw UsageError(QStringLiteral("the output folder %1 cannot be written to").arg(folder));
    return folder;
}
