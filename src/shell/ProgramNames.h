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

// Where the running program is: its folder (with a trailing separator) and the
// name it was started by.
struct ProgramLocation {
    QString programDir;
    QString exeFileName;
};

// A link to the executable under another name counts as that name (settings
// files, editions), as a copy under that name would; the program's files are
// found beside the real executable, wherever the link lies. `startedAs` is
// the command's first word (argv[0]), `executable` the real file.
ProgramLocation programLocation(const QString& startedAs, const QString& executable);

// The running program's location, read from the system's record of this
// process: it needs no application object.
ProgramLocation runningProgram();
