#pragma once

#include "conversion/JobSettings.h"
#include "conversion/JobRecord.h"

struct SourceFacts;
struct FileTimes;

// The facts of the file a job converts.
struct JobSource {
    const SourceFacts& info;
    const FileTimes& times;
    QString caption; // the name shown in the list, the base of the output name
};

// Where the encoder is: its path and the program folder it runs in.
struct EncoderPlace {
    QString encoderPath;
    QString workDir;
};

struct PreparedJob {
    QString outputFolder; // the folder the job writes to, with its separator
    JobRecord record;
};

// Fills the run record of one job from the selected profile and settings as
// they stand now, the file's facts and cut, and the text of the output box.
// Throws AppError, before anything is launched, when a fact read as a number
// is none.
PreparedJob PrepareJob(const JobSettings& settings, const JobSource& source, const QString& outputFolderText,
                       const EncoderPlace& encoder);
