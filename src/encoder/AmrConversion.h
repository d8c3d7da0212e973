#pragma once

#include <optional>
#include <string>
#include <vector>

// A conversion that asks for AMR-NB audio. The system's ffmpeg has no AMR-NB
// encoder, so register.dat stands in for the one an ffmpeg built with
// libopencore-amrnb would have: a command that names the audio codec
// "libopencore_amrnb" ("-acodec", "-c:a" or "-codec:a") takes this path,
// whatever the output. The name in the profile's options is the marker; the
// output's format decides the rest: an AMR file ("-f amr", or no format and
// an ".amr" name) is written by register.dat itself, any other container is
// made by ffmpeg with the AMR audio as a second input.
struct AmrConversion {
    std::vector<std::string> inputPart;     // every option up to and with the last "-i FILE"
    std::vector<std::string> outputOptions; // the output's options without the audio ones
    std::string output;
    long bitrate = 12200; // the asked audio bitrate, bit/s
    bool amrFile = false; // the output is an AMR file
};

// The AMR conversion a classic command describes, or none when it asks for
// another audio codec (or names no input and output).
std::optional<AmrConversion> amrConversionOf(const std::vector<std::string>& classic);

// ffmpeg commands of the conversion's runs, in the current spelling.
//
// Decoding: the input's audio as 8 kHz mono signed 16-bit PCM on standard
// output. Alone (for an AMR file) it carries the output's cut; as the first
// run of a container it only stops where the output will end, and shows
// errors alone, since the run that follows shows the progress.
std::vector<std::string> decodingCommand(const AmrConversion& c);
// The container from the input's picture and the encoded AMR audio, read as
// a second input from amrPath.
std::vector<std::string> muxingCommand(const AmrConversion& c, const std::string& amrPath);
// The container of an input without sound: no audio stream at all.
std::vector<std::string> silentCommand(const AmrConversion& c);
