#pragma once

#include "joblist/FileAdder.h"

#include <QString>
#include <QStringList>

// The hint line's words when an add has ended: how many files were added,
// how many were left out because the list holds them, and how many files a
// folder scan left because their type is not one it takes (with those types):
// "Added 5 files. 1 file skipped because it is already in the list. 3 files
// skipped because their type is not scanned (.jpg, .txt)."
QString addingSummaryText(const FileAdder::Summary& summary, const QStringList& skipped);
