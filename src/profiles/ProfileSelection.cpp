#include "profiles/ProfileSelection.h"

#include "platform/IniFile.h"
#include "profiles/ProfileFile.h"

#include <utility>

ProfileSelection::ProfileSelection(QString programDir, IniFile& storeFile, StoreUse use, QObject* parent)
    : QObject(parent), m_programDir(std::move(programDir)), m_store(storeFile), m_storeUse(use)
{
}

void ProfileSelection::select(int slot)
{
    ProfileChoices next = profileFromBlock(slot, readProfileBlock(m_programDir + QLatin1String(ProfileFileName), slot));
    // The stored numbers are indexes into the lists of their own slot, so the
    // lists are stored for the slot they were built for, before the new slot's
    // are loaded (which may be the same slot again).
    if (m_profile.slot != 0 && m_storeUse == StoreUse::SaveOnChange)
        saveLists();
    m_store.load(slot, next.lists);
    m_profile = std::move(next.profile);
    m_lists.assign(next.lists);
    emit selected(slot);
}

void ProfileSelection::saveLists()
{
    try {
        m_store.save(m_profile.slot, m_lists.state());
    } catch (const IniWriteError& error) {
        if (!std::exchange(m_unsavedReported, true))
            emit settingsUnsaved(m_store.path(), error.reason());
    }
}
