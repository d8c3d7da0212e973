#pragma once

#include <QString>

class ProfileStore;
struct EncodingLists;
struct SelectedProfile;

// The part of a profile selection that moves the settings lists to a new slot:
// the lists are saved for the slot they hold (LoadedProfile, 0 for none) before
// the new slot's block rebuilds them, because the stored numbers are indexes
// into the lists of their own slot; then the new slot's selections are loaded.
// ProfileName must already name the new slot. An error ends the switch at the
// failing step; LoadedProfile changes only when every step is done.
void SwitchProfileSettings(int slot, const QString& programDir, ProfileStore& store, SelectedProfile& profile,
                           EncodingLists& lists, int& LoadedProfile);
