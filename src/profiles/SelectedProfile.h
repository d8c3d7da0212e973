#pragma once

#include <QString>

#include <array>

struct EncodingLists;

// What the selected profile is made of, beside the settings lists: its name,
// its five video bitrates and its encoder options. The main window owns the
// one instance; the selection fills it and the command line reads it.
struct SelectedProfile {
    QString ProfileName;
    // kbit/s as decimal text, by quality index: 0 "Higher Quality" .. 4 "Lower
    // Quality". Entry 0 holds NoVideoMarker for a profile that makes no video.
    std::array<QString, 5> VideoBitrates;
    QString ProfileOptions;

    static inline const QString NoVideoMarker = QStringLiteral("*");

    // ProfileName := the catalogue name of the slot; a filler leaves it as it is.
    void SetProfileName(int slot);
    QString OutputExtension() const;
    bool makesNoVideo() const { return VideoBitrates[0] == NoVideoMarker; }

    // Reads the slot's block of "profiles.pop" in the program folder afresh and
    // applies it to the lists, VideoBitrates and ProfileOptions. ProfileName
    // must already name the slot. Throws AppError, changing nothing, when the
    // file cannot be read.
    void ApplyProfileBlock(int slot, const QString& programDir, EncodingLists& lists);
};
