#pragma once

#include "joblist/FileRecords.h"
#include "probe/ProbeParser.h"

// A file of the list as its probe describes it: the row's caption and the
// facts and times kept beside the row, with the missing bitrates and frame
// size filled in.
struct ProbedFile {
    QString caption; // the file name less its directory and its last extension
    SourceFacts info;
    FileTimes times;
};

// Turns a probe into the new row's data. A file whose overall bitrate is no
// decimal integer is no media the program can convert: that throws AppError,
// and nothing of the file has reached the list yet. A stream bitrate that is
// no number, or more than the overall one, counts as missing and is filled
// in from the overall one.
ProbedFile probedFile(const QString& sourcePath, const ProbeResults& probe);

// "/films/a.b.avi" gives "a.b"; a name without a dot is kept whole.
QString captionOf(const QString& sourcePath);
