#pragma once

#include <QString>

// The folder a command-line run writes every file to, from --output or the
// window's saved folder: a relative text is taken from the current folder, and
// a missing folder is made the way the window makes it (one level). Ends with
// a separator. Throws UsageError when the result is no folder that can be
// written to.
QString commandLineOutputFolder(const QString& text);
