#pragma once

#include "profiles/EncodingLists.h"
#include "profiles/ProfileStore.h"
#include "profiles/SelectedProfile.h"

#include <QObject>
#include <QString>

class IniFile;

// The selected profile and its settings lists. This is their one owner: a
// selection computes everything the new profile needs first, then stores the
// previous profile's settings, and only then takes the new profile, so a
// selection that fails leaves the previous profile whole.
class ProfileSelection final : public QObject {
    Q_OBJECT
public:
    // Whether a selection writes the settings of the profile it leaves back
    // to the store, as the window does, or only reads the store, for a
    // conversion that must leave the user's settings as they were.
    enum class StoreUse { SaveOnChange, ReadOnly };

    ProfileSelection(QString programDir, IniFile& storeFile, StoreUse use = StoreUse::SaveOnChange,
                     QObject* parent = nullptr);

    // Reads the slot's block and stored settings, saves the settings of the
    // slot the lists hold (unless read-only), and makes the slot the selected
    // one. Throws AppError, changing nothing, when the block cannot be read
    // whole or the settings cannot be saved.
    void select(int slot);

    // 0 before the first selection.
    int slot() const { return m_profile.slot; }
    const SelectedProfile& profile() const { return m_profile; }
    // The lists the Settings dialog shows and changes.
    EncodingLists& lists() { return m_lists; }
    const EncodingLists& lists() const { return m_lists; }

signals:
    void selected(int slot);

private:
    QString m_programDir;
    ProfileStore m_store;
    StoreUse m_storeUse;
    SelectedProfile m_profile;
    EncodingLists m_lists;
};
