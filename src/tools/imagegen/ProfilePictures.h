#pragma once

#include "PictureWriter.h"

#include "platform/UiLanguage.h"

#include <QColor>
#include <QHash>

// The profile chooser's pictures, drawn from the profile catalogue: every
// row (normal and highlighted), the category icons and the column's foot.
void writeProfilePictures(const PictureWriter& writer, const QHash<QString, QColor>& palette);

// Its pictures with words, in one language: every category (normal and
// highlighted) and the paging links. Other languages than English go under
// "images/<language>/".
void writeProfileWordPictures(const PictureWriter& writer, const QHash<QString, QColor>& palette, UiLanguage language);
