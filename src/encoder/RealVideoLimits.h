#pragma once

#include <string>
#include <vector>

// RealVideo within what its container takes.
//
// RealVideo's frames of an HD picture at a source's bitrate are larger than
// its container takes (see RealVideoRate.h). The encoder is given a video
// buffer of 60000 bytes, which keeps every frame below that as far as its
// coarsest quantiser allows, and a bitrate of at most half a buffer a frame,
// the most that buffer can carry evenly; lower bitrates stay as asked.

// Whether the command makes RealVideo (rv10 or rv20).
bool makesRealVideo(const std::vector<std::string>& command);

// The command with the RealVideo encoder's buffer, largest rate and bitrate
// set for the output's frame rate ("-r"), else the source's, else 25 frames
// a second.
std::vector<std::string> withRealVideoLimits(std::vector<std::string> command, double sourceRate);
