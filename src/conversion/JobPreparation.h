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

// How a job names its output: a free name (the caption, else with "_1",
// "_2", ...), or the caption's own name, replacing the file that has it once
// the new one is complete.
enum class OutputNaming { FreeName, Replace };

struct PreparedJob {
    QString outputFolder; // the absolute folder the job writes to, with its separator
    JobRecord record;
};

// Fills the run record of one job from the selected profile and settings as
// they stand now, the file's facts and cut, and the text of the output box;
// the output folder is made and the output's name reserved as `naming` says
// (its partial file exists, empty, until the job's run has ended). Throws AppError, leaving no
// file behind, when a fact read as a number is none or the folder cannot be
// used.
PreparedJob PrepareJob(const JobSettings& settings, const JobSource& source, const QString& outputFolderText,
                       const EncoderPlace& encoder, OutputNaming naming = OutputNaming::FreeName);
