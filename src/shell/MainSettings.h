#pragma once

#include "platform/IniFile.h"
#include "profiles/JobCount.h"

// What happens when a batch has ended.
enum FinishAction { FinishNothing = 0, FinishOpenFolder = 1, FinishShutdown = 2 };

// The preferences the main settings file keeps, as the program holds them at
// exit.
struct SavedSettings {
    QString outputFolder;
    int profile = 0;
    int category = 0;
    int finishAction = FinishNothing;
    bool videoPanelFirst = true;
    bool audioPanelFirst = true;
    int jobChoice = AutomaticJobs; // the files a batch converts at once
    QString lastAddFolder; // where files or a folder were last added from
};

// The main settings file: the few global preferences, read once at start-up
// and written once when the main window closes.
class MainSettings {
public:
    explicit MainSettings(const QString& path);

    // Each read gives the key's default when the file, the key or a usable
    // number is missing.
    bool videoPanelFirst() const;
    bool audioPanelFirst() const;
    // The user's videos folder (the desktop's, else ~/Videos) until one is
    // chosen.
    QString outputFolder() const;
    int category() const;
    int profile(int fallback) const;
    // The profile a start takes: the saved one, or the one proposed for this
    // executable when the saved number names no profile (a filler, or one
    // written by hand), which would leave nothing to convert with.
    int startProfile(const QString& exeFileName) const;
    int finishAction() const;
    // AutomaticJobs or one of the OfferedJobCounts; Automatic for any other.
    int jobChoice() const;
    // Empty until files have been added once.
    QString lastAddFolder() const;

    // Writes the keys in their fixed order; a failed write throws and leaves
    // the keys after it unwritten.
    void save(const SavedSettings& settings);

    const QString& path() const { return m_file.path(); }

private:
    IniFile m_file;
};
