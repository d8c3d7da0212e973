#include "encoder/InputProbe.h"

#include "encoder/LibavInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The libraries' messages at ffprobe's "-v error" level, in the form its
// default log callback prints them. A decoder may log from a thread of its own.
std::mutex messagesMutex;
std::string messages;

void keepErrorMessage(void* context, int level, const char* format, va_list arguments)
{
    if ((level & 0xff) > av_log_get_level())
        return;
    // A message may come in pieces; only a line's first piece has the prefix.
    static int printPrefix = 1;
    char line[1024];
    std::lock_guard lock(messagesMutex);
    const int length = av_log_format_line2(context, level, format, arguments, line, sizeof line, &printPrefix);
    // A longer line is cut, as where ffprobe prints it.
    if (length > 0)
        messages.append(line, std::min(size_t(length), sizeof line - 1));
}

std::string taken()
{
    std::lock_guard lock(messagesMutex);
    return std::exchange(messages, std::string());
}

// ffprobe's words for a failure, as it logs them: "<input>: <reason>".
void logFailure(const std::string& input, int error)
{
    char reason[128];
    const char* text = reason;
    if (av_strerror(error, reason, sizeof reason) < 0)
        text = std::strerror(AVUNERROR(error));
    av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", input.c_str(), text);
}

struct FreeDecoder {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
using Decoder = std::unique_ptr<AVCodecContext, FreeDecoder>;

// The texts ffprobe writes for values.
std::string text(long long value) { return std::to_string(value); }
std::string nameOrUnknown(const char* name) { return name ? name : "unknown"; }
std::string rateText(AVRational rate) { return text(rate.num) + "/" + text(rate.den); }
std::string bitRateText(int64_t bitRate) { return bitRate > 0 ? text(bitRate) : "N/A"; }

std::string secondsText(int64_t time, AVRational timeBase)
{
    if (time == AV_NOPTS_VALUE)
        return "N/A";
    char seconds[128];
    std::snprintf(seconds, sizeof seconds, "%f", double(time) * av_q2d(timeBase));
    return seconds;
}

MediaFacts::Fields formatFields(const AVFormatContext& input)
{
    constexpr AVRational microseconds{1, AV_TIME_BASE};
    return {
        {"format_name", input.iformat->name},
        {"start_time", secondsText(input.start_time, microseconds)},
        {"duration", secondsText(input.duration, microseconds)},
        {"bit_rate", bitRateText(input.bit_rate)},
    };
}

MediaFacts::Fields streamFields(const AVStream& stream)
{
    const AVCodecParameters& codec = *stream.codecpar;
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id);
    MediaFacts::Fields fields{
        {"codec_name", nameOrUnknown(descriptor ? descriptor->name : nullptr)},
        {"codec_type", nameOrUnknown(av_get_media_type_string(codec.codec_type))},
        {"r_frame_rate", rateText(stream.r_frame_rate)},
        {"bit_rate", bitRateText(codec.bit_rate)},
    };
    if (codec.codec_type == AVMEDIA_TYPE_VIDEO) {
        fields["width"] = text(codec.width);
        fields["height"] = text(codec.height);
        fields["pix_fmt"] = nameOrUnknown(av_get_pix_fmt_name(AVPixelFormat(codec.format)));
    } else if (codec.codec_type == AVMEDIA_TYPE_AUDIO) {
        fields["sample_fmt"] = nameOrUnknown(av_get_sample_fmt_name(AVSampleFormat(codec.format)));
        fields["sample_rate"] = text(codec.sample_rate);
        fields["channels"] = text(codec.ch_layout.nb_channels);
        char layout[128] = "unknown";
        if (codec.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_describe(&codec.ch_layout, layout, sizeof layout);
        fields["channel_layout"] = layout;
    }
    return fields;
}

// ffprobe opens the decoder of every stream that has one, and gives up on an
// input whose decoder refuses its stream.
bool decodersOpen(const AVFormatContext& input)
{
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream& stream = *input.streams[i];
        if (stream.codecpar->codec_id == AV_CODEC_ID_PROBE)
            continue;
        const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
        if (!codec)
            continue;
        const Decoder decoder(avcodec_alloc_context3(codec));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
            return false;
        decoder->pkt_timebase = stream.time_base;
        // A decoder takes or refuses its stream alike with any number of
        // threads; one starts none.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "threads", "1", 0);
        const int opened = avcodec_open2(decoder.get(), codec, &options);
        av_dict_free(&options);
        if (opened < 0)
            return false;
    }
    return true;
}

std::optional<MediaFacts> factsOf(const std::string& input)
{
    const InputOpening opening = openInput(input);
    if (!opening.input) {
        logFailure(input, opening.error);
        return std::nullopt;
    }
    const AVFormatContext& context = *opening.input;
    if (!decodersOpen(context))
        return std::nullopt;

    MediaFacts facts;
    facts.format = formatFields(context);
    for (unsigned i = 0; i < context.nb_streams; ++i)
        facts.streams.push_back(streamFields(*context.streams[i]));
    return facts;
}

} // namespace

InputProbe probeInput(const std::string& input)
{
    av_log_set_level(AV_LOG_ERROR);
    av_log_set_callback(keepErrorMessage);
    InputProbe probe;
    probe.facts = factsOf(input);
    av_log_set_callback(av_log_default_callback);
    probe.messages = taken();
    return probe;
}
