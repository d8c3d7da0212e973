#include "encoder/SourceFacts.h"

#include <cmath>
#include <cstdlib>

namespace {

std::string field(const MediaFacts::Fields& fields, std::string_view key)
{
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

// "16:15", "30000/1001", "25": the quotient; 0 for anything else.
double ratioOf(const std::string& text)
{
    char* end = nullptr;
    const double numerator = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return 0;
    if (*end == '\0')
        return numerator;
    if (*end != ':' && *end != '/')
        return 0;
    const char* denominatorText = end + 1;
    const double denominator = std::strtod(denominatorText, &end);
    return end != denominatorText && *end == '\0' && denominator != 0 ? numerator / denominator : 0;
}

} // namespace

double SourceFacts::Picture::displayAspect() const
{
    const double aspect = double(width) * pixelAspect / double(height);
    const bool turnedSideways = std::abs(rotation) % 180 == 90;
    return turnedSideways ? 1 / aspect : aspect;
}

SourceFacts sourceFactsOf(const MediaFacts& report)
{
    SourceFacts facts;
    facts.format = field(report.format, "format_name");
    for (const MediaFacts::Fields& stream : report.streams) {
        if (field(stream, "codec_type") != "video")
            continue;
        SourceFacts::Picture picture;
        picture.width = std::atoi(field(stream, "width").c_str());
        picture.height = std::atoi(field(stream, "height").c_str());
        if (picture.width <= 0 || picture.height <= 0)
            continue;
        // "0:1" and "N/A" say the pixels' shape is not known: square, as
        // ffmpeg takes them.
        const double pixelAspect = ratioOf(field(stream, "sample_aspect_ratio"));
        picture.pixelAspect = pixelAspect > 0 ? pixelAspect : 1;
        picture.rotation = std::atoi(field(stream, "rotation").c_str());
        picture.rate = ratioOf(field(stream, "r_frame_rate"));
        facts.picture = picture;
        break;
    }
    return facts;
}

std::vector<std::string> sourceProbeCommand(const std::string& inputFormat, const std::string& input)
{
    std::vector<std::string> argv{"ffprobe", "-v", "error"};
    if (!inputFormat.empty())
        argv.insert(argv.end(), {"-f", inputFormat});
    argv.insert(argv.end(), {"-show_entries",
                             "format=format_name:stream=codec_type,width,height,sample_aspect_ratio,r_frame_rate"
                             ":stream_side_data=rotation",
                             "-of", "default", "-i", input});
    return argv;
}
