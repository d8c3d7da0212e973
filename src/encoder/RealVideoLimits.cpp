/*
 * Detects a RealVideo output codec and rewrites its rate options. The asked bitrate is held to
 * realVideoBitrateCeiling for the frame rate. Any -bufsize or -maxrate is replaced by the fixed
 * buffer and a largest rate of one full buffer a frame, inserted before the command's last word.
 */
#include "encoder/RealVideoLimits.h"

#include "encoder/CommandWords.h"
#include "encoder/RealVideoRate.h"

#include <algorithm>
#include <cstdlib>

bool makesRealVideo(const std::vector<std::string>& command)
{
    const std::string codec = optionValue(command, outputOptionsStart(command), {"-vcodec", "-c:v", "-codec:v"});
    return codec == "rv10" || codec == "rv20";
}

std::vector<std::string> withRealVideoLimits(std::vector<std::string> command, double sourceRate)
{
    const size_t out = outputOptionsStart(command);
    double rate = std::strtod(optionValue(command, out, {"-r"}).c_str(), nullptr);
    // With no -r and a 30 fps source, largestRate is 480000*30 = 14400000 and the cap is 7200000
    // bit/s.
    if (rate <= 0)
        rate = sourceRate > 0 ? sourceRate : 25;
    // Every frame may fill the buffer anew; on average half of it.
    const auto largestRate = static_cast<long long>(double(RealVideoBufferBits) * rate);
    const long long bitrateCap = realVideoBitrateCeiling(rate);

    const size_t bitrate = findOption(command, out, {"-b", "-b:v"});
    if (bitrate != std::string::npos) {
        const long long asked = bitsPerSecond(command[bitrate + 1], bitrateCap);
        command[bitrate + 1] = std::to_string(std::min(asked, bitrateCap));
    }
    removeOptions(command, out, {"-bufsize", "-maxrate"});
    command.insert(command.end() - 1,
                   {"-bufsize", std::to_string(RealVideoBufferBits), "-maxrate", std::to_string(largestRate)});
    return command;
}
