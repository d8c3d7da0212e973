#pragma once

// What the program itself would run for a clip: the clip taken in through the
// list's probe, and the job a profile makes of it with its default settings,
// built by the program's own selection and command-line rules.

#include "conversion/JobPreparation.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/ProbedFile.h"

#include <QString>
#include <QStringList>

// The clip as the list takes it in: its probe, with the list's fillings.
ProbedFile listedFile(const QString& programDir, const QString& clip);

struct ProgramJob {
    JobSettings settings;
    PlannedBitrate planned;
    PreparedJob prepared;
    QStringList command; // the encoder's path first, then its arguments
    QString selections;  // the four settings as the lists show them
};

// The job of the slot with the settings a first selection of it gives.
ProgramJob defaultJob(int slot, const QString& programDir, const ProbedFile& file, const QString& outputFolder);
