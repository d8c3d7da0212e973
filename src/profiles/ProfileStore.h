#pragma once

#include <QHash>
#include <QString>

#include <optional>

class IniFile;
struct EncodingState;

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
// selected item index of each list. Every read and write goes to the file;
// what a write could not store is kept here for the rest of the run instead,
// so that a file the user cannot write loses nothing before the program ends.
class ProfileStore {
public:
    explicit ProfileStore(IniFile& file) : m_file(file) {}

    // Selects the stored items of the slot in lists built for it, in the
    // order size, video, audio, channel (audio-only slots: audio, channel).
    // A missing or unusable value, or one outside its list, selects the
    // slot's default; a default outside the list selects "Normal" in a
    // quality list and the last item in the others.
    void load(int slot, EncodingState& lists) const;

    // Writes the selected indexes (-1 for none) in the same order. Fillers
    // write nothing. Throws IniWriteError when the file cannot be written,
    // after keeping the indexes for the next load of the slot.
    void save(int slot, const EncodingState& lists);

    QString path() const;

private:
    std::optional<int> storedIndex(int slot, const QString& key) const;

    IniFile& m_file;
    QHash<int, QHash<QString, int>> m_unwritten; // slot, key, index
};
