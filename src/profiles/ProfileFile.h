#pragma once

#include <QString>
#include <QStringList>

// "profiles.pop": one block of four lines per slot, in slot order. Line 1
// heads the block: the slot and its catalogue name ("5 MP4-MPEG-4 AVC
// Video(*.mp4)"), or "(filler row 26)" for a filler; classic files hold the
// name alone or free text there. Line 2 is the frame sizes, line 3 the five
// video bitrates (lowest quality first), line 4 the encoder options.
inline constexpr auto ProfileFileName = "profiles.pop";

struct ProfileBlock {
    QString sizes;
    QString bitrates;
    QString options;
};

// The first line of the slot's block in a file that numbers its blocks.
QString profileBlockHeading(int slot);

// Reads block `slot` afresh. In a file that numbers its blocks, the block is
// the one headed by the slot's number and name, wherever it stands, so that
// lines lost or added before it cannot give a profile another one's options.
// In a classic file the block is the one at the slot's place, unless its
// first line names another profile. A block that cannot be read whole is an
// error too: a profile must never be converted with another one's options.
// Throws AppError naming the file, the slot with its name and what is missing.
ProfileBlock readProfileBlock(const QString& path, int slot);

// Items of a size or bitrate line: separated by exactly one space; an empty
// item (two spaces, a leading space) ends the list, and a last item of one
// character is dropped, so "*" gives no items.
QStringList splitProfileItems(const QString& line);
