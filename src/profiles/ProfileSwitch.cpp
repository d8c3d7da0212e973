/*
 * Saves the lists for the loaded slot, rebuilds them from the new slot's block, loads its stored
 * selections, and only then records the new slot.
 */
#include "profiles/ProfileSwitch.h"

#include "profiles/ProfileStore.h"
#include "profiles/SelectedProfile.h"

void SwitchProfileSettings(int slot, const QString& programDir, ProfileStore& store, SelectedProfile& profile,
                           EncodingLists& lists, int& LoadedProfile)
{
    if (LoadedProfile != 0)
        store.SaveProfileSettings(LoadedProfile, lists);
    profile.ApplyProfileBlock(slot, programDir, lists);
    store.LoadProfileSettings(slot, lists);
    LoadedProfile = slot;
}
