#pragma once

#include "encoder/MediaFacts.h"

#include <optional>
#include <string>

// What reading an input with the system's libavformat found: the input's
// facts, or that it is no media. The input is opened, its streams found and
// their decoders opened the way ffprobe does it, so that every figure (the
// estimates libavformat makes where the container stores none included) and
// every refusal is the one ffprobe gives for the same file.
struct InputProbe {
    // In the texts ffprobe's default output form gives them; none when
    // ffprobe would have failed.
    std::optional<MediaFacts> facts;
    // The messages ffprobe would have printed at its "error" level, in its
    // form: the libraries' errors ("[ctx @ 0x...] ..."), and for an input that
    // could not be read, a last line "<input>: <reason>".
    std::string messages;
};

// Reads the input. Opening it may wait as long as the input keeps it waiting
// (a FIFO with no writer): whoever runs this ends the process when it has
// waited long enough.
InputProbe probeInput(const std::string& input);
