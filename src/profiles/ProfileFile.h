#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// "profiles.pop": one block of four lines per slot, in slot order. Line 1 is
// free text, line 2 the frame sizes, line 3 the five video bitrates (lowest
// quality first), line 4 the encoder options.
inline constexpr auto ProfileFileName = "profiles.pop";

// The lines of one block that the file holds; a file that ends early leaves
// the later lines out.
struct ProfileBlock {
    std::optional<QString> sizes;
    std::optional<QString> bitrates;
    std::optional<QString> options;
};

// Reads block `slot` afresh. Throws AppError when the file cannot be read.
ProfileBlock readProfileBlock(const QString& path, int slot);

// Items of a size or bitrate line: separated by exactly one space; an empty
// item (two spaces, a leading space) ends the list, and a last item of one
// character is dropped, so "*" gives no items.
QStringList splitProfileItems(const QString& line);
