#pragma once

#include "PictureWriter.h"

#include <QColor>
#include <QHash>

// The profile chooser's pictures, drawn from the profile catalogue: every
// row (normal and highlighted), every category (normal and highlighted), the
// category icons, the paging links and the column's foot.
void writeProfilePictures(const PictureWriter& writer, const QHash<QString, QColor>& palette);
