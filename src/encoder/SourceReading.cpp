#include "encoder/LibavInput.h"
#include "encoder/SourceFacts.h"

extern "C" {
#include <libavutil/display.h>
}

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

namespace {

SourceFacts::Picture pictureOf(AVFormatContext& context, AVStream& stream)
{
    SourceFacts::Picture picture;
    picture.width = stream.codecpar->width;
    picture.height = stream.codecpar->height;
    // An unknown pixel shape is square, as ffmpeg takes it.
    const AVRational pixelAspect = av_guess_sample_aspect_ratio(&context, &stream, nullptr);
    if (pixelAspect.num > 0 && pixelAspect.den > 0)
        picture.pixelAspect = av_q2d(pixelAspect);
    const auto* matrix =
        reinterpret_cast<const int32_t*>(av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (matrix) {
        const double rotation = av_display_rotation_get(matrix);
        picture.rotation = std::isnan(rotation) ? 0 : int(std::lround(rotation));
    }
    if (stream.r_frame_rate.num > 0 && stream.r_frame_rate.den > 0)
        picture.rate = av_q2d(stream.r_frame_rate);
    return picture;
}

// How long the stream lasts: its own length, else the container's.
std::optional<double> secondsOf(const AVFormatContext& context, const AVStream& stream)
{
    // Only a length the container states is known. One guessed from the size
    // and the bitrate is off by any amount for a variable bitrate; one taken
    // from the first and last timestamps of an MPEG stream is off by any
    // amount where the timestamps jump (recordings joined or interrupted),
    // which ffmpeg smooths over.
    if (context.duration_estimation_method != AVFMT_DURATION_FROM_STREAM)
        return std::nullopt;
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
        return double(stream.duration) * av_q2d(stream.time_base);
    if (context.duration != AV_NOPTS_VALUE && context.duration > 0)
        return double(context.duration) / AV_TIME_BASE;
    return std::nullopt;
}

void addStream(SourceFacts::Track& track, std::optional<double> seconds)
{
    track.seconds = !seconds || (track.present && !track.seconds)
                        ? std::nullopt
                        : std::optional<double>(std::max(*seconds, track.seconds.value_or(0)));
    track.present = true;
}

} // namespace

std::optional<SourceFacts> readSourceFacts(const std::string& input, const std::string& inputFormat)
{
    struct stat info {};
    if (::stat(input.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // The encoder's messages tell of the input; this reading keeps quiet.
    av_log_set_level(AV_LOG_QUIET);
    const AVInputFormat* format = nullptr;
    if (!inputFormat.empty() && !(format = av_find_input_format(inputFormat.c_str())))
        return std::nullopt;
    const InputOpening opening = openInput(input, format);
    if (!opening.input)
        return std::nullopt;
    AVFormatContext& context = *opening.input;

    SourceFacts facts;
    facts.format = context.iformat->name;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        AVStream& stream = *context.streams[i];
        const AVMediaType type = stream.codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO && !facts.picture && stream.codecpar->width > 0 && stream.codecpar->height > 0)
            facts.picture = pictureOf(context, stream);
        if (type == AVMEDIA_TYPE_VIDEO && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC))
            addStream(facts.video, secondsOf(context, stream));
        if (type == AVMEDIA_TYPE_AUDIO)
            addStream(facts.audio, secondsOf(context, stream));
    }
    return facts;
}
