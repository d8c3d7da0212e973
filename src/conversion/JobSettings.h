#pragma once

struct EncodingLists;
struct SelectedProfile;

// What the command-line rules read of the selected profile: its slot, its data
// and the four lists of the Settings dialog, as they stand when a job starts.
struct JobSettings {
    int slot;
    const SelectedProfile& profile;
    const EncodingLists& lists;
};
