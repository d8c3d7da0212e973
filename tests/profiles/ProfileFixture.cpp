/*
 * Builds a profiles file in memory with four lines per slot: a first line that is not sizes, then
 * sizes, bitrates and options, taken from the caller's block or else from a default shaped by
 * isAudioOnly.
 */
#include "ProfileFixture.h"

#include "profiles/ProfileCatalogue.h"

QByteArray profileFileText(const QMap<int, FixtureBlock>& blocks, int lastSlot)
{
    QString text;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        FixtureBlock block = isAudioOnly(slot) ? FixtureBlock{"*", "*", QString("-vn -opts %1").arg(slot)}
                                               : FixtureBlock{"320x240 640x480", "100 200 300 400 500",
                                                              QString("-opts %1").arg(slot)};
        block = blocks.value(slot, block);
        // Line 1 is free text that must never be read as sizes.
        text += QString("1x1 2x2 block %1\n%2\n%3\n%4\n").arg(slot).arg(block.sizes, block.bitrates, block.options);
    }
    return text.toUtf8();
}
