#pragma once

#include "support/QtPrinters.h"

#include <QMap>
#include <QString>

// A "profiles.pop" made for a test: the given blocks, and for every other slot
// up to `lastSlot` a plain one (two sizes, five bitrates, options naming the
// slot; "*" lines for audio-only slots).
struct FixtureBlock {
    QString sizes;
    QString bitrates;
    QString options;
};
QByteArray profileFileText(const QMap<int, FixtureBlock>& blocks = {}, int lastSlot = 132);
