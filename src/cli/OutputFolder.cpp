#include "cli/OutputFolder.h"

#include "cli/CommandLineOptions.h"
#include "conversion/OutputName.h"
#include "platform/AppError.h"

#include <QDir>

QString commandLineOutputFolder(const QString& text)
{
    // On a command line a relative folder is one below the working folder, as
    // every other tool takes it; "~" (quoted past the shell) is the home
    // folder's, as the window takes it. The folder rules are the window's.
    const bool fromHome = text == QLatin1String("~") || text.startsWith(QLatin1String("~/"));
    const QString absolute = fromHome ? text : QDir::cleanPath(QDir::current().absoluteFilePath(text));
    try {
        return PrepareOutputFolder(absolute);
    } catch (const AppError& error) {
        throw UsageError(error.text());
    }
}
