/*
 * Rewrites an ffmpeg command so that the output frame is fitted to the source picture by a video
 * filter instead of "-s" and "-aspect". withFittedFrame finds where the output's options begin. It
 * takes the target shape from a disc "-target", or from an asked "-s" size rounded down to the
 * encoder's block. It then removes "-s" and "-aspect" and adds the fitting filter after any the
 * output already has. A command with no input, with a filter graph or with "-vn" is returned
 * unchanged, and so is one with an unknown target or no readable size.
 */
#include "encoder/FrameAdaptation.h"

#include "encoder/CommandWords.h"
#include "encoder/FrameFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Width over height from which a picture is shown wide on a disc: halfway,
// as a ratio, between 4:3 and 16:9.
const double WideFromAspect = std::sqrt(4.0 / 3.0 * 16.0 / 9.0);

// The block a video encoder's frames must be made of.
int blockOf(const std::string& codec)
{
    // rv10 frames must be multiples of 16 and rv20 frames multiples of 4; with a block of 1 any
    // size is kept.
    if (codec == "rv10")
        return 16;
    if (codec == "rv20")
        return 4;
    return 1;
}

// "320x240".
std::optional<FrameSize> frameSizeOf(const std::string& text)
{
    char* end = nullptr;
    const long width = std::strtol(text.c_str(), &end, 10);
    // The width must be followed directly by 'x', and the height must end the text: "320x240"
    // parses, but "320x240p" and "0x240" do not.
    if (end == text.c_str() || *end != 'x')
        return std::nullopt;
    const char* heightText = end + 1;
    const long height = std::strtol(heightText, &end, 10);
    if (end == heightText || *end != '\0' || width <= 0 || height <= 0)
        return std::nullopt;
    return FrameSize{int(width), int(height)};
}

struct DiscFrame {
    FrameSize size;
    bool showsWide; // the format allows a 16:9 frame
};

// The frame of a disc target ("pal-dvd", "ntsc-svcd", "film-vcd", or without
// the norm, which ffmpeg then takes from the source's frame rate, as here).
std::optional<DiscFrame> discFrameOf(const std::string& target, double sourceRate)
{
    std::string kind = target;
    // Without a norm, a source of 25 or 50 frames per second is PAL-sized and any other rate
    // NTSC-sized; a prefix decides instead, and "film-" counts as not PAL.
    bool pal = std::abs(sourceRate - 25) < 0.01 || std::abs(sourceRate - 50) < 0.01;
    for (const char* norm : {"pal-", "ntsc-", "film-"}) {
        if (kind.starts_with(norm)) {
            pal = kind.starts_with("pal-");
            kind.erase(0, std::string(norm).size());
        }
    }
    if (kind == "vcd")
        return DiscFrame{{352, pal ? 288 : 240}, false};
    if (kind == "svcd")
        return DiscFrame{{480, pal ? 576 : 480}, true};
    if (kind == "dvd" || kind == "dv" || kind == "dv50")
        return DiscFrame{{720, pal ? 576 : 480}, true};
    return std::nullopt;
}

bool hasFlag(const std::vector<std::string>& command, size_t begin, const std::string& flag)
{
    // The search runs from `begin` up to but not including the output file.
    return std::find(command.begin() + std::ptrdiff_t(begin), command.end() - 1, flag) != command.end() - 1;
}

// Adds the filters after any the output has already.
void addVideoFilter(std::vector<std::string>& command, size_t outputStart, const std::string& filter)
{
    // The output's own filter is kept in front, so "-vf hflip" becomes "-vf hflip,<fit>".
    const std::string own = optionValue(command, outputStart, {"-vf", "-filter:v"});
    removeOptions(command, outputStart, {"-vf", "-filter:v"});
    command.insert(command.end() - 1, {"-vf", own.empty() ? filter : own + "," + filter});
}

} // namespace

std::vector<std::string> withFittedFrame(std::vector<std::string> command, const SourceFacts::Picture& picture)
{
    const size_t out = outputOptionsStart(command);
    if (out == 0 || findOption(command, 0, {"-filter_complex", "-lavfi"}) != std::string::npos
        || hasFlag(command, out, "-vn"))
        return command;
    const int block = blockOf(optionValue(command, out, {"-vcodec", "-c:v", "-codec:v"}));

    FrameShape shape;
    if (const std::string target = optionValue(command, out, {"-target"}); !target.empty()) {
        const std::optional<DiscFrame> disc = discFrameOf(target, picture.rate);
        if (!disc)
            return command;
        // The frame is shown wide only when the format allows it and the picture's display aspect
        // is above about 1.54.
        const bool wide = disc->showsWide && picture.displayAspect() > WideFromAspect;
        shape = {disc->size, wide ? 16 : 4, wide ? 9 : 3};
    } else {
        const std::optional<FrameSize> asked = frameSizeOf(optionValue(command, out, {"-s"}));
        if (!asked)
            return command;
        // Each side is rounded down to the block but kept at least one block: with rv10, "330x250"
        // becomes 320x240 and "8x8" becomes 16x16.
        const FrameSize frame{std::max(block, asked->width / block * block),
                              std::max(block, asked->height / block * block)};
        // A size equal to the source needs no scaling, only a crop when rounding to the block made
        // it smaller.
        if (asked->width == picture.width && asked->height == picture.height) {
            removeOptions(command, out, {"-s", "-aspect"});
            if (!(frame == *asked))
                addVideoFilter(command, out, "crop=" + std::to_string(frame.width) + ":" + std::to_string(frame.height));
            return command;
        }
        // The display shape is the frame's own width to height.
        shape = {frame, frame.width, frame.height};
    }
    removeOptions(command, out, {"-s", "-aspect"});
    addVideoFilter(command, out, fitFilter(shape));
    return command;
}
