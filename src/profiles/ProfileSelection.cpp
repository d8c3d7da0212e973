#include "profiles/ProfileSelection.h"

#include "profiles/ProfileFile.h"

ProfileSelection::ProfileSelection(QString programDir, IniFile& storeFile, StoreUse use, QObject* parent)
    : QObject(parent), m_programDir(std::move(programDir)), m_store(storeFile), m_storeUse(use)
{
}

void ProfileSelection::select(int slot)
{
    ProfileChoices next = profileFromBlock(slot, readProfileBlock(m_programDir + QLatin1String(ProfileFileName), slot));
    m_store.load(slot, next.lists);
    // The stored numbers are indexes into the lists of their own slot, so the
    // lists are stored for the slot they were built for.
    if (m_profile.slot != 0 && m_storeUse == StoreUse::SaveOnChange)
        m_store.save(m_profile.slot, m_lists.state());
    m_profile = std::move(next.profile);
    m_lists.assign(next.lists);
    emit selected(slot);
}
