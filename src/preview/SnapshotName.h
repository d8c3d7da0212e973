#pragma once

#include <QString>

// Where a snapshot of a file of this caption goes: the caption without leading
// blanks, reduced to its file-name part, with ".bmp" for its extension; while
// that exists, the whole caption with "_1", "_2", ... and ".bmp".
QString SnapshotPath(const QString& folder, const QString& caption);
