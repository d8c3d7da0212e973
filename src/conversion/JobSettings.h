#pragma once

#include "profiles/EncodingLists.h"
#include "profiles/SelectedProfile.h"

// What the command-line rules read of the selected profile: the profile and
// the four settings lists, copied when a job starts.
struct JobSettings {
    SelectedProfile profile;
    EncodingState lists;

    int slot() const { return profile.slot; }
};
