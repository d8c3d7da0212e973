#pragma once

#include "encoder/OutputFormats.h"
#include "encoder/SourceFacts.h"

#include <optional>
#include <string>
#include <vector>

// What a job's output must hold, planned before ffmpeg starts from the job's
// command and the facts of its input, read then: the input may change or be
// cut short while ffmpeg reads it.
struct OutputPlan {
    // The container the output's name promises; none for a name whose
    // extension the table does not know, whose file is not checked.
    const OutputFormat* format = nullptr;
    std::string extension; // as the name writes it (".MP4")

    // The streams it must hold: each kind that the command lets through
    // ("-vn", "-an", a sound-only format) and the input has.
    bool video = false;
    bool audio = false;
    // How long it must last, in seconds: the input's length (of the kinds it
    // keeps) from the start ("-ss") on, or the length asked ("-t") if that is
    // shorter. None when the input does not tell its length, or the command
    // ends the output otherwise ("-to", "-frames", "-shortest", a second
    // input, its own stream choice "-map").
    std::optional<double> seconds;
    // How long one of the input's pictures lasts, 0 when it has none or its
    // rate is not known.
    double sourceFrameSeconds = 0;

    // Why the job can make nothing of its input, known before ffmpeg starts:
    // "the file has no audio track"; none when it can.
    std::optional<std::string> refusal;
};

// The plan of the command's output from its input's facts; with no facts
// (an input that cannot be read here) nothing is expected of it but its
// container.
OutputPlan planOutput(const std::vector<std::string>& command, const std::optional<SourceFacts>& source);
