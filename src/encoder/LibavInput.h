#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

// A media file opened with the system's libavformat, in register.dat's own
// process.

struct CloseInput {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using OpenedInput = std::unique_ptr<AVFormatContext, CloseInput>;

struct InputOpening {
    OpenedInput input; // none when it could not be opened
    int error = 0;     // libavformat's code of the failure
};

// Opens the file the way ffprobe does, as the given format (none: what its
// content and name say), with the streams of all programs of an MPEG-TS, and
// finds its streams.
InputOpening openInput(const std::string& path, const AVInputFormat* format = nullptr);
