#pragma once

#include <QString>
#include <QStringList>

// "profiles.pop": one block of four lines per slot, in slot order. Line 1 is
// free text, line 2 the frame sizes, line 3 the five video bitrates (lowest
// quality first), line 4 the encoder options.
inline constexpr auto ProfileFileName = "profiles.pop";

struct ProfileBlock {
    QString sizes;
    QString bitrates;
    QString options;
};

// Reads block `slot` afresh. A block that the file does not hold whole is an
// error: a profile must never be converted with another one's options.
// Throws AppError naming the file, the slot and what is missing.
ProfileBlock readProfileBlock(const QString& path, int slot);

// Items of a size or bitrate line: separated by exactly one space; an empty
// item (two spaces, a leading space) ends the list, and a last item of one
// character is dropped, so "*" gives no items.
QStringList splitProfileItems(const QString& line);
