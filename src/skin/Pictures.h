#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Loads a picture of the program folder. On a screen scaled to twice the size
// or more, the "@2x" twin beside it is taken where it exists, so pictures stay
// sharp. A missing picture raises AppError.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio);

// The path of a picture under the program folder's "images/": the one drawn
// for this run's language ("images/de/<relative>") where the build drew one,
// because it shows words, else the picture itself.
QString picturePath(const QString& programDir, const QString& relative);

// The sizes the build draws the program's icon in, for the window and the
// desktop's menus: "images/icon/<size>.png" in the program folder.
inline constexpr int ProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QIcon programIcon(const QString& programDir);
