#pragma once

#include <QString>

// The folder the runs write to, from the text of the output box, as one
// absolute path ending with "/". The encoder runs in the program folder and
// the program wherever it was started, so a relative text would mean two
// places: "~", "~/..." and every other relative text are taken below the
// home folder. Throws AppError when the text is empty.
QString outputFolderPath(const QString& folderText);

// outputFolderPath(), made with every folder above it that is missing.
// Throws AppError, saying which folder and why, when it cannot be made or
// files cannot be written to it.
QString PrepareOutputFolder(const QString& folderText);

// A caption as it may stand in a file name: it must not lead out of the
// output folder, so every "/" and every ".." becomes "_".
QString captionAsFileName(const QString& caption);

// Reserves the name of a job's output in the folder (absolute, with its
// "/"): the whole caption and the output extension; while that name is
// taken, the caption with "_1", "_2", ... and the extension.
// The caption is made fit for a file name and shortened where the name and
// its partial name would pass the file-name limit. Returns the final path.
QString ReserveOutputPath(const QString& folder, const QString& caption, const QString& extension);

// The name a job's output takes when nothing else has it: the caption made
// fit for a file name, and the extension; nothing is reserved.
QString FirstOutputPath(const QString& folder, const QString& caption, const QString& extension);

// Reserves FirstOutputPath() for a job that is to replace whatever file has
// that name: its partial file is created exclusively, and the encoder puts
// the output in the final name's place only once it is complete. Throws
// AppError when another conversion writes to that name (its partial file
// exists) or no file can be created there.
QString ReserveReplacingOutputPath(const QString& folder, const QString& caption, const QString& extension);

// The reservation under ReserveOutputPath: the first free name of
// firstStem + extension, numberedStem + "_1" + extension, "_2", ... A name
// is taken while a file, the final or the partial one, has it; the partial
// file is created exclusively, so two jobs, in one program or in two, never
// get the same name. Throws AppError when no file can be created there.
QString ReserveOutputName(const QString& folder, const QString& firstStem, const QString& numberedStem,
                          const QString& extension);

// Where the encoder writes a job's output until it has ended successfully:
// DIR/.NAME.vcpart.EXT for DIR/NAME.EXT (DIR/.NAME.vcpart without an
// extension). The encoder removes it when it fails or is asked to end; after
// the encoder was killed outright, whoever killed it removes it.
QString partialOutputPath(const QString& finalPath);
