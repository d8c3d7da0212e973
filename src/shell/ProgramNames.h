#pragma once

#include <QString>

// Names and places the program derives from its own executable and from the
// user's session.

// The executable's name less a trailing ".exe" (any case); the whole name when
// it has none, as Linux executables usually do.
QString appBaseName(const QString& exeFileName);

// The base name with its extension (from the last dot) replaced by ".ini", or
// ".ini" appended when it has no dot: "MyConv" gives "MyConv.ini", "My.Conv"
// gives "My.ini".
QString mainSettingsFileName(const QString& appBaseName);

// "pro " in front of the main settings file name.
QString profileSettingsFileName(const QString& appBaseName);

// The one folder both settings files live in: $XDG_CONFIG_HOME, else ~/.config,
// with a trailing separator.
QString settingsFolder();

// "My Video/" in the user's home folder.
QString defaultOutputFolder();

// Where the running program is: its folder (with a trailing separator) and the
// file name of its executable.
struct ProgramLocation {
    QString programDir;
    QString exeFileName;
};
ProgramLocation runningProgram();
