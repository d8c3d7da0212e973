/*
 * Measures a written output by reading every packet through libavformat rather than trusting its
 * header. For each stream it keeps the earliest packet time and the latest packet end. It then
 * reports the container's names, whether any video or audio stream had a timed packet, and the
 * longest such stream's span in seconds. A file that cannot be opened gives none, with libav's
 * error text in the out-parameter.
 */
#include "encoder/LibavInput.h"
#include "encoder/OutputCheck.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The time one stream's packets cover.
struct Span {
    // Starts inverted so that the first packet sets both ends, and a stream that never sends a
    // timed packet stays empty().
    double first = std::numeric_limits<double>::infinity();
    double end = -std::numeric_limits<double>::infinity();

    bool empty() const { return end < first; }
};

std::string errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

} // namespace

std::optional<WrittenOutput> readWrittenOutput(const std::string& path, std::string& error)
{
    av_log_set_level(AV_LOG_QUIET);
    const InputOpening opening = openInput(path);
    if (!opening.input) {
        error = errorText(opening.error);
        return std::nullopt;
    }
    AVFormatContext& context = *opening.input;

    // Every packet is read: what the container's header says of the length
    // may be more than the packets hold.
    std::vector<Span> spans;
    AVPacket* packet = av_packet_alloc();
    while (packet && av_read_frame(&context, packet) >= 0) {
        // A packet without a presentation time falls back to its decode time; a packet with
        // neither is not counted.
        const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        const unsigned index = unsigned(packet->stream_index);
        if (time != AV_NOPTS_VALUE && index < context.nb_streams) {
            // Grows only to the highest stream index seen, so later streams without timed packets
            // get no entry and are skipped below.
            spans.resize(std::max<size_t>(spans.size(), index + 1));
            const double timeBase = av_q2d(context.streams[index]->time_base);
            spans[index].first = std::min(spans[index].first, double(time) * timeBase);
            // The end adds the packet's duration: pts 3000 and duration 1000 in a 1/1000 base end
            // at 4.0 s.
            spans[index].end = std::max(spans[index].end, double(time + packet->duration) * timeBase);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);

    WrittenOutput output;
    output.container = context.iformat->name;
    output.containerTitle = context.iformat->long_name ? context.iformat->long_name : context.iformat->name;
    for (size_t i = 0; i < spans.size(); ++i) {
        const AVMediaType type = context.streams[i]->codecpar->codec_type;
        if (spans[i].empty() || (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO))
            continue;
        (type == AVMEDIA_TYPE_VIDEO ? output.video : output.audio) = true;
        // Each stream is measured from its own first packet, so a stream that starts late is not
        // lengthened by the gap.
        output.seconds = std::max(output.seconds, spans[i].end - spans[i].first);
    }
    return output;
}
