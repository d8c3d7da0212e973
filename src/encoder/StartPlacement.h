#pragma once

#include <string>
#include <vector>

// Where a job's start ("-ss" before the input) goes.
//
// ffmpeg 5.1 seeks an input to a start given before it. A start of zero is no
// cut at all, yet the seek is made: an FLV input cannot seek to 0 and goes on
// from wherever the failed search left it, so the output loses its first
// seconds. Some containers seek badly elsewhere too: an FLV without a
// keyframe index lands between keyframes (broken pictures), and RealMedia
// files carry no index, so a seek in a sound-only one finds nothing. These
// are decoded from their beginning and cut on the way out instead, which is
// exact for every container at the cost of decoding the part before the cut.

// True for "0", "00:00:00", "0.000" and the like: a time of zero.
bool isZeroTime(const std::string& time);

// Whether the start, if any, depends on the input's container (a start that
// is not zero).
bool startNeedsContainer(const std::vector<std::string>& command);

// The command with a start of zero left out and, for an input of a container
// that seeks badly (ffprobe's format name), its start moved after the last
// input, where ffmpeg cuts the decoded streams.
std::vector<std::string> withStartPlaced(std::vector<std::string> command, const std::string& containerFormat);
