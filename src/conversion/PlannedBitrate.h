#pragma once

#include "conversion/JobSettings.h"

struct SourceFacts;

// The planned output bitrate of a file, kbit/s, in its two parts.
struct PlannedBitrate {
    int video = 0;
    int audio = 0;
    int total() const { return video + audio; }
};

// The bitrate a job of this file is planned to produce under the selected
// profile and settings; the general video formats take their video rate from
// the frame height, the source's quality item its scaled rate, the disc
// targets the rates their command sets. Throws AppError when a source fact
// read as a number is none.
PlannedBitrate planOutputBitrate(const JobSettings& settings, const SourceFacts& info);
int PlannedOutputBitrate(const JobSettings& settings, const SourceFacts& info);
