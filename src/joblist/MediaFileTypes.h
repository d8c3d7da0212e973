#pragma once

#include <QString>
#include <QStringList>

#include <array>

// One entry of the add-files dialog's type list, as the user reads it: the
// description, and the patterns separated by ";".
struct FileTypeFilter {
    const char* description;
    const char* patterns;
};

// The add-files dialog's type list, in order; the first entry is the one shown.
extern const std::array<FileTypeFilter, 12> AddFilesFilters;

// The entries in the form the file dialog reads them, "Description (p1 p2)".
// "*.*" means every file, also one without a dot in its name.
QStringList addFilesDialogFilters();

// Whether adding a folder takes this entry: its extension (from the last dot
// of the name), in any letter case, is one of the video types the scan knows.
// Types that only the add-files dialog offers (".mov", ".mkv" ...) are not.
bool folderScanAccepts(const QString& entryName);
