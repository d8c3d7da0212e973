/*
 * Parses ffmpeg's time texts and moves a start given before the input. withStartPlaced finds the
 * first "-ss" with a value ahead of "-i" and drops it when it is zero. For packet-seeking
 * containers it moves the start to the output options, splitting a long start into an input seek
 * plus a HeadStartSeconds cut after decoding. Other containers, and times that cannot be read,
 * leave the command unchanged.
 */
#include "encoder/StartPlacement.h"

#include "encoder/CommandWords.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

bool seeksToPackets(const std::string& containerFormat)
{
    // Compared with libavformat's container name, as SourceFacts::format holds it.
    return containerFormat == "mpegts" || containerFormat == "flv" || containerFormat == "rm";
}

// Where the input's start stands, before the first input; npos when it has none.
size_t startBeforeInput(const std::vector<std::string>& command)
{
    // The scan stops before the last word; an empty command scans nothing.
    const size_t end = command.empty() ? 0 : command.size() - 1;
    for (const Word& word : wordsOf(command, 0, end)) {
        if (command[word.at] == "-i")
            break;
        // A count of 2 means the option came with its value.
        if (command[word.at] == "-ss" && word.count == 2)
            return word.at;
    }
    return std::string::npos;
}

std::optional<double> number(const std::string& text)
{
    // A leading digit is required, which refuses signs, blanks, "inf" and "nan"; any unread rest
    // after the number also gives none.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' ? std::optional<double>(value) : std::nullopt;
}

std::string secondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

std::optional<double> secondsOf(const std::string& time)
{
    std::string text = time;
    const bool negative = text.starts_with('-');
    if (negative)
        text.erase(0, 1);
    double scale = 1;
    if (text.find(':') == std::string::npos) {
        // "ms" and "us" are tried before "s", since both also end in "s".
        for (const auto& [unit, unitScale] : {std::pair{"ms", 1e-3}, std::pair{"us", 1e-6}, std::pair{"s", 1.0}}) {
            if (text.ends_with(unit)) {
                text.resize(text.size() - std::string(unit).size());
                scale = unitScale;
                break;
            }
        }
    }
    double seconds = 0;
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1) {
        const std::optional<double> part = number(text.substr(start, colon - start));
        if (!part)
            return std::nullopt;
        seconds = seconds * 60 + *part;
    }
    const std::optional<double> last = number(text.substr(start));
    if (!last)
        return std::nullopt;
    // A plain number takes the unit's scale, so "1500ms" gives 1.5. With colons the parts carry in
    // base 60, so "1:02:03.5" gives 3723.5, and no unit is stripped.
    seconds = (start == 0 ? *last * scale : seconds * 60 + *last);
    return negative ? -seconds : seconds;
}

std::vector<std::string> withStartPlaced(std::vector<std::string> command, const std::string& containerFormat)
{
    const size_t start = startBeforeInput(command);
    if (start == std::string::npos)
        return command;
    const std::optional<double> seconds = secondsOf(command[start + 1]);
    // A nonzero start on any other container stays before the input.
    if (!seconds || (*seconds != 0 && !seeksToPackets(containerFormat)))
        return command;
    const std::string time = command[start + 1];
    command.erase(command.begin() + std::ptrdiff_t(start), command.begin() + std::ptrdiff_t(start + 2));
    if (*seconds == 0)
        return command;
    // A start of 50 on MPEG-TS becomes "-ss 30.000" before the input and "-ss 20.000" after it; a
    // start of 12 moves after the input as written, and decoding runs from the beginning.
    const bool headStart = *seconds > HeadStartSeconds;
    command.insert(command.begin() + std::ptrdiff_t(outputOptionsStart(command)),
                   {"-ss", headStart ? secondsText(HeadStartSeconds) : time});
    // Inserted after the output-side insert, which lies further on, so start still points where
    // the old option stood before the input.
    if (headStart)
        command.insert(command.begin() + std::ptrdiff_t(start), {"-ss", secondsText(*seconds - HeadStartSeconds)});
    return command;
}
