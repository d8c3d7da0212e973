#pragma once

#include "PictureWriter.h"

#include "platform/UiLanguage.h"

#include <QColor>
#include <QHash>

// The normal, mouse-over and disabled pictures of the main window's image
// buttons, and the application's name picture, in the skin's colours. The
// buttons with words are drawn again for every other language, under
// "images/<language>/buttons/".
void writeButtonPictures(const PictureWriter& writer, const QHash<QString, QColor>& palette, UiLanguage language);
void writeNamePictures(const PictureWriter& writer, const QHash<QString, QColor>& palette);

// The program's icon in every size the desktop asks for.
void writeProgramIcon(const PictureWriter& writer, const QHash<QString, QColor>& palette);
