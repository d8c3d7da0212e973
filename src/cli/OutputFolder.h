#pragma once

#include <QString>

// The folder a command-line run writes every file to, from --output or the
// window's saved folder: a relative text is taken from the current folder,
// "~" and "~/..." from the home folder, and a missing folder is made whole,
// as the window makes it. Ends with a separator. Throws UsageError when the
// result is no folder that can be written to.
QString commandLineOutputFolder(const QString& text);
