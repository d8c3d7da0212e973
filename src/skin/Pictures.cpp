/*
 * Loads and locates pictures under the program folder's images/ directory.
 */
#include "skin/Pictures.h"

#include "platform/AppError.h"
#include "platform/UiLanguage.h"

#include <QFileInfo>

QPixmap loadPicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio >= 1.5) {
        const QFileInfo info(path);
        const QString twin = info.path() + '/' + info.completeBaseName() + "@2x." + info.suffix();
        QPixmap sharp;
        if (QFileInfo::exists(twin) && sharp.load(twin)) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    QPixmap picture;
    if (!picture.load(path))
        throw AppError(QStringLiteral("Cannot load picture %1").arg(path));
    return picture;
}

QString picturePath(const QString& programDir, const QString& relative)
{
    const QString images = programDir + QStringLiteral("images/");
    const QString tag = languageTag(uiLanguage());
    // An empty tag, or no copy for the language, falls back to the shared picture.
    if (!tag.isEmpty() && QFileInfo::exists(images + tag + '/' + relative))
        return images + tag + '/' + relative;
    return images + relative;
}

QIcon programIcon(const QString& programDir)
{
    QIcon icon;
    for (const int size : ProgramIconSizes)
        icon.addFile(programDir + QStringLiteral("images/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}
