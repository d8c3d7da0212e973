#pragma once

#include "conversion/JobSettings.h"

struct SourceFacts;

// The frame rate a video job is written at: the source's own, within the
// profile's cap; a source whose rate is not known counts as 25 frames a
// second (or the cap, when that is lower).
double outputFrameRate(const JobSettings& settings, const SourceFacts& info);

// The video bitrate of "The Original Video Quliay", kbit/s: the source's
// quality, not its bare rate. The source's video rate is scaled by the ratio
// of the output's pixels a second (the frame size and frame rate the job
// writes) to the source's, and kept within what the profile's
// codec and container can carry. A source whose frame size or rate is not
// known counts as the same as the output's. Throws AppError when the source's
// video rate, or a frame size read as numbers, is none.
int originalQualityVideoRate(const JobSettings& settings, const SourceFacts& info);
