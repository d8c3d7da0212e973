#pragma once

#include "profiles/EncodingLists.h"
#include "profiles/ProfileStore.h"
#include "profiles/SelectedProfile.h"

#include <QObject>
#include <QString>

class IniFile;

// The selected profile and its settings lists. This is their one owner: a
// selection reads the new profile's block first, so a selection that fails
// leaves the previous profile whole; then it stores the previous profile's
// settings and takes the new profile with its stored settings.
class ProfileSelection final : public QObject {
    Q_OBJECT
public:
    // Whether a selection writes the settings of the profile it leaves back
    // to the store, as the window does, or only reads the store, for a
    // conversion that must leave the user's settings as they were.
    enum class StoreUse { SaveOnChange, ReadOnly };

    ProfileSelection(QString programDir, IniFile& storeFile, StoreUse use = StoreUse::SaveOnChange,
                     QObject* parent = nullptr);

    // Reads the slot's block, saves the settings of the slot the lists hold
    // (unless read-only), and makes the slot the selected one with its stored
    // settings. Throws AppError, changing nothing, when the block cannot be
    // read whole. Settings that cannot be saved do not keep the user on a
    // profile: the store keeps them until the program ends, and the first
    // such failure is reported by settingsUnsaved.
    void select(int slot);

    // 0 before the first selection.
    int slot() const { return m_profile.slot; }
    const SelectedProfile& profile() const { return m_profile; }
    // The lists the Settings dialog shows and changes.
    EncodingLists& lists() { return m_lists; }
    const EncodingLists& lists() const { return m_lists; }

signals:
    void selected(int slot);
    // Once per selection object: the per-profile settings file and why it
    // cannot be written.
    void settingsUnsaved(const QString& file, const QString& reason);

private:
    void saveLists();

    QString m_programDir;
    ProfileStore m_store;
    StoreUse m_storeUse;
    SelectedProfile m_profile;
    EncodingLists m_lists;
    bool m_unsavedReported = false;
};
