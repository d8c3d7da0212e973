#pragma once

#include <QString>
#include <QStringList>

// One entry of the add-files dialog's type list, as the user reads it: the
// description, and the patterns separated by ";".
struct FileTypeFilter {
    QString description;
    QString patterns;
};

// Every type of file the program takes, video and audio, as extensions with
// their dot in lower case: what adding files offers first and what adding a
// folder scans.
const QStringList& mediaFileTypes();

// The add-files dialog's type list, in order; the first entry is the one
// shown and takes every media type.
QList<FileTypeFilter> addFilesFilters();

// The entries in the form the file dialog reads them, "Description (p1 p2)".
// "*.*" means every file, also one without a dot in its name.
QStringList addFilesDialogFilters();

// Whether adding a folder takes this entry: its extension (from the last dot
// of the name), in any letter case, is one of the media types.
bool folderScanAccepts(const QString& entryName);
