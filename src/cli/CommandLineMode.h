#pragma once

#include <QString>
#include <QStringList>

// What the command line takes over from the window: where the program is, and
// the user's settings that it reads but never writes.
struct CommandLineSetup {
    QString programDir;        // with a trailing separator
    QString programName;       // the executable's file name, for messages
    QString mainSettingsPath;  // the window's settings file, for the help
    QString profileStorePath;  // the per-profile settings file
    int savedProfile = 0;      // the profile the window starts with
    QString savedOutputFolder; // the window's output folder
};

// Carries out a command line (the program's name left out) without a window,
// on the QCoreApplication that exists already. Returns the exit status: 0 when
// every file converted, 1 when one failed, 2 for bad usage, 128 + the signal's
// number when interrupted.
int runCommandLine(const QStringList& arguments, const CommandLineSetup& setup);
