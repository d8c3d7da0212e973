#pragma once

#include <optional>
#include <string>
#include <vector>

// Where a job's start ("-ss" before the input) goes.
//
// ffmpeg 5.1 seeks an input to a start given before it. A start of zero is no
// cut at all, yet the seek is made: an FLV input cannot seek to 0 and goes on
// from wherever the failed search left it, so the output loses its first
// seconds. A zero start is therefore left out.
//
// Some containers seek to a packet rather than to a keyframe: MPEG-TS (H.264
// pictures then start at the next keyframe, seconds late, or not at all
// within a short cut), FLV without a keyframe index (broken pictures), and
// RealMedia, which has no index (a seek in a short sound-only file finds
// nothing). For these the input is cut after decoding, which is exact: ffmpeg
// seeks to a head start of HeadStartSeconds before the start, where any
// keyframe distance up to that long has left whole pictures by the start,
// and drops what it decodes before the start. A start within the head start
// is decoded from the beginning.
constexpr double HeadStartSeconds = 20;

// ffmpeg's times, "[-][HH:]MM:SS[.m...]" or seconds with an optional unit
// ("s", "ms", "us"), in seconds; none for another text.
std::optional<double> secondsOf(const std::string& time);

// The command with its start placed for an input of the given container
// (libavformat's name of it).
std::vector<std::string> withStartPlaced(std::vector<std::string> command, const std::string& containerFormat);
