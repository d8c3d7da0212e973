#pragma once

#include <optional>

class IniFile;
struct EncodingLists;

// The stored selections of one slot when its section holds nothing usable.
struct ProfileDefaults {
    int size;
    int videoBitrate;
    int audioBitrate;
    int channel;
};
// None for fillers and numbers outside the catalogue, which have no section.
std::optional<ProfileDefaults> profileDefaults(int slot);

// The per-profile settings: one section per slot ("1" .. "131") holding the
// selected item index of each list. Every read and write goes to the file.
class ProfileStore {
public:
    explicit ProfileStore(IniFile& file) : m_file(file) {}

    // Selects the stored items, in the order size, video, audio, channel
    // (audio-only slots: audio, channel). A missing or unusable value, or one
    // that lies outside its list, selects the slot's default; a default that
    // lies outside the list selects its last item, which the command line
    // reads as the source's own value. Fillers change nothing.
    void LoadProfileSettings(int slot, EncodingLists& lists) const;

    // Writes the selected indexes (-1 for none) in the same order. Fillers
    // write nothing. Throws AppError "Unable to write to <file>".
    void SaveProfileSettings(int slot, const EncodingLists& lists);

private:
    IniFile& m_file;
};
