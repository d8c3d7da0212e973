#pragma once

#include "platform/IniFile.h"

struct AppState;

// The main settings file: the few global preferences, read once at start-up
// and written once when the main window closes.
class MainSettings {
public:
    explicit MainSettings(const QString& path);

    // Each read gives the key's default when the file, the key or a usable
    // number is missing.
    bool videoPanelFirst() const;
    bool audioPanelFirst() const;
    QString outputFolder() const;
    int category() const;
    int profile(int fallback) const;
    int finishAction() const;

    // Writes the keys in their fixed order; a failed write throws and leaves
    // the keys after it unwritten.
    void save(const AppState& state);

    const QString& path() const { return m_file.path(); }

private:
    IniFile m_file;
};
