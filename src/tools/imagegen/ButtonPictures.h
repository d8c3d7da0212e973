#pragma once

#include "PictureWriter.h"

#include <QColor>
#include <QHash>

// The normal, mouse-over and disabled pictures of the main window's image
// buttons, and the application's name picture, in the skin's colours.
void writeButtonPictures(const PictureWriter& writer, const QHash<QString, QColor>& palette);
void writeNamePictures(const PictureWriter& writer, const QHash<QString, QColor>& palette);
