#pragma once

#include <QString>

// Reserves where a snapshot of a file of this caption goes, in the folder
// (absolute, with its "/"): the caption without leading blanks, reduced to
// its file-name part, with ".bmp" after it (a dot in the caption is part of
// the name, "a.b.c" gives "a.b.c.bmp"); while that is taken, the
// whole caption with "_1", "_2", ... and ".bmp". The names follow the rules
// of a job's output name: fit for a file name, within its limit, and
// reserved so that no other run takes them.
QString SnapshotPath(const QString& folder, const QString& caption);
