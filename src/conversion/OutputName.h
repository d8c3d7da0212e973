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

// Where the encoder writes a job's output until it has ended successfully:
// DIR/.NAME.vcpart.EXT for DIR/NAME.EXT (DIR/.NAME.vcpart without an
// extension). The encoder removes it when it fails or is asked to end; after
// the encoder was killed outright, whoever killed it removes it.
QString partialOutputPath(const QString& finalPath);
