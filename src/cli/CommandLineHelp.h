#pragma once

#include <QString>

// What the help tells of this copy of the program besides its options.
struct HelpFacts {
    QString programName;         // the executable's file name
    QString programDir;          // with a trailing separator
    QString mainSettingsFile;    // the window's settings file
    QString profileSettingsFile; // the per-profile settings file
    QString batchLogFolder;      // where each run's log goes without --log
    int mostJobs = 1;            // the most files converted at once here
};

// The lines that say how the program is called, for the help and after a
// usage error; in the user's language.
QString usageText(const QString& programName);

// The whole help: both ways of calling the program, every option, the exit
// status and where this copy keeps its files; in the user's language,
// wrapped for an 80-column terminal.
QString helpText(const HelpFacts& facts);

// "NAME VERSION".
QString versionText(const QString& programName);
