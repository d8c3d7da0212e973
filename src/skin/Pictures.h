#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture of the program folder. On a screen scaled to twice the size
// or more, the "@2x" twin beside it is taken where it exists, so pictures stay
// sharp. A missing picture raises AppError.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio);
