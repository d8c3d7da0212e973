/*
 * Builds, from the fields ffprobe reported, the text the classic encoder printed about an input,
 * and the single error line for an input that is no media. classicDescription writes a header, a
 * duration line and one line per stream, each ending in kLineEnd. The helpers read numbers
 * straight from the field text, and a value that does not parse is left out or shown as "N/A".
 * Every name taken from the fields passes through harmless, and video names also through
 * withoutSmallX, so the probe's substring search finds its keys where it expects them.
 */
#include "encoder/ClassicDescription.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kLineEnd = "\r\n";

// A missing key gives an empty string, which every number reader below then rejects.
std::string field(const MediaFacts::Fields& fields, std::string_view key)
{
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

std::optional<long long> wholeNumber(std::string_view text)
{
    long long value = 0;
    // The whole text must be a number: "12k" and "" both give nullopt, so a partial number is
    // never taken.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// ffprobe writes times as decimal seconds ("93.480000"); they are read without
// a detour through floating point so that no hundredth is lost.
std::optional<long long> microseconds(std::string_view text)
{
    // The sign is taken off first so that "-0.5" keeps it even though its whole part reads as 0:
    // seconds 0 and fraction 500000 give -500000.
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const size_t point = text.find('.');
    const auto seconds = wholeNumber(text.substr(0, point));
    if (!seconds)
        return std::nullopt;
    long long fraction = 0;
    if (point != std::string_view::npos) {
        // The fraction is cut to six digits and padded with zeros, so "93.48" gives "480000" and
        // 93480000 µs; any digit past the sixth is dropped, not rounded.
        std::string digits(text.substr(point + 1, 6));
        digits.resize(6, '0');
        const auto parsed = wholeNumber(digits);
        if (!parsed)
            return std::nullopt;
        fraction = *parsed;
    }
    const long long total = *seconds * 1000000 + fraction;
    return negative ? -total : total;
}

// Names, the input's included, show in lines the probe searches for keys that
// end in a colon, and lines end at CR: a name must supply neither.
std::string harmless(std::string text)
{
    for (char& c : text) {
        // Colons and every control character, CR, LF and tab included, become '?'.
        if (c == ':' || static_cast<unsigned char>(c) < 0x20)
            c = '?';
    }
    return text;
}

// The probe takes the frame size at the first lower-case "x" after "Video:",
// so the codec and pixel format names in front of it must hold none
// ("dnxhd" shows as "dnXhd", "xyz12le" as "Xyz12le").
std::string withoutSmallX(std::string text)
{
    for (char& c : text) {
        if (c == 'x')
            c = 'X';
    }
    return text;
}

std::string lastLine(std::string text)
{
    // Trailing line ends are dropped first, so a message that ends in a newline still yields its
    // last line of text rather than an empty one.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t start = text.find_last_of("\r\n");
    // A text with no line end is returned whole, and an empty one stays empty.
    return start == std::string::npos ? text : text.substr(start + 1);
}

std::string clockText(long long us)
{
    // Rounded to the hundredth, as the encoder has always shown it.
    us += 5000;
    // After the 5000 µs added above, 93480000 becomes 93485000 and shows as "00:01:33.48";
    // 93996000 becomes 94001000 and carries into "00:01:34.00".
    const long long seconds = us / 1000000;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60,
                  us % 1000000 / 10000);
    return text;
}

std::optional<long long> kilobits(const MediaFacts::Fields& fields)
{
    // bit_rate is in bits per second and is cut down to whole kilobits (128000 gives 128); a zero,
    // negative or unreadable rate gives nullopt.
    const auto bitrate = wholeNumber(field(fields, "bit_rate"));
    if (!bitrate || *bitrate <= 0)
        return std::nullopt;
    return *bitrate / 1000;
}

std::optional<double> frameRate(std::string_view text)
{
    const size_t slash = text.find('/');
    const auto num = wholeNumber(text.substr(0, slash));
    // "30000/1001" gives about 29.97, and a text without a slash is read over 1; a zero or
    // negative part, as in "0/0", gives nullopt.
    const auto den = slash == std::string_view::npos ? std::optional<long long>(1) : wholeNumber(text.substr(slash + 1));
    if (!num || !den || *num <= 0 || *den <= 0)
        return std::nullopt;
    return double(*num) / double(*den);
}

std::string durationLine(const MediaFacts::Fields& format)
{
    std::string line = "  Duration: ";
    const auto duration = microseconds(field(format, "duration"));
    // A negative or unreadable duration shows as "N/A".
    line += duration && *duration >= 0 ? clockText(*duration) : "N/A";
    // The start is copied as ffprobe wrote it, but only when it reads as a time; otherwise the
    // part is left out.
    if (const std::string start = field(format, "start_time"); microseconds(start))
        line += ", start: " + start;
    const auto bitrate = kilobits(format);
    // Unlike the stream lines, this line always has a bitrate part, "N/A" when it is unknown.
    line += ", bitrate: " + (bitrate ? std::to_string(*bitrate) + " kb/s" : std::string("N/A"));
    return line;
}

void addPart(std::string& line, const std::string& part)
{
    // Empty parts are skipped so that an unknown field leaves no ", , " behind.
    if (!part.empty())
        line += ", " + part;
}

std::string videoDetails(const MediaFacts::Fields& stream)
{
    std::string line = withoutSmallX(harmless(field(stream, "codec_name")));
    addPart(line, withoutSmallX(harmless(field(stream, "pix_fmt"))));
    const auto width = wholeNumber(field(stream, "width"));
    const auto height = wholeNumber(field(stream, "height"));
    // The size keeps its lower-case "x", which is then the first one after "Video:" because the
    // names in front had theirs raised.
    if (width && height && *width > 0 && *height > 0)
        addPart(line, std::to_string(*width) + "x" + std::to_string(*height));
    if (const auto bitrate = kilobits(stream))
        addPart(line, std::to_string(*bitrate) + " kb/s");
    if (const auto rate = frameRate(field(stream, "r_frame_rate"))) {
        char text[64];
        // The rate is shown to two decimals, so "25/1" gives "25.00 tb(r)".
        std::snprintf(text, sizeof text, "%.2f tb(r)", *rate);
        addPart(line, text);
    }
    return line;
}

// Where the file names no layout, the one ffmpeg would guess for the count.
std::string channelText(const MediaFacts::Fields& stream)
{
    // A layout reported as "unknown" counts as none.
    const std::string layout = field(stream, "channel_layout");
    if (!layout.empty() && layout != "unknown")
        return layout;
    const std::string channels = field(stream, "channels");
    if (channels == "1")
        return "mono";
    if (channels == "2")
        return "stereo";
    // Any other count, such as "6", gives "6 channels".
    return channels + " channels";
}

std::string audioDetails(const MediaFacts::Fields& stream)
{
    std::string line = harmless(field(stream, "codec_name"));
    if (const auto rate = wholeNumber(field(stream, "sample_rate")))
        addPart(line, std::to_string(*rate) + " Hz");
    // The layout comes from the file's fields, so it is made harmless like the names.
    addPart(line, harmless(channelText(stream)));
    addPart(line, harmless(field(stream, "sample_fmt")));
    if (const auto bitrate = kilobits(stream))
        addPart(line, std::to_string(*bitrate) + " kb/s");
    return line;
}

std::string streamLine(size_t index, const MediaFacts::Fields& stream)
{
    const std::string type = field(stream, "codec_type");
    // The index is the stream's position in facts.streams.
    std::string line = "    Stream #0." + std::to_string(index) + ": ";
    if (type == "video")
        return line + "Video: " + videoDetails(stream);
    if (type == "audio")
        return line + "Audio: " + audioDetails(stream);
    // Any other kind shows with its first letter raised ("subtitle" gives "Subtitle"), and an
    // empty type reads "Data"; kind is never empty here, so kind[0] exists.
    std::string kind = harmless(type.empty() ? std::string("data") : type);
    kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
    return line + kind + ": " + harmless(field(stream, "codec_name"));
}

} // namespace

std::string classicDescription(const std::string& inputName, const MediaFacts& facts)
{
    std::string text = "Input #0, " + harmless(field(facts.format, "format_name")) + ", from '" + harmless(inputName)
                       + "':" + kLineEnd;
    text += durationLine(facts.format) + kLineEnd;
    for (size_t i = 0; i < facts.streams.size(); ++i)
        text += streamLine(i, facts.streams[i]) + kLineEnd;
    return text;
}

std::string classicErrorLine(const std::string& inputName, const std::string& messages)
{
    // The prefix is compared with the raw input name, before harmless changes any of its
    // characters.
    std::string reason = lastLine(messages);
    if (reason.starts_with(inputName + ": "))
        reason.erase(0, inputName.size() + 2);
    // A reading that said nothing, or only named the input, is reported as invalid data.
    if (reason.empty())
        reason = "Invalid data found when processing input";
    return harmless(inputName) + ": " + harmless(reason) + kLineEnd;
}
