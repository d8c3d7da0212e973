#pragma once

#include "profiles/EncodingLists.h"

#include <QString>

#include <array>

struct ProfileBlock;

// What the selected profile is made of beside its settings: its slot, name,
// video bitrates and encoder options.
struct SelectedProfile {
    int slot = 0;
    QString ProfileName;
    bool makesVideo = true;
    // kbit/s by quality level, 0 "Higher Quality" .. 4 "Lower Quality".
    std::array<int, 5> VideoBitrates{};
    QString ProfileOptions;

    QString OutputExtension() const;
    // The most frames a second the profile's devices or codec take, as its
    // options name it ("-fpsmax 30"); 0 for none.
    double frameRateCap() const;
    bool operator==(const SelectedProfile&) const = default;
};

// A profile and the items of its settings lists, before any item is chosen.
struct ProfileChoices {
    SelectedProfile profile;
    EncodingState lists;
};

// Builds a named slot's profile and lists from its block of "profiles.pop".
// The lists depend on the slot alone, never on the profile chosen before.
// Throws AppError, naming the slot, for a block that makes no sense: video
// bitrates that are not five whole numbers, or a video profile without sizes.
ProfileChoices profileFromBlock(int slot, const ProfileBlock& block);

// Whether a profile offers the source's own quality ("The Original ...
// Quliay"): every profile but the general ".mp4" ones.
bool offersSourceQuality(int slot, const QString& extension);
