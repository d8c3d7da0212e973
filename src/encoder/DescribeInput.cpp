#include "encoder/ClassicDescription.h"
#include "encoder/EncoderModes.h"
#include "encoder/MediaFacts.h"
#include "encoder/ToolRun.h"
#include "encoder/WriteAll.h"

#include <unistd.h>

namespace {

std::string lastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t start = text.find_last_of("\r\n");
    return start == std::string::npos ? text : text.substr(start + 1);
}

// ffprobe names the input in front of its reason; the reason alone is kept.
std::string failureReason(const std::string& input, const std::string& messages)
{
    std::string reason = lastLine(messages);
    if (reason.starts_with(input + ": "))
        reason.erase(0, input.size() + 2);
    return reason.empty() ? std::string("Invalid data found when processing input") : reason;
}

} // namespace

int describeInput(const std::string& input)
{
    const CollectedRun probe = runCollecting({
        "ffprobe", "-v", "error", "-of", "default", "-show_entries",
        "format=format_name,duration,start_time,bit_rate"
        ":stream=codec_type,codec_name,pix_fmt,width,height,bit_rate,r_frame_rate,"
        "sample_rate,channels,channel_layout,sample_fmt",
        "-i", input,
    });
    if (probe.status != 0) {
        writeAll(STDERR_FILENO, classicErrorLine(input, failureReason(input, probe.messages)));
        return 1;
    }
    writeAll(STDERR_FILENO, classicDescription(input, parseFfprobeReport(probe.output))
                                + "At least one output file must be specified\r\n");
    return 1;
}
