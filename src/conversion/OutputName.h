#pragma once

#include <QString>

// The output folder of a job from the text of the output box: the folder is
// made when it does not exist (one level; a failure shows later as the
// encoder's own), and the result ends with a separator.
QString PrepareOutputFolder(const QString& folderText);

// The path to write a file of this caption to: the caption with its extension
// (from the last ".") replaced by the output extension, or the extension
// appended when it has none. While that file exists, the whole caption with
// "_1", "_2", ... and the extension is tried instead. Nothing is created.
QString OutputFilePath(const QString& folder, const QString& caption, const QString& extension);
