#pragma once

#include "encoder/SourceFacts.h"

#include <string>
#include <vector>

// A job's command made to work on its input as the classic encoder's did: the
// start placed for the input's container (StartPlacement), the picture fitted
// into the asked frame (FrameAdaptation) and RealVideo kept within its
// container (RealVideoLimits).

// The command adapted to the facts of its input. Facts that could not be
// learnt (an input that cannot be read, which ffmpeg will then refuse with its
// own words) leave the parts that need them as they are.
std::vector<std::string> adaptedToSource(std::vector<std::string> command, const SourceFacts& facts);
