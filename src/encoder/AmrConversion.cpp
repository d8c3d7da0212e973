/*
 * Splits a classic ffmpeg argument list into the parts an AMR-NB conversion needs, then rebuilds
 * the commands of its runs from those parts. amrConversionOf reads the list once. It keeps the
 * input part, the output options without the audio ones, the output name and the asked bitrate.
 * The three builders add fixed options around those parts. An AMR file uses only decodingCommand.
 * A container uses decodingCommand followed by muxingCommand, or silentCommand alone when the
 * input has no audio.
 */
#include "encoder/AmrConversion.h"

#include "encoder/CommandWords.h"
#include "encoder/OptionTranslation.h"
#include "encoder/OutputPart.h"

#include <algorithm>
#include <string_view>

namespace {

bool isAudioCodecOption(std::string_view option)
{
    return option == "-acodec" || option == "-c:a" || option == "-codec:a";
}

bool isAudioBitrateOption(std::string_view option) { return option == "-ab" || option == "-b:a"; }

// Options that shape an audio stream the AMR path makes itself.
bool isAudioOption(std::string_view option)
{
    // Rate, channels and quality are dropped as well, since the AMR path fixes them itself.
    return isAudioCodecOption(option) || isAudioBitrateOption(option) || option == "-ar" || option == "-ac"
           || option == "-aq" || option == "-q:a";
}

void append(std::vector<std::string>& to, const std::vector<std::string>& words)
{
    to.insert(to.end(), words.begin(), words.end());
}

size_t inputCount(const std::vector<std::string>& inputPart)
{
    // Each "-i" opens one input, so this count is the index that the next input added takes.
    return size_t(std::count(inputPart.begin(), inputPart.end(), std::string("-i")));
}

} // namespace

std::optional<AmrConversion> amrConversionOf(const std::vector<std::string>& classic)
{
    // Fewer than three words cannot hold both "-i FILE" and an output.
    if (classic.size() < 3)
        return std::nullopt;
    AmrConversion c;
    c.output = classic.back();
    const size_t end = classic.size() - 1;
    if (firstInputOf(classic).name.empty())
        return std::nullopt;
    const size_t outputStart = outputOptionsStart(classic);
    c.inputPart.assign(classic.begin(), classic.begin() + std::ptrdiff_t(outputStart));

    std::string codec;
    std::string format;
    for (const Word& word : wordsOf(classic, outputStart, end)) {
        const std::string& arg = classic[word.at];
        // A word of count 2 is an option and its value; a single word gets an empty value.
        const std::string value = word.count == 2 ? classic[word.at + 1] : std::string();
        if (arg == "-f")
            format = value;
        if (isAudioCodecOption(arg))
            codec = value;
        // The current rate is passed as the fallback, so an unreadable value keeps 12200, or the
        // rate read before.
        if (isAudioBitrateOption(arg))
            c.bitrate = long(bitsPerSecond(value, c.bitrate));
        // Audio options are still read above, but they are left out of outputOptions.
        if (!isAudioOption(arg))
            c.outputOptions.insert(c.outputOptions.end(), classic.begin() + std::ptrdiff_t(word.at),
                                   classic.begin() + std::ptrdiff_t(word.at + word.count));
    }
    // When no audio codec option is given, codec stays empty and no AMR conversion results.
    if (codec != "libopencore_amrnb")
        return std::nullopt;
    // An explicit format wins over the name: "-f mp4" with an ".amr" output makes a container.
    c.amrFile = format == "amr" || (format.empty() && c.output.ends_with(".amr"));
    return c;
}

std::vector<std::string> decodingCommand(const AmrConversion& c)
{
    std::vector<std::string> classic;
    if (!c.amrFile)
        classic = {"-hide_banner", "-v", "error", "-nostats"};
    append(classic, c.inputPart);

    // An AMR file is cut here. A container is cut by the run that makes it,
    // its audio included; here the audio only needs to reach the output's
    // end, which a start given for the output would move.
    const bool startsLater =
        std::find(c.outputOptions.begin(), c.outputOptions.end(), std::string("-ss")) != c.outputOptions.end();
    for (const Word& word : wordsOf(c.outputOptions, 0, c.outputOptions.size())) {
        const std::string& arg = c.outputOptions[word.at];
        const bool cut = arg == "-ss" || arg == "-t" || arg == "-to";
        // With "-ss 5 -t 10" on a container, neither option is copied: a decoding from 0 with "-t
        // 10" would stop 5 s before the output's end at 15 s. Without "-ss", a "-t" or "-to" is
        // copied so that the decoding stops where the output ends.
        if (word.count == 2 && cut && (c.amrFile || !startsLater)) {
            classic.push_back(arg);
            classic.push_back(c.outputOptions[word.at + 1]);
        }
    }
    // This is the PCM layout AmrNbEncoder takes, sent to standard output for the caller to read.
    append(classic, {"-vn", "-sn", "-dn", "-ac", "1", "-ar", "8000", "-c:a", "pcm_s16le", "-f", "s16le", "pipe:1"});
    return ffmpegCommand(classic);
}

std::vector<std::string> muxingCommand(const AmrConversion& c, const std::string& amrPath)
{
    std::vector<std::string> classic = c.inputPart;
    // With one "-i" in inputPart, the AMR file becomes input 1 and is mapped as "1:a"; "0:v:0?"
    // takes the first video of input 0 only if it has one.
    const std::string amrInput = std::to_string(inputCount(c.inputPart));
    append(classic, {"-f", "amr", "-i", amrPath, "-map", "0:v:0?", "-map", amrInput + ":a"});
    append(classic, c.outputOptions);
    // The AMR frames are copied as encoded, not encoded again.
    append(classic, {"-c:a", "copy", ffmpegFileName(c.output)});
    return ffmpegCommand(classic);
}

std::vector<std::string> silentCommand(const AmrConversion& c)
{
    std::vector<std::string> classic = c.inputPart;
    append(classic, c.outputOptions);
    append(classic, {"-an", ffmpegFileName(c.output)});
    return ffmpegCommand(classic);
}
