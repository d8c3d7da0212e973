#pragma once

#include <optional>
#include <string>

// What register.dat needs to know of a job's input: to adapt the job to it,
// and to plan what its output must hold.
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

    // The streams of one kind.
    struct Track {
        bool present = false;
        // How long the longest of them lasts; none when the container does
        // not state it.
        std::optional<double> seconds;
    };

    std::string format; // libavformat's name of the container ("flv", "mov,mp4,m4a,3gp,3g2,mj2")
    std::optional<Picture> picture;
    Track video; // moving pictures; a cover picture is none
    Track audio;
};

// The facts of an input, read in this process with the system's libavformat,
// as the given format ("-f") when one is given. None when it cannot be read
// (ffmpeg then refuses it in its own words), and for anything but a plain
// file: what is read from a pipe or a device is gone for ffmpeg, and a
// device ("-f lavfi") only ffmpeg has.
std::optional<SourceFacts> readSourceFacts(const std::string& input, const std::string& inputFormat);
