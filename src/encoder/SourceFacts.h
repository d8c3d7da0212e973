#pragma once

#include "encoder/MediaFacts.h"

#include <optional>
#include <string>

// What register.dat needs to know of a job's input to adapt the job to it.
struct SourceFacts {
    // The first video stream's picture.
    struct Picture {
        int width = 0; // stored width and height, in pixels
        int height = 0;
        double pixelAspect = 1; // width of a pixel over its height
        int rotation = 0;       // degrees the player turns the picture
        double rate = 0;        // frames per second, 0 when unknown

        // Width over height of the picture as it is shown: pixel shape and
        // rotation included.
        double displayAspect() const;
    };

    std::string format; // ffprobe's name of the container ("flv", "mov,mp4,m4a,3gp,3g2,mj2")
    std::optional<Picture> picture;
};

// The facts in ffprobe's report of the entries sourceProbeCommand asks for.
SourceFacts sourceFactsOf(const MediaFacts& report);

// ffprobe asked for the facts of the input, read with the given format
// ("-f"), if any.
std::vector<std::string> sourceProbeCommand(const std::string& inputFormat, const std::string& input);
