#pragma once

#include "encoder/OutputPlan.h"

#include <optional>
#include <string>

// What a written output holds, as register.dat reads it back.
struct WrittenOutput {
    std::string container;      // libavformat's name of it ("rm")
    std::string containerTitle; // its long name ("RealMedia")
    bool video = false;         // a video stream with at least one packet
    bool audio = false;         // an audio stream with at least one packet
    // How long the longest of those streams lasts, from its first packet to
    // the end of its last.
    double seconds = 0;
};

// How much shorter than planned an output may be, in seconds: a whole output
// is that close whatever its codecs and container, and one cut short by a
// second or more is not. ffmpeg drops the time of the input's last picture
// in containers that store no picture times of their own (AVI, FLV), and a
// long job may drift by a few frames. Longer is never a fault: a whole input
// may hold more than its container states.
double shortfallAllowed(const OutputPlan& plan);

// Why the output falls short of its plan, in one line: "the output is
// RealMedia, not what .mp4 names", "the output has no streams", "the output
// has no video stream", "the output holds 8.5 s of the 60.0 s planned"; none
// when it holds what was planned.
std::optional<std::string> outputFault(const OutputPlan& plan, const WrittenOutput& output);

// The output as libavformat reads it back, read whole; none when it cannot
// be read, with the reason in `error`.
std::optional<WrittenOutput> readWrittenOutput(const std::string& path, std::string& error);
